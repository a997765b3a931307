/*
 * Shows one side's rows as a scrolling list and turns mouse, keyboard, wheel and menu input into
 * scrolling, selection and calls of the controller. Vertical position lives in m_page (top, last,
 * fit, count), horizontal position in m_nXOrigin in pixels and m_nHorzColumn in characters.
 * Handlers change this state, ask for a repaint and bring the scrollbars into line; PaintRows then
 * hands each visible row to the row painter. DrawItem must have measured the font first, since
 * most handlers do nothing while m_nRowHeight is zero. For scrolls and wheel turns the other view
 * may be moved along.
 */
#include "binaryview/zdxBinaryCtrl.h"

#include "ORVThemes/ThemeLibrary.h"
#include "appgui/FirstPathDropTarget.h"
#include "binary/CBinModes.h"
#include "binary/CBinaryNavigation.h"
#include "binary/zdxBinaryHost.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryPaneController.h"
#include "files/PaneFileDeletion.h"
#include "menus/wx/CommandImages.h"
#include "platform/DetachedProcess.h"
#include "services/PromptService.h"

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

// Counted in characters; ScrollHorz multiplies it by the character width to move the origin.
constexpr int kHorizontalStep = 1;

const orvThemes::Theme* CurrentTheme()
{
    return orvThemes::ThemeLibrary::Get().GetCurrent();
}

BinaryScroll ScrollType(wxEventType type)
{
    if (type == wxEVT_SCROLLWIN_LINEUP)
        return BinaryScroll::kLineUp;
    if (type == wxEVT_SCROLLWIN_TOP)
        return BinaryScroll::kTop;
    if (type == wxEVT_SCROLLWIN_BOTTOM)
        return BinaryScroll::kBottom;
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        return BinaryScroll::kLineDown;
    if (type == wxEVT_SCROLLWIN_PAGEUP)
        return BinaryScroll::kPageUp;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        return BinaryScroll::kPageDown;
    // Dragging and letting go are treated alike, so the view follows the thumb while it moves.
    if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE)
        return BinaryScroll::kThumb;
    return BinaryScroll::kOther;
}

} // namespace

// The window is created in two steps, so that the background style is in place before the native
// window exists. m_start begins as the program's own launcher and is used by ExploreFolder.
zdxBinaryCtrl::zdxBinaryCtrl(wxWindow* parent, int id, int side, const wxSize& size,
                             zdxBinaryPaneController& controller)
    : m_controller(controller), m_painter(controller), m_nPaneSide(side),
      m_start(zdPlatform::StartDetached)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(3, parent, id, wxDefaultPosition, size, wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
    m_font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    SetDropTarget(new FirstPathDropTarget([this](const wxString& path) { LoadDroppedFile(path); }));
    Bind(wxEVT_PAINT, &zdxBinaryCtrl::OnPaint, this);
    // PaintRows clears the background itself; erasing it beforehand as well would make the view
    // flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxScrollWinEvent>& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &zdxBinaryCtrl::OnScroll, this);
    Bind(wxEVT_SIZE, &zdxBinaryCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &zdxBinaryCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &zdxBinaryCtrl::OnLeftDouble, this);
    Bind(wxEVT_RIGHT_DOWN, &zdxBinaryCtrl::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &zdxBinaryCtrl::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &zdxBinaryCtrl::OnKeyDown, this);
    Bind(wxEVT_MENU, &zdxBinaryCtrl::OnMenu, this);
}

// Null when the parent is some other window, so the callers test the result before using it.
zdxBinaryCompareFrm* zdxBinaryCtrl::Pane() const
{
    return dynamic_cast<zdxBinaryCompareFrm*>(GetParent());
}

// An invalid font keeps the present one, so m_font stays usable for measuring. Row height and
// character width are not measured again until DrawItem runs.
void zdxBinaryCtrl::SetFontNew(const wxFont& font)
{
    if (font.IsOk())
        m_font = font;
    SetFont(m_font);
}

// Goes back to the first row and column with nothing selected, and empties both scrollbars. The
// row count and the measured sizes are kept.
void zdxBinaryCtrl::ResetVars()
{
    m_page.top = m_page.last = 0;
    m_nXOrigin = m_nHorzColumn = 0;
    m_nSelectedRow = -1;
    SetScrollbar(wxVERTICAL, 0, 0, 0);
    SetScrollbar(wxHORIZONTAL, 0, 0, 0);
}

