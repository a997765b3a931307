#include "places/placeListCtrl.h"

#include "Config/zdConfig.h"
#include "appgui/DragDropState.h"
#include "places/model/EntryKinds.h"
#include "places/model/PaneLoading.h"
#include "places/model/PlaceColumns.h"
#include "places/model/PlaceEntries.h"
#include "places/model/PlaceListing.h"
#include "places/model/PlacesRules.h"
#include "places/model/zdxPlacesHost.h"
#include "services/PromptService.h"

#include <wx/dataobj.h>
#include <wx/dirctrl.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(placeListCtrl, orvThemes::orvListCtrl);

namespace {

constexpr int kPlaceFolderImage = 0;
constexpr int kFileImage = 7;
constexpr int kListThemeContext = 2;

int ImageOf(const PlaceListRow& row)
{
    if (row.isFolder)
        return kPlaceFolderImage;
    if (row.extension.empty())
        return kFileImage;
    return wxTheFileIconsTable->GetIconID(row.extension);
}

} // namespace

placeListCtrl::placeListCtrl() = default;

placeListCtrl::placeListCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Create(parent, id, pos, size, style);
}

bool placeListCtrl::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    if (!orvThemes::orvListCtrl::Create(kListThemeContext, parent, id, pos, size,
                                        style | wxLC_VIRTUAL))
        return false;
    SetImageList(wxTheFileIconsTable->GetSmallImageList(), wxIMAGE_LIST_SMALL);
    Bindings();
    return true;
}

void placeListCtrl::Bindings()
{
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &placeListCtrl::OnListDblClick, this);
    Bind(wxEVT_RIGHT_UP, &placeListCtrl::OnRMouseUp, this);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &placeListCtrl::OnListctrlBeginLabelEdit, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &placeListCtrl::OnListctrlEndLabelEdit, this);
    Bind(wxEVT_MENU, &placeListCtrl::OnMenuCommand, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &placeListCtrl::OnDragInit, this);
    // The press asks for a menu, which the main window would show for its session; the
    // list shows its own on the release.
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

void placeListCtrl::SetColumn()
{
    const PlaceColumnWidths widths = InitialPlaceColumnWidths(GetClientSize().x);
    InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT, widths[0]);
    InsertColumn(1, _("Date Modified"), wxLIST_FORMAT_LEFT, widths[1]);
    InsertColumn(2, _("Type"), wxLIST_FORMAT_LEFT, widths[2]);
    InsertColumn(3, _("Size"), wxLIST_FORMAT_RIGHT, widths[3]);
    InsertColumn(kPlaceFullPathColumn, "FullPath", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    SetColumnWidth(kPlaceFullPathColumn, 0);
    if (const auto saved = SavedPlaceColumnWidths(zdConfig::Instance()->m_placesSplitColumnWidth))
        for (int column = 0; column < 4; ++column)
            SetColumnWidth(column, (*saved)[column]);
}

void placeListCtrl::SaveColumnWidth()
{
    PlaceColumnWidths widths{};
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        widths[column] = column < GetColumnCount() ? GetColumnWidth(column) : 0;
    zdConfig::Instance()->m_placesSplitColumnWidth = PlaceColumnWidthsText(widths);
}

void placeListCtrl::ListingDirectory(const wxString& folder, const wxString& filter,
                                     bool refreshExplorer)
{
    if (folder.empty())
        return;
    m_refreshExplorer = refreshExplorer;
    m_filter = filter;
    std::optional<std::vector<PlaceListRow>> rows = ListPlaceFolder(folder, filter);
    m_rows = rows ? std::move(*rows) : std::vector<PlaceListRow>();
    m_images.assign(m_rows.size(), -1);
    if (rows)
        m_currentFolder = folder;
    SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    SetItemCount(static_cast<long>(m_rows.size()));
    Refresh();
}

wxString placeListCtrl::OnGetItemText(long item, long column) const
{
    if (item < 0 || item >= static_cast<long>(m_rows.size()))
        return wxString();
    const PlaceListRow& row = m_rows[item];
    switch (column) {
    case 0:
        return row.name;
    case 1:
        return row.date;
    case 2:
        return row.type;
    case 3:
        return row.size;
    case kPlaceFullPathColumn:
        return row.fullPath;
    default:
        return wxString();
    }
}

