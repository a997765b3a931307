// Uploading local files and folders, a folder being made on the server (or
// found there already) and filled before the next item. A folder made takes its local
// folder's permission bits; one with a date takes its local folder's time once filled. Local
// symbolic links are never followed: they are left out and named, as are hidden entries of an
// uploaded folder's content. A folder queued by the folder merge (mergeMark)
// carries what goes of it as its children, hidden or not; its local folder is
// not read.
#include "Config/NativePath.h"
#include "Net/events/NetEventIds.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/StagedLeftovers.h"
#include "Net/protocols/StagingNames.h"
#include "platform/FileStatus.h"

#include <wx/intl.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace orv {
namespace {

wxString SystemError(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

wxString Identity(const zdPlatform::FileStatus& status)
{
    return wxString::Format("%llu:%llu", static_cast<unsigned long long>(status.device),
                            static_cast<unsigned long long>(status.inode));
}

// The status of a local entry to upload, a link's own; false, with the reason in the
// batch's outcome, when it cannot be read or is a link.
bool EntryStatus(BatchOutcome& batch, const wxString& localPath, zdPlatform::FileStatus& status)
{
    if (!zdPlatform::StatusAt(AT_FDCWD, Native(localPath), status, false)) {
        batch.Fail(localPath, SystemError(errno));
        return false;
    }
    if (S_ISLNK(status.mode)) {
        batch.LeaveOut(localPath, _("a symbolic link, not followed"));
        return false;
    }
    return true;
}

FileItem LocalEntry(const wxString& folder, const wxString& name,
                    const zdPlatform::FileStatus& status)
{
    FileItem item;
    item.name = name;
    item.localFolder = folder;
    item.localPath = FixTrailingCharacter("/", folder) + name;
    item.type = S_ISDIR(status.mode) ? FileItemTypeDirectory : FileItemTypeFile;
    item.size = S_ISDIR(status.mode) ? 0 : static_cast<wxLongLong_t>(status.size);
    item.date = wxDateTime(static_cast<time_t>(status.modified));
    return item;
}

} // namespace

bool NetProtocolCurl::BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                                       std::list<FileItem>& items)
{
    const CommandScope scope(*this, NetCommandBatchUpload);
    if (!DoConnectionSetup(false))
        return false;
    bool refused = false;
    batchPipeline_ = BatchPipeline(refused);
    if (refused)
        return false;
    const BatchMeasure measure(*this);
    batch_.Start({localFolder, remoteFolder});
    listedModes_.clear();
    UploadLevel(remoteFolder, localFolder, items, 0);
    listedModes_.clear();
    batchPipeline_ = nullptr;
    return EndBatch(true, _("Batch upload completed successfully."));
}

bool NetProtocolCurl::EndBatch(bool connected, const wxString& success)
{
    if (!connected)
        return false;
    SetResultText(batch_.Text(WasAborted() ? _("Stopped.") : success));
    PostUnfinishedItems();
    // An item left out is not done either: the batch is not complete.
    return batch_.Unfinished() == 0;
}

// The transfer list shows a row per transfer: items that failed or were left out
// before any transfer of theirs began would be missing from it. One more row names
// every such item, each with its reason.
void NetProtocolCurl::PostUnfinishedItems()
{
    const std::size_t count = batch_.Unfinished();
    if (count == 0)
        return;
    const wxString kept = itemName_;
    itemName_ =
        wxString::Format(commandCode_ == NetCommandBatchDelete
                             ? wxPLURAL("%zu item not deleted", "%zu items not deleted", count)
                             : wxPLURAL("%zu item not copied", "%zu items not copied", count),
                         count);
    PostProgressBeginEvent();
    PostProgressEndEvent(false);
    itemName_ = kept;
}

