// A folder session without a window, for an unattended run: the folder controller and
// its engine over the session's settings, with no views. The engine's validation,
// which a window runs on its user-interface thread, runs on the thread that waits in
// Compare, so a whole comparison needs no display; so do the queued answers of the
// program's remote files to a remote side's requests.
//
// Threads: the controller's and the engine's workers call the host methods marked
// "any thread" in FolderCompareHost; m_lock guards m_tasks.
#pragma once

#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/model/SessionScratch.h"
#include "folders/ContentKindDetector.h"
#include "folders/FolderColumnTexts.h"
#include "folders/FolderDateTimeFormat.h"
#include "folders/FolderRunReport.h"
#include "folders/ReaderArchiveLister.h"
#include "folders/RemoteLocalCopies.h"
#include "foldersession/CDirModes.h"
#include "foldersession/FolderSessionHost.h"
#include "sessions/stSessionSettings.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class HeadlessFolderSession : public FolderSessionHost
{
public:
    // mode: 1 folder, 2 3-way folder, 7 synchronisation.
    HeadlessFolderSession(const stSessionSettings& settings, int mode);
    ~HeadlessFolderSession() override;

    // Side 1-3's path (a folder, an archive file, or a remote address); empty when it is neither,
    // with the reason in *problem.
    bool LoadSide(int side, const wxString& path, wxString* problem);
    // Compares the sides and waits until the run has ended; how it ended.
    FolderRunReport Compare();
    CDirModes& Modes() { return *m_modes; }
    int Mode() const { return m_mode; }
    // The session's include-subfolders option of its mode.
    bool Recursive();

    // FolderCompareHost.
    FolderRunSettings GetRunSettings() override;
    bool IsStopped() override { return false; }
    std::unique_ptr<zdxProgressReporter> MakeProgress() override;
    TextPairAnswer CompareTextFiles(const wxString&, const wxString&) override
    {
        return TextPairAnswer::Failed;
    }
    // Nobody is there to give a password: a protected entry is not compared.
    bool ArchivedFileCopy(wxString& path, wxString& why) override
    {
        return m_archiveSides.ReadableCopy(path, &why);
    }
    // Nobody is there to tell: the run's report names the pair and the reason.
    void ReportReadError() override {}
    FileKindDetector& KindDetector() override { return m_detector; }
    ArchiveLister& Archives() override { return m_archives; }
    FolderColumnTexts& ColumnTexts() override { return m_texts; }
    wxString DateTimeFormat() override { return m_dateFormat.GetFormat(); }
    void RequestValidation(unsigned remoteFlags) override;
    // The run's end is read from the engine once its workers are done.
    void WriteRunReport(const FolderRunReport&) override;
    void SubFolderScanThread(stDirScanParams& params) override;
    void CompareFolderThread(stDirCompareParamsNew& params) override;
    bool IsClosePending() override { return false; }
    bool IsFTPFileDeleted(int, const wxString&) override { return false; }
    bool GetResultOnly() override { return m_resultOnly.load(); }
    void SetResultOnly(bool value) override { m_resultOnly.store(value); }
    bool HasFolderPane() override { return true; }
    int GetFilterDirHide() override;
    bool GetCRCConfirmed() override { return m_crcConfirmed.load() != 0; }
    void SetSummary(const int32_t*, bool) override {}
    void ExpandItem(directory_result_file_data*) override {}
    void ExpandAll(directory_result_file_data*, bool) override {}

    // FolderSessionHost.
    FolderView* GetView(int) override { return nullptr; }
    wxString GetSidePath(int side) override;
    int GetSortColumn() override { return m_sortColumn; }
    void SetSortColumn(int position) override { m_sortColumn = position; }
    int GetSortDirection() override { return m_sortDirection; }
    void SetSortDirection(int direction) override { m_sortDirection = direction; }
    bool SortRows(int side, int column, directory_result_file_data* row) override;
    void FillTree(directory_result_file_data*) override {}
    std::vector<stDirTreeListIndex>& ShownRowIndex() override { return m_shown; }
    int NavigationColour() override { return 0; }
    void EnableGotoNext(bool) override {}
    void EnableGotoPrev(bool) override {}
    wxString GetPathBoxText(int side) override { return GetSidePath(side); }
    void SetPathBoxText(int, const wxString&) override {}
    wxString SelectFileName(int side) override { return GetSidePath(side); }
    std::vector<directory_result_file_data*> SelectedRows() override { return {}; }
    bool IsBusy() override { return false; }
    void SetStatusPaneText(int, const wxString&) override {}
    void RefreshFolders() override {}
    bool AskMatchFilter(wxString&) override { return false; }
    void SetMatchFilter(const wxString&) override {}
    void EnableGoButton() override {}
    bool AutoResizeColumns() override { return true; }
    void AfterValidation(bool) override {}
    void RunStarting(directory_result_file_data*) override {}
    void compareStart(stCompareParams& params) override;
    void compare_dir_Nested(stCompareParams& params) override;

private:
    void Post(std::function<void()> task);
    int SideCount() const { return m_mode == 2 ? 3 : 2; }

    stSessionSettings m_settings;
    int m_mode;
    wxString m_paths[3];
    uint64_t m_archiveType[3] = {0, 0, 0};
    wxString m_archivePath[3];
    bool m_remote[3] = {false, false, false};
    orv::RemoteAddress m_remoteAddress[3];
    // What a basic comparison fetched of the remote sides.
    RemoteLocalCopies m_localCopies;
    // The last whole run's checksum settlement, which its nested runs keep.
    std::atomic<int> m_crcConfirmed{0};
    std::atomic<int> m_crcCommand{0};
    ContentKindDetector m_detector;
    ReaderArchiveLister m_archives;
    // The archive sides' files that a comparison by content reads, unpacked here.
    SessionScratch m_scratch;
    FolderArchiveSides m_archiveSides;
    FolderColumnTexts m_texts;
    FolderDateTimeFormat m_dateFormat; // the user's, as the run starts
    std::vector<stDirTreeListIndex> m_shown;
    int m_sortColumn = 0;
    int m_sortDirection = 1;
    std::atomic<bool> m_resultOnly{false};
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::unique_ptr<CDirModes> m_modes; // last: its workers use the members above
};
