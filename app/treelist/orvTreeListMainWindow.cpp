// Construction, settings, the tree events and the view operations of the rows window.
#include "treelist/orvTreeListMainWindow.h"

#include "treelist/orvEditTextCtrl.h"
#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListRenameTimer.h"
#include "treelist/orvTreeListRowFont.h"

#include "ORVThemes/ThemeLibrary.h"

#include <wx/settings.h>

// Create and SetWindowStyle hand the same style value to the rows model and to the toolkit window
// without translating it, so the bits must agree. A mismatch stops the build.
static_assert(treelist::kHasButtons == wxTR_HAS_BUTTONS && treelist::kNoLines == wxTR_NO_LINES &&
                  treelist::kLinesAtRoot == wxTR_LINES_AT_ROOT &&
                  treelist::kTwistButtons == wxTR_TWIST_BUTTONS &&
                  treelist::kMultiple == wxTR_MULTIPLE &&
                  treelist::kVariableRowHeight == wxTR_HAS_VARIABLE_ROW_HEIGHT &&
                  treelist::kRowLines == wxTR_ROW_LINES && treelist::kHideRoot == wxTR_HIDE_ROOT &&
                  treelist::kFullRowHighlight == wxTR_FULL_ROW_HIGHLIGHT &&
                  treelist::kColumnLines == orvTR_COLUMN_LINES &&
                  treelist::kVirtualTexts == orvTR_VIRTUAL,
              "the rows' style bits are the toolkit's");
// The same guarantee for hit-test flags: one flag word can be read with either set of names.
static_assert(treelist::kHitAbove == wxTREE_HITTEST_ABOVE &&
                  treelist::kHitBelow == wxTREE_HITTEST_BELOW &&
                  treelist::kHitNowhere == wxTREE_HITTEST_NOWHERE &&
                  treelist::kHitOnButton == wxTREE_HITTEST_ONITEMBUTTON &&
                  treelist::kHitOnIcon == wxTREE_HITTEST_ONITEMICON &&
                  treelist::kHitOnIndent == wxTREE_HITTEST_ONITEMINDENT &&
                  treelist::kHitOnLabel == wxTREE_HITTEST_ONITEMLABEL &&
                  treelist::kHitOnRight == wxTREE_HITTEST_ONITEMRIGHT &&
                  treelist::kHitToLeft == wxTREE_HITTEST_TOLEFT &&
                  treelist::kHitToRight == wxTREE_HITTEST_TORIGHT &&
                  treelist::kHitUpperPart == wxTREE_HITTEST_ONITEMUPPERPART &&
                  treelist::kHitLowerPart == wxTREE_HITTEST_ONITEMLOWERPART &&
                  treelist::kHitOnColumn == orvTREE_HITTEST_ONITEMCOLUMN,
              "the rows' hit flags are the toolkit's");
// The two enumerations are separate types, so their values are compared as int.
static_assert(int(treelist::kIconNormal) == int(wxTreeItemIcon_Normal) &&
                  int(treelist::kIconSelected) == int(wxTreeItemIcon_Selected) &&
                  int(treelist::kIconExpanded) == int(wxTreeItemIcon_Expanded) &&
                  int(treelist::kIconSelectedExpanded) == int(wxTreeItemIcon_SelectedExpanded),
              "the rows' image slots are the toolkit's");

