/*
 * Carries out one folder comparison run at a time: it scans each used side into a listing tree,
 * waits for the scans and hands the trees to the match worker. When only the existing result is
 * wanted, it asks for a validation instead and waits for the answer. m_running admits a single
 * run, m_treeLock guards the result tree and the settings, m_reportLock the report, and
 * m_validateLock the exchange of the validation answer. The trees in m_root are owned here, so the
 * workers have to be joined before the destructor frees them.
 */
#include "folders/CDirResultNew.h"

#include "Config/NativePath.h"
#include "folders/ArchiveLister.h"
#include "folders/ArchiveSideScan.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderController.h"
#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"
#include "folders/IgnoreNameRule.h"
#include "folders/JudgePool.h"
#include "folders/LocalFolderScan.h"
#include "folders/RemoteContentFetch.h"
#include "folders/RemoteSideCopy.h"
#include "folders/RemoteSideScan.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/Processors.h"
#include "services/zdxProgressReporter.h"

#include <algorithm>

namespace {

// An empty path stays empty, because an empty root path marks a side that is not used.
wxString WithSlash(const wxString& path)
{
    return path.empty() || path.EndsWith("/") ? path : path + "/";
}

// "/a//" becomes "/a", while "/" alone is kept.
wxString WithoutSlash(wxString path)
{
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    return path;
}

// Follows the siblings in a loop and recurses only into children, so the stack depth follows the
// folder depth and not the number of entries. next is read before the entry is deleted.
void FreeEntry(directory_file_data* entry)
{
    while (entry) {
        directory_file_data* next = entry->next;
        FreeEntry(entry->files);
        FreeEntry(entry->folders);
        delete[] entry->find_data.name;
        delete[] entry->find_data.crc;
        delete[] entry->link_target;
        delete entry;
        entry = next;
    }
}

// A few helpers a side: on a warm cache the listing is the kernel's stat work.
constexpr int kMostScanHelpers = 3;

// The order of the values counts, and the unsigned product is meant to wrap.
uint32_t Mix(uint32_t hash, uint32_t value)
{
    return (hash ^ value) * 16777619u;
}

} // namespace

CDirResultNew::CDirResultNew(FolderCompareHost& host, FolderController& controller)
    : m_host(host), m_controller(controller), m_list(*this), m_judge(*this)
{
}

CDirResultNew::~CDirResultNew()
{
    // Joins the workers first: they write to m_root and read it until they end.
    Close();
    for (directory_file_data*& root : m_root)
        ClearRoot(root);
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    m_list.RemoveFolders();
}

void CDirResultNew::RequestClose()
{
    m_closing.store(true);
    {
        // The empty lock is needed. Without it, the flag and the notification could both fall
        // between a waiter's test of m_closing and its sleep, and the wake-up would be lost.
        std::lock_guard<std::mutex> hold(m_validateLock);
    }
    m_validateDone.notify_all();
}

void CDirResultNew::Close()
{
    // The request comes before the joins so that scans polling StopRequested end early and a run
    // waiting for its validation wakes.
    RequestClose();
    for (FolderWorker& worker : m_scanWorker)
        worker.Join();
    m_matchWorker.Join();
}

bool CDirResultNew::StopRequested()
{
    return m_closing.load() || m_host.IsStopped();
}

// Folds the settings that decide how rows are judged into one number, given to m_list at the start
// of a run. Changing one of them changes the number, barring a collision.
JudgeSignature CDirResultNew::Signature() const
{
    uint32_t hash = 2166136261u;
    hash = Mix(hash, static_cast<uint32_t>(m_settings.compareMethod));
    hash = Mix(hash, m_settings.ignoreTimestamps ? 1u : 0u);
    hash = Mix(hash, static_cast<uint32_t>(m_settings.checksumSwitch));
    hash = Mix(hash, static_cast<uint32_t>(m_settings.checksumKind));
    hash = Mix(hash, m_settings.listingOnly ? 1u : 0u);
    // The text options count only for method 2; with another method, changing them leaves the
    // signature as it was.
    hash = Mix(hash, m_settings.compareMethod == 2 ? m_settings.textOptions : 0u);
    return hash | 1u; // never 0, the value of a row judged by no run
}

