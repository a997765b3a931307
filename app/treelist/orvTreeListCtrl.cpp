/*
 * Puts the header and rows windows together as one control and offers the public tree-list
 * interface over them. A call about a row turns its wxTreeItemId into the row pointer, hands it to
 * the rows model behind m_mainWin->Rows() or to the rows window, and wraps any row that comes back
 * as an id again. Calls about columns go to the header, which is repainted after most changes.
 * Both child windows exist only after Create has succeeded: code that can run earlier tests the
 * pointers, while the plain forwarders use them unchecked. The saved scroll positions are shared
 * by the scroll setters, so that setting one direction passes the other one along.
 */
#include "treelist/orvTreeListCtrl.h"

#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListMainWindow.h"

#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/renderer.h>

#include <algorithm>

namespace {

// An id holds nothing but the row's address, so the cast is valid only for ids made by IdOf. An
// empty id gives null, and an id kept after its row is deleted points at nothing valid.
orvTreeListItem* ItemRowOf(const wxTreeItemId& item)
{
    return static_cast<orvTreeListItem*>(item.GetID());
}

// A null row becomes an id whose IsOk() is false, which is how the lookups and walks below tell
// their caller that there is no such row.
wxTreeItemId IdOf(orvTreeListItem* row)
{
    return wxTreeItemId(row);
}

// The borders that Create takes off the rows window's style, so that a border asked for is drawn
// once around the whole control and not a second time around the rows.
constexpr long kBorderBits =
    wxSIMPLE_BORDER | wxSUNKEN_BORDER | wxRAISED_BORDER | wxSTATIC_BORDER | wxDOUBLE_BORDER;

} // namespace

// Creation by class name uses the default constructor, which makes no windows; Create must follow
// before the control is used.
wxIMPLEMENT_DYNAMIC_CLASS(orvTreeListCtrl, orvThemes::orvControl);

wxBEGIN_EVENT_TABLE(orvTreeListCtrl, orvThemes::orvControl) EVT_SIZE(orvTreeListCtrl::OnSize)
    wxEND_EVENT_TABLE()

        orvTreeListCtrl::orvTreeListCtrl(int themeContext, wxWindow* parent, wxWindowID id,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    // While this constructor runs, virtual calls made inside Create resolve to this class, so a
    // derived class's override of ApplyTheme is not reached from here.
    Create(themeContext, parent, id, pos, size, style);
}

// The base destructor destroys the child windows after this body, so the header is still alive
// here. The pointer is null when Create never ran or failed.
orvTreeListCtrl::~orvTreeListCtrl()
{
    // The rows window goes first with the children; the header must not reach it
    // afterwards (a focus change while windows go).
    if (m_headerWin)
        m_headerWin->ForgetOwner();
}

// Builds the control in a fixed order: the window itself, the rows, the header, then the layout
// and the theme, which need both children. When the base cannot be created it returns false with
// both child pointers still null.
bool orvTreeListCtrl::Create(int themeContext, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // The scroll bars belong to the rows window, so their style bits are kept from the outer
    // window; otherwise it could show a second pair around the header and rows.
    if (!orvThemes::orvControl::Create(themeContext, parent, id, pos, size,
                                       style & ~(wxVSCROLL | wxHSCROLL)))
        return false;
    // wxWANTS_CHARS lets the rows window receive keys such as Tab and Return, which the toolkit
    // may otherwise use for dialog navigation.
    m_mainWin = new orvTreeListMainWindow(this, wxID_ANY, wxPoint(0, 0), size,
                                          (style & ~kBorderBits) | wxWANTS_CHARS,
                                          wxDefaultValidator, "wxtreelistmainwindow");
    // The header is given the rows window's pointer, so the rows window has to be made first. Its
    // size does not matter here, since the layout sets it.
    m_headerWin = new orvTreeListHeaderWindow(this, wxID_ANY, m_mainWin, wxPoint(0, 0),
                                              wxDefaultSize, wxTAB_TRAVERSAL);
    // m_headerHeight starts at 0, so the first height other than 0 counts as a change and lays out
    // both children.
    CalculateAndSetHeaderHeight();
    // The rows window below the last row shows the theme's background too.
    ApplyTheme();
    return true;
}

