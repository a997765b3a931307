/*
 * Shows one side's records as rows of a virtual tree-list whose cell texts are made while
 * painting. AppendTreeListItem ties a row to its record and gathers the longest texts; a later
 * layout measures them and sets the column widths. KeepTexts cuts rows loose from their records
 * before a run remakes these, by storing the texts in the rows. The bound events pass input to the
 * owner with the row's record. Widths are held by both the column list and the control:
 * SetWidthNew writes to both, while ShowColumnTitles and ZeroHiddenColumns change the control
 * alone.
 */
#include "folderview/CZDTreeCtrlEx.h"

#include "appgui/BuiltInBitmaps.h"
#include "folders/FolderColumnTexts.h"
#include "folders/FolderCompareHost.h"
#include "folders/directory_result_file_data.h"
#include "folderview/FolderViewOwner.h"
#include "folderview/model/FolderColumnLayout.h"
#include "folderview/model/FolderDateProbes.h"
#include "folderview/model/FolderRowCells.h"
#include "folderview/model/FolderRowColours.h"
#include "services/DateTimeFormat.h"
#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListMainWindow.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/listctrl.h>

namespace {

// The theme context of folder views.
constexpr int kFolderThemeContext = 4;
// What a file or folder icon adds before a name.
constexpr int kFolderIconRoom = 18;

// What a row carries. The painting and measuring code tests kept before it touches record, because
// after KeepTexts the pointer may outlive its record.
struct FolderRowData : wxTreeItemData
{
    FolderRowData(directory_result_file_data* r, bool p) : record(r), placeholder(p) {}
    directory_result_file_data* record;
    bool placeholder;
    // The texts the row showed when a run began, each ended by a zero character: a run
    // frees and remakes the records.
    std::unique_ptr<std::wstring> kept;
};

// Length is counted in characters, not pixels; the first of equally long texts stays and null is
// ignored.
void KeepLonger(wxString& longest, const wchar_t* text)
{
    if (text && std::wcslen(text) > longest.length())
        longest = text;
}

} // namespace

CZDTreeCtrlEx::CZDTreeCtrlEx(wxWindow* parent, FolderViewOwner& owner, int compareMode, int side,
                             const wxString& headerString)
    : orvTreeListCtrl(kFolderThemeContext, parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                      wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                          wxTR_HAS_VARIABLE_ROW_HEIGHT | wxTR_ROW_LINES | wxTR_MULTIPLE),
      m_owner(owner), m_columns(side, compareMode), m_mode(compareMode), m_side(side)
{
    // Comes before CreateColumns, which reads positions and flags from the column list.
    m_columns.SetHeaderData(headerString);
    CreateColumns();
    // The style hides this root. Rows appended without a valid parent go below it, and it carries
    // no row data, so RecordOf gives null for it.
    AddRoot("Directory Root", -1, -1, nullptr);
    // An action cell shows the drop-down of the actions the click on it offers.
    SetActionCellImage(GetBitmapFromName("drop_down_sync"));
    BindInput();
}

CZDTreeCtrlEx::~CZDTreeCtrlEx() = default;

void CZDTreeCtrlEx::CreateColumns()
{
    // Columns are added in list order, while the rest of the class uses a column's position as its
    // control index, so the two orders must agree. They start at width 0 and stay unseen until
    // ShowColumnTitles or a layout gives them a width.
    for (const stDirTreeColumnData& column : m_columns.Columns()) {
        if ((column.flags & ZD_COLF_UNAVAILABLE) || column.position < 0)
            continue;
        AddColumn(FolderColumnTitle(static_cast<int>(column.id), m_side), 0, column.alignment, -1,
                  true, false);
        const int at = GetColumnCount() - 1;
        SetColumnEditable(at, false);
        SetColumnAlignment(at, column.alignment);
    }
}

