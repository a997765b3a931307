/*
 * Shows one side of a folder comparison as a tree with columns and turns mouse, key, scroll and
 * header input into calls on the host that ties the trees together. Rows come from the
 * comparison's records, in one go through ShowFolderResult or singly through AppendTreeListItem,
 * and their items keep a pointer to the record so that handlers can hand it back to the host.
 * Column order, widths and locks live in m_columns, and the control's own columns are set from it.
 * m_vPos and m_hPos hold the scroll position that the host is told. A mouse press stores the row
 * and hit flags that the release and double click then use.
 */
#include "newsessions/foldermode/CTreeCtrlEx.h"

#include "Config/NativePath.h"
#include "appgui/DragDropState.h"
#include "comparewindow/zdxDropTarget.h"
#include "folders/FolderColumnTexts.h"
#include "folders/directory_result_file_data.h"
#include "folderview/model/FolderRowColours.h"
#include "newsessions/model/FolderTreeHost.h"
#include "platform/DetachedProcess.h"
#include "services/zdxEvents.h"
#include "textview/CZD_TreeCombo.h"

#include <wx/listbase.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

// The result record a row stands for; the result owns it.
class RowRecord : public wxTreeItemData
{
public:
    // The tree deletes this wrapper with its item but leaves the record alone. Rows therefore have
    // to go before the comparison result is freed, or handlers would follow a dangling pointer.
    explicit RowRecord(const directory_result_file_data* row) : row_(row) {}
    const directory_result_file_data* Row() const { return row_; }

private:
    const directory_result_file_data* row_;
};

// Record texts may be null; turning null into an empty string lets callers pass the fields
// unchecked.
wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

// Sides count from 1 but status bits from 0, so side 2 tests the presence bit with index 1. The
// row must not be null.
bool PresentOn(const directory_result_file_data* row, int side)
{
    return row->status & ZdSideBit(ZD_ST_PRESENT, side - 1);
}

std::string Bytes(const wxString& path)
{
    return NativeBytes(path.ToStdWstring());
}

// stat follows symbolic links, so a link to a regular file counts. A missing path, a failed lookup
// or a directory gives false.
bool IsFile(const wxString& path)
{
    struct stat info
    {
    };
    return ::stat(Bytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Turns a side into an index for the per-side text arrays: side 3 gives 2. A side outside 1 to 3
// gives 0, so such a tree reads the first side's texts instead of running off the array.
int SideIndex(int side)
{
    return side >= 1 && side <= 3 ? side - 1 : 0;
}

} // namespace

// Builds a tree without a host. The records must be set before CreateColumns, which makes the
// control's columns from them. No root row is added here; ShowFolderResult adds it when there is
// something to show.
CTreeCtrlEx::CTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name)
    : zdTreeListControl(parent, id, pos, size, style, validator, name)
{
    SetHeaderData(wxString());
    CreateColumns();
    InstallDropTarget();
    BindHeader();
    if (parent)
        SetSize(parent->GetSize());
}

// Builds a tree tied to a host and one side. Compare mode 2 is the three-way comparison. The mouse
// row handlers are bound here and not in BindHeader, so the tree without a host leaves clicks to
// the base control.
CTreeCtrlEx::CTreeCtrlEx(int initialSize, wxWindow* parent, FolderTreeHost* host, int compareMode,
                         wxWindowID id, int side, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name,
                         const wxString& header)
    : zdTreeListControl(parent, id, pos, size, style, validator, name), m_side(side), m_host(host),
      m_threeWay(compareMode == 2), m_initialSize(initialSize)
{
    m_columns.SetHeaderData(header, DirTreeColumnsContext{compareMode, side, m_threeWay});
    CreateColumns();
    m_rootRow = AddRoot("Directory Root");
    InstallDropTarget();
    BindHeader();
    // One drop-down serves every action cell and is moved to the clicked one. It has to exist
    // before mouse events arrive, because OnLeftMouseDown hides it without testing the pointer.
    m_actionCombo = new CZD_TreeCombo(this, 1893);
    m_actionCombo->Hide();
    Bind(wxEVT_LEFT_DOWN, &CTreeCtrlEx::OnLeftMouseDown, this);
    Bind(wxEVT_LEFT_UP, &CTreeCtrlEx::OnLeftMouseUP, this);
    Bind(wxEVT_LEFT_DCLICK, &CTreeCtrlEx::OnDoubleClick, this);
    Bind(wxEVT_RIGHT_UP, &CTreeCtrlEx::OnRightMouseUP, this);
    Bind(zdxEVT_UPDATE_AFTER_COMBO, &CTreeCtrlEx::OnUpdateAfterCombo, this);
}

void CTreeCtrlEx::InstallDropTarget()
{
    if (!GetParent())
        return;
    // A tree of no side refuses drops rather than taking them nowhere.
    zdxDropTarget::DropHandler handler;
    // Whether drops are accepted is settled here, when the constructor runs. The handler ignores
    // the side and target it is passed, and LoadDroppedFolder reads m_side at the moment of the
    // drop.
    if (m_host && m_side >= 1 && m_side <= 3)
        handler = [this](int, TARGET_TYPE, const wxString& path) { LoadDroppedFolder(path); };
    SetDropTargetEx(new zdxDropTarget(m_side, TARGET_FOLDER_TREE, std::move(handler)));
}

void CTreeCtrlEx::LoadDroppedFolder(const wxString& path)
{
    if (m_host && m_side >= 1 && m_side <= 3)
        m_host->LoadDroppedFolder(m_side, path);
    // The shared drag flags are cleared even when no host took the folder, so a finished drop does
    // not look like one still going on.
    bTreeDragDrop = false;
    bExternalDragDrop = false;
}

void CTreeCtrlEx::OnTreeGeneric(wxTreeEvent& event)
{
    event.Skip();
}