// Measures sample texts in the view's font: nine digits for the offset, sixteen hexadecimal pairs
// with their blanks (47 characters) and sixteen characters. The const_cast is needed because
// wxClientDC takes a window that is not const.
BinaryColumns zdxBinaryCtrl::Columns() const
{
    wxClientDC dc(const_cast<zdxBinaryCtrl*>(this));
    dc.SetFont(m_font);
    return MeasureColumns(dc.GetTextExtent("000000000").x,
                          dc.GetTextExtent("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00").x,
                          dc.GetTextExtent("0000000000000000").x, m_controller.ShowLineNumbers());
}

// Counts whole rows only: a height of 100 with rows of 16 gives 6. Zero before DrawItem has
// measured the font.
int zdxBinaryCtrl::RowsThatFit() const
{
    return m_nRowHeight > 0 ? GetClientSize().y / m_nRowHeight : 0;
}

// Makes a result visible: starts at the top, enables the view again after a load or a deletion
// disabled it, and measures the font that SetFontNew left. The side here is 0 or 1, unlike
// m_nPaneSide, which is 1 or 2.
void zdxBinaryCtrl::DrawItem(unsigned char side)
{
    ResetVars();
    Enable();
    m_nSide = side;
    wxClientDC dc(this);
    dc.SetFont(m_font);
    const wxSize a = dc.GetTextExtent("A");
    m_nCharWidth = a.x;
    m_nRowHeight = a.y;
    if (m_nRowHeight <= 0)
        return;
    // FitPage works on the fit just stored, so the order of these two lines matters.
    m_page.fit = RowsThatFit();
    FitPage(m_page);
    Refresh(false);
    // When all rows fit, the bar stays empty as ResetVars left it.
    if (m_page.fit < m_page.count)
        UpdateVerticalBar();
    UpdateHorizontalBar();
}

void zdxBinaryCtrl::UpdateVerticalBar()
{
    // A scrollbar takes an int, so a larger count is cut to INT32_MAX.
    const int range = static_cast<int>(std::min<std::int64_t>(m_page.count, INT32_MAX));
    SetScrollbar(wxVERTICAL, m_page.top, RowsThatFit(), range);
}

// The bar works in pixels: column 5 with characters 8 pixels wide stands at 40, in a range as wide
// as the whole row.
void zdxBinaryCtrl::UpdateHorizontalBar()
{
    SetScrollbar(wxHORIZONTAL, m_nCharWidth * m_nHorzColumn, GetClientSize().x, Columns().Row());
}

// Draws to the device context it is given. The page is fitted again at each paint, because the
// window may have changed its height since the last one.
void zdxBinaryCtrl::PaintRows(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // A negative count: the rows of a file loaded since the last comparison are not
    // known yet.
    if (m_nRowHeight <= 0 || m_page.count < 0)
        return;
    m_page.fit = RowsThatFit();
    FitPage(m_page);
    const BinaryColumns columns = Columns();
    const orvThemes::Theme* theme = CurrentTheme();
    for (int row = m_page.top; row <= m_page.last; ++row) {
        const BinaryRowRects rects = RowRects(columns, m_nXOrigin, row, m_page.top, m_nRowHeight);
        auto rect = [](const BinaryRect& r) { return wxRect(r.x, r.y, r.width, r.height); };
        stLISTITEMDRAWSTRUCT record;
        record.row = row;
        record.rcRow = rect(rects.row);
        record.rcOffset = rect(rects.offset);
        record.rcHex = rect(rects.hex);
        record.rcChars = rect(rects.chars);
        record.selected = row == m_nSelectedRow;
        record.dc = &dc;
        // The result is not needed: a row the painter refuses simply stays background.
        m_painter.DrawItemBM(theme, record, *this);
    }
}

void zdxBinaryCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRows(dc);
}

// The result of a thumb drag is not drawn here; ApplyScroll repaints and updates the bar after
// each call. The keyboard calls this method directly and never with kThumb.
void zdxBinaryCtrl::ScrollVert(BinaryScroll type, int position)
{
    if (m_nRowHeight <= 0)
        return;
    m_page.fit = RowsThatFit();
    if (!ScrollPage(m_page, type, position) || type == BinaryScroll::kThumb)
        return;
    Refresh(false);
    UpdateVerticalBar();
}

