// The folder compare engine of one folder session: it lists two or three folder
// trees (or archives), matches them by name, has every pair judged into the result
// tree it owns (CDirResultNewList), and turns a finished run into what the folder
// views show. It touches no window: it reaches the compare window through
// FolderCompareHost and the session's folder controller through FolderController.
//
// Calling sequence of a run:
//   1. On a worker (the controller's start or nested thread): GetDirResult(paths, ...).
//      It refuses while a run is going on; lists archive sides; starts one scan worker
//      per folder side, which runs the host's SubFolderScanThread body (that calls
//      RunSideScan); joins them; then starts the matching worker, which runs the
//      host's CompareFolderThread body (that calls RunMatching), and returns.
//   2. RunMatching matches the listings into the tree (CompareFolders), frees them,
//      asks the host for the validation (RequestValidation) and waits until the
//      user-interface thread has answered through OnValidateRequest, or the engine
//      is closed.
//   3. On the user-interface thread: OnValidateRequest runs ValidateResult (roll-up,
//      summary, expansion, numbering, the controller's refill) and lets the matching
//      worker end. LastReport says how the run ended.
//   Stop: the host's IsStopped is polled by every worker and inside content reads.
//   Close(): ends every wait, joins every worker this engine started; the controller
//   joins its own start and nested workers before it.
//
// Threads and locks:
//   - TreeLock() guards the result tree (every row, the kept trees, the item counts).
//     It is taken by the matching worker around each insertion (judging included),
//     by the merge updates (FolderRowUpdates), and by the user-interface thread
//     while it validates, renumbers, sorts and fills. Recursive: the validation calls
//     the renumbering.
//   - Each side's listing is written only by its scan worker, then read and freed only
//     by the matching worker (the joins order them).
//   - m_validateLock and m_validateDone carry the validation handshake.
#pragma once

#include "folders/CDirResultNewList.h"
#include "folders/FilePairJudge.h"
#include "folders/FolderRunReport.h"
#include "folders/FolderRunSettings.h"
#include "folders/FolderWorker.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>
#include <wx/string.h>

class FolderCompareHost;
class FolderController;
class FolderNameFilter;
class JudgePool;
class RemoteContentFetch;
class zdxProgressReporter;
struct directory_file_data;
struct directory_result_file_data;

// What one side's scan is given (the scan body frees nothing: the engine owns it).
struct stDirScanParams
{
    class CDirResultNew* engine = nullptr;
    uint8_t side = 0; // 1-3
    uint8_t remoteChecksum = 0;
    uint8_t checksumKind = 0;
    wxString path;
    uint8_t nested = 0;
    uint8_t noDownload = 0;
};

// What the matching is given.
struct stDirCompareParamsNew
{
    int newRoot = 0;
    directory_file_data* lists[3] = {nullptr, nullptr, nullptr};
    int use[3] = {0, 0, 0};
    directory_result_file_data* parentRow = nullptr;
    directory_result_file_data* lastRow = nullptr;
    int subtree = 0;
    wxString rootPath[3];
    wxString sideDisplayPath[3];
    wxString relPath[3];
    uint8_t remoteChecksums = 0;
    int remote[3] = {0, 0, 0};
};

class CDirResultNew
{
public:
    CDirResultNew(FolderCompareHost& host, FolderController& controller);
    virtual ~CDirResultNew();
    CDirResultNew(const CDirResultNew&) = delete;
    CDirResultNew& operator=(const CDirResultNew&) = delete;

    // Run control. Paths: an archive side without a trailing "/", a folder side with
    // or without one. Returns the validation's result when the validation ran within
    // this call, else 0; started is set when the matching or the validation was
    // started.
    unsigned GetDirResult(const wxString& path1, const wxString& path2, const wxString& path3,
                          int resultOnly, bool& started, int nested,
                          directory_result_file_data* nestedRow, int checksumSwitch,
                          int checksumKind, int nestedScan, bool loadOnly);
    // The user-interface thread's handler of the validation request.
    void OnValidateRequest(unsigned remoteFlags);
    // User-interface thread: the number of result rows; 0 for a stopped run;
    // 0xFFFFFFFF without a folder pane.
    unsigned ValidateResult(int remote1, int remote2, int remote3);
    bool IsRunning() const { return m_running.load(); }
    void Close();
    // The first half of Close: every wait ends and no new stage starts; the workers
    // are joined by Close, once nothing can start them any more.
    void RequestClose();
    bool StopRequested();
    FolderRunReport LastReport() const;