void CTreeCtrlEx::LoadImageList()
{
    // The argument is true for side 2 of a three-way comparison alone, so the middle tree can get
    // its own set of images.
    if (m_host)
        SetImageList(m_host->StatusImages(m_host->CompareMode() == 2 && m_side == 2));
}

// Judges the last left press through m_hitFlags, not the present pointer position. The button bit
// must come together with the upper or the lower half bit; the button bit alone is not enough.
bool CTreeCtrlEx::OnExpandButton() const
{
    const int upper = wxTREE_HITTEST_ONITEMBUTTON | wxTREE_HITTEST_ONITEMUPPERPART;
    const int lower = wxTREE_HITTEST_ONITEMBUTTON | wxTREE_HITTEST_ONITEMLOWERPART;
    return (m_hitFlags & upper) == upper || (m_hitFlags & lower) == lower;
}

// Fills x and width and leaves y and height to the caller. The widths are summed from the left:
// with columns of 100, 50 and 80 all switched on, column 1 gives x 100 and width 51. A column that
// does not exist, such as -1, returns false with the rectangle already changed.
bool CTreeCtrlEx::GetCellRect(int column, wxRect& rect) const
{
    rect.x = 0;
    rect.width = 1;
    int start = 0;
    for (int at = 0; at < GetColumnCount(); ++at) {
        const int end = start + GetColumnWidth(at);
        if (IsColOn(at + 1))
            rect.x = start;
        rect.width = end + 1 - rect.x;
        if (at == column)
            return true;
        start = end;
    }
    return false;
}

void CTreeCtrlEx::OnLeftMouseDown(wxMouseEvent& event)
{
    // Skipped before the tests so that the base control gets the press even when this handler
    // returns early.
    event.Skip();
    if (!m_host || m_host->SinglePaneLoad())
        return;
    m_host->SyncScroll(wxVERTICAL, m_vPos);
    m_actionCombo->Hide();
    // Each press starts a fresh click. A double click arrives as press, release, double click,
    // release, so the flag that OnDoubleClick sets is still there for the last release.
    m_doubleClick = false;
    int column = -1;
    m_currentRow = HitTest(event.GetPosition(), m_hitFlags, column);
    const directory_result_file_data* row = GetRowRecord(m_currentRow);
    m_host->RowClicked(m_side, row);
    m_host->RestartNavigationAtClick();
    if (row && row->status_text[0] && row->status_text[1])
        m_host->SetStatusBarText(Text(row->status_text[0]) + " " + Text(row->status_text[1]));
    const stDirTreeColumnData* record = m_columns.AtPosition(column);
    const bool actionCell = record && record->id == DirTreeColumns::kAction;
    wxRect cell;
    // The drop-down opens for a real row on side 1 or 2 whose item exists on that side and is
    // neither a root nor flagged ZD_ROW_CLASS2. GetCellRect comes last because it overwrites the x
    // and width that GetBoundingRect put in the cell.
    if (row && actionCell && (m_side == 1 || m_side == 2) && PresentOn(row, m_side) &&
        !(row->row_flags & (ZD_ROW_CLASS2 | ZD_ROW_ROOT)) && GetBoundingRect(m_currentRow, cell) &&
        GetCellRect(column, cell)) {
        // The cell takes x and width from the column, y and height from the row.
        wxRect bounds;
        GetBoundingRect(m_currentRow, bounds);
        cell.y = bounds.y;
        cell.height = bounds.height;
        // The drop-down writes the picked action into the comparison's row itself.
        auto* target = const_cast<directory_result_file_data*>(row);
        m_actionCombo->ShowComboControl(cell, cell, target, m_side == 1 ? 1 : 0);
        m_actionCombo->Show();
        m_actionCombo->Raise();
    }
    SetLastVScrollPos(m_vPos);
}

// Acts on the row stored by the press, even if the pointer has moved since. The first release of a
// double click selects and previews as usual; the second stops after RowClicked, so a folder is
// not toggled twice.
void CTreeCtrlEx::OnLeftMouseUP(wxMouseEvent& event)
{
    event.Skip();
    if (!m_host || m_host->SinglePaneLoad())
        return;
    const directory_result_file_data* row = GetRowRecord(m_currentRow);
    if (m_currentRow.IsOk() && OnExpandButton() && !m_doubleClick)
        m_host->ExpandCollapse(m_side, row);
    m_host->RowClicked(m_side, row);
    if (m_doubleClick)
        return;
    // With Shift or Control held several rows may be selected, so the host gets the scroll
    // position in place of a single row.
    if (wxGetKeyState(WXK_SHIFT) || wxGetKeyState(WXK_CONTROL))
        m_host->SelectRowsFrom(m_side, m_vPos);
    else if (m_currentRow.IsOk())
        m_host->SelectRow(m_side, row);
    // PreviewFile is told the side but no row, so the selection calls have to come first.
    m_host->PreviewFile(m_side);
}

void CTreeCtrlEx::OnDoubleClick(wxMouseEvent& event)
{
    if (!m_host)
        return event.Skip();
    // On the expand button the first release has already toggled the folder. Setting the flag
    // keeps the second release from toggling it back, and the base control still gets the event.
    if (OnExpandButton() || m_host->SinglePaneLoad()) {
        m_doubleClick = m_doubleClick || OnExpandButton();
        return event.Skip();
    }
    // From here the event is not skipped: opening the pair replaces the base control's own double
    // click handling.
    m_doubleClick = true;
    if (m_currentRow.IsOk())
        m_host->OpenFilePair(m_side, GetRowRecord(m_currentRow));
}