// Direction 0 moves to a pixel position, -1 and 1 move one step left or right and ignore position.
// The column is held at or below the number of characters in a row.
void zdxBinaryCtrl::ScrollHorz(int direction, int position)
{
    if (m_nCharWidth <= 0)
        return;
    const int range = Columns().Row();
    const int limit = range / m_nCharWidth;
    // The origin takes the thumb's position as it is. Position 80 with characters 8 pixels wide
    // gives m_nXOrigin -80 and column 11, or limit if that is smaller.
    if (direction == 0) {
        m_nHorzColumn = std::min(position / m_nCharWidth + 1, limit);
        m_nXOrigin = -position;
        Refresh(false);
        SetScrollbar(wxHORIZONTAL, position, GetClientSize().x, range);
        return;
    }
    // The origin runs against the column: a step to the left adds a character's width to it, which
    // shifts the text to the right.
    if (direction < 0) {
        m_nXOrigin += m_nCharWidth * kHorizontalStep;
        m_nHorzColumn = std::max(0, m_nHorzColumn - kHorizontalStep);
    } else {
        m_nXOrigin -= m_nCharWidth * kHorizontalStep;
        m_nHorzColumn += kHorizontalStep;
    }
    m_nHorzColumn = std::min(m_nHorzColumn, limit);
    Refresh(false);
    UpdateHorizontalBar();
}

// Repaints and sets the bar even when ScrollVert stopped early, which it does for each thumb drag.
void zdxBinaryCtrl::ApplyScroll(BinaryScroll type, int position)
{
    ScrollVert(type, position);
    Refresh(false);
    UpdateVerticalBar();
}

// The other view is moved by calling its methods, not by sending it an event, so it does not
// scroll this one back.
void zdxBinaryCtrl::OnScroll(wxScrollWinEvent& event)
{
    const BinaryScroll type = ScrollType(event.GetEventType());
    zdxBinaryCtrl* other = m_controller.GetOtherView(this);
    if (event.GetOrientation() == wxHORIZONTAL) {
        const int direction = type == BinaryScroll::kLineUp     ? -1
                              : type == BinaryScroll::kLineDown ? 1
                                                                : 0;
        // Sideways, only single steps and the thumb are handled; paging and jumps to the ends are
        // dropped.
        if (type != BinaryScroll::kLineUp && type != BinaryScroll::kLineDown &&
            type != BinaryScroll::kThumb)
            return;
        ScrollHorz(direction, event.GetPosition());
        if (other && m_controller.SyncHorizontalScroll())
            other->ScrollHorz(direction, event.GetPosition());
        return;
    }
    ApplyScroll(type, event.GetPosition());
    if (other && m_controller.SyncVerticalScroll())
        other->ApplyScroll(type, event.GetPosition());
}

void zdxBinaryCtrl::OnSize(wxSizeEvent& event)
{
    m_page.fit = RowsThatFit();
    UpdateHorizontalBar();
    Refresh(false);
    event.Skip();
}

// The scrollbar decides whether there is room for a step. At position 0, with a thumb of 400 and a
// range of 640, a step to the right is taken and one to the left is not.
void zdxBinaryCtrl::StepSideways(int direction)
{
    const int position = GetScrollPos(wxHORIZONTAL);
    if (direction < 0 ? position > 0
                      : position + GetScrollThumb(wxHORIZONTAL) < GetScrollRange(wxHORIZONTAL))
        ScrollHorz(direction, 0);
}

// Used for this view's own wheel and for turns passed on by the other view, so it checks its own
// measurements and page.
void zdxBinaryCtrl::OnWheel(int rotation, bool horizontal)
{
    if (m_nRowHeight <= 0)
        return;
    m_page.fit = RowsThatFit();
    if (horizontal) {
        // The toolkit counts a turn to the right as positive. Rows that all fit take
        // no wheel, sideways either.
        if (rotation != 0 && m_page.count >= m_page.fit)
            StepSideways(rotation > 0 ? 1 : -1);
        return;
    }
    // A negative rotation is a turn towards the user and moves down. When the page does not move
    // there is nothing to repaint.
    if (!WheelPage(m_page, rotation < 0))
        return;
    Refresh(false);
    UpdateVerticalBar();
}

