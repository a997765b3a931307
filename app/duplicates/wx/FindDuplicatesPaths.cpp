// Paths as the Find Duplicates window shows them: the search folders and the files'
// Path cells shortened to their room, middle folders replaced by "(...)/", so that the
// ends that tell two paths apart stay in view; the full path is the row's tooltip.
#include "appgui/DcTextMeasurer.h"
#include "duplicates/LocationTexts.h"
#include "duplicates/wx/ListRowsWindow.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "files/PathShortening.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>

namespace {

// The room the folders list's rows leave for their text, inside its frame and padding.
constexpr int kFolderRowPadding = 12;
// The Path cell's room besides its check box.
constexpr int kPathCellPadding = 30;

wxString Shortened(wxWindow& window, const wxString& path, int width)
{
    wxString shown = path;
    const DcTextMeasurer measurer(&window);
    const wxRect room(0, 0, width, 1);
    GetShortenPath(shown, &room, &measurer, nullptr);
    return shown;
}

} // namespace

void zdxFindDuplicatesDlg::FillFoldersList(int selected)
{
    m_foldersList->Clear();
    const int width = m_foldersList->GetClientSize().x - kFolderRowPadding;
    for (const wxString& folder : m_folders.Folders())
        m_foldersList->Append(Shortened(*m_foldersList, folder, width));
    if (selected >= 0 && selected < static_cast<int>(m_foldersList->GetCount()))
        m_foldersList->SetSelection(selected);
    m_removeFolder->Enable(!m_folders.Folders().empty() && !Searching());
}

void zdxFindDuplicatesDlg::SetShortSearchFolderPaths()
{
    wxArrayInt selections;
    m_foldersList->GetSelections(selections);
    FillFoldersList(-1);
    for (int row : selections)
        m_foldersList->SetSelection(row);
}

void zdxFindDuplicatesDlg::OnSizeSearchPaths(wxSizeEvent& event)
{
    // Once the list has taken its new size.
    CallAfter([this] { SetShortSearchFolderPaths(); });
    event.Skip();
}

void zdxFindDuplicatesDlg::OnSearchFolderListMouse(wxMouseEvent& event)
{
    const int row = m_foldersList->HitTest(event.GetPosition());
    const std::vector<wxString>& folders = m_folders.Folders();
    if (row >= 0 && static_cast<size_t>(row) < folders.size()) {
        if (m_foldersList->GetToolTipText() != folders[static_cast<size_t>(row)])
            m_foldersList->SetToolTip(folders[static_cast<size_t>(row)]);
    } else {
        m_foldersList->UnsetToolTip();
    }
    event.Skip();
}

void zdxFindDuplicatesDlg::SetShorthenPath(long row)
{
    const DuplicateGroup* group = CurrentGroup();
    if (!group || row < 0 || static_cast<size_t>(row) >= m_rowRecords.size())
        return;
    const wxString& path = group->files[m_rowRecords[static_cast<size_t>(row)]].m_path;
    m_locations->SetItemText(
        row,
        Shortened(*m_locations, path, m_locations->GetColumnWidth(kFDPath) - kPathCellPadding));
}

void zdxFindDuplicatesDlg::SetShortPath()
{
    for (long row = 0; row < m_locations->GetItemCount(); ++row)
        SetShorthenPath(row);
}
