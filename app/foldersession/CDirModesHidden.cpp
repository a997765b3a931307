/*
 * Marks selected rows for hiding, hides them and brings them back. A mark lives in two places: a
 * path in the hide lists and bit 30 of the row's status. Marking goes from the selection down
 * through the rows below it; hiding changes the lists, resets visibility, renumbers the rows and
 * refills the views, in that order. Marking and unmarking walk the rows under the engine's tree
 * lock and let it go before the refill.
 */
#include "foldersession/CDirModes.h"

#include "folders/FolderView.h"
#include "folders/directory_result_file_data.h"

#include <wx/intl.h>

void CDirModes::AddPathsToHideListStep3(int side, const wxString& path, bool add, bool hidden)
{
    m_hideLists.AddPath(side, path.ToStdWstring(), add, hidden);
}

// The caller must hold the tree lock, as AddPathsToHideListStep1 does. Bit 0 of sidesMask is side
// 1, so 5 means sides 1 and 3.
void CDirModes::AddPathsToHideListStep2(int sidesMask, bool add, directory_result_file_data* row)
{
    if (!row)
        return;
    const bool rootRows = m_engine.Settings().displayRootDirs;
    if (rootRows && (row->row_flags & ZD_ROW_ROOT))
        return;
    const bool firstLevel = !row->parent || (rootRows && (row->parent->row_flags & ZD_ROW_ROOT));
    wxString paths[3];
    bool present = false;
    for (int side = 1; side <= SideCount(); ++side) {
        const int s = side - 1;
        if (!(sidesMask & (1 << s)) || !Loaded(side))
            continue;
        const wchar_t* base =
            firstLevel ? row->path[s] : (row->parent ? row->parent->path[s] : nullptr);
        if (!base)
            continue;
        wxString path(base);
        if (!firstLevel) {
            if (!path.EndsWith("/"))
                path += "/";
            path += row->name ? row->name : L"";
        } else if (path.length() > 1 && path.EndsWith("/")) {
            // C:/a/ is listed as C:/a, while a lone / keeps its slash.
            path.RemoveLast();
        }
        // "*" and "?" are ordinary in names here: the path is listed whole.
        paths[s] = path;
        // Presence on one chosen, loaded side is enough: the paths of the other chosen sides are
        // then listed too, even where the row is absent.
        present = present || (row->status & ZdSideBit(ZD_ST_PRESENT, s));
    }
    if (!present)
        return;
    for (int side = 1; side <= SideCount(); ++side) {
        if (!paths[side - 1].empty())
            AddPathsToHideListStep3(side, paths[side - 1], add, false);
    }
    row->status |= ZdStatusBit(ZD_ST_ON_HIDE_LIST);
    for (directory_result_file_data* file = row->files; file; file = file->next)
        AddPathsToHideListStep2(sidesMask, add, file);
    for (directory_result_file_data* sub = row->folders; sub; sub = sub->next)
        AddPathsToHideListStep2(sidesMask, add, sub);
}

void CDirModes::AddPathsToHideListStep1(int sidesMask, bool add)
{
    {
        std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
        for (directory_result_file_data* row : m_host.SelectedRows())
            AddPathsToHideListStep2(sidesMask, add, row);
    }
    m_markedRows = true;
    m_host.FillTree(nullptr);
}

// Takes the head of a sibling list and clears that row, the ones after it and everything below
// them.
void CDirModes::ClearHideMarks(directory_result_file_data* row)
{
    for (; row; row = row->next) {
        row->status &= ~ZdStatusBit(ZD_ST_ON_HIDE_LIST);
        for (directory_result_file_data* file = row->files; file; file = file->next)
            file->status &= ~ZdStatusBit(ZD_ST_ON_HIDE_LIST);
        ClearHideMarks(row->folders);
    }
}

void CDirModes::RemoveMarkedPaths()
{
    m_hideLists.RemoveMarked();
    {
        std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
        ClearHideMarks(m_engine.GetRootItem());
    }
    m_markedRows = false;
    m_host.FillTree(nullptr);
}

void CDirModes::HideFiles()
{
    m_hideLists.HideAll();
    m_engine.ResetVisible();
    m_engine.ReNumberItems();
    m_host.FillTree(nullptr);
}

void CDirModes::RemoveHiddenFiles()
{
    m_hideLists.RemoveHidden();
    m_engine.ResetVisible();
    // Entries left out during a scan have no rows that a renumbering could show again, hence the
    // refresh. The exchange reads and clears the note in one step, so one set at the same moment
    // is not lost.
    if (m_rowsLeftOut.exchange(false)) {
        m_host.RefreshFolders();
        return;
    }
    m_engine.ReNumberItems(1);
    m_host.FillTree(nullptr);
}

bool CDirModes::IsMarkFilesEnabled(int side)
{
    return !m_host.IsBusy() && !m_engine.IsRunning() && !m_host.SelectedRows().empty() &&
           GetTreeCtrl(side) && m_engine.GetRootItem();
}

bool CDirModes::IsHideMarkedEnabled()
{
    return !m_host.IsBusy() && !m_engine.IsRunning() && AreMarkedHiddenFiles(true);
}

bool CDirModes::IsShowHiddenEnabled()
{
    return !m_host.IsBusy() && !m_engine.IsRunning() && AreMarkedHiddenFiles(false);
}

void CDirModes::SetHiddenStatus(bool show)
{
    m_statusPaneWidth = 0;
    // The count shown is the largest of the sides, not their sum: 4 entries on side 1 and 3 on
    // side 2 give 4.
    size_t count = 0;
    for (int side = 1; side <= 3; ++side)
        count = std::max(count, m_hideLists.HiddenCount(side));
    if (show && count > 0) {
        m_hiddenStatus = _("Files or Folders Hidden: &filecount&");
        m_hiddenStatus.Replace("&filecount&", wxString::Format("%zu", count));
        m_statusPaneWidth = std::max<int>(7, 7 * static_cast<int>(m_hiddenStatus.length()));
        m_host.SetStatusPaneText(1, m_hiddenStatus);
    } else if (!m_hiddenStatus.empty()) {
        // The pane is cleared only when this method had put a text there before.
        m_hiddenStatus.clear();
        m_host.SetStatusPaneText(1, wxString());
    }
}
