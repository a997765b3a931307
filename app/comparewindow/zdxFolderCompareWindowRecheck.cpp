// The folders opened below the compared folders of a session that does not recurse,
// compared again after each whole run of the session.
#include "comparewindow/zdxFolderCompareWindow.h"

bool zdxFolderCompareWindow::RecheckOpenedFolders(bool wholeRun)
{
    CDirResultNew& engine = m_modes->Engine();
    const bool stopped = m_stop.load() || engine.StopRequested();
    if (wholeRun) {
        m_recheck.Clear();
        if (!stopped && !engine.Settings().recursive)
            m_recheck.Plan(engine.GetRootItem());
    }
    if (!m_recheck.Active())
        return false;
    AfterRun(stopped ? &zdxFolderCompareWindow::EndRecheck
                     : &zdxFolderCompareWindow::RecheckNextFolder);
    return true;
}

void zdxFolderCompareWindow::RecheckNextFolder()
{
    directory_result_file_data* next = nullptr;
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        if (!m_recheck.Active())
            return;
        next = m_recheck.Next(m_modes->Engine().GetRootItem());
    }
    // Another run that started meanwhile goes on with the folders when it ends.
    if (IsComparing())
        return;
    if (!next || !CompareBelow(next))
        EndRecheck();
}

void zdxFolderCompareWindow::EndRecheck()
{
    {
        CDirResultNew& engine = m_modes->Engine();
        std::lock_guard<std::recursive_mutex> hold(engine.TreeLock());
        for (directory_result_file_data* folder : m_recheck.Folded(engine.GetRootItem()))
            CollapseFolderRow(folder);
        m_recheck.Clear();
        // The show filter hid rows by their former verdicts: it judges them all again.
        ShowExpandedRows(engine.GetRootItem());
    }
    m_modes->Engine().ReNumberItems();
    FillTree(nullptr);
    AfterResultShown(true);
}
