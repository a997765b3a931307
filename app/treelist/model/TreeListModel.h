// The display-free half of the tree-list rows window: the row tree with its
// insertion, deletion, expansion, selection, search, sorting and navigation; the
// row walk of the keys and the rules of the mouse; and the layout arithmetic that
// places rows, cells and hit tests. It reports its events and asks its questions
// through a TreeListListener, in the order the rows window's event table gives.
//
// Rows have one position, the painted one: the first shown row's top is at 0 and a
// row's y follows from the running sums over its ancestors' children, so nothing is
// laid out in a pass and nothing is walked to find a row at a height.
//
// User-interface thread only.
#pragma once

#include "treelist/model/TreeListArithmetic.h"
#include "treelist/model/TreeListColumns.h"
#include "treelist/model/TreeListListener.h"
#include "treelist/model/TreeListSelectionSet.h"
#include "treelist/model/orvTreeListItem.h"

#include <wx/gdicmn.h>

#include <memory>
#include <optional>
#include <vector>

// What the window tells of an image list: whether one is set, how many images it
// has and their size (the images of a list share one size).
struct TreeListImageInfo
{
    bool set = false;
    int count = 0;
    wxSize size;
    bool operator==(const TreeListImageInfo& other) const
    {
        return set == other.set && count == other.count && size == other.size;
    }
};

// A key as the rows see it: the toolkit's key code, the character it types
// (0 for none), the modifiers and the time it came, in milliseconds.
struct TreeListKey
{
    int code = 0;
    int character = 0;
    bool shift = false;
    bool control = false;
    long long nowMs = 0;
};
struct TreeListKeyOutcome
{
    // The handling ended early (a processed key-down event, or the first key without
    // a current row): the key is not given to the control afterwards.
    bool finished = false;
    bool skip = false;
};

// A mouse event: its kind, the buttons held, the modifiers, the point in window
// coordinates and unscrolled.
struct TreeListMouse
{
    enum Kind
    {
        LeftDown,
        LeftUp,
        LeftDClick,
        MiddleDown,
        MiddleUp,
        MiddleDClick,
        RightDown,
        RightUp,
        RightDClick,
        OtherButton,
        Motion,
        Other
    };
    Kind kind = Other;
    bool buttonHeld = false;
    bool leftHeld = false;
    bool shift = false;
    bool control = false;
    wxPoint point;
    wxPoint logical;
};
struct TreeListMouseOutcome
{
    bool skip = false;
    bool capture = false;
    bool startRenameTimer = false;
    bool stopRenameTimer = false;
};

class TreeListModel
{
public:
    // columns are the header's; both outlive the model.
    TreeListModel(TreeListListener& listener, const TreeListColumns& columns);
    // Frees every row and its data without events: the control's handlers may
    // belong to an object already destroyed.
    ~TreeListModel();
    TreeListModel(const TreeListModel&) = delete;
    TreeListModel& operator=(const TreeListModel&) = delete;

    // --- settings ---
    // The style the rows window keeps from the one the control passes: no buttons,
    // no lines at root, always no connection lines, and both scroll bars.
    static long CreateStyle(long style);
    long GetWindowStyle() const { return style_; }
    bool HasFlag(long flag) const { return (style_ & flag) != 0; }
    // Unselects every row first when the multiple-selection bit changes.
    void SetWindowStyle(long style);
    // A buttons image list, or plain or twist buttons.
    bool HasButtons() const;
    int GetMainColumn() const { return mainColumn_; }
    void SetMainColumn(int column) { mainColumn_ = column; }
    unsigned GetIndent() const { return indent_; }
    void SetIndent(unsigned indent);
    unsigned GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(unsigned spacing);
    bool GetHorzRowLine() const { return horzRowLine_; }
    void SetHorzRowLine(bool flag) { horzRowLine_ = flag; }
    bool IsDirty() const { return dirty_; }
    void SetDirty() { dirty_ = true; }
    void ClearDirty() { dirty_ = false; }
    bool HasFocus() const { return hasFocus_; }
    void SetFocusFlag(bool focus) { hasFocus_ = focus; }

    // The window's image lists changed, or its fonts: the line height and every
    // row's height are computed again.
    void SetImageLists(const TreeListImageInfo& normal, const TreeListImageInfo& buttons);
    void FontsChanged(int charHeight);
    // The expander and image sizes and the indent the painting takes from the
    // style and the image lists (set at every paint, and before any position).
    void UpdatePaintMetrics();
    int GetLineHeight() const { return lineHeight_; }
    // The row's own height with variable row heights, else the common line height.
    int GetLineHeight(const orvTreeListItem* row) const;
    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    bool HasImageList() const { return normalImages_.set; }
    bool HasButtonsImageList() const { return buttonImages_.set; }