void CTreeCtrlEx::OnRightMouseUP(wxMouseEvent& event)
{
    if (!m_host || m_host->SinglePaneLoad() || !m_host->HasFolderController())
        return event.Skip();
    int flags = 0;
    int column = -1;
    m_currentRow = HitTest(event.GetPosition(), flags, column);
    const directory_result_file_data* row = GetRowRecord(m_currentRow);
    m_host->RowClicked(m_side, row);
    // Bits 6 and 7 are set for any row, and each side that holds the item adds two bits from the
    // bottom up. A row on sides 1 and 3 gives 0xC0 | 0x03 | 0x30 = 0xF3; a click beside the rows
    // leaves 0xC0.
    unsigned mask = 0xC0;
    for (int side = 1; row && side <= 3; ++side)
        if (PresentOn(row, side))
            mask |= 3u << (2 * (side - 1));
    if (m_currentRow.IsOk())
        m_host->SelectRowsFrom(m_side, m_vPos);
    m_host->ShowRowMenu(m_side, mask, row);
}

void CTreeCtrlEx::OnUpdateAfterCombo(orvCommandEvent& event)
{
    // The cast is unchecked, so whoever sends this event must put a comparison row in its client
    // data. An event without a row is dropped.
    const auto* row = static_cast<const directory_result_file_data*>(event.GetClientData());
    if (row && m_host && m_host->HasFolderController())
        m_host->ActionChanged(row);
}

// Both constructors call this, so these handlers can run in a tree that has no host. The eight
// scroll events are bound one by one because wxWidgets gives each its own type.
void CTreeCtrlEx::BindHeader()
{
    Bind(wxEVT_LIST_COL_CLICK, &CTreeCtrlEx::OnColumnClick, this);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &CTreeCtrlEx::OnColumnRClick, this);
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, &CTreeCtrlEx::OnColBeginDrag, this);
    Bind(wxEVT_LIST_COL_DRAGGING, &CTreeCtrlEx::OnColDragging, this);
    Bind(wxEVT_LIST_COL_END_DRAG, &CTreeCtrlEx::OnColEndDrag, this);
    Bind(wxEVT_MOUSEWHEEL, &CTreeCtrlEx::OnWheel, this);
    Bind(wxEVT_CHAR, &CTreeCtrlEx::OnChar, this);
    for (const auto& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CTreeCtrlEx::OnScroll, this);
}

// Records where the rows window arrived and passes the position to the host for the other panes.
// After a page key it also moves the selection to the end of the page.
void CTreeCtrlEx::OnScroll(wxScrollWinEvent& event)
{
    if (!m_host) {
        event.Skip();
        return;
    }
    // Only thumb events carry a position; the rows window has scrolled already, so its
    // bar tells where the others arrived.
    const bool thumb = event.GetEventType() == wxEVT_SCROLLWIN_THUMBTRACK ||
                       event.GetEventType() == wxEVT_SCROLLWIN_THUMBRELEASE;
    const int position =
        thumb ? event.GetPosition() : std::max(GetScrollPos(event.GetOrientation()), 0);
    const bool paging = m_lastPageKey == WXK_PAGEUP || m_lastPageKey == WXK_PAGEDOWN;
    if (event.GetOrientation() == wxHORIZONTAL) {
        m_hPos = position;
        m_host->SyncScroll(wxHORIZONTAL, m_hPos);
    } else {
        // While a page key is pending the bar is read whatever the event was, since the position
        // that counts is where the page stopped.
        m_vPos = paging ? std::max(GetScrollPos(wxVERTICAL), 0) : position;
        m_host->SyncScroll(wxVERTICAL, m_vPos);
        SetLastVScrollPos(m_vPos);
    }
    // The key is cleared once it has been used; otherwise the next ordinary scroll would move the
    // selection again.
    if (paging) {
        SetStartNEndSelection();
        m_lastPageKey = 0;
        return;
    }
    Refresh();
    Update();
}

// Picks the row to select after a page key. Page up takes the row after the first visible one, or
// the first row itself when the view is at the top. Page down takes the row before the last
// visible one, with an exception at the end of the tree.
void CTreeCtrlEx::SetStartNEndSelection()
{
    if (!m_host || !m_rootRow.IsOk())
        return;
    const wxTreeItemId first = GetNext(m_rootRow);
    if (m_lastPageKey == WXK_PAGEUP) {
        wxTreeItemId row = GetFirstVisibleItem();
        if (row.IsOk() && row != first)
            row = GetNextVisible(row);
        SelectPageEnd(row);
        return;
    }
    wxTreeItemId lastVisible;
    // The walk starts at the selection, so with nothing selected the loop does not run and page
    // down changes nothing.
    for (wxTreeItemId row = GetSelection(); row.IsOk(); row = GetNextVisible(row))
        lastVisible = row;
    if (!lastVisible.IsOk())
        return;
    wxTreeItemId row = GetPrevVisible(lastVisible);
    if (!row.IsOk())
        return;
    // At the bottom of the tree the page ends on the very last row.
    wxTreeItemIdValue cookie;
    // Looks for the last shown row by going from last child to last child under the first row,
    // stopping at a closed folder since its children are not on view. If rows R8, R9 and R10 end
    // the page, R9 is chosen at first; when R10 is also the deepest row found here, R10 is taken
    // instead.
    wxTreeItemId deepest = first.IsOk() ? GetLastChild(first, cookie) : wxTreeItemId();
    while (deepest.IsOk() && HasChildren(deepest) && IsExpanded(deepest)) {
        const wxTreeItemId child = GetLastChild(deepest, cookie);
        if (!child.IsOk())
            break;
        deepest = child;
    }
    if (deepest.IsOk() && GetPrevVisible(deepest) == row)
        row = deepest;
    SelectPageEnd(row);
}

// The host is not tested here; SetStartNEndSelection has done so. Both the host's selection and
// the control's current item are moved, so that the next key starts from the same row.
void CTreeCtrlEx::SelectPageEnd(const wxTreeItemId& row)
{
    if (!row.IsOk())
        return;
    m_host->SelectRow(m_side, GetRowRecord(row));
    SetCurrentItem(row);
}