void CZDTreeCtrlEx::BindInput()
{
    Bind(wxEVT_TREE_ITEM_EXPANDED, [this](wxTreeEvent& event) {
        m_owner.OnRowToggled(m_side, RecordOf(event.GetItem()), true);
    });
    Bind(wxEVT_TREE_ITEM_COLLAPSED, [this](wxTreeEvent& event) {
        m_owner.OnRowToggled(m_side, RecordOf(event.GetItem()), false);
    });
    Bind(wxEVT_TREE_SEL_CHANGED,
         [this](wxTreeEvent& event) { m_owner.OnRowSelected(m_side, RecordOf(event.GetItem())); });
    Bind(wxEVT_TREE_ITEM_ACTIVATED,
         [this](wxTreeEvent& event) { m_owner.OnRowActivated(m_side, RecordOf(event.GetItem())); });
    // Return is the owner's, not an activation: a double click opens the row's files,
    // Return opens or folds the row.
    Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN)
            m_owner.OnRowReturn(m_side, RecordOf(GetSelection()));
        else
            event.Skip();
    });
    Bind(wxEVT_TREE_ITEM_MENU,
         [this](wxTreeEvent& event) { m_owner.OnRowMenu(m_side, RecordOf(event.GetItem())); });
    // The menu comes from the row's own right-click above, never twice.
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN}) {
        Bind(type, [this](wxMouseEvent& event) {
            m_owner.OnViewClicked(m_side);
            event.Skip();
        });
    }
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        // The event's position counts from the window that sent it, so only a press in the rows
        // window can be hit-tested.
        if (event.GetEventObject() == m_mainWin)
            PressCell(event.GetPosition());
        // Deferred, so the owner acts once the handling of this press, passed on by Skip, is over.
        CallAfter([this]() { m_owner.OnLeftClick(m_side); });
        event.Skip();
    });
    for (const wxEventTypeTag<wxScrollWinEvent>& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        Bind(type, [this](wxScrollWinEvent& event) {
            m_owner.OnRowsScrolled(m_side);
            event.Skip();
        });
    }
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, [this](wxListEvent& event) {
        m_rightClicked = event.GetColumn();
        m_owner.OnHeaderRightClick(m_side);
    });
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
        const stDirTreeColumnData* column = m_columns.AtPosition(event.GetColumn());
        // While this is set, FMSSetColumnWidthForAll and ShowColumnTitles return at once, so a
        // layout asked for inside the owner's handler leaves the widths as they are. A title
        // without a catalogue column is reported as 0.
        m_sorting = true;
        m_owner.OnHeaderClick(m_side, column ? static_cast<int>(column->id) : 0);
        m_sorting = false;
    });
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, [this](wxListEvent& event) {
        // Marks the width changes that follow as the user's, so that OnColumnDrag reports them
        // while the pointer still moves. SetWidthNew turns the mark back.
        m_ownResize = false;
        event.Skip();
    });
    Bind(wxEVT_LIST_COL_DRAGGING, [this](wxListEvent& event) { OnColumnDrag(event, false); });
    Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& event) { OnColumnDrag(event, true); });
}

void CZDTreeCtrlEx::PressCell(const wxPoint& point)
{
    int flags = 0;
    int position = -1;
    const wxTreeItemId row = HitTest(point, flags, position);
    const stDirTreeColumnData* column = m_columns.AtPosition(position);
    wxRect cell;
    if (row.IsOk() && column && GetBoundingRect(row, cell)) {
        // The row's band, narrowed to the column, as the view shows it.
        int left = 0;
        // Adds up the widths of the columns to the left: with widths 200, 60 and 90 a press in
        // column 2 gives left 260 and a cell 91 wide.
        for (int at = 0; at < position && at < GetColumnCount(); ++at)
            left += GetColumnWidth(at);
        // The sum is a position in the unscrolled content. This turns it into one in the rows
        // window, and the Offset below turns that into one in this control.
        const wxPoint scrolled = m_mainWin->CalcScrolledPosition(wxPoint(left, 0));
        cell.x = scrolled.x;
        cell.width = GetColumnWidth(position) + 1;
        cell.Offset(m_mainWin->GetPosition());
    }
    // Misses are reported too: a press beside the rows gives a null record, one beside the columns
    // gives column 0, and in both cases the cell is empty.
    m_owner.OnCellPressed(m_side, RecordOf(row), column ? static_cast<int>(column->id) : 0, cell);
}