// Measures the header through the platform's renderer and lays out again only when the height has
// changed. Create and SetFont call it; a caller that needs a layout in any case uses
// DoHeaderLayout.
void orvTreeListCtrl::CalculateAndSetHeaderHeight()
{
    if (!m_headerWin)
        return;
    const int height = wxRendererNative::Get().GetHeaderButtonHeight(m_headerWin);
    if (height != m_headerHeight) {
        m_headerHeight = height;
        DoHeaderLayout();
    }
}

// Stacks the header over the rows across the full client width. With a client area of 300 by 200
// and a header of 24, the header takes 300 by 24 at the top and the rows 300 by 176 from y = 24.
// With a client height of 10 the rows get max(0, 10 - 24) = 0. Size events can arrive while Create
// is still making the children, hence the separate checks.
void orvTreeListCtrl::DoHeaderLayout()
{
    int w = 0, h = 0;
    GetClientSize(&w, &h);
    if (m_headerWin) {
        m_headerWin->SetSize(0, 0, w, m_headerHeight);
        m_headerWin->Refresh();
    }
    // A control not laid out yet is smaller than its header: its rows get no height,
    // never a negative one.
    if (m_mainWin)
        m_mainWin->SetSize(0, m_headerHeight, w, std::max(0, h - m_headerHeight));
}

// The event is not skipped, so handling of the size event ends here and the two children are
// placed by this layout alone.
void orvTreeListCtrl::OnSize(wxSizeEvent&)
{
    DoHeaderLayout();
}

void orvTreeListCtrl::ApplyTheme()
{
    // The base goes first, so that property_ is read below only after the base has applied the
    // theme.
    orvThemes::orvControl::ApplyTheme();
    if (m_mainWin) {
        const wxColour background = orvThemes::wxCol(property_.background_);
        m_mainWin->SetBackgroundColour(background);
        orvThemes::SetScrollBarThemeColors(
            *m_mainWin, true, orvThemes::wxCol(property_.scrollBar_.knob_),
            orvThemes::wxCol(property_.scrollBar_.highlightedKnob_), background);
    }
    // Reaches both children through the override below, so the header is repainted with the new
    // theme as well.
    Refresh();
}

// The font goes to the two children, not to the outer window. The result is the rows window's
// answer, and false before Create.
bool orvTreeListCtrl::SetFont(const wxFont& font)
{
    if (m_headerWin) {
        m_headerWin->SetFont(font);
        // Lays out only if the new font changes the header's height; the Refresh after it repaints
        // the titles when the height stays the same.
        CalculateAndSetHeaderHeight();
        m_headerWin->Refresh();
    }
    return m_mainWin ? m_mainWin->SetFont(font) : false;
}

void orvTreeListCtrl::SetWindowStyle(long style)
{
    // The rows unselect every row when multiple selection changes.
    if (m_mainWin)
        m_mainWin->SetWindowStyle(style);
    orvThemes::orvControl::SetWindowStyleFlag(style);
}

// The two windows are created with different bits, so the answer is the union of both.
// wxWANTS_CHARS, for example, is given only to the rows window in Create and still shows up here.
// Before the rows window exists, the outer window's bits are the whole answer.
long orvTreeListCtrl::GetWindowStyleFlag() const
{
    const long own = orvThemes::orvControl::GetWindowStyleFlag();
    return m_mainWin ? own | m_mainWin->GetWindowStyleFlag() : own;
}

// The children cover the client area, so only they are repainted. The same rectangle goes to both
// unchanged, and each reads it in its own coordinates: one at y = 0 means the top of the header
// and also the top of the rows window.
void orvTreeListCtrl::Refresh(bool erase, const wxRect* rect)
{
    if (m_mainWin)
        m_mainWin->Refresh(erase, rect);
    if (m_headerWin)
        m_headerWin->Refresh(erase, rect);
}

// Keys are handled by the rows window, so the focus is passed on and the outer window does not
// keep it.
void orvTreeListCtrl::SetFocus()
{
    m_mainWin->SetFocus();
}

// A fixed size that does not depend on rows or columns; a larger control has to get its size from
// its sizer or its creator.
wxSize orvTreeListCtrl::DoGetBestSize() const
{
    return wxSize(200, 200);
}

// The rows window is the one under the pointer during a drop, so the target is set there and gets
// its points in that window's coordinates, without the header's height.
void orvTreeListCtrl::SetDropTargetEx(wxDropTarget* target)
{
    m_mainWin->SetDropTarget(target);
}