void CDirResultNew::RecordError(int side, const wxString& path, int32_t code,
                                const wxString& reason, std::size_t unreadLines)
{
    // Scans of several sides may report at the same time from their own threads.
    std::lock_guard<std::mutex> hold(m_reportLock);
    m_report.errors.push_back(FolderRunError{side, path, code, reason});
    m_report.unreadLines += unreadLines;
}

bool CDirResultNew::RunHadErrors() const
{
    std::lock_guard<std::mutex> hold(m_reportLock);
    return !m_report.errors.empty();
}

// side is 0 to 2 here, while the scan methods count from 1. address is written only when the
// result is true.
bool CDirResultNew::RemoteAddressOf(int side, const wxString& path,
                                    orv::RemoteAddress& address) const
{
    if (side < 0 || side > 2 || !m_settings.remote[side])
        return false;
    const wxString& root = m_treeRootPath[side];
    // The added slash lets the root match without its own: with the root "/r/docs/", "/r/docs"
    // matches and "/r/docs2" does not. For "/r/docs/sub" the part below is "sub", which is
    // appended to the root's address.
    if (root.empty() || !(path + "/").StartsWith(root))
        return false;
    wxString below = path.length() > root.length() ? path.Mid(root.length()) : wxString();
    address = m_treeRootAddress[side];
    if (!below.empty())
        address.path = WithSlash(address.path) + below;
    return true;
}

void CDirResultNew::NoteServerChecksums()
{
    // Replaces what ResetRunState had worked out from the settings alone.
    std::lock_guard<std::mutex> hold(m_reportLock);
    m_report.remoteJudging = FolderRunReport::RemoteJudging::Checksums;
}

FolderRunReport CDirResultNew::LastReport() const
{
    std::lock_guard<std::mutex> hold(m_reportLock);
    return m_report;
}

void CDirResultNew::ResetRunState(const FolderRunSettings& settings)
{
    {
        // The user-interface thread reads the settings under the lock.
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        m_settings = settings;
    }
    m_filter = std::make_unique<FolderNameFilter>(settings.ignoreFilter, settings.matchFilter);
    m_stopped = false;
    std::lock_guard<std::mutex> hold(m_reportLock);
    m_report = FolderRunReport{};
    m_report.compareMethod = settings.compareMethod;
    // Worked out before anything is scanned. Checksums need both the switch and a kind above 0;
    // otherwise a compare method other than 0, or a side to be fetched, means downloads. A run
    // that only lists keeps the report's default.
    if (settings.AnyRemoteSide() && !settings.listingOnly) {
        if (settings.checksumSwitch > 0 && settings.checksumKind > 0)
            m_report.remoteJudging = FolderRunReport::RemoteJudging::Checksums;
        else if (settings.compareMethod != 0 || settings.FetchesSide(0) ||
                 settings.FetchesSide(1) || settings.FetchesSide(2))
            m_report.remoteJudging = FolderRunReport::RemoteJudging::Download;
    }
}

void CDirResultNew::EndRun()
{
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        m_judge.ForgetFolders();
    }
    // A stopped run keeps the re-compare flag, so the next run still discards the old rows.
    if (!StopRequested() && !m_stopped)
        SetReCompare(0);
    m_progress.reset();
    // Cleared last: from here on another run may start and reuse the members.
    m_running.store(false);
}

void CDirResultNew::SetReCompare(int flag)
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    m_reCompare = flag;
    m_list.SetReComapre(flag);
}