namespace {

// A tree item id holds the row's address itself, so the conversion is a cast, and an invalid id
// gives null. The reverse is wxTreeItemId(row), as in Send and ScrollToRow.
orvTreeListItem* RowOf(const wxTreeItemId& item)
{
    return static_cast<orvTreeListItem*>(item.GetID());
}

// Packs the colour as 0xRRGGBB and drops alpha: red 255, green 128, blue 0 becomes 0xFF8000. An
// invalid colour becomes an empty optional, which keeps "no colour" apart from black, whose value
// is 0.
std::optional<uint32_t> RgbOf(const wxColour& colour)
{
    if (!colour.IsOk())
        return std::nullopt;
    return (uint32_t(colour.Red()) << 16) | (uint32_t(colour.Green()) << 8) | colour.Blue();
}

wxEventType ToolkitType(TreeListEventType type)
{
    switch (type) {
    case TreeListEventType::SelChanging:
        return wxEVT_TREE_SEL_CHANGING;
    case TreeListEventType::SelChanged:
        return wxEVT_TREE_SEL_CHANGED;
    case TreeListEventType::ItemExpanding:
        return wxEVT_TREE_ITEM_EXPANDING;
    case TreeListEventType::ItemExpanded:
        return wxEVT_TREE_ITEM_EXPANDED;
    case TreeListEventType::ItemCollapsing:
        return wxEVT_TREE_ITEM_COLLAPSING;
    case TreeListEventType::ItemCollapsed:
        return wxEVT_TREE_ITEM_COLLAPSED;
    case TreeListEventType::DeleteItem:
        return wxEVT_TREE_DELETE_ITEM;
    case TreeListEventType::KeyDown:
        return wxEVT_TREE_KEY_DOWN;
    case TreeListEventType::ItemActivated:
        return wxEVT_TREE_ITEM_ACTIVATED;
    case TreeListEventType::ItemMiddleClick:
        return wxEVT_TREE_ITEM_MIDDLE_CLICK;
    case TreeListEventType::ItemRightClick:
        return wxEVT_TREE_ITEM_RIGHT_CLICK;
    case TreeListEventType::ItemMenu:
        return wxEVT_TREE_ITEM_MENU;
    case TreeListEventType::BeginDrag:
        return wxEVT_TREE_BEGIN_DRAG;
    case TreeListEventType::BeginRDrag:
        return wxEVT_TREE_BEGIN_RDRAG;
    case TreeListEventType::EndDrag:
        return wxEVT_TREE_END_DRAG;
    case TreeListEventType::BeginLabelEdit:
        return wxEVT_TREE_BEGIN_LABEL_EDIT;
    case TreeListEventType::EndLabelEdit:
        return wxEVT_TREE_END_LABEL_EDIT;
    }
    // Reached for a value outside the listed cases. With no default label, a compiler can warn
    // when a new enumerator lacks its case.
    return wxEVT_NULL;
}

// Builds a new font from the listed attributes with the weight replaced; the font passed in is not
// changed.
wxFont BoldOf(const wxFont& font)
{
    return wxFont(font.GetPointSize(), font.GetFamily(), font.GetStyle(), wxFONTWEIGHT_BOLD,
                  font.GetUnderlined(), font.GetFaceName());
}

TreeListImageInfo InfoOf(wxImageList* list)
{
    TreeListImageInfo info;
    if (!list)
        return info;
    info.set = true;
    info.count = list->GetImageCount();
    // The size is taken from the first image, so an empty list reports set with a count of 0 and
    // leaves the size at its default.
    int w = 0, h = 0;
    if (info.count > 0 && list->GetSize(0, w, h))
        info.size = wxSize(w, h);
    return info;
}

} // namespace

// Text extents in a row's font, through the window's own text measuring.
class orvTreeListMainWindow::FontMeasurer : public PathTextMeasurer
{
public:
    // Keeps a reference, so the window must outlive the measurer. The main window owns its
    // measurer and passes itself.
    explicit FontMeasurer(const wxWindow& window) : window_(window) {}
    // The font stays in force for later measurements until the next call.
    void Use(const wxFont& font) { font_ = font; }
    wxSize zdxGetTextExtent(const wchar_t* text, int length) const override
    {
        // Stops before the cast below, where a negative length would turn into a huge size. An
        // empty text has no height either.
        if (length <= 0)
            return wxSize(0, 0);
        int w = 0, h = 0;
        // The string is built from exactly length characters, so the text need not be terminated
        // there.
        window_.GetTextExtent(wxString(text, static_cast<size_t>(length)), &w, &h, nullptr, nullptr,
                              &font_);
        return wxSize(w, h);
    }

private:
    const wxWindow& window_;
    wxFont font_;
};