void CTreeCtrlEx::ScrollToNew(const wxTreeItemId& row)
{
    ScrollTo(row);
    const wxTreeItemId firstVisible = GetFirstVisibleItem();
    wxRect root;
    wxRect top;
    const int unit = ZDx_GetTreeLineHeight();
    if (!m_rootRow.IsOk() || !firstVisible.IsOk() || unit <= 0 ||
        !GetBoundingRect(m_rootRow, root) || !GetBoundingRect(firstVisible, top))
        return;
    // The root sits above the view by as much as the view scrolled; positions count in
    // the rows window's scroll units, which are rows.
    m_vPos = (top.y - root.y) / unit;
}

// Takes over a position without moving the view or telling the host; the caller has to do both if
// they are needed.
void CTreeCtrlEx::SetVScrollPosition(int position)
{
    m_vPos = position;
    SetLastVScrollPos(m_vPos);
}

// With a host the event is not skipped, so the base control does not scroll a second time on top
// of the position set here.
void CTreeCtrlEx::OnWheel(wxMouseEvent& event)
{
    if (!m_host) {
        event.Skip();
        return;
    }
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        const int lines = event.GetLinesPerAction();
        m_hPos = event.GetWheelRotation() >= 0
                     ? std::max(m_hPos - lines, 0)
                     : std::min(m_hPos + lines, m_host->FolderViewRows() * 10);
        m_host->SyncScroll(wxHORIZONTAL, m_hPos);
        SetHorizontalScrollPosition(m_hPos);
    } else if (event.GetWheelRotation() != 0) {
        // During a single pane load the pane's own row count sets the limit, otherwise the count
        // of the whole folder view.
        const int rows =
            m_host->SinglePaneLoad() ? m_host->PaneRows(m_side) : m_host->FolderViewRows();
        // One turn moves three rows whatever the system setting, held between 0 and ten times the
        // row count. Turning up from position 1 gives 0, not -2; with 20 rows the position stops
        // at 200.
        m_vPos = event.GetWheelRotation() > 0 ? std::max(m_vPos - 3, 0)
                                              : std::min(m_vPos + 3, rows * 10);
        m_host->SyncScroll(wxVERTICAL, m_vPos);
        SetVerticalScrollPosition(m_vPos);
    }
    SetLastVScrollPos(m_vPos);
}

// Turns keys into a new m_vPos, scrolls this tree and tells the host. Apart from the space bar,
// keys end here when there is a host and do not reach the base handler.
void CTreeCtrlEx::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (!m_host || key == WXK_SPACE) {
        event.Skip();
        return;
    }
    const bool control = event.ControlDown();
    const int firstVisible = ZDx_GetVScroolPos();
    if (key == WXK_END || (key == WXK_DOWN && control))
        m_vPos = firstVisible;
    else if (key == WXK_HOME || (key == WXK_UP && control))
        m_vPos = 0;
    else if (key == WXK_UP)
        m_vPos -= 1;
    else if (key == WXK_DOWN)
        m_vPos += 1;
    else if ((key == WXK_PAGEUP || key == WXK_PAGEDOWN) && ZDx_GetTreeLineHeight() > 0)
        m_vPos = firstVisible;
    // Up at position 0 would give -1, so the result is held at 0 before anything else sees it.
    m_vPos = std::max(m_vPos, 0);
    SetLastVScrollPos(m_vPos);
    // Page keys set no position here; OnScroll reads from the bar where the page movement ended.
    if (key != WXK_PAGEUP && key != WXK_PAGEDOWN)
        SetVerticalScrollPosition(m_vPos);
    m_host->SyncScroll(wxVERTICAL, m_vPos);
    // Return opens or closes the selected folder and leaves the selection alone; other keys let
    // the host select from the new position.
    if (key == WXK_RETURN) {
        const wxTreeItemId selected = GetSelection();
        if (selected.IsOk())
            m_host->ExpandCollapse(m_side, GetRowRecord(selected));
    } else {
        m_host->SelectRowsFrom(m_side, m_vPos);
    }
}

// Changes the records alone; the control's columns follow when CreateColumns runs. Without a host
// the mode is taken as 0.
void CTreeCtrlEx::SetHeaderData(const wxString& text)
{
    const int mode = m_host ? m_host->CompareMode() : 0;
    m_columns.SetHeaderData(text, DirTreeColumnsContext{mode, m_side, m_threeWay});
}

// Columns start with width 0 and get their real widths from a later layout. Editing and alignment
// are set by record.position, so the available records must come in position order without gaps,
// or the calls would name a column that has not been added yet.
void CTreeCtrlEx::CreateColumns()
{
    for (const stDirTreeColumnData& record : m_columns.Records()) {
        if (!record.IsAvailable() || record.position < 0)
            continue;
        wxString title;
        DirTreeColumns::GetColName_AL_FromID(record.id, m_side, &title);
        AddColumn(title, 0, record.alignment, -1, true, false);
        SetColumnEditable(record.position, false);
        SetColumnAlignment(record.position, record.alignment);
    }
}

// Applies a saved column state once. It is cleared afterwards so that a later call does not
// overwrite widths changed in the meantime.
void CTreeCtrlEx::ReadColumnsData()
{
    if (m_pendingColumnState.empty())
        return;
    m_columns.ReadColumnsData(m_pendingColumnState);
    m_pendingColumnState.clear();
}

// Stores a width in the record and in the control together. Returns the column's id, or 0 when
// there is no such column or its lock refused the change. The locked flag is set to true on
// refusal but not cleared otherwise, so callers start it at false.
int CTreeCtrlEx::SetColumnWidthInList(int position, int width, bool* locked)
{
    const stDirTreeColumnData* record = m_columns.AtPosition(position);
    if (!record)
        return 0;
    bool refused = false;
    const int id = m_columns.SetWidthAt(position, width, locked ? &refused : nullptr);
    // A drag may have moved the control's column already, so the recorded width is put back.
    if (refused) {
        *locked = true;
        SetColumnWidth(position, record->width);
        return 0;
    }
    SetColumnWidth(position, width);
    return id;
}