bool NetProtocolCurl::UploadLevel(const wxString& remoteFolder, const wxString& localFolder,
                                  std::list<FileItem>& items, int depth)
{
    const wxString kept = remoteFolder_;
    const wxString level = remoteFolder.empty() ? remoteFolder_ : remoteFolder;
    const std::size_t before = batch_.Failures();
    std::list<FileItem> copies = items;
    std::vector<PendingPut> pending;
    for (FileItem& item : copies) {
        item.processed = false;
        remoteFolder_ = level;
        const wxString localPath = FixTrailingCharacter("/", localFolder) + item.name;
        if (IsAbortRequested()) {
            batch_.Stop(localPath, _("Stopped before it was uploaded."));
            MarkAborted();
            break;
        }
        // A name the server cannot be given, before anything is read or made of it.
        if (RefusedName(item.name))
            batch_.Fail(localPath, GetResultText());
        else if (IsTypeDir(item.type))
            UploadFolder(item, level, localPath, depth);
        else if (item.type == FileItemTypeFile || item.type == FileItemTypeLinkFile)
            UploadFile(item, level, localPath, pending);
        else
            batch_.LeaveOut(localPath, _("not a file or folder"));
    }
    if (!pending.empty())
        PutPending(pending);
    listing_ = copies;
    remoteFolder_ = kept;
    return batch_.Failures() == before;
}

bool NetProtocolCurl::UploadFile(FileItem& item, const wxString& remoteFolder,
                                 const wxString& localPath, std::vector<PendingPut>& pending)
{
    zdPlatform::FileStatus status;
    if (!EntryStatus(batch_, localPath, status))
        return false;
    if (!S_ISREG(status.mode)) {
        batch_.Fail(localPath, _("not a file"));
        return false;
    }
    const wxString remotePath = BuildPathFromParts(PathRules(), remoteFolder, item.name, false);
    if (batchPipeline_) {
        SftpPut job;
        job.localPath = Native(localPath);
        job.remotePath = SftpWirePath(remotePath);
        // A copy keeps its source's time; SFTP's times are whole seconds.
        job.mode = status.mode & 07777;
        job.setTimes = true;
        job.mtime = std::uint32_t(status.modified);
        job.atime = std::uint32_t(std::time(nullptr));
        wxString staging;
        if (StagesUploads()) {
            staging = BuildPathFromParts(PathRules(), remoteFolder, StagingName(item.name), false);
            job.stagingPath = SftpWirePath(staging);
        }
        pending.push_back({&item, localPath, remoteFolder, remotePath, staging, job, status.size});
        return true;
    }
    uploadTime_ = std::time_t(status.modified);
    uploadMode_ = int(status.mode & 07777);
    const bool sent = FileUploadStart(remotePath, localPath);
    uploadTime_ = 0;
    uploadMode_ = -1;
    if (!sent) {
        batch_.Fail(localPath, GetResultText());
        return false;
    }
    item.processed = true;
    item.remoteFolder = remoteFolder;
    item.remotePath = remotePath;
    return true;
}