    // --- rows ---
    orvTreeListItem* GetRootItem() const { return root_; }
    // Rows below the root, all levels.
    int GetCount() const;
    int GetChildrenCount(const orvTreeListItem* row, bool recursively) const;
    // None when a root exists or the header has no columns.
    orvTreeListItem* AddRoot(const wxString& text, int image, int selectedImage,
                             wxClientData* data);
    // At index among parent's children; none for no parent.
    orvTreeListItem* DoInsertItem(orvTreeListItem* parent, int index, const wxString& text,
                                  int iconKind, int image, int selectedImage, wxClientData* data);
    // After previous (at index 0 when previous is not parent's child).
    orvTreeListItem* InsertItemAfter(orvTreeListItem* parent, orvTreeListItem* previous,
                                     const wxString& text, int iconKind, int image,
                                     int selectedImage, wxClientData* data);
    orvTreeListItem* AppendItem(orvTreeListItem* parent, const wxString& text, int iconKind,
                                int image, int selectedImage, wxClientData* data);
    // The root is removed only by DeleteRoot.
    void Delete(orvTreeListItem* row);
    void DeleteChildren(orvTreeListItem* row);
    void DeleteRoot();

    // --- what a row shows ---
    wxString GetItemText(const orvTreeListItem* row, int column);
    wxString GetItemText(wxClientData* data, int column);
    void SetItemText(orvTreeListItem* row, int column, const wxString& text);
    int GetItemImage(const orvTreeListItem* row, int column, int state) const;
    void SetItemImage(orvTreeListItem* row, int column, int image, int state);
    void SetItemBold(orvTreeListItem* row, bool bold);
    void SetItemHasChildren(orvTreeListItem* row, bool has);
    void SetItemData(orvTreeListItem* row, wxClientData* data);
    size_t GetItemTextColorIndex(const orvTreeListItem* row) const;
    size_t GetItemBackgroundColorIndex(const orvTreeListItem* row) const;
    void SetItemTextColorIndex(orvTreeListItem* row, size_t index);
    void SetItemBackgroundColorIndex(orvTreeListItem* row, size_t index);
    // None gives the row back to its theme colour.
    void SetItemTextRgb(orvTreeListItem* row, std::optional<uint32_t> rgb);
    void SetItemBackgroundRgb(orvTreeListItem* row, std::optional<uint32_t> rgb);
    void SetItemFont(orvTreeListItem* row, std::unique_ptr<TreeListRowFont> font);
    void SetActionColZDX(orvTreeListItem* row, bool flag);
    orvTreeListItem* GetCurrentItem() const { return current_; }
    void SetCurrentItem(orvTreeListItem* row) { current_ = row; }
    orvTreeListItem* GetAnchorItem() const { return anchor_; }
    int GetCurrentColumn() const { return currentColumn_; }
    void SetCurrentColumn(int column) { currentColumn_ = column; }

    // --- navigation (no events) ---
    orvTreeListItem* GetNextSibling(const orvTreeListItem* row) const;
    orvTreeListItem* GetPrevSibling(const orvTreeListItem* row) const;
    // Cursor over a row's children: the index of the child last returned.
    orvTreeListItem* GetFirstChild(const orvTreeListItem* row, long& cookie) const;
    orvTreeListItem* GetNextChild(const orvTreeListItem* row, long& cookie) const;
    orvTreeListItem* GetPrevChild(const orvTreeListItem* row, long& cookie) const;
    orvTreeListItem* GetLastChild(const orvTreeListItem* row, long& cookie) const;
    orvTreeListItem* GetNext(const orvTreeListItem* row, bool fullTree) const;
    orvTreeListItem* GetPrev(const orvTreeListItem* row, bool fullTree) const;
    orvTreeListItem* GetFirstExpandedItem() const { return GetNext(root_, false); }
    orvTreeListItem* GetNextExpanded(const orvTreeListItem* row) const
    {
        return GetNext(row, false);
    }
    orvTreeListItem* GetPrevExpanded(const orvTreeListItem* row) const
    {
        return GetPrev(row, false);
    }
    // No collapsed ancestor, and the bounding rectangle overlaps the client area
    // (also horizontally unless fullRow).
    bool IsVisible(orvTreeListItem* row, bool fullRow);
    orvTreeListItem* GetNextVisible(const orvTreeListItem* row, bool fullRow);
    orvTreeListItem* GetPrevVisible(const orvTreeListItem* row, bool fullRow);
    orvTreeListItem* GetFirstVisibleItem(bool fullRow) { return GetNextVisible(root_, fullRow); }