bool CTreeCtrlEx::IsColOn(unsigned id) const
{
    const stDirTreeColumnData* record = m_columns.Find(static_cast<int>(id));
    return record && record->IsOn();
}

// When the id is unknown the result is false and the caller's record stays as it was.
bool CTreeCtrlEx::GetColumnData(unsigned id, stDirTreeColumnData& record) const
{
    const stDirTreeColumnData* found = m_columns.Find(static_cast<int>(id));
    if (found)
        record = *found;
    return found != nullptr;
}

// With reverse set the key is a position and the answer an id; otherwise it is the other way
// round. An unknown key gives 0 in both directions.
int CTreeCtrlEx::GetColPos(int key, int reverse) const
{
    if (reverse) {
        const stDirTreeColumnData* record = m_columns.AtPosition(key);
        return record ? record->id : 0;
    }
    const stDirTreeColumnData* record = m_columns.Find(key);
    return record ? record->position : 0;
}

bool CTreeCtrlEx::SetColumnData(unsigned id, const stDirTreeColumnData& record)
{
    return m_columns.Set(static_cast<int>(id), record);
}

void CTreeCtrlEx::GetColSepCount(unsigned short& count, int all) const
{
    count = m_columns.CountAvailable(all != 0);
}

int CTreeCtrlEx::GetColumnWidthByID(unsigned id, int* fallback, int* position, int) const
{
    return m_columns.WidthOf(static_cast<int>(id), fallback, position);
}

// Rebuilds the whole tree for one side. m_side is set first because AppendRow reads it to choose
// texts and presence. The top folder gets no row of its own: its contents go straight under the
// hidden root, and a null top leaves the tree empty.
void CTreeCtrlEx::ShowFolderResult(const directory_result_file_data* top, int side)
{
    m_side = side;
    DeleteRoot();
    SetWindowStyle(GetWindowStyle() | wxTR_HIDE_ROOT);
    m_rootRow = AddRoot("Directory Root");
    if (top)
        AppendRows(m_rootRow, top);
    // A hidden root still has to be open for its rows to be hit and walked.
    Expand(m_rootRow);
}