bool NetProtocolCurl::UploadFolder(FileItem& item, const wxString& remoteFolder,
                                   const wxString& localPath, int depth)
{
    zdPlatform::FileStatus status;
    if (!EntryStatus(batch_, localPath, status))
        return false;
    if (!S_ISDIR(status.mode) || depth >= BatchOutcome::maxDepth) {
        batch_.Fail(localPath, S_ISDIR(status.mode) ? _("too deep") : _("not a folder"));
        return false;
    }
    if (!batch_.Enter(Identity(status))) {
        batch_.LeaveOut(localPath, _("a folder uploaded before"));
        return false;
    }
    const int fd = ::open(Native(localPath).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        batch_.Fail(localPath, SystemError(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    std::list<FileItem> entries;
    if (item.mergeMark) {
        for (const FileItem& chosen : item.children)
            AddLocalEntry(::dirfd(dir), localPath, Native(chosen.name), chosen, entries);
    } else {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            FileItem found;
            found.name = FromNativeBytes(name);
            if (!name.empty() && name[0] != '.')
                AddLocalEntry(::dirfd(dir), localPath, name, found, entries);
        }
    }
    ::closedir(dir);
    entries.sort([](const FileItem& a, const FileItem& b) { return a.name < b.name; });

    const wxString remotePath = BuildPathFromParts(PathRules(), remoteFolder, item.name, true);
    wxString refusal;
    bool made = false;
    if (!MakeRemoteFolder(remotePath, refusal, made)) {
        batch_.Fail(localPath, refusal);
        return false;
    }
    if (made)
        KeepFolder(remotePath, int(status.mode & 07777), 0);
    if (!UploadLevel(remotePath, localPath, entries, depth + 1))
        return false;
    if (item.date.IsValid())
        KeepFolder(remotePath, -1, std::time_t(status.modified));
    item.processed = true;
    item.remoteFolder = remoteFolder;
    item.type = FileItemTypeDirectory;
    return true;
}

void NetProtocolCurl::AddLocalEntry(int folderFd, const wxString& folderPath,
                                    const std::string& name, const FileItem& entry,
                                    std::list<FileItem>& entries)
{
    const wxString path = FixTrailingCharacter("/", folderPath) + entry.name;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        batch_.Fail(path, _("not a name in its folder"));
        return;
    }
    zdPlatform::FileStatus found;
    if (!zdPlatform::StatusAt(folderFd, name, found, false)) {
        batch_.Fail(path, SystemError(errno));
    } else if (S_ISLNK(found.mode)) {
        batch_.LeaveOut(path, _("a symbolic link, not followed"));
    } else if (S_ISDIR(found.mode) || S_ISREG(found.mode)) {
        entries.push_back(LocalEntry(folderPath, entry.name, found));
        entries.back().mergeMark = entry.mergeMark;
        entries.back().children = entry.children;
    } else {
        batch_.LeaveOut(path, _("not a file or folder"));
    }
}

bool NetProtocolCurl::MakeRemoteFolder(const wxString& remotePath, wxString& failure, bool& made)
{
    made = false;
    if (batchPipeline_) {
        std::string reason;
        if (batchPipeline_->MakeFolder(SftpWirePath(remotePath), true, reason, &made))
            return true;
        failure = wxString::FromUTF8(reason.c_str());
        return false;
    }
    made = FolderCreateStart(remotePath);
    if (made)
        return true;
    failure = GetResultText();
    // A folder that is there already is uploaded into.
    return RemoteFolderExists(remotePath);
}

// The level's files at once, many in flight; each keeps its own outcome.
void NetProtocolCurl::PutPending(std::vector<PendingPut>& pending)
{
    const CommandScope scope(*this, NetCommandFileUpload);
    std::vector<SftpPut> jobs;
    std::uint64_t total = 0;
    for (const PendingPut& put : pending) {
        jobs.push_back(put.job);
        total += put.size;
    }
    BeginPipelinedLevel(pending.front().item->name, pending.front().localPath,
                        pending.front().remotePath);
    const std::vector<SftpOutcome> outcomes = batchPipeline_->Put(
        jobs, [this]() { return IsAbortRequested() && !ignoreAbort_; },
        [this, total](std::uint64_t done) { PostPipelineProgress(done, total); });
    bool all = true;
    transferBytes_ = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const PendingPut& put = pending[i];
        const SftpOutcome outcome = i < outcomes.size() ? outcomes[i] : SftpOutcome();
        all = all && outcome.done;
        transferBytes_ += double(outcome.bytes);
        if (!outcome.unkept.empty())
            PostLog(orvID_NET_LOGGING_TEXT,
                    wxString::Format(_("What the upload could not keep of %s"),
                                     wxString::FromUTF8(outcome.unkept.c_str())) +
                        "\n");
        if (outcome.done) {
            put.item->processed = true;
            put.item->remoteFolder = put.remoteFolder;
            put.item->remotePath = put.remotePath;
        } else {
            NoteUnfinishedJob(put.localPath, outcome, _("Stopped before it was uploaded."));
            // A lost session could not remove what it had written.
            if (!put.staging.empty() && !batchPipeline_->Usable())
                StagedLeftovers::Note(AccountId(), put.staging);
        }
    }
    EndPipelinedLevel(all, _("File uploaded successfully."));
}

} // namespace orv