void CZDTreeCtrlEx::OnColumnDrag(wxListEvent& event, bool ended)
{
    const int position = event.GetColumn();
    const stDirTreeColumnData* column = m_columns.AtPosition(position);
    // An unknown column counts as width 0 and leaves below, so column is not null from there on.
    const int width = column && position < GetColumnCount() ? GetColumnWidth(position) : 0;
    if (width <= 0) {
        event.Skip();
        return;
    }
    const bool locked = (column->flags & ZD_COLF_LOCKED) != 0;
    // Gives back the width the list holds after the call. For a locked column that width is put
    // back into the control and the drag is vetoed; otherwise the dragged width stands.
    const int kept = m_columns.SetWidthAt(position, width, false);
    if (locked) {
        orvTreeListCtrl::SetColumnWidth(position, kept);
        event.Veto();
        return;
    }
    // While the pointer moves only a drag the user started is followed; its end always.
    if (ended || !m_ownResize)
        m_owner.OnColumnResized(m_side, static_cast<int>(column->id), width, ended);
    event.Skip();
}

directory_result_file_data* CZDTreeCtrlEx::RecordOf(const orvTreeListCtrl& tree,
                                                    const wxTreeItemId& row)
{
    const auto* data = row.IsOk() ? static_cast<FolderRowData*>(tree.GetItemData(row)) : nullptr;
    return data ? data->record : nullptr;
}

directory_result_file_data* CZDTreeCtrlEx::RecordOf(const wxTreeItemId& row) const
{
    return RecordOf(*this, row);
}