int placeListCtrl::OnGetItemImage(long item) const
{
    if (item < 0 || item >= static_cast<long>(m_rows.size()))
        return -1;
    if (m_images[item] < 0)
        m_images[item] = ImageOf(m_rows[item]);
    return m_images[item];
}

bool placeListCtrl::GetCellContentsString(long row, int column, wxString& text) const
{
    if (row >= 0 && row < static_cast<long>(m_rows.size()) && column >= 0 &&
        column < GetColumnCount())
        text = OnGetItemText(row, column);
    return true;
}

wxString placeListCtrl::RowFullPath(long row) const
{
    wxString cell;
    GetCellContentsString(row, kPlaceFullPathColumn, cell);
    return RowPath(cell);
}

long placeListCtrl::FindRow(const wxString& name) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].name == name)
            return static_cast<long>(row);
    return -1;
}

int placeListCtrl::ActiveMode() const
{
    return m_host ? m_host->ActiveCompareMode() : 0;
}

void placeListCtrl::RefreshExplorer()
{
    if (m_refreshExplorer && m_host)
        m_host->SelectDirCtrlCmd(2, m_currentFolder);
}

void placeListCtrl::Relist()
{
    ListingDirectory(m_currentFolder, m_filter, m_refreshExplorer);
}

void placeListCtrl::OpenDir(const wxString& path)
{
    const std::optional<wxString> folder = FolderToOpen(path);
    if (!folder)
        return;
    ListingDirectory(*folder, m_filter, m_refreshExplorer);
    if (m_host)
        m_host->SelectDirCtrlCmd(1, *folder);
}

void placeListCtrl::OnListDblClick(wxListEvent& event)
{
    event.Skip();
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    const wxString path = RowFullPath(row);
    if (path.empty())
        return;
    if (IsExistingFolder(path) || HoldsParentStep(path)) {
        OpenDir(path);
        return;
    }
    if (!m_host)
        return;
    std::array<bool, 3> empty{};
    for (int pane = 1; pane <= 3; ++pane)
        empty[pane - 1] = m_host->ActivePanePath(pane).empty();
    if (const int pane = PlaceListDoubleClickPane(ActiveMode(), IsExistingFile(path), empty))
        LoadIntoFrame(*m_host, pane, path);
}

bool placeListCtrl::RecordSelection()
{
    m_selectedPaths.clear();
    m_selectedRows.clear();
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        const wxString path = RowFullPath(row);
        if (HoldsParentStep(path)) {
            m_selectedPaths.clear();
            m_selectedRows.clear();
            return false;
        }
        m_selectedPaths.Add(path);
        m_selectedRows.Add(wxString::Format("%ld", row));
    }
    return !m_selectedPaths.empty();
}

PlacesMenu placeListCtrl::MenuForSelection() const
{
    PlaceListMenuState state;
    for (const wxString& path : m_selectedPaths)
        ++(IsExistingFolder(path) ? state.folders : state.files);
    state.compareMode = ActiveMode();
    return PlaceListMenu(state);
}

void placeListCtrl::OnRMouseUp(wxMouseEvent& event)
{
    if (GetSelectedItemCount() == 0) {
        event.Skip();
        return;
    }
    if (!RecordSelection())
        return;
    m_showMenu(*this, MenuForSelection());
    event.Skip();
}