// The default leaves cells blank; a class that uses orvTR_VIRTUAL overrides it to supply the
// texts.
wxString orvTreeListCtrl::OnGetItemText(wxTreeItemData*, long) const
{
    return wxEmptyString;
}

// A derived class overrides this to order rows by something other than the main column's text.
int orvTreeListCtrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second)
{
    return m_mainWin->Rows().CompareMainTexts(ItemRowOf(first), ItemRowOf(second));
}

size_t orvTreeListCtrl::GetItemTextColorIndex(const wxTreeItemId& item) const
{
    orvTreeListItem* row = ItemRowOf(item);
    if (!row)
        return 0;
    // Called for its effect alone: the attribute record must exist before the index is read, so
    // even this const getter can change the row.
    row->Attr();
    return m_mainWin->Rows().GetItemTextColorIndex(row);
}

size_t orvTreeListCtrl::GetItemBackgroundColorIndex(const wxTreeItemId& item) const
{
    orvTreeListItem* row = ItemRowOf(item);
    if (!row)
        return 0;
    row->Attr();
    return m_mainWin->Rows().GetItemBackgroundColorIndex(row);
}

void orvTreeListCtrl::SetItemTextColorIndex(const wxTreeItemId& item, size_t index)
{
    m_mainWin->Rows().SetItemTextColorIndex(ItemRowOf(item), index);
}

void orvTreeListCtrl::SetItemBackgroundColorIndex(const wxTreeItemId& item, size_t index)
{
    m_mainWin->Rows().SetItemBackgroundColorIndex(ItemRowOf(item), index);
}

void orvTreeListCtrl::SetActionColZDX(const wxTreeItemId& item, bool flag)
{
    m_mainWin->Rows().SetActionColZDX(ItemRowOf(item), flag);
}

void orvTreeListCtrl::SetActionCellImage(const wxBitmap& image)
{
    m_mainWin->SetActionCellImage(image);
}

void orvTreeListCtrl::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    m_mainWin->Rows().SetItemData(ItemRowOf(item), data);
}

// An empty id gives null, the same answer as for a row without data.
wxTreeItemData* orvTreeListCtrl::GetItemData(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return row ? static_cast<wxTreeItemData*>(row->GetData()) : nullptr;
}

void orvTreeListCtrl::SetItemHasChildren(const wxTreeItemId& item, bool has)
{
    m_mainWin->Rows().SetItemHasChildren(ItemRowOf(item), has);
}

// Asks whether the row can be expanded, which SetItemHasChildren is there to set, and not whether
// children are present now; GetChildrenCount tells that.
bool orvTreeListCtrl::HasChildren(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return row && row->IsExpandable();
}

bool orvTreeListCtrl::IsExpanded(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return row && row->IsExpanded();
}

bool orvTreeListCtrl::IsSelected(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return row && row->IsSelected();
}

bool orvTreeListCtrl::IsBold(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return row && row->IsBold();
}

size_t orvTreeListCtrl::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    return static_cast<size_t>(m_mainWin->Rows().GetChildrenCount(ItemRowOf(item), recursively));
}

size_t orvTreeListCtrl::GetCount() const
{
    return static_cast<size_t>(m_mainWin->Rows().GetCount());
}

void orvTreeListCtrl::SetHorzRowLine(bool flag)
{
    m_mainWin->Rows().SetHorzRowLine(flag);
}

unsigned int orvTreeListCtrl::GetIndent() const
{
    return m_mainWin->Rows().GetIndent();
}

void orvTreeListCtrl::SetIndent(unsigned int indent)
{
    m_mainWin->Rows().SetIndent(indent);
}

unsigned int orvTreeListCtrl::GetLineSpacing() const
{
    return m_mainWin->Rows().GetLineSpacing();
}

void orvTreeListCtrl::SetLineSpacing(unsigned int spacing)
{
    m_mainWin->Rows().SetLineSpacing(spacing);
}

void orvTreeListCtrl::SetImageList(wxImageList* list)
{
    m_mainWin->SetImageList(list);
}

void orvTreeListCtrl::SetStateImageList(wxImageList* list)
{
    m_mainWin->SetStateImageList(list);
}