wxIMPLEMENT_DYNAMIC_CLASS(orvTreeListMainWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(orvTreeListMainWindow, wxScrolledWindow)
    EVT_PAINT(orvTreeListMainWindow::OnPaint)
        EVT_ERASE_BACKGROUND(orvTreeListMainWindow::OnEraseBackground)
            EVT_MOUSE_EVENTS(orvTreeListMainWindow::OnMouse) EVT_CHAR(orvTreeListMainWindow::OnChar)
                EVT_KEY_DOWN(orvTreeListMainWindow::OnKeyDown)
                    EVT_SET_FOCUS(orvTreeListMainWindow::OnSetFocus)
                        EVT_KILL_FOCUS(orvTreeListMainWindow::OnKillFocus)
                            EVT_IDLE(orvTreeListMainWindow::OnIdle)
                                EVT_SCROLLWIN(orvTreeListMainWindow::OnScroll)
                                    EVT_MOUSE_CAPTURE_LOST(orvTreeListMainWindow::OnCaptureLost)
                                        wxEND_EVENT_TABLE()

                                            orvTreeListMainWindow::orvTreeListMainWindow()
    : rows_(*this, columns_)
{
    // First half of two-step creation: the settings exist, but there is no toolkit window until
    // Create is called.
    Init();
}

orvTreeListMainWindow::orvTreeListMainWindow(orvTreeListCtrl* owner, wxWindowID id,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : rows_(*this, columns_)
{
    Init();
    Create(owner, id, pos, size, style, validator, name);
}

// Runs before Create in both ways of construction, because Create already uses normalFont_. The
// bold font is derived from the normal one, so that order matters.
void orvTreeListMainWindow::Init()
{
    normalFont_ = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    boldFont_ = BoldOf(normalFont_);
    highlightBrush_ = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    unfocusedHighlightBrush_ = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    renameTimer_ = std::make_unique<orvTreeListRenameTimer>(this);
    measurer_ = std::make_unique<FontMeasurer>(*this);
}

orvTreeListMainWindow::~orvTreeListMainWindow()
{
    // The timer holds a pointer to this window, so it goes first and cannot fire during the rest
    // of the destruction.
    renameTimer_.reset();
    // The editor was given this window and the addresses of editAccept_ and editResult_. It is
    // deleted here because the base class would destroy its child windows after these members are
    // gone.
    if (editControl_) {
        editControl_->ForgetOwner();
        delete editControl_;
        editControl_ = nullptr;
    }
    // A list is deleted when it came through an Assign method; one given through a Set method
    // stays the caller's.
    if (ownsImageList_)
        delete imageList_;
    if (ownsStateImageList_)
        delete stateImageList_;
    if (ownsButtonsImageList_)
        delete buttonsImageList_;
    // The rows go with the model, their data freed and no events sent.
}

bool orvTreeListMainWindow::Create(orvTreeListCtrl* owner, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style, const wxValidator& validator,
                                   const wxString& name)
{
    // The adjusted style replaces the caller's, so the toolkit window and the rows model start
    // from the same bits.
    style = TreeListModel::CreateStyle(style);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxScrolledWindow::Create(owner, id, pos, size, style, name))
        return false;
    SetValidator(validator);
    dottedPen_ = wxPen(*wxLIGHT_GREY, 0, wxPENSTYLE_DOT);
    // Set after the toolkit window exists, so a failed Create leaves the owner and the rows'
    // settings untouched.
    owner_ = owner;
    rows_.SetWindowStyle(style);
    rows_.SetMainColumn(0);
    // Calls the base version, since both fonts were already made by Init. It must come before
    // FontsChanged, because GetCharHeight measures the window's current font.
    wxScrolledWindow::SetFont(normalFont_);
    rows_.FontsChanged(GetCharHeight());
    // Comes last, so that the setup steps above do not leave the rows marked for layout.
    rows_.ClearDirty();
    return true;
}

// Both copies of the style are updated together. Unlike Create, this takes the bits as given,
// without CreateStyle.
void orvTreeListMainWindow::SetWindowStyle(long style)
{
    rows_.SetWindowStyle(style);
    wxScrolledWindow::SetWindowStyleFlag(style);
}

// The base window gets the font first, because the character height passed to the rows is measured
// with it. The result is true whatever the base call returns.
bool orvTreeListMainWindow::SetFont(const wxFont& font)
{
    wxScrolledWindow::SetFont(font);
    normalFont_ = font;
    boldFont_ = BoldOf(font);
    rows_.FontsChanged(GetCharHeight());
    return true;
}

void orvTreeListMainWindow::SetFocus()
{
    wxScrolledWindow::SetFocus();
}

// Replaces a list and gives up ownership. Setting the same list again must not delete it: after
// AssignImageList(a), SetImageList(a) keeps a alive but hands its deletion back to the caller.
void orvTreeListMainWindow::SetOwnedList(wxImageList*& slot, bool& owned, wxImageList* list)
{
    if (owned && slot != list)
        delete slot;
    slot = list;
    owned = false;
}

// The rows model receives counts and sizes, not the lists themselves. State images are not part of
// this, so SetStateImageList does not call it.
void orvTreeListMainWindow::ImageListsChanged()
{
    rows_.SetImageLists(InfoOf(imageList_), InfoOf(buttonsImageList_));
}

void orvTreeListMainWindow::SetImageList(wxImageList* list)
{
    SetOwnedList(imageList_, ownsImageList_, list);
    ImageListsChanged();
}

void orvTreeListMainWindow::SetStateImageList(wxImageList* list)
{
    SetOwnedList(stateImageList_, ownsStateImageList_, list);
}

void orvTreeListMainWindow::SetButtonsImageList(wxImageList* list)
{
    SetOwnedList(buttonsImageList_, ownsButtonsImageList_, list);
    ImageListsChanged();
}

void orvTreeListMainWindow::AssignImageList(wxImageList* list)
{
    SetImageList(list);
    // Must follow SetImageList, which clears the flag. The same order holds in the two other
    // Assign methods. One list must not be assigned to two slots, as each owning slot deletes its
    // list.
    ownsImageList_ = true;
}

void orvTreeListMainWindow::AssignStateImageList(wxImageList* list)
{
    SetStateImageList(list);
    ownsStateImageList_ = true;
}

void orvTreeListMainWindow::AssignButtonsImageList(wxImageList* list)
{
    SetButtonsImageList(list);
    ownsButtonsImageList_ = true;
}

void orvTreeListMainWindow::SetItemFont(const wxTreeItemId& item, const wxFont& font)
{
    // The model keeps the font behind a general type and takes ownership. RowFont and GetItemFont
    // cast it back without a check, so a font given to the rows must be an orvTreeListRowFont.
    rows_.SetItemFont(RowOf(item), std::make_unique<orvTreeListRowFont>(font));
}

// The font a row is drawn and measured in. A valid font of its own wins, even over the bold flag;
// then bold, then normal. A null row gives the normal font.
wxFont orvTreeListMainWindow::RowFont(const orvTreeListItem* row) const
{
    const orvTreeListItemAttr* attr = row ? row->GetAttributes() : nullptr;
    if (attr && attr->HasValidFont())
        return static_cast<const orvTreeListRowFont&>(*attr->font).GetFont();
    return row && row->IsBold() ? boldFont_ : normalFont_;
}

// Reports the row's own font, not the one in effect: a row without one gives wxNullFont even
// though RowFont would return the normal or bold font.
wxFont orvTreeListMainWindow::GetItemFont(const wxTreeItemId& item)
{
    orvTreeListItem* row = RowOf(item);
    if (!row)
        return wxNullFont;
    const orvTreeListItemAttr& attr = row->Attr();
    return attr.font ? static_cast<const orvTreeListRowFont&>(*attr.font).GetFont() : wxNullFont;
}

// An invalid colour reaches the rows as an empty value and not as black.
void orvTreeListMainWindow::SetItemTextColour(const wxTreeItemId& item, const wxColour& colour)
{
    rows_.SetItemTextRgb(RowOf(item), RgbOf(colour));
}

void orvTreeListMainWindow::SetItemBackgroundColour(const wxTreeItemId& item,
                                                    const wxColour& colour)
{
    rows_.SetItemBackgroundRgb(RowOf(item), RgbOf(colour));
}

wxColour orvTreeListMainWindow::GetItemTextColour(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = RowOf(item);
    // The current theme takes part in the lookup, so the answer need not equal a colour set
    // earlier with SetItemTextColour. An invalid item gives wxNullColour.
    return row ? RowTextColour(orvThemes::ThemeLibrary::Get().GetCurrent(), row) : wxNullColour;
}

wxColour orvTreeListMainWindow::GetItemBackgroundColour(const wxTreeItemId& item) const
{
    const orvTreeListItem* row = RowOf(item);
    return row ? RowBackgroundColour(orvThemes::ThemeLibrary::Get().GetCurrent(), row)
               : wxNullColour;
}

// Sends through the control's handler, so listeners see the control as the source and not this
// inner window. Without an event it makes its own, carrying the current column as the integer; a
// caller's event keeps its integer. An invalid item leaves the event's item as it is.
bool orvTreeListMainWindow::SendEvent(wxEventType type, const wxTreeItemId& item,
                                      wxTreeEvent* event)
{
    wxTreeEvent own(type);
    if (!event) {
        event = &own;
        event->SetInt(rows_.GetCurrentColumn());
    }
    event->SetEventObject(owner_);
    event->SetId(owner_->GetId());
    if (item.IsOk())
        event->SetItem(item);
    return owner_->GetEventHandler()->ProcessEvent(*event);
}

// Carries a model event to the toolkit and the handlers' answers back. The result tells whether a
// handler processed it; a veto is reported separately in e.allowed, so callers must read both.
bool orvTreeListMainWindow::Send(TreeListEvent& e)
{
    wxTreeEvent event(ToolkitType(e.type));
    event.SetOldItem(wxTreeItemId(e.oldItem));
    event.SetInt(e.integer);
    event.SetPoint(e.point);
    event.SetLabel(e.label);
    event.SetEditCanceled(e.editCancelled);
    if (e.type == TreeListEventType::KeyDown && currentKey_)
        event.SetKeyEvent(*currentKey_);
    // A toolkit event starts out allowed, so just the refusal has to be copied. A handler can
    // still allow it again.
    if (!e.allowed)
        event.Veto();
    // Tree events normally climb to the parent windows. This one stops at the control, so parents
    // get no notice of a row that is being deleted.
    if (e.type == TreeListEventType::DeleteItem)
        event.StopPropagation();
    const bool processed = SendEvent(event.GetEventType(), wxTreeItemId(e.item), &event);
    // Handlers may have changed these fields, for example the label, and the model continues with
    // the changed values.
    e.allowed = event.IsAllowed();
    e.integer = event.GetInt();
    e.point = event.GetPoint();
    e.label = event.GetLabel();
    return processed;
}

wxString orvTreeListMainWindow::GetVirtualText(wxClientData* data, int column)
{
    // The cast is unchecked, so the data stored with a row must be a wxTreeItemData.
    return owner_->OnGetItemText(static_cast<wxTreeItemData*>(data), column);
}

// Sorting in the rows model reaches the control's comparison by this path: rows become item ids
// here, and OnCompareItems passes them to the owner.
int orvTreeListMainWindow::CompareItems(orvTreeListItem* first, orvTreeListItem* second)
{
    return OnCompareItems(wxTreeItemId(first), wxTreeItemId(second));
}

int orvTreeListMainWindow::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second)
{
    return owner_->OnCompareItems(first, second);
}