    // --- expansion ---
    void Expand(orvTreeListItem* row);
    void Collapse(orvTreeListItem* row);
    void Toggle(orvTreeListItem* row);
    void ExpandAll(orvTreeListItem* row);
    void CollapseAndReset(orvTreeListItem* row);
    // Expands the ancestors (parent first), scrolls the row into view, repaints it.
    void EnsureVisible(orvTreeListItem* row);

    // --- selection ---
    // False when SEL_CHANGING was vetoed.
    bool SelectItem(orvTreeListItem* item, orvTreeListItem* last, bool unselectOthers);
    void SelectAll();
    void Unselect();
    void UnselectAll() { UnselectAllChildren(root_); }
    void UnselectAllChildren(orvTreeListItem* row);
    // The selected rows in depth-first order from the root.
    size_t GetSelections(std::vector<orvTreeListItem*>& rows) const;
    size_t GetSelectionCount() const { return selection_.Size(); }

    // --- search and sort ---
    // mode: 0x01 expanded rows, 0x02 visible rows, 0x04 siblings, else the whole
    // tree; 0x10 prefix, 0x20 ignore case. Wraps once from a start row.
    orvTreeListItem* FindItem(orvTreeListItem* row, const wxString& text, int mode);
    // A sort asked for while one runs on this window is ignored.
    void SortChildren(orvTreeListItem* row);
    // The default comparison: the main-column texts, code point by code point.
    int CompareMainTexts(orvTreeListItem* first, orvTreeListItem* second);

    // --- geometry (logical coordinates, first shown row at y 0) ---
    // Sum of the widths of the shown columns before the main column.
    int MainColumnX() const;
    int RowY(const orvTreeListItem* row) const;
    // The expander's centre.
    int RowX(const orvTreeListItem* row) const;
    // Left edge of the main-column label.
    int TextX(orvTreeListItem* row);
    // Image width + main text width + 2; measured the first time it is asked.
    int RowWidth(orvTreeListItem* row);
    int MeasuredTextWidth(orvTreeListItem* row);
    // Rows between a row and the root, a hidden root not counted.
    int Level(const orvTreeListItem* row) const;
    // The topmost shown row whose band [top, top + height) holds y, or none.
    orvTreeListItem* RowAtY(int y) const;
    // The tree's height as the scroll range measures it.
    int TreeHeight() const;
    // The row under a logical point (unscrolled), with its hit flags and column;
    // none when none is hit.
    orvTreeListItem* HitTestRows(const wxPoint& point, int& flags, int& column);
    // The window's hit test: point in window coordinates, with the out-of-window flags
    // and 0x0004 for nowhere.
    orvTreeListItem* HitTest(const wxPoint& point, int& flags, int& column);
    // rect in window coordinates; false for no row.
    bool GetBoundingRect(orvTreeListItem* row, wxRect& rect);
    // The width a cell needs.
    int GetItemWidth(int column, orvTreeListItem* row);
    int GetBestColumnWidth(int column, orvTreeListItem* parent, int clientWidth);
    // Offset of a cell's contents for its column's alignment.
    int AlignmentOffset(int alignment, int columnWidth, int imageWidth, int textWidth) const;

    // --- scrolling and keys ---
    int ZDx_GetTreePageCount() const;
    // The row count steps from item through the shown rows; false for none.
    bool ScrollTreeOnPage(bool first, orvTreeListItem* item, orvTreeListItem*& result, int count,
                          bool down) const;
    TreeListKeyOutcome OnChar(const TreeListKey& key);
    const wxString& GetFindText() const { return findText_; }

    // --- mouse and drag ---
    TreeListMouseOutcome OnMouse(const TreeListMouse& mouse);
    bool IsDragging() const { return dragging_; }
    orvTreeListItem* GetDragItem() const { return dragItem_; }
    void SetDragItem(orvTreeListItem* row);

    // --- in-place editing ---
    // Sends BEGIN_LABEL_EDIT; the editor's place, or nothing when the edit does not
    // start.
    std::optional<TreeListArithmetic::EditorPlace> BeginEdit(orvTreeListItem* row, int column);
    // The editor closed: sends END_LABEL_EDIT and applies an accepted text.
    void OnRenameAccept(const wxString& result, bool unchanged);
    orvTreeListItem* GetEditItem() const { return editItem_; }
    int GetEditColumn() const { return editColumn_; }
    void ClearEditItem() { editItem_ = nullptr; }