void orvTreeListCtrl::SetButtonsImageList(wxImageList* list)
{
    m_mainWin->SetButtonsImageList(list);
}

void orvTreeListCtrl::AssignImageList(wxImageList* list)
{
    m_mainWin->AssignImageList(list);
}

void orvTreeListCtrl::AssignStateImageList(wxImageList* list)
{
    m_mainWin->AssignStateImageList(list);
}

void orvTreeListCtrl::AssignButtonsImageList(wxImageList* list)
{
    m_mainWin->AssignButtonsImageList(list);
}

wxImageList* orvTreeListCtrl::GetImageList() const
{
    return m_mainWin->GetImageList();
}

wxImageList* orvTreeListCtrl::GetStateImageList() const
{
    return m_mainWin->GetStateImageList();
}

wxImageList* orvTreeListCtrl::GetButtonsImageList() const
{
    return m_mainWin->GetButtonsImageList();
}

wxString orvTreeListCtrl::GetItemText(const wxTreeItemId& item, int column) const
{
    return m_mainWin->Rows().GetItemText(ItemRowOf(item), column);
}

void orvTreeListCtrl::SetItemText(const wxTreeItemId& item, int column, const wxString& text)
{
    m_mainWin->Rows().SetItemText(ItemRowOf(item), column, text);
}

int orvTreeListCtrl::GetItemImage(const wxTreeItemId& item, int column, wxTreeItemIcon state) const
{
    return m_mainWin->Rows().GetItemImage(ItemRowOf(item), column, state);
}

void orvTreeListCtrl::SetItemImage(const wxTreeItemId& item, int column, int image,
                                   wxTreeItemIcon state)
{
    m_mainWin->Rows().SetItemImage(ItemRowOf(item), column, image, state);
}

void orvTreeListCtrl::SetItemBold(const wxTreeItemId& item, bool bold)
{
    m_mainWin->Rows().SetItemBold(ItemRowOf(item), bold);
}

// The rows window takes the id itself here, as it does in EnsureVisible, ScrollTo and EditLabel,
// so the id is not unwrapped first.
void orvTreeListCtrl::SetItemFont(const wxTreeItemId& item, const wxFont& font)
{
    m_mainWin->SetItemFont(item, font);
}

wxTreeItemId orvTreeListCtrl::GetRootItem() const
{
    return IdOf(m_mainWin->Rows().GetRootItem());
}

// Returns the model's current row without testing whether it is selected; with multiple selection,
// GetSelections gives the selected rows.
wxTreeItemId orvTreeListCtrl::GetSelection() const
{
    return IdOf(m_mainWin->Rows().GetCurrentItem());
}

size_t orvTreeListCtrl::GetSelections(wxArrayTreeItemIds& array) const
{
    // Whatever the caller's array held is dropped first, so the returned count is the number of
    // selected rows and not a running total.
    array.Empty();
    std::vector<orvTreeListItem*> rows;
    m_mainWin->Rows().GetSelections(rows);
    for (orvTreeListItem* row : rows)
        array.Add(IdOf(row));
    return array.GetCount();
}

wxTreeItemId orvTreeListCtrl::GetItemParent(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = ItemRowOf(item);
    return IdOf(row ? row->GetItemParent() : nullptr);
}

namespace {

// The child cursor keeps the index of the child last returned.
template <typename Step> wxTreeItemId ChildStep(wxTreeItemIdValue& cookie, Step step)
{
    long index = reinterpret_cast<long>(cookie);
    orvTreeListItem* child = step(index);
    cookie = reinterpret_cast<wxTreeItemIdValue>(index);
    return IdOf(child);
}

} // namespace

wxTreeItemId orvTreeListCtrl::GetFirstChild(const wxTreeItemId& item,
                                            wxTreeItemIdValue& cookie) const
{
    return ChildStep(cookie, [&](long& index) {
        return m_mainWin->Rows().GetFirstChild(ItemRowOf(item), index);
    });
}

wxTreeItemId orvTreeListCtrl::GetNextChild(const wxTreeItemId& item,
                                           wxTreeItemIdValue& cookie) const
{
    return ChildStep(cookie, [&](long& index) {
        return m_mainWin->Rows().GetNextChild(ItemRowOf(item), index);
    });
}