void zdxBinaryCtrl::OnMouseWheel(wxMouseEvent& event)
{
    // The last visible row is 0 when the page is empty or ends with its first row, and then the
    // wheel does nothing in either view.
    if (m_page.last == 0)
        return;
    const bool horizontal = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
    OnWheel(event.GetWheelRotation(), horizontal);
    zdxBinaryCtrl* other = m_controller.GetOtherView(this);
    if (other && m_controller.SyncVerticalScroll())
        other->OnWheel(event.GetWheelRotation(), horizontal);
}

// True means the key was used, even if nothing moved; false lets OnKeyDown pass it on. Up and Down
// move the selection, the other keys move the page and leave the selection where it is.
bool zdxBinaryCtrl::HandleKey(int key)
{
    switch (key) {
    case WXK_END:
        ScrollVert(BinaryScroll::kBottom, 0);
        break;
    case WXK_HOME:
        ScrollVert(BinaryScroll::kTop, 0);
        break;
    case WXK_LEFT:
        StepSideways(-1);
        break;
    case WXK_RIGHT:
        StepSideways(1);
        break;
    case WXK_UP:
        // Stops at row 0, and leaves -1 (no selection) as it is.
        if (m_nSelectedRow > 0)
            --m_nSelectedRow;
        // On reaching the top row the page moves up a line, so a row above the selection comes
        // into view. With top 10, going from row 11 to 10 scrolls.
        if (m_nSelectedRow >= 0 && m_nSelectedRow == m_page.top)
            ScrollVert(BinaryScroll::kLineUp, 0);
        break;
    case WXK_DOWN:
        // Already on the last row. The test also holds for an empty view, where -1 + 1 equals a
        // count of 0, so no row is selected there.
        if (m_nSelectedRow + 1 == m_page.count)
            return true;
        ++m_nSelectedRow;
        if (m_nSelectedRow == m_page.last)
            ScrollVert(BinaryScroll::kLineDown, 0);
        break;
    case WXK_PAGEUP:
        ScrollVert(BinaryScroll::kPageUp, 0);
        break;
    case WXK_PAGEDOWN:
        ScrollVert(BinaryScroll::kPageDown, 0);
        break;
    default:
        return false;
    }
    Refresh(false);
    return true;
}

void zdxBinaryCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Arrows, Home, End and the paging keys have no Unicode value, so for them the key code is
    // used.
    const int key = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey())
                                                      : event.GetKeyCode();
    if (!HandleKey(key))
        event.Skip();
}

void zdxBinaryCtrl::LeftClick(int y)
{
    if (m_page.last == 0 || m_nRowHeight <= 0)
        return;
    // With top 100 and rows of 16 pixels, a click at y 40 selects row 102.
    const int row = m_page.top + y / m_nRowHeight;
    m_nSelectedRow = row;
    zdxBinaryHost& host = m_controller.GetHost();
    if (!host.GetBinarySession())
        return;
    m_controller.SetActiveSide(m_nPaneSide);
    Refresh(false);
    // The navigator is told that a click set the position and which view it was in. It may be
    // absent, and the click then only selects the row.
    if (CBinaryNavigation* navigation = m_controller.GetNavigator()) {
        navigation->SetClick(true);
        navigation->SetActiveView(m_nPaneSide);
    }
    SetFocus();
    m_controller.SetActiveLine(row);
    m_nClickedRow = row;
    if (CBinModes* modes = host.GetBinModes())
        modes->SetFoundResultVisible(static_cast<std::uint64_t>(row), 0, false);
}

// Skipping lets the toolkit do its own handling of the click too.
void zdxBinaryCtrl::OnLeftDown(wxMouseEvent& event)
{
    LeftClick(event.GetY());
    event.Skip();
}

// Opens the dialog only for an empty pane. A name in the box, even one not loaded, or a loaded
// file prevents it.
void zdxBinaryCtrl::OnLeftDouble(wxMouseEvent&)
{
    zdxBinaryCompareFrm* pane = Pane();
    if (pane && pane->GetFileName().empty() && !pane->IsLoaded())
        pane->OpenFileDialog();
}

// Marks the row without scrolling to it; the EnsureVisible methods do the scrolling.
void zdxBinaryCtrl::SelectLine(int row)
{
    if (m_nRowHeight <= 0)
        return;
    m_nSelectedRow = row;
    Refresh(false);
    SetFocus();
}

// A negative row stands for no row and is refused before CenterTarget works out which row to bring
// into view.
bool zdxBinaryCtrl::EnsureVisibleCenter(int row)
{
    if (row < 0)
        return false;
    return EnsureBinCtrlVisible(CenterTarget(m_page, row));
}