// One measurer serves all rows. The next call changes the font behind a reference returned
// earlier, so finish measuring one row before asking for another.
const PathTextMeasurer& orvTreeListMainWindow::RowMeasurer(const orvTreeListItem* row)
{
    measurer_->Use(RowFont(row));
    return *measurer_;
}

TreeListViewport orvTreeListMainWindow::GetViewport() const
{
    TreeListViewport view;
    int x = 0, y = 0, unitX = 0, unitY = 0;
    GetViewStart(&x, &y);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    // Scroll positions are in units and the model works in pixels: a start of 4 with 18 pixels per
    // unit gives 72.
    view.viewX = x * unitX;
    view.viewY = y * unitY;
    GetClientSize(&view.clientWidth, &view.clientHeight);
    view.windowHeight = GetRect().height;
    // Without a header window the height counts as 0.
    view.headerHeight = owner_ && owner_->m_headerWin ? owner_->m_headerWin->GetRect().height : 0;
    return view;
}

void orvTreeListMainWindow::RefreshRow(const orvTreeListItem* row)
{
    // The row's position is in unscrolled coordinates and must be converted before the refresh.
    // When the view is scrolled sideways device.x is negative, so the rectangle spans the full
    // virtual width to reach the visible part.
    const wxPoint device = CalcScrolledPosition(wxPoint(0, rows_.RowY(row)));
    RefreshRect(wxRect(device.x, device.y, GetVirtualSize().x, rows_.GetLineHeight(row)));
}