wxTreeItemId orvTreeListCtrl::GetPrevChild(const wxTreeItemId& item,
                                           wxTreeItemIdValue& cookie) const
{
    return ChildStep(cookie, [&](long& index) {
        return m_mainWin->Rows().GetPrevChild(ItemRowOf(item), index);
    });
}

wxTreeItemId orvTreeListCtrl::GetLastChild(const wxTreeItemId& item,
                                           wxTreeItemIdValue& cookie) const
{
    return ChildStep(cookie, [&](long& index) {
        return m_mainWin->Rows().GetLastChild(ItemRowOf(item), index);
    });
}

wxTreeItemId orvTreeListCtrl::GetNextSibling(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetNextSibling(ItemRowOf(item)));
}

wxTreeItemId orvTreeListCtrl::GetPrevSibling(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetPrevSibling(ItemRowOf(item)));
}

wxTreeItemId orvTreeListCtrl::GetNext(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetNext(ItemRowOf(item), true));
}

wxTreeItemId orvTreeListCtrl::GetPrev(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetPrev(ItemRowOf(item), true));
}

wxTreeItemId orvTreeListCtrl::GetFirstExpandedItem() const
{
    return IdOf(m_mainWin->Rows().GetFirstExpandedItem());
}

wxTreeItemId orvTreeListCtrl::GetNextExpanded(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetNextExpanded(ItemRowOf(item)));
}

wxTreeItemId orvTreeListCtrl::GetPrevExpanded(const wxTreeItemId& item) const
{
    return IdOf(m_mainWin->Rows().GetPrevExpanded(ItemRowOf(item)));
}

wxTreeItemId orvTreeListCtrl::GetFirstVisibleItem(bool fullRow) const
{
    return IdOf(m_mainWin->Rows().GetFirstVisibleItem(fullRow));
}

bool orvTreeListCtrl::IsVisible(const wxTreeItemId& item, bool fullRow) const
{
    return m_mainWin->Rows().IsVisible(ItemRowOf(item), fullRow);
}

wxTreeItemId orvTreeListCtrl::GetNextVisible(const wxTreeItemId& item, bool fullRow) const
{
    return IdOf(m_mainWin->Rows().GetNextVisible(ItemRowOf(item), fullRow));
}

wxTreeItemId orvTreeListCtrl::GetPrevVisible(const wxTreeItemId& item, bool fullRow) const
{
    return IdOf(m_mainWin->Rows().GetPrevVisible(ItemRowOf(item), fullRow));
}

namespace {

// A new row's data learns its row.
wxTreeItemId Told(orvTreeListItem* row, wxTreeItemData* data)
{
    if (row && data)
        data->SetId(IdOf(row));
    return IdOf(row);
}

} // namespace

wxTreeItemId orvTreeListCtrl::AddRoot(const wxString& text, int image, int selectedImage,
                                      wxTreeItemData* data)
{
    return Told(m_mainWin->Rows().AddRoot(text, image, selectedImage, data), data);
}

wxTreeItemId orvTreeListCtrl::PrependItem(const wxTreeItemId& parent, const wxString& text,
                                          int image, int selectedImage, wxTreeItemData* data)
{
    // Inserts at position 0, before the existing children, with icon kind 0, since this call has
    // no parameter for it.
    return Told(
        m_mainWin->Rows().DoInsertItem(ItemRowOf(parent), 0, text, 0, image, selectedImage, data),
        data);
}

// Here the number after the text is the icon kind. In the overload that takes a position, the
// number in the same place is the image, so changing the second argument's type also changes what
// the fourth one means.
wxTreeItemId orvTreeListCtrl::InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                         const wxString& text, int iconKind, int image,
                                         int selectedImage, wxTreeItemData* data)
{
    return Told(m_mainWin->Rows().InsertItemAfter(ItemRowOf(parent), ItemRowOf(previous), text,
                                                  iconKind, image, selectedImage, data),
                data);
}

// Places the row by position among the parent's children and not after a given row; the icon kind
// is fixed at 0.
wxTreeItemId orvTreeListCtrl::InsertItem(const wxTreeItemId& parent, size_t before,
                                         const wxString& text, int image, int selectedImage,
                                         wxTreeItemData* data)
{
    return Told(m_mainWin->Rows().DoInsertItem(ItemRowOf(parent), static_cast<int>(before), text, 0,
                                               image, selectedImage, data),
                data);
}