wxTreeItemId CZDTreeCtrlEx::AppendTreeListItem(const wxTreeItemId& parent,
                                               directory_result_file_data* record, bool placeholder,
                                               int image, int colourKind)
{
    // Nothing is appended for a null record, so the code that reads a row's record can rely on
    // having one.
    if (!record)
        return wxTreeItemId();
    // Placeholders show no texts, so they must not widen the columns.
    if (!placeholder) {
        // Measured once per layout: a text extent per row costs more than the row.
        m_names.Keep(Depth(parent), m_owner.CellText(record, m_side, ZD_COL_NAME).wc_str());
        KeepLonger(m_longestType, record->type_text);
        // Status texts exist for sides 1 and 2, at index 0 and 1; side 3 passes null, which
        // KeepLonger ignores.
        KeepLonger(m_longestStatus, m_side < 3 ? record->status_text[m_side - 1] : nullptr);
        // The new row may have a longer type, so the next layout has to search again.
        m_typesMeasured = false;
    }
    // The cells' texts are made when they are painted (OnGetItemText).
    UseRecordTexts(true);
    const bool folder = (record->status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
    const int iconKind = m_icons ? (folder ? 0 : 1) : -1;
    const wxTreeItemId row =
        AppendItem(parent.IsOk() ? parent : GetRootItem(), wxString(), iconKind, image, -1,
                   new FolderRowData(record, placeholder));
    // The image went in with AppendItem, hence false for setImage.
    SetItemFields(row, record, placeholder, colourKind, image, false);
    return row;
}

bool CZDTreeCtrlEx::SetItemFields(const wxTreeItemId& row, directory_result_file_data* record,
                                  bool placeholder, int colourKind, int image, bool setImage)
{
    if (!row.IsOk() || !record)
        return false;
    // The row keeps the record pointer it was appended with; the record passed in supplies the
    // status and view flags used below.
    if (auto* data = static_cast<FolderRowData*>(GetItemData(row)))
        data->placeholder = placeholder;
    const long colour = FolderTextColourIndex(colourKind);
    // A negative index leaves the row's colour as it is.
    if (colour >= 0)
        SetItemTextColorIndex(row, static_cast<size_t>(colour));
    if (record->status & ZdStatusBit(ZD_ST_FOLDER)) {
        const bool noExpander = m_side == 2 && m_mode == 2 && image < 0;
        // Set explicitly, because a folder's rows may not have been appended yet and the user must
        // still be able to open it.
        SetItemHasChildren(row, !noExpander);
        // A folder not compared yet has no rows to show: opening it compares it.
        if ((record->view_flags & ZD_VIEW_EXPANDED) && (record->files || record->folders))
            Expand(row);
        else
            Collapse(row);
    }
    // The compared folders' own rows have no action.
    const int action = m_columns.PositionOf(ZD_COL_ACTION);
    if ((m_columns.IsColOn(ZD_COL_ACTION) || m_mode == 1) && action >= 0 && !placeholder &&
        GetItemParent(row) != GetRootItem()) {
        SetItemImage(row, action, 20);
        SetActionColZDX(row, true);
    }
    // A negative image leaves the status image the row has.
    if (setImage && image >= 0)
        SetItemImage(row, GetMainColumn(), image);
    return true;
}

wxString CZDTreeCtrlEx::OnGetItemText(wxTreeItemData* data, long column) const
{
    const auto* row = static_cast<const FolderRowData*>(data);
    if (!row)
        return wxString();
    if (row->kept) {
        // Skips one zero character per column to the left. With "a", "" and "b" kept, the string
        // is a, 0, 0, b, 0: column 1 starts at index 2 and is empty, column 2 starts at index 3
        // and gives "b". Column 3 would start at 5, the size, and gives an empty text. As each
        // text ends in a zero, find succeeds whenever start is inside the string.
        size_t start = 0;
        for (long c = 0; c < column && start < row->kept->size(); ++c)
            start = row->kept->find(L'\0', start) + 1;
        return column >= 0 && start < row->kept->size() ? wxString(row->kept->c_str() + start)
                                                        : wxString();
    }
    return CellTextAt(row->record, row->placeholder, static_cast<int>(column));
}

wxString CZDTreeCtrlEx::CellTextAt(const directory_result_file_data* record, bool placeholder,
                                   int position) const
{
    if (position == GetMainColumn())
        return placeholder ? wxString() : m_owner.CellText(record, m_side, ZD_COL_NAME);
    FolderRowFacts facts;
    facts.placeholder = placeholder;
    facts.crcConfirmed = m_crcConfirmed;
    // For side 3 the first test fails, so index 2 is not read.
    facts.hasStatusText =
        m_side < 3 && record->status_text[m_side - 1] && *record->status_text[m_side - 1];
    // The plan says which catalogue column fills a position and whether it stays blank; a position
    // the plan does not name is blank too.
    for (const FolderCellPlan& cell : PlanFolderRowCells(m_columns, m_mode, facts)) {
        if (cell.position == position)
            return cell.blank ? wxString() : m_owner.CellText(record, m_side, cell.column);
    }
    return wxString();
}

// A cell's text is kept only when it was made already or costs little: detecting a
// type reads the file, and formatting every row's size and date would hold the start of
// the run for seconds. Rows not painted before show those cells blank until the fill.
bool CZDTreeCtrlEx::Kept(const directory_result_file_data& record, int position) const
{
    const stDirTreeColumnData* column = m_columns.AtPosition(position);
    const int s = m_side - 1;
    switch (column ? static_cast<int>(column->id) : 0) {
    case ZD_COL_TYPE:
        return record.type_text != nullptr;
    case ZD_COL_SIZE:
        return record.size_text[s] != nullptr;
    case ZD_COL_DATE:
        return record.time_text[s] != nullptr;
    default:
        return true;
    }
}

void CZDTreeCtrlEx::KeepTexts(const wxTreeItemId& top)
{
    if (!top.IsOk())
        return;
    const int count = GetColumnCount();
    // An explicit stack instead of recursion, so deep trees cost no call depth. Folded rows are
    // visited as well, since they can be opened while the run goes on.
    std::vector<wxTreeItemId> pending{top};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
             child = GetNextChild(item, cookie))
            pending.push_back(child);
        auto* row = static_cast<FolderRowData*>(GetItemData(item));
        // A row that already keeps texts is left alone: its record may be gone, and reading it
        // again would touch freed memory.
        if (!row || row->kept)
            continue;
        auto texts = std::make_unique<std::wstring>();
        for (int c = 0; c < count; ++c) {
            if (Kept(*row->record, c))
                texts->append(CellTextAt(row->record, row->placeholder, c).ToStdWstring());
            // Added for skipped cells as well, because OnGetItemText finds a column by counting
            // these characters.
            texts->push_back(L'\0');
        }
        // Set last, since from here on the row is painted from the kept string and CellTextAt is
        // no longer asked.
        row->kept = std::move(texts);
    }
}

void CZDTreeCtrlEx::DeleteChildrenItem()
{
    if (GetCount() > 0)
        DeleteChildren(GetRootItem());
    // The longest texts belong to the rows just deleted; left in place they would keep the columns
    // wide for the next fill.
    m_names.Clear();
    m_longestType.clear();
    m_longestStatus.clear();
    m_typesMeasured = false;
    UseRecordTexts(false);
}