    // --- scroll positions ---
    int GetLastVScrollPos() const { return lastVScroll_; }
    int GetLastHScrollPos() const { return lastHScroll_; }
    void SetLastVScroll(int position) { lastVScroll_ = position; }
    void SetLastHScroll(int position) { lastHScroll_ = position; }

    // Sends an event for row with the current column as its integer.
    bool SendEvent(TreeListEventType type, orvTreeListItem* row);
    bool SendEvent(TreeListEvent& event);
    // Repaints a row's band unless the layout waits for its pass.
    void RefreshLine(const orvTreeListItem* row);
    void RefreshSelected();

private:
    orvTreeListItem* MakeRow(orvTreeListItem* parent, const wxString& text, int iconKind, int image,
                             int selectedImage, wxClientData* data);
    // Expands or collapses an expandable row, with its two events.
    void SetExpanded(orvTreeListItem* row, bool expand);
    void DoDeleteItem(orvTreeListItem* row);
    void DeleteChildRows(orvTreeListItem* row);
    void LetChildrenGo(orvTreeListItem* row, std::vector<orvTreeListItem*>& gone);
    void LetGo(orvTreeListItem* row, orvTreeListItem* next, std::vector<orvTreeListItem*>& gone);
    void DestroyRow(orvTreeListItem* row);
    // Drops every reference the rows keep to row, before it is freed.
    void ForgetRow(orvTreeListItem* row);
    void FreeTree(orvTreeListItem* row);
    void SetSelected(orvTreeListItem* row, bool selected);
    bool TagAllChildrenUntilLast(orvTreeListItem* row, orvTreeListItem* last);
    bool TagNextChildren(orvTreeListItem* row, orvTreeListItem* last);
    int PreorderIndex(const orvTreeListItem* row) const;
    bool IsShownRoot(const orvTreeListItem* row) const;
    bool HasCollapsedAncestor(const orvTreeListItem* row) const;
    int TextHeightOf(orvTreeListItem* row);
    // The row's own height from its font and the image height; raises the line
    // height when taller.
    int OwnHeightOf(orvTreeListItem* row);
    void MeasureHeight(orvTreeListItem* row);
    void MeasureAllHeights(orvTreeListItem* row);
    void CalculateLineHeight();
    orvTreeListItem* NextInWalk(orvTreeListItem* row, int mode);
    bool TextMatches(const wxString& rowText, const wxString& text, int mode) const;
    orvTreeListItem* TypeAhead(int character, long long nowMs);
    // The row the key moves to, none when it moves nowhere.
    orvTreeListItem* KeyTarget(const TreeListKey& key, bool& skip);
    void MoveToTarget(orvTreeListItem* target, const TreeListKey& key);
    bool DragStep(const TreeListMouse& mouse, orvTreeListItem* row, TreeListMouseOutcome& out);
    void EndDragState();

    TreeListListener& listener_;
    const TreeListColumns& columns_;

    long style_ = 0;
    int mainColumn_ = 0;
    orvTreeListItem* root_ = nullptr;
    orvTreeListItem* current_ = nullptr;
    orvTreeListItem* anchor_ = nullptr;
    orvTreeListItem* selectedSingle_ = nullptr;
    int currentColumn_ = -1;
    int buttonWidth_ = 0;
    int buttonHeight_ = 0;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    unsigned indent_ = 16;
    int lineHeight_ = 10;
    unsigned lineSpacing_ = 2;
    int charHeight_ = 0;
    // The text heights of the normal and bold fonts, 0 until measured.
    int normalTextHeight_ = 0;
    int boldTextHeight_ = 0;
    TreeListImageInfo normalImages_;
    TreeListImageInfo buttonImages_;
    bool hasFocus_ = false;
    bool dirty_ = false;
    bool lastClickOnSameRow_ = false;
    bool dragStarted_ = false;
    bool dragging_ = false;
    wxPoint dragStart_;
    orvTreeListItem* dragItem_ = nullptr;
    int dragColumn_ = -1;
    orvTreeListItem* editItem_ = nullptr;
    int editColumn_ = -1;
    bool horzRowLine_ = true;
    int lastVScroll_ = 0;
    int lastHScroll_ = 0;
    wxString findText_;
    long long findDeadlineMs_ = 0;
    bool sorting_ = false;
    TreeListSelectionSet selection_;
};
