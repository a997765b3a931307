/*
 * Runs whole and nested comparisons on two workers and answers status questions about rows.
 * Compare and GetNestedResult store their arguments in member parameter blocks and let the host's
 * body run on a worker; after validation, OnResultValidated renumbers the rows and refills the
 * views. The queries decode a status mask into one display code per side and judge loaded sides
 * only. Sides count from 1 here, while the arrays count from 0.
 */
#include "foldersession/CDirModes.h"

#include "FolderSynchronization/GlobalRules.h"

#include "folders/DirStatusDecoder.h"
#include "folders/FolderView.h"
#include "folders/RowSummary.h"
#include "folders/directory_result_file_data.h"

// The engine is built before the hide lists and the rule sets, as the header declares them in that
// order, so its constructor may keep the reference to this object but must not call back through
// it.
CDirModes::CDirModes(FolderSessionHost& host, int kind, int sync)
    : m_host(host), m_engine(host, *this), m_navigation(host, kind == 1), m_threeWay(kind == 1),
      m_syncMode(sync), m_syncRules(ApplicationRules().List())
{
    m_syncRules.Load(wxString());
}

CDirModes::~CDirModes()
{
    Close();
}

void CDirModes::Close()
{
    // The engine's waits end first, so the start and nested bodies can return; those
    // bodies start the engine's own workers, which are joined only after them.
    m_engine.RequestClose();
    m_startWorker.Join();
    m_nestedWorker.Join();
    m_engine.Close();
}

// The side check comes first: it guards the array index and makes side 3 unloaded in a two-way
// session.
bool CDirModes::Loaded(int side) const
{
    const FolderRunSettings& settings = m_engine.Settings();
    return side >= 1 && side <= SideCount() && settings.loaded[side - 1];
}

bool CDirModes::Compare(int /*resultOnly*/, int /*second*/, bool loadOnly)
{
    if (m_engine.IsRunning() || m_startWorker.IsRunning() || m_nestedWorker.IsRunning())
        return false;
    m_syncState = 0;
    // The worker reads this block after Compare has returned, so it is a member, and the check
    // above keeps a second start from overwriting it in use.
    m_startParams = stCompareParams{};
    m_startParams.frame = this;
    m_startParams.loadOnly = loadOnly ? 1 : 0;
    m_host.RunStarting(nullptr);
    return m_startWorker.Start([this]() { m_host.compareStart(m_startParams); });
}

// 0 comes back whether the comparison was started or refused, so the caller cannot tell the two
// apart from the result.
int CDirModes::GetNestedResult(const wxString& path1, const wxString& path2, const wxString& path3,
                               directory_result_file_data* row)
{
    if (!row || m_nestedWorker.IsRunning())
        return 0;
    m_host.SetResultOnly(false);
    m_host.EnableGotoNext(false);
    m_host.EnableGotoPrev(false);
    m_nestedParams = stCompareParams{this, path1, path2, path3, row, 0};
    m_host.RunStarting(row);
    m_nestedWorker.Start([this]() { m_host.compare_dir_Nested(m_nestedParams); });
    return 0;
}

bool CDirModes::IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name)
{
    return m_hideLists.IsFileHidden(side, folderPath, name);
}

bool CDirModes::AreMarkedHiddenFiles(bool wantMarked)
{
    return m_hideLists.AreMarkedHiddenFiles(wantMarked, m_threeWay);
}

int CDirModes::GetDirResultStatusData(directory_result_file_data* row, int store)
{
    if (!row)
        return ZD_ROW_UNJUDGED;
    const FolderRunSettings& settings = m_engine.Settings();
    const bool loaded[3] = {Loaded(1), Loaded(2), Loaded(3)};
    return DirResultSummaryClass(*row, loaded, settings.compareMode, store);
}

void CDirModes::OnResultValidated(bool wholeRun, directory_result_file_data* runRow)
{
    // Only a whole run that was not stopped sets the synchronisation state to 1; Compare has put
    // it back to 0.
    if (wholeRun) {
        InitAll();
        m_syncState = m_engine.StopRequested() ? 0 : 1;
    }
    enable_but(1, wholeRun || !runRow ? 1 : 0);
    m_host.AfterValidation(wholeRun);
    // SortItems clears this flag itself; with it set the rows keep their order and are only
    // renumbered.
    m_renumberOnly = true;
    SortItems(1, 1, wholeRun ? nullptr : runRow);
}

bool CDirModes::IsIdentical(uint64_t status)
{
    if (!status)
        return false;
    uint8_t codes[3];
    GetDirStatus(status, codes, m_engine.Settings().compareMode);
    int loaded = 0;
    for (int side = 1; side <= 3; ++side) {
        if (!Loaded(side))
            continue;
        ++loaded;
        if (!IsIdenticalCode(codes[side - 1]))
            return false;
    }
    // It takes at least two loaded sides: a single loaded side with an identical code still gives
    // false.
    return loaded >= 2;
}

bool CDirModes::IsNotIdenticalOrName(int selector, uint64_t status, int force)
{
    if (selector == -1 || status == 0 || force)
        return true;
    uint8_t codes[3];
    GetDirStatus(status, codes, m_engine.Settings().compareMode);
    int loaded = 0;
    bool differs = false;
    for (int side = 1; side <= 3; ++side) {
        if (!Loaded(side))
            continue;
        ++loaded;
        const uint8_t code = codes[side - 1];
        // A folder that was not compared is no difference: with two loaded sides, one identical
        // code and one such folder code give false.
        differs = differs || !(IsIdenticalCode(code) || code == ZD_CODE_FOLDER_NOT_COMPARED);
    }
    if (loaded == 1)
        return false;
    return loaded == 0 || differs;
}

bool CDirModes::IsNotExist(int selector, bool foldersAbsent, int /*unused*/,
                           const directory_result_file_data* row)
{
    const int mode = m_engine.Settings().compareMode;
    // Selector -1 accepts every row, a null one too, except in compare modes 1 and 2, where the
    // codes decide.
    if (selector == -1 && mode != 1 && mode != 2)
        return true;
    if (!row)
        return false;
    uint8_t codes[3];
    GetDirStatus(row->status, codes, mode);
    int loaded = 0;
    for (int side = 1; side <= 3; ++side) {
        if (!Loaded(side))
            continue;
        ++loaded;
        const uint8_t code = codes[side - 1];
        if (code == ZD_CODE_FILE_ABSENT || (foldersAbsent && code == ZD_CODE_FOLDER_ABSENT))
            return true;
    }
    return loaded == 0;
}

void CDirModes::InitAll()
{
    if (m_engine.StopRequested())
        return;
    for (int side = 1; side <= SideCount(); ++side)
        m_host.SetPathBoxText(side, m_host.SelectFileName(side));
}

void CDirModes::OnFileFilter()
{
    const wxString current = m_host.GetRunSettings().matchFilter;
    wxString filter = current;
    if (!m_host.AskMatchFilter(filter) || filter == current)
        return;
    m_host.SetMatchFilter(filter);
    m_engine.SetReCompare(1);
    m_host.EnableGoButton();
}

void CDirModes::enable_but(int /*unused*/, int refill)
{
    if (m_host.IsBusy() || refill != 1)
        return;
    const FolderRunSettings settings = m_host.GetRunSettings();
    for (int side = 1; side <= SideCount(); ++side) {
        if (settings.remote[side - 1])
            continue;
        const wxString path = m_host.GetSidePath(side);
        // Only an empty box is filled, so a path already entered there stays.
        if (m_host.GetPathBoxText(side).empty() && !path.empty())
            m_host.SetPathBoxText(side, path);
    }
}