// Returns the validation result, or 0 when nothing was validated. A 0 with started set means that
// the match worker has taken over and the run goes on after the return.
unsigned CDirResultNew::GetDirResult(const wxString& path1, const wxString& path2,
                                     const wxString& path3, int resultOnly, bool& started,
                                     int nested, directory_result_file_data* nestedRow,
                                     int checksumSwitch, int checksumKind, int nestedScan,
                                     bool loadOnly)
{
    started = false;
    if ((nested && !nestedRow) || m_closing.load())
        return 0;
    // The exchange sets m_running only if it was false, so of two callers at once one goes on and
    // the other leaves without having changed anything.
    bool idle = false;
    if (!m_running.compare_exchange_strong(idle, true))
        return 0;
    FolderRunSettings settings = m_host.GetRunSettings();
    // A synchronisation plans over the whole tree: every level is compared, whatever
    // the session's recursion setting says.
    if (settings.compareMode == 7)
        settings.recursive = 1;
    // These three come from the call and replace what the host's settings hold.
    settings.listingOnly = loadOnly;
    settings.checksumSwitch = checksumSwitch;
    settings.checksumKind = checksumKind;
    ResetRunState(settings);
    const wxString given[3] = {path1, path2, settings.ThreeWay() ? path3 : wxString()};
    int use[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        // A side takes part only when it is within the side count, loaded and given a path;
        // otherwise its root path is left empty.
        use[s] = s < settings.SideCount() && settings.loaded[s] && !given[s].empty() ? 1 : 0;
        m_rootPath[s] = use[s] ? WithSlash(given[s]) : wxString();
        // An opened folder's rows belong to the whole run that listed its parent.
        if (!nested) {
            m_treeRootPath[s] = m_rootPath[s];
            m_treeRootAddress[s] = settings.remoteAddress[s];
        }
    }
    m_useFilters = m_filter->IsActive() ? 1 : 0;
    m_useHideList = m_controller.AreMarkedHiddenFiles(false) ? 1 : 0;
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        // Opening a folder discards only the rows below that folder; a whole run discards all
        // rows.
        if (m_reCompare && nested) {
            m_list.CleanFilesList(nestedRow->files);
            m_list.CleanFolderList(nestedRow->folders, 0);
            nestedRow->file_count = 0;
        } else if (m_reCompare) {
            m_list.RemoveFolders();
            m_rowCount = 0;
        }
        m_list.SetJudgeSignature(Signature());
        m_newRoot = 0;
        if (!nested && !m_list.FindResultRoot(m_rootPath[0].wc_str(), m_rootPath[1].wc_str(),
                                              m_rootPath[2].wc_str())) {
            // There is no earlier result for these paths to validate, so a request for the result
            // alone becomes a full run.
            m_newRoot = 1;
            m_host.SetResultOnly(false);
            resultOnly = 0;
        }
        m_folderCount = m_list.GetFoldersCount(nullptr);
        m_addedCount = 0;
        m_hadRows = m_rowCount != 0 ? 1 : 0;
        m_resultOnly = resultOnly;
        m_subtree = nested;
        m_rootRow = nested ? nestedRow : nullptr;
    }
    unsigned remoteFlags = 0;
    // One bit a side: remote first and third sides give 1 + 4 = 5. OnValidateRequest takes the
    // bits apart again.
    for (int s = 0; s < 3; ++s)
        remoteFlags |= settings.remote[s] ? 1u << s : 0;
    const bool anyLoaded = use[0] || use[1] || use[2];
    if (anyLoaded && !resultOnly) {
        stDirCompareParamsNew params;
        params.newRoot = m_newRoot;
        for (int s = 0; s < 3; ++s) {
            params.use[s] = use[s];
            params.rootPath[s] = m_rootPath[s];
            params.remote[s] = settings.remote[s] ? 1 : 0;
        }
        params.subtree = nested;
        params.remoteChecksums = static_cast<uint8_t>(checksumSwitch > 0 ? 1 : 0);
        if (!nested) {
            // A run on an opened folder skips this and keeps nestedRow as the parent of its rows.
            std::lock_guard<std::recursive_mutex> hold(m_treeLock);
            int newRoot = m_newRoot;
            m_rootRow =
                AddRootsToResult(newRoot, m_rootPath, use, params.sideDisplayPath, params.relPath);
            m_newRoot = newRoot;
            params.newRoot = newRoot;
        }
        params.parentRow = m_rootRow;
        // Archive sides are listed on this thread, before the scans of the other sides start.
        for (int s = 0; s < 3; ++s) {
            if (use[s] && settings.IsArchiveSide(s))
                AddArchiveToList(s + 1, m_rootPath[s], settings.archivePath[s],
                                 settings.archiveType[s]);
        }
        for (int s = 0; s < 3; ++s) {
            if (use[s] && !settings.IsArchiveSide(s))
                StartSubFolderScanThread(m_rootPath[s], s + 1, params.remoteChecksums, checksumKind,
                                         nestedScan, settings.noDownload);
        }
        // The match needs complete listings, so every scan has to end first.
        for (FolderWorker& worker : m_scanWorker)
            worker.Join();
        // After a stop the listings may be partial, so they are freed and not matched. EndRun is
        // not called here, and the re-compare flag stays set.
        if (StopRequested()) {
            for (directory_file_data*& root : m_root)
                ClearRoot(root);
            {
                std::lock_guard<std::mutex> hold(m_reportLock);
                m_report.state = FolderRunState::Stopped;
            }
            m_stopped = true;
            m_host.WriteRunReport(LastReport());
            m_progress.reset();
            m_running.store(false);
            return 0;
        }
        // Only the pointers are passed; the trees still belong to m_root.
        for (int s = 0; s < 3; ++s)
            params.lists[s] = m_root[s];
        // On success m_running stays set, because the worker is still using the listings.
        if (StartCompareThread(params)) {
            started = true;
            return 0;
        }
        for (directory_file_data*& root : m_root)
            ClearRoot(root);
        m_running.store(false);
        return 0;
    }
    // With no side loaded there is no root to show, so the list's root item is taken away.
    if (!anyLoaded) {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        m_list.SetRootItem(nullptr);
    }
    unsigned result = 0;
    if (!m_host.IsClosePending()) {
        started = true;
        result = RequestValidationAndWait(remoteFlags);
    }
    EndRun();
    return StopRequested() ? 0 : result;
}