wxTreeItemId orvTreeListCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text,
                                         int iconKind, int image, int selectedImage,
                                         wxTreeItemData* data)
{
    return Told(
        m_mainWin->Rows().AppendItem(ItemRowOf(parent), text, iconKind, image, selectedImage, data),
        data);
}

void orvTreeListCtrl::Delete(const wxTreeItemId& item)
{
    m_mainWin->Rows().Delete(ItemRowOf(item));
}

void orvTreeListCtrl::DeleteChildren(const wxTreeItemId& item)
{
    m_mainWin->Rows().DeleteChildren(ItemRowOf(item));
}

void orvTreeListCtrl::DeleteRoot()
{
    m_mainWin->Rows().DeleteRoot();
}

void orvTreeListCtrl::Expand(const wxTreeItemId& item)
{
    m_mainWin->Rows().Expand(ItemRowOf(item));
}

void orvTreeListCtrl::ExpandAll(const wxTreeItemId& item)
{
    m_mainWin->Rows().ExpandAll(ItemRowOf(item));
}

void orvTreeListCtrl::Collapse(const wxTreeItemId& item)
{
    m_mainWin->Rows().Collapse(ItemRowOf(item));
}

void orvTreeListCtrl::CollapseAndReset(const wxTreeItemId& item)
{
    m_mainWin->Rows().CollapseAndReset(ItemRowOf(item));
}

void orvTreeListCtrl::Toggle(const wxTreeItemId& item)
{
    m_mainWin->Rows().Toggle(ItemRowOf(item));
}

void orvTreeListCtrl::Unselect()
{
    m_mainWin->Rows().Unselect();
}

void orvTreeListCtrl::UnselectAll()
{
    m_mainWin->Rows().UnselectAll();
}

// An empty last, which is the default, reaches the model as a null row.
bool orvTreeListCtrl::SelectItem(const wxTreeItemId& item, const wxTreeItemId& last,
                                 bool unselectOthers)
{
    return m_mainWin->Rows().SelectItem(ItemRowOf(item), ItemRowOf(last), unselectOthers);
}

void orvTreeListCtrl::SelectAll()
{
    m_mainWin->Rows().SelectAll();
}

void orvTreeListCtrl::SetCurrentItem(const wxTreeItemId& item)
{
    m_mainWin->Rows().SetCurrentItem(ItemRowOf(item));
}

void orvTreeListCtrl::EnsureVisible(const wxTreeItemId& item)
{
    m_mainWin->EnsureVisible(item);
}

void orvTreeListCtrl::ScrollTo(const wxTreeItemId& item)
{
    m_mainWin->ScrollTo(item);
}

wxTreeItemId orvTreeListCtrl::HitTest(const wxPoint& point, int& flags, int& column)
{
    return IdOf(m_mainWin->Rows().HitTest(point, flags, column));
}

// The unnamed last parameter is textOnly; its value does not change the rectangle returned.
bool orvTreeListCtrl::GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool) const
{
    return m_mainWin->Rows().GetBoundingRect(ItemRowOf(item), rect);
}

void orvTreeListCtrl::EditLabel(const wxTreeItemId& item, int column)
{
    m_mainWin->EditLabel(item, column);
}

void orvTreeListCtrl::SortChildren(const wxTreeItemId& item)
{
    m_mainWin->Rows().SortChildren(ItemRowOf(item));
}

wxTreeItemId orvTreeListCtrl::FindItem(const wxTreeItemId& item, const wxString& text, int mode)
{
    return IdOf(m_mainWin->Rows().FindItem(ItemRowOf(item), text, mode));
}

void orvTreeListCtrl::SetDragItem(const wxTreeItemId& item)
{
    m_mainWin->Rows().SetDragItem(ItemRowOf(item));
}

int orvTreeListCtrl::GetColumnCount() const
{
    return m_headerWin->GetColumnCount();
}

void orvTreeListCtrl::AddColumn(const orvTreeListColumnInfo& record)
{
    m_headerWin->AddColumn(record);
    // Places both windows again and repaints the header, so the new title appears without a
    // further Refresh.
    DoHeaderLayout();
}

void orvTreeListCtrl::AddColumn(const wxString& text, int width, int alignment, int image,
                                bool shown, bool editable)
{
    AddColumn(orvTreeListColumnInfo(text, width, alignment, image, shown, editable));
}