void orvTreeListMainWindow::ScrollToRow(orvTreeListItem* row)
{
    ScrollTo(wxTreeItemId(row));
}

void orvTreeListMainWindow::EndLiveEdit()
{
    if (editControl_)
        editControl_->EndEdit(true);
}

void orvTreeListMainWindow::ReleaseMouseCapture()
{
    // Releasing a capture the window does not hold is an error in the toolkit.
    if (HasCapture())
        ReleaseMouse();
}

void orvTreeListMainWindow::EnsureVisible(const wxTreeItemId& item)
{
    rows_.EnsureVisible(RowOf(item));
}

void orvTreeListMainWindow::ScrollTo(const wxTreeItemId& item)
{
    orvTreeListItem* row = RowOf(item);
    if (!row)
        return;
    int startX = 0, startY = 0, unitX = 0, unitY = 0;
    GetViewStart(&startX, &startY);
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const TreeListViewport view = GetViewport();
    // Takes the header's height off the client height, 300 and 24 giving 276, and stops at 0 when
    // the window is shorter than the header.
    const int clientHeight = std::max(0, view.clientHeight - view.headerHeight);
    const std::optional<int> position = TreeListArithmetic::ScrollToPosition(
        rows_.RowY(row), rows_.GetLineHeight(row), startY * unitY, clientHeight, unitY);
    // An empty result means that the view stays where it is.
    if (!position)
        return;
    // Ranges are in whole scroll units: a width of 405 with a unit of 10 gives 40. A unit of 0,
    // before the bars are set up, gives a range of 0 and avoids dividing by it.
    const int rangeX = unitX ? columns_.GetTotalWidth() / unitX : 0;
    const int rangeY = unitY ? rows_.TreeHeight() / unitY : 0;
    // SetScrollbars sets both positions, so the current horizontal start is passed back in to keep
    // the view from jumping sideways.
    SetScrollbars(unitX, unitY, rangeX, rangeY, startX, *position);
    // The next layout pass keeps the row in view.
    rows_.SetLastVScroll(*position);
}