unsigned CDirResultNew::RequestValidationAndWait(unsigned remoteFlags)
{
    {
        // Reset before the request, so an answer that arrives before the wait begins is not lost.
        std::lock_guard<std::mutex> hold(m_validateLock);
        m_validated = false;
        m_validateResult = 0;
    }
    m_host.RequestValidation(remoteFlags);
    std::unique_lock<std::mutex> wait(m_validateLock);
    // Closing ends the wait as well; without an answer, the 0 set above is returned.
    m_validateDone.wait(wait, [this]() { return m_validated || m_closing.load(); });
    return m_validateResult;
}

void CDirResultNew::OnValidateRequest(unsigned remoteFlags)
{
    // Validates before taking m_validateLock, so RequestClose isn't held up by a long validation.
    const unsigned result =
        ValidateResult(remoteFlags & 1 ? 1 : 0, remoteFlags & 2 ? 1 : 0, remoteFlags & 4 ? 1 : 0);
    {
        std::lock_guard<std::mutex> hold(m_validateLock);
        m_validateResult = result;
        m_validated = true;
    }
    m_validateDone.notify_all();
}

void CDirResultNew::StartSubFolderScanThread(const wxString& path, int side, int remoteChecksums,
                                             int checksumKind, int nested, bool noDownload)
{
    if (path.empty() || side < 1 || side > 3)
        return;
    // The slot is a member because the worker keeps a reference to it after this method has
    // returned.
    stDirScanParams& params = m_scanParams[side - 1];
    params.engine = this;
    params.side = static_cast<uint8_t>(side);
    params.remoteChecksum = static_cast<uint8_t>(remoteChecksums);
    params.checksumKind = static_cast<uint8_t>(checksumKind);
    params.path = path;
    params.nested = static_cast<uint8_t>(nested);
    params.noDownload = noDownload ? 1 : 0;
    // Set before the start; set afterwards, it could overwrite the false that a quick scan had
    // already stored.
    m_scanning[side - 1].store(true);
    // With checksums asked for, the scan runs on the calling thread, so these sides are scanned
    // one after another.
    if (remoteChecksums) {
        m_host.SubFolderScanThread(params);
        return;
    }
    // No scan will run to clear the flag, so it is cleared here.
    if (!m_scanWorker[side - 1].Start([this, &params]() { m_host.SubFolderScanThread(params); }))
        ScanFinished(side);
}