// Rows of records read their texts from them; rows appended without one (a folder
// listing) keep the texts set on them.
void CZDTreeCtrlEx::UseRecordTexts(bool on)
{
    // AppendTreeListItem comes here for each row, so the style is written only when it has to
    // change.
    const long style = GetWindowStyle();
    if (((style & orvTR_VIRTUAL) != 0) != on)
        SetWindowStyle(on ? style | orvTR_VIRTUAL : style & ~orvTR_VIRTUAL);
}

// Types are detected, which reads files, only until one is as long as a type label can be;
// folders first, whose type needs no file.
void CZDTreeCtrlEx::FindLongestType()
{
    // The length of the longest label is the stopping mark: once a row's type is that long, no
    // other can beat it by character count and the walk ends.
    size_t longest = 0;
    for (uint8_t kind = 0; kind <= 5; ++kind)
        longest = std::max(longest, FolderTypeLabel(kind).length());
    for (const bool folders : {true, false}) {
        for (wxTreeItemId item = GetNext(GetRootItem()); item.IsOk() && !m_typesMeasured;
             item = GetNext(item)) {
            const auto* row = static_cast<const FolderRowData*>(GetItemData(item));
            // Rows with kept texts are passed over because their records may have been freed.
            if (!row || row->placeholder || row->kept ||
                ((row->record->status & ZdStatusBit(ZD_ST_FOLDER)) != 0) != folders)
                continue;
            KeepLonger(m_longestType, m_owner.CellText(row->record, m_side, ZD_COL_TYPE).wc_str());
            m_typesMeasured = m_longestType.length() >= longest;
        }
    }
    // Also set when no row reached the full length, so later layouts do not walk the rows again
    // until one is appended or the view is emptied.
    m_typesMeasured = true;
}

void CZDTreeCtrlEx::fillStripColor()
{
    const wxTreeItemId root = GetRootItem();
    // Clears folded-away rows too: opening or folding shifts the alternation, and an old stripe
    // would otherwise remain on a row shown later.
    for (wxTreeItemId row = GetNext(root); row.IsOk(); row = GetNext(row))
        SetItemBackgroundColorIndex(row, FolderRowBackgroundIndex());
    if (m_stripes) {
        bool odd = true;
        for (wxTreeItemId row = GetFirstExpandedItem(); row.IsOk(); row = GetNextExpanded(row)) {
            // The hidden root must not take a turn, or the stripes would start on the second row.
            // With four rows shown, the first and third are striped.
            if (row == root)
                continue;
            if (odd)
                SetItemBackgroundColorIndex(row, FolderStripeIndex());
            odd = !odd;
        }
    }
    Refresh();
}

void CZDTreeCtrlEx::SetRowLook(bool stripes, bool icons, int dateAlignment)
{
    m_stripes = stripes;
    m_icons = icons;
    const int size = m_columns.PositionOf(ZD_COL_SIZE);
    const int date = m_columns.PositionOf(ZD_COL_DATE);
    if (size >= 0 && size < GetColumnCount())
        SetColumnAlignment(size, FolderSizeAlignment());
    if (date >= 0 && date < GetColumnCount())
        SetColumnAlignment(date, FolderDateAlignment(dateAlignment));
}

void CZDTreeCtrlEx::SetWidthNew(int position, int width, bool unlock)
{
    if (position < 0 || GetColumnCount() == 0)
        return;
    // The list has the last word on the width; a negative result leaves the control's column
    // untouched.
    const int applied = m_columns.SetWidthAt(position, width, unlock);
    // The base class is named because the plain SetColumnWidth is this class's override, which
    // calls SetWidthNew and would recurse without end.
    if (applied >= 0 && position < GetColumnCount())
        orvTreeListCtrl::SetColumnWidth(position, applied);
    m_ownResize = true;
}

void CZDTreeCtrlEx::ShowHideColumn(int columnId, bool show)
{
    stDirTreeColumnData* column = m_columns.Find(columnId);
    if (!column || (column->flags & ZD_COLF_UNAVAILABLE))
        return;
    if (show) {
        m_columns.SetShown(columnId, true);
    } else {
        // Setting the width to 0 with unlock writes into the list's entry. The copy is put back
        // afterwards, so the column's width and lock survive being hidden. SetShown has to follow
        // the restore, which would otherwise undo it.
        const stDirTreeColumnData before = *column;
        SetWidthNew(before.position, 0, true);
        *m_columns.Find(columnId) = before;
        m_columns.SetShown(columnId, false);
    }
    FMSSetColumnWidthForAll(-1);
}