// Subfolders go before files at each level. AppendRow calls back here for a folder, so the
// recursion goes as deep as the folders do.
void CTreeCtrlEx::AppendRows(const wxTreeItemId& parent, const directory_result_file_data* folder)
{
    for (const directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
        AppendRow(parent, sub);
    for (const directory_result_file_data* file = folder->files; file; file = file->next)
        AppendRow(parent, file);
}

// A row missing on this side is still added, with an empty name, so that the trees of all sides
// keep the same rows at the same height.
void CTreeCtrlEx::AppendRow(const wxTreeItemId& parent, const directory_result_file_data* row)
{
    const bool present = PresentOn(row, m_side);
    const bool folder = row->status & ZdStatusBit(ZD_ST_FOLDER);
    const wxTreeItemId item = AppendItem(parent, present ? Text(row->name) : wxString(),
                                         folder ? 0 : 1, -1, -1, new RowRecord(row));
    const int at = SideIndex(m_side);
    // Columns up to the date are filled whenever they exist, the later ones only while switched
    // on. A negative position means there is no such column.
    const auto put = [this, &item](int id, const wxString& text) {
        const int position = m_columns.PositionOf(id);
        if (position >= 0 && (id <= DirTreeColumns::kDate || IsColOn(id)))
            SetItemText(item, position, text);
    };
    if (present) {
        put(DirTreeColumns::kSize, Text(row->size_text[at]));
        put(DirTreeColumns::kDate, Text(row->time_text[at]));
        put(DirTreeColumns::kType, Text(row->type_text));
    }
    // Unlike size, date and type, the status is written for a missing row too, since being missing
    // is itself a result to show.
    if (m_side != 3)
        put(DirTreeColumns::kStatus, Text(row->status_text[at]));
    if (folder) {
        // An empty folder gets no expand button.
        SetItemHasChildren(item, row->files || row->folders);
        AppendRows(item, row);
    }
}

// Gives null for an invalid item and for the root, which carries no record. Handlers pass that
// null on to the host as a click on no row.
const directory_result_file_data* CTreeCtrlEx::GetRowRecord(const wxTreeItemId& item) const
{
    const auto* record = item.IsOk() ? dynamic_cast<RowRecord*>(GetItemData(item)) : nullptr;
    return record ? record->Row() : nullptr;
}

// Joins the names from the item up to just below the root. For c inside b inside a the path grows
// from "c" to "b/c" to "a/b/c" and is returned as "a/b/c/". An invalid item gives an empty string.
wxString CTreeCtrlEx::FindItemPath(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxString();
    wxString path = GetItemText(item, GetMainColumn());
    wxTreeItemId row = item;
    for (;;) {
        const wxTreeItemId parent = GetItemParent(row);
        if (!parent.IsOk() || parent == GetRootItem())
            break;
        row = parent;
        path = GetItemText(row, GetMainColumn()) + "/" + path;
    }
    return path + "/";
}

// Collects the files behind the first pane that has a selection, looking at pane 1 first. Folders
// are left out. One selected row gives a path for each side that holds the file, so a file present
// on both sides of a two-way comparison gives two.
std::vector<wxString> CTreeCtrlEx::SelectedFilePaths() const
{
    std::vector<wxString> paths;
    if (!m_host || !m_currentRow.IsOk())
        return paths;
    std::vector<const directory_result_file_data*> selected;
    for (int pane = 1; pane <= 3 && selected.empty(); ++pane)
        selected = m_host->PaneSelection(pane);
    const int sides = m_host->CompareMode() == 2 ? 3 : 2;
    for (const directory_result_file_data* row : selected) {
        if (!row || (row->status & ZdStatusBit(ZD_ST_FOLDER)))
            continue;
        for (int side = 1; side <= sides; ++side) {
            // The folder part is joined to the name as it stands, so it must already end in a
            // separator. The disk is asked again because a file may have gone since the
            // comparison.
            const wxString path = Text(row->path[side - 1]) + Text(row->name);
            if (PresentOn(row, side) && IsFile(path))
                paths.push_back(path);
        }
    }
    return paths;
}

// One editor process gets all the paths. Nothing is started when the editor or the list of files
// is empty.
bool CTreeCtrlEx::OpenSelectedFileInXE(const wxString& editor) const
{
    const std::vector<wxString> paths = SelectedFilePaths();
    if (editor.empty() || paths.empty())
        return false;
    // Each path reaches the editor as one argument, whatever characters it holds.
    std::vector<std::string> argv{Bytes(editor)};
    for (const wxString& path : paths)
        argv.push_back(Bytes(path));
    return zdPlatform::StartDetached(argv);
}

int CTreeCtrlEx::TextWidth(const wxString& text) const
{
    return GetTextExtent(text).x;
}

// Estimates widths from sample texts in the current font. Columns that are switched off keep the
// struct's initial value unless all is set.
DirTreeMeasuredWidths CTreeCtrlEx::MeasureFixedColumns(bool all) const
{
    const auto counts = [this, all](int id) { return all || IsColOn(id); };
    DirTreeMeasuredWidths widths;
    // The samples are long values and the factors leave room around them: a size text 100 pixels
    // wide gives 160, a date of 100 gives 140, and a widest action text of 50 gives 60. The action
    // texts are measured translated, so the width suits the language in use.
    if (counts(DirTreeColumns::kSize))
        widths.size = static_cast<int>(TextWidth(SizeOutPutText(4294967296ull, 0)) * 1.6);
    if (counts(DirTreeColumns::kDate))
        widths.date = static_cast<int>(TextWidth(wxDateTime::Now().Format()) * 1.4);
    if (counts(DirTreeColumns::kAction)) {
        int widest = 0;
        for (const wxString& text :
             {_("Action"), _("Copy-->"), _("<--Copy"), _("Delete"), _("None")})
            widest = std::max(widest, TextWidth(text));
        widths.action = static_cast<int>(widest * 1.2);
    }
    if (counts(DirTreeColumns::kCRC))
        widths.crc = TextWidth("WWWWWWWW");
    return widths;
}

// Puts the measured widths into fit and lets FitDirTreeColumns share out the total. typeStatus is
// the number of type and status columns to make room for, 0 to 2. On false, fit is unchanged.
bool CTreeCtrlEx::CalculationColWhidthSBS(DirTreeColumnFit& fit, int all, int total) const
{
    if (total <= 0 || !m_host)
        return false;
    const DirTreeMeasuredWidths measured = MeasureFixedColumns(all != 0);
    fit.size = measured.size;
    fit.date = measured.date;
    fit.action = measured.action;
    fit.crc = measured.crc;
    const int typeStatus =
        all ? 2 : IsColOn(DirTreeColumns::kType) + IsColOn(DirTreeColumns::kStatus);
    fit = FitDirTreeColumns(fit, all || IsColOn(DirTreeColumns::kName), typeStatus, total);
    return true;
}

void CTreeCtrlEx::FMSSetColumnWidthForAll(int all, int paneWidth, int useStored)
{
    // OnColumnClick sets m_sorting while the host sorts, so a layout asked for during the sort
    // leaves the widths alone.
    if (!m_host || m_sorting)
        return;
    DirTreeLayoutInput input;
    input.all = all != 0;
    input.autoResize = m_host->AutoResizeColumns();
    if (input.autoResize) {
        const int window = m_host->FolderWindowWidth();
        if (window < 0)
            return;
        // Automatic resizing ignores paneWidth and divides the window by the number of panes: 1200
        // gives 600 for two and 400 for three. m_initialSize is the lower limit, so with 500 the
        // three-way pane would still get 500.
        input.available = std::max(window / (m_host->CompareMode() == 2 ? 3 : 2), m_initialSize);
    } else {
        input.available = paneWidth >= 0 ? std::max(paneWidth, m_initialSize) : m_initialSize;
    }
    // The first layout uses the stored widths even if the caller did not ask. The flag is cleared
    // only here, past the early returns, so a call that laid nothing out does not use it up.
    // Automatic resizing overrides stored widths altogether.
    if (!useStored)
        useStored = m_firstLayout;
    m_firstLayout = false;
    input.useStored = !input.autoResize && (m_host->StartingUp() || useStored);
    input.maxTypeWidth = m_maxTypeWidth;
    input.maxStatusWidth = m_maxStatusWidth;
    input.measured = MeasureFixedColumns(input.all);
    for (const DirTreeColumnWidth& column : LayOutDirTreeColumns(m_columns, input))
        SetColumnWidthNew(column.position, column.width, true, column.unlock);
    Refresh();
}

// The lock is released before the width is set, because a locked column would refuse it. Without
// unlock a locked column simply keeps its width. Afterwards m_resizeFromCode is true again, so a
// later change counts as coming from code until OnColBeginDrag says otherwise.
void CTreeCtrlEx::SetColumnWidthNew(int position, int width, bool fromCode, bool unlock)
{
    if (position < 0 || GetColumnCount() == 0)
        return;
    m_resizeFromCode = fromCode;
    if (unlock)
        m_columns.ResetLocked(position);
    bool locked = false;
    SetColumnWidthInList(position, width, &locked);
    m_resizeFromCode = true;
}

void CTreeCtrlEx::ResetLocked(int position)
{
    m_columns.ResetLocked(position);
}

// Works on the column of the last right click on the header, which OnColumnRClick stored before
// the menu opened.
void CTreeCtrlEx::LockColumn()
{
    const stDirTreeColumnData* record = m_columns.AtPosition(m_rightClickedColumn);
    if (record)
        m_columns.ToggleLock(record->id);
}

// Flips the shown state, whereas ShowHideColumn sets a given one. If the records refuse the
// change, no new layout is made.
void CTreeCtrlEx::SetDirShowHideColumnSetting(unsigned id)
{
    const stDirTreeColumnData* record = m_columns.Find(static_cast<int>(id));
    if (!record || !m_columns.SetShown(record->id, !(record->flags & stDirTreeColumnData::kShown)))
        return;
    // With -1 as pane width the layout uses m_initialSize, unless automatic resizing takes the
    // window's width.
    FMSSetColumnWidthForAll(0, -1, 0);
}

void CTreeCtrlEx::ShowHideColumn(unsigned id, bool show)
{
    const stDirTreeColumnData* record = m_columns.Find(static_cast<int>(id));
    if (!record || !record->IsAvailable())
        return;
    // Only the control's column closes: the record keeps width and lock for later.
    if (!show && record->position >= 0)
        SetColumnWidth(record->position, 0);
    m_columns.SetShown(record->id, show);
    FMSSetColumnWidthForAll(0, -1, 0);
}

void CTreeCtrlEx::OnColumnClick(wxListEvent& event)
{
    if (!m_host)
        return;
    if (m_host->SinglePaneLoad()) {
        event.Skip();
        return;
    }
    const stDirTreeColumnData* record = m_columns.AtPosition(event.GetColumn());
    // Kept set for the length of the sort, which stops FMSSetColumnWidthForAll from changing
    // widths in the middle of it.
    m_sorting = true;
    m_host->SortItems(record ? record->id : 0, m_side);
    m_sorting = false;
}

void CTreeCtrlEx::OnColumnRClick(wxListEvent& event)
{
    if (!m_host)
        return;
    if (m_host->SinglePaneLoad()) {
        event.Skip();
        return;
    }
    m_rightClickedColumn = event.GetColumn();
    const stDirTreeColumnData* record = m_columns.AtPosition(m_rightClickedColumn);
    const bool locked = record && record->IsOn() && (record->flags & stDirTreeColumnData::kLocked);
    m_host->ShowColumnMenu(m_side, locked);
}

void CTreeCtrlEx::OnColBeginDrag(wxListEvent& event)
{
    // Marks the coming changes as the user's, so ColumnDragged passes them to the other trees
    // while the drag goes on.
    m_resizeFromCode = false;
    event.Skip();
}

void CTreeCtrlEx::OnColDragging(wxListEvent& event)
{
    ColumnDragged(event, false);
}

void CTreeCtrlEx::OnColEndDrag(wxListEvent& event)
{
    ColumnDragged(event, true);
}

// Stores a dragged width and passes it on. A locked column vetoes the drag. A width of 0 is not
// recorded, so the record keeps the last real width.
void CTreeCtrlEx::ColumnDragged(wxListEvent& event, bool ended)
{
    const int column = event.GetColumn();
    if (!m_host || !m_host->HasFolderController() || column < 0)
        return;
    const int width = GetColumnWidth(column);
    if (width > 0) {
        bool locked = false;
        const int id = SetColumnWidthInList(column, width, &locked);
        if (locked) {
            event.Veto();
            return;
        }
        // During the drag the width is shared only if the user is dragging, which keeps widths set
        // by code from being sent round again. The end of a drag is always shared.
        if (m_host->SyncColumnWidths() && (ended || !m_resizeFromCode))
            m_host->MakeEqualColumns(m_side, width, id);
    }
    event.Skip();
}

// Adds one row and returns its item, or an invalid item without a row or host. With no valid
// parent the row goes under the root with its full name, size and date, and skips the remaining
// fields. Other rows get an empty name when missing on this side.
wxTreeItemId CTreeCtrlEx::AppendTreeListItem(const wxTreeItemId& parent,
                                             const directory_result_file_data* row, int side,
                                             const wxString& name, int image, int kind, bool insert,
                                             const wxTreeItemId* before)
{
    if (!row || !m_host)
        return wxTreeItemId();
    const bool folder = row->file_kind == 4;
    const int icon = m_host->ShowFileFolderIcons() ? (folder ? 0 : 1) : -1;
    const int at = SideIndex(side);
    if (!parent.IsOk()) {
        const wxTreeItemId item = AppendItem(m_rootRow, name, icon, image, -1, new RowRecord(row));
        const int size = m_columns.PositionOf(DirTreeColumns::kSize);
        const int date = m_columns.PositionOf(DirTreeColumns::kDate);
        if (size >= 0)
            SetItemText(item, size, Text(row->size_text[at]));
        if (date >= 0)
            SetItemText(item, date, Text(row->time_text[at]));
        return item;
    }
    // These maxima only grow as rows are added; FMSSetColumnWidthForAll hands the type and status
    // ones to the layout.
    m_maxNameWidth = std::max(m_maxNameWidth, TextWidth(name));
    int measured = TextWidth(Text(row->type_text));
    m_maxTypeWidth = std::max(m_maxTypeWidth, measured);
    if (side == 1 && row->status_text[0])
        measured = TextWidth(Text(row->status_text[0]));
    else if (side == 2 && m_threeWay && row->status_text[1])
        measured = TextWidth(Text(row->status_text[1]));
    m_maxStatusWidth = std::max(m_maxStatusWidth, measured);

    const bool absent = !PresentOn(row, side);
    const wxString text = absent ? wxString() : name;
    wxTreeItemId item;
    if (insert && before && before->IsOk()) {
        // InsertItem places a row after a sibling, so the one before the target is looked up. With
        // children A and B, inserting before B goes after A; before A there is no sibling, and the
        // row is put first.
        const wxTreeItemId previous = GetPrevSibling(*before);
        item = previous.IsOk()
                   ? InsertItem(parent, previous, text, icon, image, -1, new RowRecord(row))
                   : PrependItem(parent, text, image, -1, new RowRecord(row));
    } else {
        item = AppendItem(parent, text, icon, image, -1, new RowRecord(row));
    }
    int column = 0;
    // The image was already given when the item was created, so setImage is false. The column that
    // comes back is not used here.
    SetItemFields(item, row, side, column, absent, kind, image, false);
    return item;
}

// Writes a row's texts, colour and folder state, for new and existing items alike. False means
// there is no host; a null row or invalid item changes nothing and still returns true. column
// receives the position of the last field written.
bool CTreeCtrlEx::SetItemFields(const wxTreeItemId& item, const directory_result_file_data* row,
                                int side, int& column, bool absent, int kind, int image,
                                bool setImage)
{
    if (!m_host)
        return false;
    if (!row || !item.IsOk())
        return true;
    const int at = SideIndex(side);
    // Returns -1 and leaves column untouched when the field has no column.
    const auto put = [this, &item, &column](int id, const wxString& text) {
        const int position = m_columns.PositionOf(id);
        if (position < 0)
            return -1;
        column = position;
        SetItemText(item, position, text);
        return position;
    };
    put(DirTreeColumns::kSize, Text(row->size_text[at]));
    put(DirTreeColumns::kDate, Text(row->time_text[at]));
    // In compare mode 1 the action is written even while its column is off. Sides other than 1 and
    // 2, and missing rows, get an empty text, which also clears an action left from before.
    if (IsColOn(DirTreeColumns::kAction) || m_host->CompareMode() == 1) {
        const bool shows = !absent && (side == 1 || side == 2);
        const wxString action = shows ? m_host->ActionText(row->sync_action[side - 1]) : wxString();
        const int position = put(DirTreeColumns::kAction, action);
        if (position >= 0 && !absent) {
            SetItemImage(item, position, 20);
            SetActionColZDX(item, true);
        }
    }
    if (m_host->CRCConfirmed())
        put(DirTreeColumns::kCRC, Text(row->crc_text[at]));
    if (IsColOn(DirTreeColumns::kType))
        put(DirTreeColumns::kType, absent ? wxString() : Text(row->type_text));
    if (IsColOn(DirTreeColumns::kStatus) && side != 3) {
        // Side 1 shows its status if the item is there. Side 2 has one in a three-way comparison,
        // even for a missing item; in a two-way comparison it stays empty.
        const bool shows = side == 1 ? !absent : m_threeWay;
        put(DirTreeColumns::kStatus, shows ? Text(row->status_text[side - 1]) : wxString());
    }
    const bool folderRow = row->file_kind == 4;
    const int mode = m_host->CompareMode();
    if (side >= 1 && side <= 3 && (mode == 1 || mode == 2)) {
        // A negative index means the kind has no colour of its own, so the text keeps the one it
        // has.
        const long colour = FolderTextColourIndex(kind);
        if (colour >= 0)
            SetItemTextColorIndex(item, static_cast<size_t>(colour));
        if (folderRow) {
            // The children may not have been added yet, so the folder is marked as having some
            // before it is opened or closed as the record says.
            SetItemHasChildren(item);
            if (row->view_flags & ZD_VIEW_EXPANDED)
                Expand(item);
            else
                Collapse(item);
        }
    }
    // In the middle tree of a three-way comparison a negative image takes the expand button away
    // again and leaves the image alone.
    if (mode == 2 && side == 2 && folderRow) {
        SetItemHasChildren(item, image >= 0);
        if (image < 0)
            return true;
    }
    if (setImage && image >= 0)
        SetItemImage(item, GetMainColumn(), image);
    return true;
}

// Resets every row first, including those in closed folders, then colours every second shown row,
// starting with the first: rows 1, 3, 5. The stripes depend on which folders are open, so they
// need doing again after one is opened or closed.
void CTreeCtrlEx::fillStripColor()
{
    if (!m_host || !m_rootRow.IsOk())
        return;
    for (wxTreeItemId row = GetNext(m_rootRow); row.IsOk(); row = GetNext(row))
        SetItemBackgroundColorIndex(row, FolderRowBackgroundIndex());
    if (m_host->Stripes()) {
        bool striped = true;
        for (wxTreeItemId row = GetNextExpanded(m_rootRow); row.IsOk();
             row = GetNextExpanded(row)) {
            if (striped)
                SetItemBackgroundColorIndex(row, FolderStripeIndex());
            striped = !striped;
        }
    }
    Refresh();
}

void CTreeCtrlEx::SetConfigSetting()
{
    if (!m_host)
        return;
    // Starts from the current style, so other flags survive; the row lines are the one flag that
    // follows the stripe setting both ways.
    long style = GetWindowStyle() | wxTR_HIDE_ROOT | wxTR_HAS_VARIABLE_ROW_HEIGHT;
    style = m_host->Stripes() ? style | wxTR_ROW_LINES : style & ~wxTR_ROW_LINES;
    SetWindowStyle(style);
    Refresh();
}

// The root stays, so new rows can be added under it at once.
void CTreeCtrlEx::DeleteChildrenItem()
{
    if (m_rootRow.IsOk())
        DeleteChildren(m_rootRow);
}

// Opens every top row with all that is below it. False does nothing: it does not close the tree.
void CTreeCtrlEx::ExpandTree(bool expand)
{
    if (!expand || !m_rootRow.IsOk())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = GetFirstChild(m_rootRow, cookie); row.IsOk();
         row = GetNextChild(m_rootRow, cookie)) {
        ExpandAll(row);
        Refresh();
    }
}