void CDirResultNew::ScanFinished(int side)
{
    if (side >= 1 && side <= 3)
        m_scanning[side - 1].store(false);
}

void CDirResultNew::RunSideScan(stDirScanParams& params)
{
    const int side = params.side;
    if (side >= 1 && side <= 3 && !StopRequested()) {
        if (m_settings.remote[side - 1])
            AddRemoteFolderToList(side, params);
        else
            AddSubFolderToList(m_root[side - 1], params.path, 1, params.checksumKind);
    }
    // Reached after a stop too, so the side doesn't stay marked as scanning.
    ScanFinished(side);
}

void CDirResultNew::AddRemoteFolderToList(int side, const stDirScanParams& params)
{
    directory_file_data*& root = m_root[side - 1];
    ClearRoot(root);
    root = NewListingEntry(params.path.ToStdWstring(), nullptr);
    if (!root)
        return;
    // The run lists the folder it was given, the whole side's or one opened below it.
    orv::RemoteAddress listed;
    // On failure the side keeps a root that carries the error, so it still has a listing, marked
    // incomplete.
    if (!RemoteAddressOf(side - 1, WithoutSlash(params.path), listed)) {
        root->error = ZD_ERR_REMOTE_LIST;
        root->incomplete = 1;
        RecordError(side, params.path, ZD_ERR_REMOTE_LIST);
        return;
    }
    RemoteSideScan scan(
        m_settings.remoteFiles, [this]() { return StopRequested(); },
        [this, side](const wxString& where, int32_t code, const wxString& reason,
                     std::size_t lines) { RecordError(side, where, code, reason, lines); },
        m_settings.recursive, params.remoteChecksum ? params.checksumKind : 0);
    scan.List(root, listed, params.path);
    // The copy works from the listed tree, so it needs a listing without an error. Names the
    // active filter ignores are pointed out to it.
    if (!StopRequested() && !root->error && m_settings.FetchesSide(side - 1)) {
        RemoteSideCopy copy(
            m_settings.remoteFiles, [this]() { return StopRequested(); },
            [this, side](const wxString& where, int32_t code, const wxString& reason) {
                RecordError(side, where, code, reason);
            },
            [this](const wchar_t* name, bool folder) {
                return m_useFilters && m_filter->Ignores(name, folder);
            },
            m_host.MakeProgress());
        copy.Fetch(root, listed, params.path, m_settings.localCopy[side - 1]);
    }
    if (StopRequested())
        root->incomplete = 1;
}

int64_t CDirResultNew::AddSubFolderToList(directory_file_data*& listRoot, const wxString& path,
                                          int makeRoot, int checksumKind)
{
    if (path.empty())
        return 0;
    // Without makeRoot the entries go below the root that is already there; if there is none,
    // nothing is scanned.
    if (makeRoot) {
        ClearRoot(listRoot);
        listRoot = NewListingEntry(path.ToStdWstring(), nullptr);
    }
    if (!listRoot)
        return 0;
    int side = 0;
    // Finds the side by the address of the slot passed in: &m_root[1] gives side 2. A pointer kept
    // elsewhere gives 0.
    for (int s = 0; s < 3; ++s)
        side = &listRoot == &m_root[s] ? s + 1 : side;
    LocalFolderScan scan(
        [this]() { return StopRequested(); },
        [this, side](const wxString& where, int32_t code) { RecordError(side, where, code); },
        m_settings.recursive, checksumKind, ScanHelpers());
    const int64_t count = scan.List(listRoot, NativeBytes(path.ToStdWstring()));
    if (StopRequested())
        listRoot->incomplete = 1;
    return count;
}