// When EnsureRowVisible returns false, neither the view nor its scrollbar is touched.
bool zdxBinaryCtrl::EnsureBinCtrlVisible(int row)
{
    if (!EnsureRowVisible(m_page, row))
        return false;
    Refresh(false);
    UpdateVerticalBar();
    return true;
}

std::unique_ptr<wxMenu> zdxBinaryCtrl::CreateContextMenu() const
{
    // Picture ids: delete the selection, open first, open second, refresh.
    const struct
    {
        int id;
        wxString text;
        int picture;
        bool separatorBefore;
    } items[] = {
        {kMenuDelete, _("Delete"), 30200, false},
        {kMenuExploreFirst, _("Explore First Folder"), 30001, true},
        {kMenuExploreSecond, _("Explore Second Folder"), 30002, false},
        {kMenuRefresh, _("Refresh"), 30045, true},
    };
    auto menu = std::make_unique<wxMenu>();
    for (const auto& entry : items) {
        if (entry.separatorBefore)
            menu->AppendSeparator();
        auto* item = new wxMenuItem(menu.get(), entry.id, entry.text);
        // wxWidgets wants the bitmap set before the item is appended. Append then hands the item
        // to the menu, which deletes it.
        item->SetBitmap(zdBmpProvider::GetBmp16(entry.picture, kIconNormal));
        menu->Append(item);
    }
    return menu;
}

// PopupMenu does not take the menu over and returns once it is closed, so the local owner keeps it
// alive long enough. The choice arrives in OnMenu.
void zdxBinaryCtrl::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    const std::unique_ptr<wxMenu> menu = CreateContextMenu();
    PopupMenu(menu.get(), event.GetPosition());
}

void zdxBinaryCtrl::OnMenu(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kMenuDelete:
        DeleteFileData(true);
        break;
    case kMenuExploreFirst:
        ExploreFolder(1);
        break;
    case kMenuExploreSecond:
        ExploreFolder(2);
        break;
    case kMenuRefresh:
        RefreshComparison();
        break;
    default:
        event.Skip();
    }
}

// Side is 1 or 2, and either file's folder can be opened from either view. Nothing happens when
// the side has no file or its folder no longer exists.
void zdxBinaryCtrl::ExploreFolder(int side)
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session || session->paths[side - 1].empty())
        return;
    const wxString folder = wxFileName(session->paths[side - 1]).GetPath();
    if (wxFileName::DirExists(folder))
        zdPlatform::OpenDocument(folder.utf8_string(), m_start);
}

void zdxBinaryCtrl::RefreshComparison()
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session)
        return;
    const bool first = !session->paths[0].empty();
    const bool second = !session->paths[1].empty();
    // -1 refreshes both sides, 1 or 2 the only side that has a file. With no file at all there is
    // nothing to refresh.
    if (first || second)
        m_controller.OnBinaryRefresh(first && second ? -1 : first ? 1 : 2, false);
}

void zdxBinaryCtrl::LoadDroppedFile(const wxString& path)
{
    if (zdxBinaryCompareFrm* pane = Pane())
        pane->LoadDroppedFile(path);
    SetFocus();
}

// The name comes from the pane's box. The holder lets DeletePaneFileForGood close the file through
// the pane, so that session, box and view are emptied together by CloseFile.
void zdxBinaryCtrl::DeleteFileData(bool)
{
    zdxBinaryCompareFrm* pane = Pane();
    if (!pane)
        return;
    const wxString name = pane->GetFileName();
    if (name.empty())
        return;
    // Asked always, No by default; the file is removed from the disk.
    class PaneHolder : public zdxPaneFileHolder
    {
    public:
        explicit PaneHolder(zdxBinaryCompareFrm& pane) : m_pane(pane) {}
        bool ClosePaneFile(int) override
        {
            m_pane.CloseFile();
            return true;
        }

    private:
        zdxBinaryCompareFrm& m_pane;
    } holder(*pane);
    // The placeholder is kept out of the translated text, so a translation cannot alter it.
    if (!DeletePaneFileForGood(name, 0, holder,
                               _("Are you sure you want to delete '") + wxS("%filename%'")))
        return;
    // Reached only after a deletion. The view stays disabled until DrawItem shows a new result.
    ResetVars();
    Refresh();
    Disable();
}