void CZDTreeCtrlEx::SetColumnWidth(int position, int width)
{
    SetWidthNew(position, width, false);
}

void CZDTreeCtrlEx::SetCRCConfirmed(bool confirmed)
{
    m_crcConfirmed = confirmed;
    if (!confirmed && m_columns.IsColOn(ZD_COL_CRC)) {
        m_columns.SetShown(ZD_COL_CRC, false);
        const int position = m_columns.PositionOf(ZD_COL_CRC);
        // Only the control's width goes to 0; the width in the list stays for when the column is
        // shown again. Confirming the checksum does not show the column by itself.
        if (position >= 0 && position < GetColumnCount())
            orvTreeListCtrl::SetColumnWidth(position, 0);
    }
}

void CZDTreeCtrlEx::ReadColumnsData(const wxString& text)
{
    m_columns.ReadColumnsData(text);
}

void CZDTreeCtrlEx::LockColumn()
{
    m_columns.ToggleLock(m_rightClicked);
}

bool CZDTreeCtrlEx::IsRightClickedColumnLocked() const
{
    const stDirTreeColumnData* column = m_columns.AtPosition(m_rightClicked);
    return column && m_columns.IsColOn(static_cast<int>(column->id)) &&
           (column->flags & ZD_COLF_LOCKED);
}

void CZDTreeCtrlEx::FMSSetColumnWidthForAll(int paneWidth, bool reset)
{
    if (m_sorting)
        return;
    // Taken before m_firstLayout is cleared, because LayoutInput reads that flag to decide whether
    // stored widths apply.
    const FolderLayoutInput input = LayoutInput(paneWidth, reset);
    m_firstLayout = false;
    for (const FolderLayoutWidth& width : LayOutFolderColumns(m_columns, input))
        SetWidthNew(width.position, width.width, width.unlock);
    // Runs after the widths are set, so a hidden column ends at 0 in the control whatever the
    // layout gave it.
    ZeroHiddenColumns();
    Refresh();
}

void CZDTreeCtrlEx::ShowColumnTitles()
{
    if (!m_firstLayout || m_sorting)
        return;
    // m_firstLayout stays set here, so the real first layout can still use the stored widths.
    const std::vector<FolderLayoutWidth> widths =
        LayOutFolderColumns(m_columns, LayoutInput(-1, false));
    // A view not given its width yet shows them once it has it.
    if (widths.empty()) {
        // Bound once however often the titles are asked for, since the handler unbinds itself
        // once.
        if (!m_titlesPending)
            Bind(wxEVT_SIZE, &CZDTreeCtrlEx::OnSizeBeforeTitles, this);
        m_titlesPending = true;
        return;
    }
    // Written to the control directly, past SetWidthNew, so that the list's widths stay unchanged.
    for (const FolderLayoutWidth& width : widths)
        if (width.position < GetColumnCount())
            orvTreeListCtrl::SetColumnWidth(width.position, width.width);
    ZeroHiddenColumns();
    Refresh();
}

void CZDTreeCtrlEx::OnSizeBeforeTitles(wxSizeEvent& event)
{
    event.Skip();
    // Serves a single size event. If the view still has no usable width, ShowColumnTitles binds it
    // again.
    Unbind(wxEVT_SIZE, &CZDTreeCtrlEx::OnSizeBeforeTitles, this);
    m_titlesPending = false;
    // Deferred until the size event, skipped above, has been handled by the control itself.
    CallAfter([this] { ShowColumnTitles(); });
}

void CZDTreeCtrlEx::ZeroHiddenColumns()
{
    for (const stDirTreeColumnData& column : m_columns.Columns()) {
        if (column.position >= 0 && column.position < GetColumnCount() &&
            !m_columns.IsColOn(static_cast<int>(column.id)))
            orvTreeListCtrl::SetColumnWidth(column.position, 0);
    }
}