// The sides are scanned side by side; each shares the processors left with helpers.
int CDirResultNew::ScanHelpers() const
{
    // With 8 processors and two sides, each side has 4, less one for the scanning thread itself: 3
    // helpers. With 2 processors it is 0. The maximum with 1 avoids a division by zero when no
    // side is used.
    int sides = 0;
    for (const wxString& root : m_rootPath)
        sides += root.empty() ? 0 : 1;
    const int each = static_cast<int>(zdPlatform::UsableProcessors()) / std::max(sides, 1);
    return std::clamp(each - 1, 0, kMostScanHelpers);
}

void CDirResultNew::AddArchiveToList(int side, const wxString& sidePath,
                                     const wxString& archivePath, uint64_t typeCode)
{
    if (side < 1 || side > 3)
        return;
    ArchiveListing listing = m_host.Archives().List(archivePath, typeCode);
    directory_file_data*& root = m_root[side - 1];
    ClearRoot(root);
    root = NewListingEntry(sidePath.ToStdWstring(), nullptr);
    if (!root)
        return;
    // For the side "/d/x.zip/docs/" in the archive "/d/x.zip", the 9 characters of "/d/x.zip/" are
    // cut and "docs/" is left.
    wxString inner = sidePath.Mid(WithSlash(archivePath).length());
    ArchiveSideScan scan(inner.ToStdWstring(),
                         [this, side, &archivePath](const wxString& name, int32_t code) {
                             RecordError(side, WithSlash(archivePath) + name, code);
                         });
    scan.Place(listing, root);
    // Place reports bad names through the callback but only stores the archive's own error in the
    // root, so that one is recorded here.
    if (root->error)
        RecordError(side, archivePath, root->error);
}

// side is 0 to 2. The archive is listed at the first question and the answers come from the set
// until ForgetArchiveMembers drops it.
bool CDirResultNew::IsArchiveMember(int side, const std::wstring& path)
{
    if (side < 0 || side > 2)
        return false;
    if (!m_members[side]) {
        // Made before listing, so an archive that can't be listed leaves an empty set and is not
        // tried again at each question.
        m_members[side] = std::make_unique<std::unordered_set<std::wstring>>();
        const ArchiveListing listing =
            m_host.Archives().List(m_settings.archivePath[side], m_settings.archiveType[side]);
        if (listing.state == ArchiveListState::Complete ||
            listing.state == ArchiveListState::Damaged) {
            const wxString inner =
                m_rootPath[side].Mid(WithSlash(m_settings.archivePath[side]).length());
            ArchiveSideScan scan(inner.ToStdWstring(), nullptr);
            for (std::wstring& member : scan.Members(listing).paths)
                m_members[side]->insert(std::move(member));
            // The empty string stands for the side's folder itself, whose path equals the root.
            m_members[side]->insert(std::wstring());
        }
    }
    const std::wstring root = m_rootPath[side].ToStdWstring();
    if (path.compare(0, root.size(), root) != 0)
        return false;
    // Folder members end with "/", so a folder is found only when path has the slash too.
    return m_members[side]->count(path.substr(root.size())) != 0;
}

// Needed when an archive or a side's root changes, since the sets hold paths relative to the root
// they were built for.
void CDirResultNew::ForgetArchiveMembers()
{
    for (auto& members : m_members)
        members.reset();
}

// Takes the slot by reference and nulls it, so a second call finds nothing left to free.
void CDirResultNew::ClearRoot(directory_file_data*& listRoot)
{
    FreeEntry(listRoot);
    listRoot = nullptr;
}

bool CDirResultNew::StartCompareThread(const stDirCompareParamsNew& params)
{
    // The worker gets its own copy because the caller's params end with GetDirResult. The list
    // pointers in it still lead to the trees of m_root, which must live until the worker is done.
    return m_matchWorker.Start(
        [this, copy = params]() mutable { m_host.CompareFolderThread(copy); });
}
