// The program's own themed tree-list control: a tree of rows with several text
// columns, a header that is clicked and resized, row colours taken by index from the
// current theme at every paint, an action-cell mark per row, and scroll positions
// that side-by-side panes set to keep in step.
//
// A composite of the header window (columns and titles) over the rows window (rows,
// selection, painting, mouse and keys); nearly every operation forwards to one of
// them. Rows are addressed by wxTreeItemId wrapping the row. Rows are reported with
// the toolkit's tree events and header columns with its list events, processed at
// once by this control's handler, which also gets the rows window's mouse, key and
// scroll events first. A row's deletion event goes to this control's handlers only,
// never up to its parents: a refill deletes every row, and nobody above listens. The
// rows of one deletion stay in the tree until its last event; a handler must not
// delete rows itself.
//
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"
#include "treelist/model/orvTreeListColumnInfo.h"

#include <wx/dnd.h>
#include <wx/imaglist.h>
#include <wx/treebase.h>

class orvTreeListHeaderWindow;
class orvTreeListMainWindow;

// Style bits of the rows window beyond the toolkit's tree styles.
constexpr long orvTR_COLUMN_LINES = 0x1000;
constexpr long orvTR_VIRTUAL = 0x4000;
// Hit-test flag: on a cell of a column other than the tree's.
constexpr int orvTREE_HITTEST_ONITEMCOLUMN = 0x2000;

class orvTreeListCtrl : public orvThemes::orvControl
{
public:
    orvTreeListCtrl() = default;
    orvTreeListCtrl(int themeContext, wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxTR_DEFAULT_STYLE);
    ~orvTreeListCtrl() override;

    bool Create(int themeContext, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTR_DEFAULT_STYLE);