void orvTreeListCtrl::InsertColumn(int before, const orvTreeListColumnInfo& record)
{
    m_headerWin->InsertColumn(before, record);
    m_headerWin->Refresh();
}

void orvTreeListCtrl::RemoveColumn(int column)
{
    m_headerWin->RemoveColumn(column);
    m_headerWin->Refresh();
}

void orvTreeListCtrl::SetColumn(int column, const orvTreeListColumnInfo& record)
{
    m_headerWin->SetColumn(column, record);
    m_headerWin->Refresh();
}

// Returns a reference to the header's record and does not check the index here. The
// single-property calls below test the index first, and the setters among them change a copy.
const orvTreeListColumnInfo& orvTreeListCtrl::GetColumn(int column) const
{
    return m_headerWin->GetColumn(column);
}

void orvTreeListCtrl::SetColumnWidth(int column, int width)
{
    m_headerWin->SetColumnWidth(column, width);
    m_headerWin->Refresh();
}

// An index outside the columns gives -1, which cannot be confused with a column of width 0.
int orvTreeListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? GetColumn(column).GetWidth() : -1;
}

void orvTreeListCtrl::SetColumnText(int column, const wxString& text)
{
    m_headerWin->SetColumnText(column, text);
    m_headerWin->Refresh();
}

wxString orvTreeListCtrl::GetColumnText(int column) const
{
    return m_headerWin->GetColumnText(column);
}

namespace {

// With three columns the indexes 0, 1 and 2 pass, while -1 and 3 do not. The calls below use it to
// ignore a change, or to answer with a default, for a column that does not exist.
bool Valid(const orvTreeListHeaderWindow& header, int column)
{
    return column >= 0 && column < header.GetColumnCount();
}

} // namespace

void orvTreeListCtrl::SetColumnImage(int column, int image)
{
    if (!Valid(*m_headerWin, column))
        return;
    // GetColumn returns a const reference, so the record is copied, changed in one property and
    // handed back whole through SetColumn, which also repaints the header. The other properties
    // keep their values.
    orvTreeListColumnInfo record = GetColumn(column);
    record.SetImage(image);
    SetColumn(column, record);
}

int orvTreeListCtrl::GetColumnImage(int column) const
{
    return Valid(*m_headerWin, column) ? GetColumn(column).GetImage() : -1;
}

void orvTreeListCtrl::SetColumnAlignment(int column, int alignment)
{
    if (!Valid(*m_headerWin, column))
        return;
    orvTreeListColumnInfo record = GetColumn(column);
    record.SetAlignment(alignment);
    SetColumn(column, record);
}

// The answer for an unknown column is 0, which is also the value of wxALIGN_LEFT.
int orvTreeListCtrl::GetColumnAlignment(int column) const
{
    return Valid(*m_headerWin, column) ? GetColumn(column).GetAlignment() : 0;
}

void orvTreeListCtrl::SetColumnEditable(int column, bool editable)
{
    if (!Valid(*m_headerWin, column))
        return;
    orvTreeListColumnInfo record = GetColumn(column);
    record.SetEditable(editable);
    // Goes straight to the header window, so unlike the other property setters this one asks for
    // no repaint.
    m_headerWin->SetColumn(column, record);
}

bool orvTreeListCtrl::IsColumnEditable(int column) const
{
    return Valid(*m_headerWin, column) && GetColumn(column).IsEditable();
}

void orvTreeListCtrl::SetColumnShown(int column, bool shown)
{
    if (!Valid(*m_headerWin, column))
        return;
    orvTreeListColumnInfo record = GetColumn(column);
    // The main column carries the tree and cannot be hidden: with main column 0, SetColumnShown(0,
    // false) still stores true, while SetColumnShown(1, false) hides column 1.
    record.SetShown(column == GetMainColumn() ? true : shown);
    SetColumn(column, record);
}

// An unknown column counts as shown, whereas IsColumnEditable answers false for one. A caller that
// needs to know whether the column exists has to check the index itself.
bool orvTreeListCtrl::IsColumnShown(int column) const
{
    return !Valid(*m_headerWin, column) || GetColumn(column).IsShown();
}

void orvTreeListCtrl::SetMainColumn(int column)
{
    // An index outside the columns is ignored and the old main column stays.
    if (Valid(*m_headerWin, column))
        m_mainWin->Rows().SetMainColumn(column);
}