void placeListCtrl::OnMenuCommand(wxCommandEvent& event)
{
    using namespace PlaceListCommand;
    const int id = event.GetId();
    const wxString first = m_selectedPaths.empty() ? wxString() : m_selectedPaths[0];
    switch (id) {
    case kRefresh:
        Relist();
        break;
    case kLoadFirst:
    case kLoadSecond:
    case kLoadThird:
        if (m_host && !first.empty())
            m_host->LoadFileToFrame(id - kLoadFirst + 1, first, wxString(), -1);
        break;
    case kNewSession:
    case kNew3WaySession:
        if (m_host && !first.empty()) {
            if (id == kNewSession)
                m_host->LoadFileToNewSession(first, IsExistingFolder(first), wxString());
            else
                m_host->LoadFileToNew3WaySession(first, IsExistingFolder(first), wxString());
        }
        break;
    case kOpenFiles:
        OpenInDefaultApplication({m_selectedPaths.begin(), m_selectedPaths.end()}, m_start);
        break;
    case kTerminal: {
        wxString message;
        if (!first.empty() && !OpenTerminalHere(first, m_start, message))
            ZDxMessageBox(message.wc_str(), zdxBoxStyle::kOkError);
        break;
    }
    case kDelete:
        DeleteRecorded();
        break;
    case kRename: {
        long row = -1;
        if (!m_selectedRows.empty() && !m_selectedRows[0].ToLong(&row))
            row = -1;
        if (row >= 0) {
            // A new listing would end the edit, so it comes first.
            const wxString name = GetItemText(row);
            Relist();
            if ((row = FindRow(name)) >= 0)
                EditLabel(row);
        }
        break;
    }
    case kNewFolder:
        CreateEntry(true);
        break;
    case kNewFile:
        CreateEntry(false);
        break;
    default:
        break;
    }
}

void placeListCtrl::DeleteRecorded()
{
    if (m_selectedPaths.empty())
        return;
    const wxString& single = m_selectedPaths[0];
    const DeleteQuestion question =
        DeleteQuestionFor(static_cast<int>(m_selectedPaths.size()), IsExistingFolder(single),
                          wxFileName(single).GetFullName());
    if (ZDxMessageBox(question.text.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion |
                                                  zdxBoxStyle::kNoDefault | wxCENTRE) != wxYES)
        return;
    // The explorer shows folders (and links to them), which it reads again.
    bool folderRemoved = false;
    for (const wxString& path : m_selectedPaths) {
        const bool folder = IsExistingFolder(path);
        const DeletionResult result = DeleteEntries({path}).front();
        if (!result.removed)
            ErrorMsg(result.message);
        else if (folder)
            folderRemoved = true;
    }
    if (folderRemoved)
        RefreshExplorer();
    Relist();
}

void placeListCtrl::CreateEntry(bool folder)
{
    wxString name;
    const wxString path = folder ? CheckDuplicateDir(m_currentFolder, name)
                                 : CheckDuplicateFile(m_currentFolder, name);
    if (!(folder ? CreateNewFolder(path) : CreateNewFile(path)))
        return;
    Relist();
    const long row = FindRow(name);
    if (row >= 0)
        EditLabel(row);
}

void placeListCtrl::OnListctrlBeginLabelEdit(wxListEvent& event)
{
    if (HoldsParentStep(RowFullPath(event.GetIndex())))
        event.Veto();
}

void placeListCtrl::OnListctrlEndLabelEdit(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    const wxString oldName = wxFileName(RowFullPath(row)).GetFullName();
    const wxString newName = event.GetLabel();
    if (event.IsEditCancelled() || newName == oldName) {
        RefreshExplorer();
        return;
    }
    const RenameResult result = RenameEntry(m_currentFolder, oldName, newName);
    if (result.outcome != RenameOutcome::kRenamed) {
        event.Veto();
        if (!result.message.empty())
            ZDxMessageBox(result.message.wc_str(), zdxBoxStyle::kOkError);
        RefreshExplorer();
        return;
    }
    // The row shows the new name, and later commands read its path under it.
    wxString path = m_currentFolder + "/" + newName;
    path.Replace("//", "/");
    m_rows[row].name = newName;
    m_rows[row].fullPath = " " + path;
    RefreshItem(row);
    RefreshExplorer();
}

void placeListCtrl::OnDragInit(wxListEvent&)
{
    wxString path;
    if (!MayDragSelection(path))
        return;
    wxFileDataObject data;
    data.AddFile(path);
    bTreeDragDrop = true;
    wxDropSource source(data, this);
    source.DoDragDrop(0);
}

bool placeListCtrl::MayDragSelection(wxString& path) const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || !m_host)
        return false;
    path = RowFullPath(row);
    return PlaceListMayDrag(ActiveMode(), IsExistingFolder(path), IsExistingFile(path), path);
}