    // --- layout and appearance ---
    void CalculateAndSetHeaderHeight();
    void DoHeaderLayout();
    void ApplyTheme() override;
    bool SetFont(const wxFont& font) override;
    void SetWindowStyle(long style);
    long GetWindowStyle() const { return GetWindowStyleFlag(); }
    long GetWindowStyleFlag() const override;
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override;
    void SetFocus() override;
    void SetDropTargetEx(wxDropTarget* target);
    // The platform's look in place of the theme's (the session-window family's trees):
    // titles drawn by the platform's header renderer, the one under the pointer hot,
    // no resize pointer, and a full-row selection light yellow in the row's own text
    // colour.
    void SetPlatformLook(bool on) { m_platformLook = on; }
    bool HasPlatformLook() const { return m_platformLook; }
    // Texts of rows when the rows window has orvTR_VIRTUAL.
    virtual wxString OnGetItemText(wxTreeItemData* data, long column) const;
    // The main-column texts compared code point by code point.
    virtual int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second);

    // --- colour indexes, marks and row attributes ---
    // Makes the row's attribute record when missing.
    size_t GetItemTextColorIndex(const wxTreeItemId& item) const;
    size_t GetItemBackgroundColorIndex(const wxTreeItemId& item) const;
    void SetItemTextColorIndex(const wxTreeItemId& item, size_t index);
    void SetItemBackgroundColorIndex(const wxTreeItemId& item, size_t index);
    void SetActionColZDX(const wxTreeItemId& item, bool flag);
    // The picture the action cells show (orvTreeListMainWindow::SetActionCellImage).
    void SetActionCellImage(const wxBitmap& image);
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data);
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemHasChildren(const wxTreeItemId& item, bool has = true);
    bool HasChildren(const wxTreeItemId& item) const;
    bool IsExpanded(const wxTreeItemId& item) const;
    bool IsSelected(const wxTreeItemId& item) const;
    bool IsBold(const wxTreeItemId& item) const;
    size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
    size_t GetCount() const;
    void SetHorzRowLine(bool flag);
    unsigned int GetIndent() const;
    void SetIndent(unsigned int indent);
    unsigned int GetLineSpacing() const;
    void SetLineSpacing(unsigned int spacing);
    void SetImageList(wxImageList* list);
    void SetStateImageList(wxImageList* list);
    void SetButtonsImageList(wxImageList* list);
    void AssignImageList(wxImageList* list);
    void AssignStateImageList(wxImageList* list);
    void AssignButtonsImageList(wxImageList* list);
    wxImageList* GetImageList() const;
    wxImageList* GetStateImageList() const;
    wxImageList* GetButtonsImageList() const;

    // --- texts and images ---
    wxString GetItemText(const wxTreeItemId& item, int column) const;
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
    int GetItemImage(const wxTreeItemId& item, int column,
                     wxTreeItemIcon state = wxTreeItemIcon_Normal) const;
    void SetItemImage(const wxTreeItemId& item, int column, int image,
                      wxTreeItemIcon state = wxTreeItemIcon_Normal);
    void SetItemBold(const wxTreeItemId& item, bool bold = true);
    void SetItemFont(const wxTreeItemId& item, const wxFont& font);

    // --- tree walk ---
    wxTreeItemId GetRootItem() const;
    wxTreeItemId GetSelection() const;
    size_t GetSelections(wxArrayTreeItemIds& array) const;
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetNext(const wxTreeItemId& item) const;
    wxTreeItemId GetPrev(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstExpandedItem() const;
    wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstVisibleItem(bool fullRow = false) const;
    bool IsVisible(const wxTreeItemId& item, bool fullRow = false) const;
    wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow = false) const;
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow = false) const;

    // --- insertion and deletion ---
    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selectedImage = -1,
                         wxTreeItemData* data = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                             int selectedImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                            const wxString& text, int iconKind, int image = -1,
                            int selectedImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, size_t before, const wxString& text,
                            int image = -1, int selectedImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int iconKind,
                            int image = -1, int selectedImage = -1, wxTreeItemData* data = nullptr);
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteRoot();

    // --- expansion and selection ---
    void Expand(const wxTreeItemId& item);
    void ExpandAll(const wxTreeItemId& item);
    void Collapse(const wxTreeItemId& item);
    void CollapseAndReset(const wxTreeItemId& item);
    void Toggle(const wxTreeItemId& item);
    void Unselect();
    void UnselectAll();
    // False when a handler vetoed the change.
    bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& last = wxTreeItemId(),
                    bool unselectOthers = true);
    void SelectAll();
    void SetCurrentItem(const wxTreeItemId& item);

    // --- view ---
    void EnsureVisible(const wxTreeItemId& item);
    void ScrollTo(const wxTreeItemId& item);
    wxTreeItemId HitTest(const wxPoint& point, int& flags, int& column);
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const;
    void EditLabel(const wxTreeItemId& item, int column);
    void SortChildren(const wxTreeItemId& item);
    wxTreeItemId FindItem(const wxTreeItemId& item, const wxString& text, int mode = 0);
    void SetDragItem(const wxTreeItemId& item = wxTreeItemId());

    // --- columns ---
    int GetColumnCount() const;
    void AddColumn(const orvTreeListColumnInfo& record);
    void AddColumn(const wxString& text, int width = 100, int alignment = wxALIGN_LEFT,
                   int image = -1, bool shown = true, bool editable = false);
    void InsertColumn(int before, const orvTreeListColumnInfo& record);
    void RemoveColumn(int column);
    void SetColumn(int column, const orvTreeListColumnInfo& record);
    const orvTreeListColumnInfo& GetColumn(int column) const;
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetColumnText(int column, const wxString& text);
    wxString GetColumnText(int column) const;
    void SetColumnImage(int column, int image);
    int GetColumnImage(int column) const;
    void SetColumnAlignment(int column, int alignment);
    int GetColumnAlignment(int column) const;
    void SetColumnEditable(int column, bool editable = true);
    bool IsColumnEditable(int column) const;
    void SetColumnShown(int column, bool shown = true);
    bool IsColumnShown(int column) const;
    void SetMainColumn(int column);
    int GetMainColumn() const;
    void SetColumnAlignmentAsHeader(bool flag);
    bool GetColumnAlignmentAsHeader() const;

    // --- scroll positions, in scroll units ---
    void SetVerticalScrollPosition(int position);
    void SetHorizontalScrollPosition(int position);
    void SetScrollPosition(int& vertical, int orientation, int horizontal);
    void SetLastVScrollPos(int position);
    int GetScrollPos(int orientation) const override;
    // Page down or up for WXK_PAGEDOWN and WXK_PAGEUP; any other key does nothing.
    void KeyScroll(int keyCode);
    int GetLineHeightNew(const wxTreeItemId& item) const;
    int ZDx_GetTreeLineHeight() const;
    int ZDx_GetVScroolPos() const;

protected:
    wxSize DoGetBestSize() const override;

    orvTreeListHeaderWindow* m_headerWin = nullptr;
    orvTreeListMainWindow* m_mainWin = nullptr;
    // The positions last set through the scroll interface; derived views read and
    // write them directly.
    int m_savedVScrollPos = 0;
    int m_savedHScrollPos = 0;
    int m_headerHeight = 0;

private:
    bool m_platformLook = false;
    friend class orvTreeListMainWindow;
    friend class orvTreeListHeaderWindow;

    void OnSize(wxSizeEvent& event);

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_DYNAMIC_CLASS(orvTreeListCtrl);
};