    // Scanning (18.102).
    void StartSubFolderScanThread(const wxString& path, int side, int remoteChecksums,
                                  int checksumKind, int nested, bool noDownload);
    // The local scan's work for the scan body: lists the side and ends its scan.
    void RunSideScan(stDirScanParams& params);
    // Lists one local folder tree into listRoot (made when makeRoot); the entries added.
    int64_t AddSubFolderToList(directory_file_data*& listRoot, const wxString& path, int makeRoot,
                               int checksumKind);
    // Threads each local side's scan adds to its own.
    int ScanHelpers() const;
    // Lists a remote side (1-3) on its server.
    void AddRemoteFolderToList(int side, const stDirScanParams& params);
    // Lists an archive side in place.
    void AddArchiveToList(int side, const wxString& sidePath, const wxString& archivePath,
                          uint64_t typeCode);
    void ClearRoot(directory_file_data*& listRoot);
    directory_file_data*& Listing(int side) { return m_root[side]; }
    void ScanFinished(int side);

    // The top rows of the root paths (18.102 algorithm 1); the deepest kept row.
    directory_result_file_data* AddRootsToResult(int& newRoot, const wxString paths[3],
                                                 const int use[3], wxString sidePath[3],
                                                 wxString relPath[3]);

    // Matching (18.103).
    bool StartCompareThread(const stDirCompareParamsNew& params);
    void RunMatching(stDirCompareParamsNew& params);
    // Matches the listings of one folder below folderRow; 1 when matched whole, 0
    // when stopped or out of memory.
    int CompareFolders(directory_result_file_data* folderRow, directory_file_data* const lists[3],
                       const int use[3], uint64_t& progressCount, int& hiddenOut);
    static int CompareNames(const wchar_t* const names[3]);

    // Rows for the views (18.111).
    int FillTreeItemWithData(int folder, directory_result_file_data* row, int clearTexts);
    void UpdateTreeItemData(directory_result_file_data* row, int noRefresh, int clearTexts,
                            int formatAll);
    // The side's (0-2) time text of row, made when first asked for: formatting dates and
    // sizes costs more than the rest of a comparison, and most rows are never painted.
    // User-interface thread (or under the tree lock).
    const wchar_t* TimeText(directory_result_file_data* row, int side);
    // The side's size text, made when first asked for (none on rows of the root paths).
    const wchar_t* SizeText(directory_result_file_data* row, int side);
    // The same texts made without keeping them, for a pass over every row (a report):
    // kept, they would hold several hundred bytes a row for the rest of the session.
    wxString TimeTextOnce(const directory_result_file_data* row, int side);
    // The host's date format changed: every date text is made again, in the new one.
    void ForgetDateTexts();
    wxString SizeTextOnce(const directory_result_file_data* row, int side);
    // The row's type text, detected when first asked for: detection reads the file.
    const wchar_t* TypeText(directory_result_file_data* row);
    // The type texts of row and every row below it, for a sort by type.
    void TypeTexts(directory_result_file_data* row);
    void ResetExpanded(directory_result_file_data* row, int expand);
    // Numbers the shown rows from the root (with reset the marks are cleared); the count.
    uint32_t ReNumberItems(int reset = 0);
    // The count of the last numbering; 0 before the first or without rows.
    uint32_t ShownRows() const { return m_shownRows.load(); }
    void ResetVisible();
    void FlipFrames(int a, int b);
    void SetReCompare(int flag);
    directory_result_file_data* GetRootItem() { return m_list.GetFirstFolderItem(); }
    unsigned GetResultsCount(const wchar_t* p0, const wchar_t* p1, const wchar_t* p2);