void orvTreeListMainWindow::EditLabel(const wxTreeItemId& item, int column)
{
    // An editor still open ends first, so its end event carries its own row.
    EndLiveEdit();
    orvTreeListItem* row = RowOf(item);
    // The model decides whether the edit may begin and where the editor goes. An empty place means
    // no editor is opened.
    const std::optional<TreeListArithmetic::EditorPlace> place = rows_.BeginEdit(row, column);
    if (!place)
        return;
    long style = wxTE_LEFT;
    if (place->alignment == treelist::kAlignCentre)
        style = wxTE_CENTRE;
    else if (place->alignment == treelist::kAlignRight)
        style = wxTE_RIGHT;
    // The editor is a child of this window and receives the addresses for its answer;
    // OnRenameAccept later reads the text from editResult_.
    editControl_ =
        new orvEditTextCtrl(this, wxID_ANY, &editAccept_, &editResult_, this,
                            rows_.GetItemText(row, column), wxPoint(place->x, place->y),
                            wxSize(place->width, place->height), style, wxDefaultValidator, "text");
    editControl_->SetFocus();
}

void orvTreeListMainWindow::OnRenameAccept(bool unchanged)
{
    // The new text is taken from editResult_, so it must be filled in before this is called.
    rows_.OnRenameAccept(editResult_, unchanged);
}

void orvTreeListMainWindow::AdjustMyScrollbars()
{
    ResetScrollbars(false);
}