FolderLayoutInput CZDTreeCtrlEx::LayoutInput(int paneWidth, bool reset)
{
    FolderLayoutInput input;
    input.autoResize = m_autoResize;
    input.available = m_initialSize;
    // The larger width wins: with an initial size of 400, a pane of 300 gives 400 and one of 500
    // gives 500, while -1 keeps 400. If neither is above 0, the client width is used.
    if (paneWidth >= 0 && paneWidth > input.available)
        input.available = paneWidth;
    if (input.available <= 0)
        input.available = GetClientSize().x;
    input.reset = reset;
    // Stored widths count for the first layout alone, and not when columns resize automatically or
    // a reset was asked for.
    input.storedWidths = !reset && !m_autoResize && m_firstLayout;
    input.sizeProbe = GetTextExtent("4294967296").x;
    // In the user's format, whose month names or day period may be its widest part.
    const wxString dateFormat = m_owner.DateTimeFormat();
    for (const wxDateTime& probe : FolderDateProbes(wxDateTime::Now().GetYear()))
        input.dateProbe =
            std::max(input.dateProbe, GetTextExtent(TimeOutPutText(probe, dateFormat)).x);
    // The translated texts are measured, as the widest one depends on the language.
    for (const wxString& action :
         {_("Action"), _("Copy-->"), _("<--Copy"), _("Delete"), _("Replace"), _("None")})
        input.actionProbe = std::max(input.actionProbe, GetTextExtent(action).x);
    input.crcProbe = GetTextExtent("WWWWWWWW").x;
    auto width = [this](const wxString& text) { return text.empty() ? 0 : GetTextExtent(text).x; };
    // Has to come before m_longestType is measured, because it may replace it.
    FindLongestType();
    input.widestType = width(m_longestType);
    input.widestStatus = width(m_longestStatus);
    // Widest weighs indentation against text, so a short name deep in the tree can need more room
    // than a long one at the top.
    const int name = m_names.Widest([&width](const std::wstring& text) { return width(text); },
                                    static_cast<int>(GetIndent()));
    // Without names the result is 0, so an empty view asks for no lead or margin.
    input.widestName = name > 0 ? name + NameLead() + kFolderTextMargin : 0;
    for (const stDirTreeColumnData& column : m_columns.Columns())
        if (column.id < input.titles.size())
            input.titles[column.id] = width(FolderColumnTitle(static_cast<int>(column.id), m_side));
    return input;
}

// An invalid parent or the root gives 0, a top row as parent gives 1, and a row below that gives
// 2.
int CZDTreeCtrlEx::Depth(const wxTreeItemId& parent) const
{
    int depth = 0;
    for (wxTreeItemId up = parent; up.IsOk() && up != GetRootItem(); up = GetItemParent(up))
        ++depth;
    return depth;
}

// Where a top row's name starts in the name column: past its expander and image.
int CZDTreeCtrlEx::NameLead() const
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId top = GetFirstChild(GetRootItem(), cookie);
    if (!top.IsOk())
        return 0;
    TreeListModel& rows = m_mainWin->Rows();
    // The painter puts a file or folder icon before the name.
    const int icon = m_icons ? kFolderIconRoom : 0;
    // The first top row stands for the others; what deeper rows add is covered by the indent given
    // to Widest. The icon is added separately because TextX does not count it.
    return rows.TextX(static_cast<orvTreeListItem*>(top.GetID())) - rows.MainColumnX() + icon;
}

int CZDTreeCtrlEx::GetRowBackground(long item)
{
    return static_cast<int>(
        GetItemBackgroundColorIndex(wxTreeItemId(reinterpret_cast<void*>(item))));
}

void CZDTreeCtrlEx::SetRowBackground(long item, int colourIndex)
{
    SetItemBackgroundColorIndex(wxTreeItemId(reinterpret_cast<void*>(item)),
                                static_cast<size_t>(colourIndex));
}

void CZDTreeCtrlEx::FollowScroll(int vertical, int horizontal)
{
    int top = vertical;
    // The axes are moved one at a time, and an axis already in place is not scrolled again.
    if (horizontal != GetScrollPos(wxHORIZONTAL)) {
        int keep = GetScrollPos(wxVERTICAL);
        SetScrollPosition(keep, wxHORIZONTAL, horizontal);
        // The column titles move with the rows.
        m_headerWin->Refresh();
    }
    // The horizontal position is read again, because the call above may have changed it.
    if (top != GetScrollPos(wxVERTICAL))
        SetScrollPosition(top, wxVERTICAL, GetScrollPos(wxHORIZONTAL));
}

void CZDTreeCtrlEx::ScrollTo(long item)
{
    // Qualified because the override hides the base class's ScrollTo for tree items.
    orvTreeListCtrl::ScrollTo(wxTreeItemId(reinterpret_cast<void*>(item)));
}