int orvTreeListCtrl::GetMainColumn() const
{
    return m_mainWin->Rows().GetMainColumn();
}

void orvTreeListCtrl::SetColumnAlignmentAsHeader(bool flag)
{
    m_headerWin->SetColumnAlignmentAsHeader(flag);
}

bool orvTreeListCtrl::GetColumnAlignmentAsHeader() const
{
    return m_headerWin->GetColumnAlignmentAsHeader();
}

void orvTreeListCtrl::SetVerticalScrollPosition(int position)
{
    m_savedVScrollPos = position;
    // The member itself is passed, so a correction made by the call is kept in m_savedVScrollPos
    // and used by both lines below.
    m_mainWin->CorrectScrollPos(m_savedVScrollPos, wxVERTICAL);
    m_mainWin->Rows().SetLastVScroll(m_savedVScrollPos);
    // The toolkit's Scroll takes both directions at once; the saved horizontal position is passed
    // along so that a vertical move does not reset it.
    m_mainWin->Scroll(m_savedHScrollPos, m_savedVScrollPos);
}

void orvTreeListCtrl::SetHorizontalScrollPosition(int position)
{
    m_savedHScrollPos = position;
    // The correction is made on a copy: m_savedHScrollPos keeps the position as asked, while the
    // rows window gets the corrected one. If 55 is asked for and corrected to 40, the window
    // scrolls to 40 and the member stays 55. The vertical setter stores the corrected value
    // instead.
    int clamped = position;
    m_mainWin->CorrectScrollPos(clamped, wxHORIZONTAL);
    m_mainWin->Rows().SetLastHScroll(clamped);
    m_mainWin->Scroll(clamped, m_savedVScrollPos);
}

// The vertical position is passed by reference and saved after the rows window's call, so any
// change made there reaches both the caller and the saved value. Only the position for the given
// orientation is saved; the horizontal one is saved as asked.
void orvTreeListCtrl::SetScrollPosition(int& vertical, int orientation, int horizontal)
{
    m_mainWin->SetScrollPosition(vertical, orientation, horizontal);
    if (orientation == wxVERTICAL)
        m_savedVScrollPos = vertical;
    else if (orientation == wxHORIZONTAL)
        m_savedHScrollPos = horizontal;
}

// Goes to the rows window alone; m_savedVScrollPos does not change.
void orvTreeListCtrl::SetLastVScrollPos(int position)
{
    m_mainWin->SetLastVScrollPos(position);
}

// Overridden because the scroll bars are the rows window's; asked before Create, it answers 0.
int orvTreeListCtrl::GetScrollPos(int orientation) const
{
    return m_mainWin ? m_mainWin->GetScrollPos(orientation) : 0;
}

// Scrolls by whole pages without touching the saved positions or the current row.
void orvTreeListCtrl::KeyScroll(int keyCode)
{
    if (!m_mainWin)
        return;
    if (keyCode == WXK_PAGEDOWN)
        m_mainWin->ScrollPages(1);
    else if (keyCode == WXK_PAGEUP)
        m_mainWin->ScrollPages(-1);
}

// With variable row heights a valid row answers with its own height; otherwise, or for an empty
// id, the common line height is returned. For a row 34 high and a common height of 20, the answer
// is 34 with the style and 20 without it.
int orvTreeListCtrl::GetLineHeightNew(const wxTreeItemId& item) const
{
    if (!m_mainWin)
        return 0;
    const orvTreeListItem* row = ItemRowOf(item);
    if (row && m_mainWin->Rows().HasFlag(wxTR_HAS_VARIABLE_ROW_HEIGHT))
        return row->GetHeight();
    return m_mainWin->Rows().GetLineHeight();
}

int orvTreeListCtrl::ZDx_GetTreeLineHeight() const
{
    return m_mainWin ? m_mainWin->Rows().GetLineHeight() : 0;
}

// Reads the first visible position from the rows window itself, in scroll units and not pixels, so
// it also reflects scrolling that did not go through the setters above. The horizontal part is not
// wanted, and the toolkit accepts null for it.
int orvTreeListCtrl::ZDx_GetVScroolPos() const
{
    if (!m_mainWin)
        return 0;
    int y = 0;
    m_mainWin->GetViewStart(nullptr, &y);
    return y;
}