    // What the result tree, the judge and the controller use.
    CDirResultNewList& List() { return m_list; }
    std::recursive_mutex& TreeLock() { return m_treeLock; }
    FolderCompareHost& Host() { return m_host; }
    FolderController& Controller() { return m_controller; }
    // The settings of the last run; they change only when a run starts, under the tree
    // lock.
    const FolderRunSettings& Settings() const { return m_settings; }
    FilePairJudge& Judge() { return m_judge; }
    // The remote files a run by content fetches ahead of its judge; null outside the
    // matching of such a run. Under the tree lock.
    RemoteContentFetch* RemoteFetch() { return m_remoteFetch.get(); }
    JudgeSignature Signature() const;
    // The run judged remote files by their servers' checksums, as the report says.
    void NoteServerChecksums();
    // Records an error of the run (side 1-3), with a server's own words where it has them.
    // unreadLines: the lines of a server's listing it could not read, for their count.
    void RecordError(int side, const wxString& path, int32_t code,
                     const wxString& reason = wxString(), std::size_t unreadLines = 0);
    // The run so far has recorded an error.
    bool RunHadErrors() const;
    // The account and server path of path (a row's path on remote side 0-2, below the
    // side's root); false when the side is not remote or path is not below its root.
    bool RemoteAddressOf(int side, const wxString& path, orv::RemoteAddress& address) const;
    // Whether path (a row's path on archive side 0-2) is in the archive; the listing is
    // read once per refresh (ForgetArchiveMembers starts a refresh).
    bool IsArchiveMember(int side, const std::wstring& path);
    void ForgetArchiveMembers();
    uint64_t RowCount() const { return m_rowCount; }

private:
    struct MatchFrame;
    unsigned RequestValidationAndWait(unsigned remoteFlags);
    void EndRun();
    void ResetRunState(const FolderRunSettings& settings);
    directory_result_file_data* MakeTopRow(const stDirCompareParamsNew& params,
                                           directory_result_file_data* parent);
    void MarkRootErrors(directory_result_file_data* top, directory_file_data* const lists[3],
                        const int use[3]);
    // The side or sides at the smallest current name (take), and the first of them.
    static int TakeSmallest(directory_file_data* const current[3], const wchar_t* names[3],
                            int take[3], uint64_t& progress);
    // Frees the taken entries and moves each taken side on in its list.
    void Consume(directory_file_data* current[3], const int take[3],
                 directory_file_data* const lists[3], bool folders);
    void MatchFiles(MatchFrame& frame);
    void InsertFiles(MatchFrame& frame, std::vector<directory_result_file_data*>& rows);
    void PreJudge(const directory_result_file_data* parent, directory_result_file_data* row,
                  JudgeFolders& folders);
    bool MatchFolders(MatchFrame& frame);
    enum : int
    {
        kShown = 0,
        kLeftOutByFilter = 1,
        kLeftOutByHideList = 2
    };
    int Hidden(directory_result_file_data* folderRow, int side, const wchar_t* name, bool isFolder);
    void FillDirFileItemWithData(const int take[3], directory_file_data* const entries[3],
                                 directory_result_file_data* row);
    void MarkUnfinished(directory_file_data* const lists[3], directory_result_file_data* row);
    // Starts fetching the remote files the matching below top is going to compare by
    // content, when the run has such files.
    void StartRemoteFetch(const stDirCompareParamsNew& params,
                          const directory_result_file_data* top);
    void RollUpAfterRun(bool nested, directory_result_file_data* runRow);
    void ExpandAfterRun(bool nested, directory_result_file_data* runRow, unsigned& result,
                        bool& expandedAll);
    void FinishReport(directory_result_file_data* summaryRow);
    void MakeTexts(directory_result_file_data* row);

    FolderCompareHost& m_host;
    FolderController& m_controller;
    CDirResultNewList m_list;
    FilePairJudge m_judge;
    std::recursive_mutex m_treeLock;

    FolderRunSettings m_settings;
    std::unique_ptr<FolderNameFilter> m_filter;
    std::unique_ptr<zdxProgressReporter> m_progress;
    std::unique_ptr<JudgePool> m_pool;                 // the matching worker's helpers, for one run
    std::unique_ptr<RemoteContentFetch> m_remoteFetch; // set and read under the tree lock
    directory_file_data* m_root[3] = {nullptr, nullptr, nullptr};
    FolderWorker m_scanWorker[3];
    FolderWorker m_matchWorker;
    std::atomic<bool> m_scanning[3] = {{false}, {false}, {false}};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_closing{false};

    std::mutex m_validateLock;
    std::condition_variable m_validateDone;
    bool m_validated = false;      // guarded by m_validateLock
    unsigned m_validateResult = 0; // guarded by m_validateLock

    mutable std::mutex m_reportLock;
    FolderRunReport m_report;           // guarded by m_reportLock
    std::atomic<bool> m_stopped{false}; // the current run met a stop

    std::unique_ptr<std::unordered_set<std::wstring>> m_members[3]; // tree lock
    stDirScanParams m_scanParams[3];
    uint64_t m_rowCount = 0;
    uint64_t m_folderCount = 0;
    int m_addedCount = 0;
    int m_useFilters = 0;
    int m_useHideList = 0;
    int m_reCompare = 0;
    int m_newRoot = 1;
    int m_hadRows = 1;
    int m_resultOnly = 0;
    int m_subtree = 0;
    directory_result_file_data* m_rootRow = nullptr;
    wxString m_rootPath[3];
    // The folders of the last whole run, which a run of one opened folder lists below:
    // each side's path (as m_rootPath) and a remote side's address there.
    wxString m_treeRootPath[3];
    orv::RemoteAddress m_treeRootAddress[3];
    // The user's format, then the same to the minute and to the day (TimeGrain order).
    wxString m_dateFormat[3];
    // The format for a time of side's listing: only what it gives of the time is shown.
    const wxString& DateFormat(const directory_result_file_data& row, int side);
    // The date texts made last for TimeTextOnce, a slot per time: the rows of a tree
    // share few times (a checkout, an unpacked archive), and a date costs more to make
    // than the rest of its row. Made from m_dateFormat, which stays for the engine; a
    // slot holds its time's grain beside it.
    struct DateMemo
    {
        int64_t time;
        uint8_t grain;
        wxString text;
    };
    std::vector<DateMemo> m_dateMemo;
    bool m_guard = false;
    std::atomic<uint32_t> m_shownRows{0};
};