void orvTreeListMainWindow::ScrollToEnd()
{
    ResetScrollbars(true);
}

// Rebuilds units, ranges and positions from the current rows and columns. Without a root row
// everything is set to 0, which also clears the units, so the next call with rows chooses them
// afresh.
void orvTreeListMainWindow::ResetScrollbars(bool toEnd)
{
    if (!rows_.GetRootItem()) {
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }
    int unitX = 0;
    GetScrollPixelsPerUnit(&unitX, nullptr);
    // No unit has been chosen yet, so one character width is used; it also keeps the division
    // below from using 0.
    if (unitX == 0)
        unitX = GetCharWidth();
    const int unitY = VerticalUnit();
    const int extentY = VerticalExtent(unitY);
    const int extentX = columns_.GetTotalWidth() + 2;
    // The remembered positions are restored, as setting the bars would otherwise move the view.
    // The last argument suppresses the immediate refresh.
    SetScrollbars(unitX, unitY, extentX / unitX, extentY / unitY, rows_.GetLastHScrollPos(),
                  rows_.GetLastVScrollPos(), true);
    // Asked for past the last position, the scrolled window stops at the end (the bars
    // alone would show the rows beyond it). The remembered position stays, so the
    // next adjustment goes back to it.
    if (toEnd)
        Scroll(-1, extentY / unitY);
}

// Keeps the unit already in use, so positions counted in it stay meaningful, and falls back to the
// line height while the bars have none.
int orvTreeListMainWindow::VerticalUnit() const
{
    int unitY = 0;
    GetScrollPixelsPerUnit(nullptr, &unitY);
    return unitY ? unitY : rows_.GetLineHeight();
}

// The extra unit makes up for the division rounding down: rows 1010 pixels high with a unit of 20
// give 1032 and so 51 units, where 1010 alone would give 50 and cut off the last 10 pixels.
int orvTreeListMainWindow::VerticalExtent(int unitY) const
{
    return rows_.TreeHeight() + unitY + 2;
}

int orvTreeListMainWindow::GetBestColumnWidth(int column, const wxTreeItemId& parent)
{
    // An invalid parent is passed on as a null row. The client width goes along because the model
    // has no window to ask.
    return rows_.GetBestColumnWidth(column, RowOf(parent), GetClientSize().x);
}

void orvTreeListMainWindow::CorrectScrollPos(int& position, int orientation)
{
    // The ranges are the bars' own, so a position given to a pane goes as far as its bar
    // does: a neighbour scrolled to its end takes the pane to the same row. The
    // horizontal one is the columns' width, so a pane with few rows still follows sideways.
    int range = 0;
    if (orientation == wxHORIZONTAL) {
        int unitX = 0;
        GetScrollPixelsPerUnit(&unitX, nullptr);
        // Uses the same 2 extra pixels as ResetScrollbars, so both arrive at the same range.
        range = unitX ? (columns_.GetTotalWidth() + 2) / unitX : 0;
    } else {
        const int unitY = VerticalUnit();
        range = unitY ? VerticalExtent(unitY) / unitY : 0;
    }
    position =
        TreeListArithmetic::CorrectScrollPos(position, range, GetScrollPageSize(orientation));
}

// Remembers the corrected position without scrolling; ResetScrollbars applies it the next time it
// runs.
void orvTreeListMainWindow::SetLastVScrollPos(int position)
{
    CorrectScrollPos(position, wxVERTICAL);
    rows_.SetLastVScroll(position);
}

// Corrects and remembers the position for the given orientation, then scrolls. The vertical
// position is a reference, so the caller sees its correction, while the horizontal one is a copy.
// The other direction's value goes to Scroll as given, where -1 means no change.
void orvTreeListMainWindow::SetScrollPosition(int& vertical, int orientation, int horizontal)
{
    if (orientation == wxVERTICAL) {
        CorrectScrollPos(vertical, wxVERTICAL);
        rows_.SetLastVScroll(vertical);
    } else if (orientation == wxHORIZONTAL) {
        CorrectScrollPos(horizontal, wxHORIZONTAL);
        rows_.SetLastHScroll(horizontal);
    }
    Scroll(horizontal, vertical);
}
