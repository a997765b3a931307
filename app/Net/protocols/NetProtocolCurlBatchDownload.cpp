// Fetching remote files and folders into a local folder, folders first made
// and then filled, each file through the single download so that no file ever
// carries its name before it is whole. Local folders are made only where no
// link or file stands in their place.
#include "Config/NativePath.h"
#include "Net/events/BatchDownloadFlags.h"
#include "Net/forms/FileItemTextForm.h"
#include "Net/forms/RemoteNameTexts.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "common/UuidText.h"
#include "platform/FileStatus.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textfile.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace orv {

struct NetProtocolCurl::DownloadRequest
{
    std::uint64_t flags;
    bool recursive;
    const wxArrayString& includeMasks;
    const wxArrayString& excludeMasks;
    int checksumKind;

    bool Has(std::uint64_t flag) const { return (flags & flag) != 0; }
};

namespace {

// Listings give the bits as octal digits read as decimal; -1 when they gave none.
int ListedBits(int digits)
{
    return digits > 0 ? int(std::strtol(std::to_string(digits).c_str(), nullptr, 8)) : -1;
}

bool Matches(const wxString& name, const wxArrayString& masks)
{
    for (const wxString& mask : masks) {
        if (name.Matches(mask))
            return true;
    }
    return false;
}

bool PassesMasks(const wxString& name, std::uint64_t flags, const wxArrayString& includeMasks,
                 const wxArrayString& excludeMasks)
{
    if ((flags & includeMasksOn) && !Matches(name, includeMasks))
        return false;
    return !((flags & excludeMasksOn) && Matches(name, excludeMasks));
}

// A name a caller handed in is outside input too: it must stay one component.
bool UsableName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && !name.Contains("/");
}

// A batch of named files takes each from its own folder; any other item is of its level.
wxString ItemFolder(std::uint64_t flags, const FileItem& item, const wxString& level)
{
    return (flags & itemPlaces) && !item.remoteFolder.empty() ? item.remoteFolder : level;
}

// The whole of the server's root, asked for by its path "/": it has no name of its own.
bool IsWholeRoot(const FileItem& item, int depth)
{
    return depth == 0 && item.wholeFolder && item.name.empty() && IsTypeDir(item.type);
}

// The folder, made with its missing parents unless it is there; never through a
// link or over a file in its place.
bool MakeLocalFolder(const wxString& path, wxString& error)
{
    zdPlatform::FileStatus status;
    if (zdPlatform::StatusAt(AT_FDCWD, Native(path), status, false)) {
        if (S_ISDIR(status.mode))
            return true;
        error = _("something other than a folder stands in its place");
        return false;
    }
    if (wxFileName::Mkdir(path, 0770, wxPATH_MKDIR_FULL))
        return true;
    error = wxString::FromUTF8(std::strerror(errno));
    return false;
}

void SetFolderTimes(const wxString& path, const wxDateTime& date)
{
    if (date.IsValid())
        wxFileName::DirName(path).SetTimes(&date, &date, &date);
}

wxString Joined(const wxString& folder, const wxString& name)
{
    return FixTrailingCharacter("/", folder) + name;
}

bool WriteLine(const wxString& path, const wxString& line, wxFile::OpenMode mode)
{
    wxFile file;
    if (!file.Open(path, mode, 0666))
        return false;
    const wxScopedCharBuffer bytes = line.utf8_str();
    return file.Write(bytes.data(), bytes.length()) == bytes.length() && file.Close();
}

wxString WithoutSeparatorRuns(wxString name)
{
    for (const char* lead : {"\\\\", "\\", "//", "/"}) {
        if (name.StartsWith(lead))
            name.erase(0, wxStrlen(lead));
    }
    for (const char* trail : {"\\", "\\\\", "//", "/"}) {
        if (name.EndsWith(trail))
            name.RemoveLast(wxStrlen(trail));
    }
    return name;
}

} // namespace

bool NetProtocolCurl::BatchDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                                         std::list<FileItem>& items, std::uint64_t flags,
                                         bool recursive, const wxArrayString& includeMasks,
                                         const wxArrayString& excludeMasks, int checksumKind)
{
    const CommandScope scope(*this, NetCommandBatchDownload);
    if (!DoConnectionSetup(false))
        return false;
    bool refused = false;
    // A listing moves no file, so it logs in no batch session.
    batchPipeline_ = (flags & noTransfer) != 0 ? nullptr : BatchPipeline(refused);
    if (refused)
        return false;
    const BatchMeasure measure(*this);
    batch_.Start({remoteFolder, localFolder});
    noServerChecksum_ = false;
    downloadBase_ = localFolder;
    collected_.clear();
    const DownloadRequest request{flags, recursive, includeMasks, excludeMasks, checksumKind};
    DownloadLevel(request, remoteFolder, localFolder, items, 0);
    batchPipeline_ = nullptr;
    listing_.swap(collected_);
    collected_.clear();
    downloadBase_.clear();
    return EndBatch(true, _("Batch download completed successfully."));
}

bool NetProtocolCurl::DownloadLevel(const DownloadRequest& request, const wxString& remoteFolder,
                                    const wxString& localFolder, std::list<FileItem>& items,
                                    int depth)
{
    const wxString kept = remoteFolder_;
    const wxString level = remoteFolder.empty() ? remoteFolder_ : remoteFolder;
    const std::size_t before = batch_.Failures();
    std::list<FileItem> copies = items;
    std::vector<PendingGet> pending;
    for (auto at = copies.begin(); at != copies.end(); ++at) {
        FileItem& item = *at;
        item.processed = false;
        const wxString folder = ItemFolder(request.flags, item, level);
        remoteFolder_ = folder;
        const wxString path = BuildPathFromParts(PathRules(), folder, item.name, false);
        if (IsAbortRequested()) {
            batch_.Stop(path, _("Stopped before it was downloaded."));
            MarkAborted();
            CollectUntouched(request, level, at, copies.end());
            break;
        }
        if (!UsableName(item.name) && item.type != FileItemTypeLink && !IsWholeRoot(item, depth))
            batch_.Fail(path, _("not a usable name"));
        else if (IsTypeDir(item.type))
            DownloadFolder(request, item, level, localFolder, depth);
        else if (item.type == FileItemTypeFile || item.type == FileItemTypeLinkFile)
            DownloadFile(request, item, folder, localFolder, pending);
        else if (item.type == FileItemTypeLink && request.Has(noTransfer))
            ListLink(request, item, level, path);
        else if (item.type == FileItemTypeLink)
            batch_.LeaveOut(path, _("a link of unknown kind"));
    }
    if (!pending.empty())
        GetPending(pending);
    listing_ = copies;
    remoteFolder_ = kept;
    return batch_.Failures() == before;
}

// A listing names a link as the entry it is, as a local scan does; it is never entered.
void NetProtocolCurl::ListLink(const DownloadRequest& request, FileItem& item,
                               const wxString& remoteFolder, const wxString& path)
{
    if (!UsableName(item.name)) {
        batch_.Fail(path, _("not a usable name"));
        return;
    }
    if (request.Has(masksOnFiles) &&
        !PassesMasks(item.name, request.flags, request.includeMasks, request.excludeMasks))
        return;
    item.remoteFolder = remoteFolder;
    item.remotePath = path;
    item.processed = true;
    collected_.push_back(item);
}

// A stopped batch still names what it did not reach, not done, so the caller sees
// what is missing rather than a shorter batch.
void NetProtocolCurl::CollectUntouched(const DownloadRequest& request, const wxString& level,
                                       std::list<FileItem>::iterator from,
                                       std::list<FileItem>::iterator to)
{
    for (; from != to; ++from) {
        FileItem item = *from;
        const bool folder = IsTypeDir(item.type);
        if (request.Has(folder ? masksOnFolders : masksOnFiles) &&
            !PassesMasks(item.name, request.flags, request.includeMasks, request.excludeMasks))
            continue;
        item.processed = false;
        item.remoteFolder = ItemFolder(request.flags, item, level);
        item.remotePath = BuildPathFromParts(PathRules(), item.remoteFolder, item.name, folder);
        collected_.push_back(item);
    }
}

void NetProtocolCurl::DownloadFolder(const DownloadRequest& request, FileItem& item,
                                     const wxString& remoteFolder, const wxString& localFolder,
                                     int depth)
{
    const wxString remotePath = BuildPathFromParts(PathRules(), remoteFolder, item.name, true);
    const wxString localPath = Joined(localFolder, LocalNameOf(item.name));
    // The folder asked for is listed whatever its own name.
    if (depth > 0 && request.Has(masksOnFolders) &&
        !PassesMasks(item.name, request.flags, request.includeMasks, request.excludeMasks))
        return;
    item.localFolder = localFolder;
    item.localPath = localPath;
    item.remoteFolder = remoteFolder;
    item.remotePath = remotePath;
    item.type = FileItemTypeDirectory;
    const bool makesFolders = !request.Has(cacheFiles) && !request.Has(noTransfer);
    wxString error;
    if (depth > 0 && !request.recursive) {
        if (!request.Has(recordSubfolders))
            return;
        collected_.push_back(item);
        if (request.Has(makeSubfolders)) {
            if (MakeLocalFolder(localPath, error))
                SetFolderTimes(localPath, item.date);
            else
                batch_.Fail(localPath, error);
        }
        return;
    }
    if (makesFolders && !MakeLocalFolder(localPath, error)) {
        batch_.Fail(localPath, error);
        collected_.push_back(item);
        return;
    }
    if (makesFolders)
        SetFolderTimes(localPath, item.date);
    collected_.push_back(item);
    FileItem& collectedFolder = collected_.back();
    if (depth >= BatchOutcome::maxDepth || !batch_.Enter(remotePath)) {
        batch_.Fail(remotePath,
                    depth >= BatchOutcome::maxDepth ? _("too deep") : _("a folder entered before"));
        return;
    }
    const bool always = sizeAndDateAlways_;
    sizeAndDateAlways_ = always || request.Has(sizesAndDates);
    const bool listed = ListStart(remotePath, wxString(), false);
    sizeAndDateAlways_ = always;
    if (!listed) {
        batch_.Fail(remotePath, GetResultText());
        return;
    }
    // What the listing could not read is not copied: the batch says so. A listing alone
    // hands the count on with the folder's entry.
    collectedFolder.unreadLines = unreadLines_;
    const wxString unread = request.Has(noTransfer) ? wxString() : UnreadLinesText();
    if (!unread.empty())
        batch_.Fail(remotePath, unread);
    std::list<FileItem> content;
    content.swap(listing_);
    // The index serves the cache only; a user's folder gets the files alone.
    if (request.Has(cacheFiles))
        AddPathToDirectoryList(remotePath, item.name);
    if (!DownloadLevel(request, remotePath, localPath, content, depth + 1) || !unread.empty())
        return;
    item.processed = true;
    // Writing the content changed the folder's times.
    if (makesFolders)
        SetFolderTimes(localPath, item.date);
}

void NetProtocolCurl::DownloadFile(const DownloadRequest& request, FileItem& item,
                                   const wxString& remoteFolder, const wxString& localFolder,
                                   std::vector<PendingGet>& pending)
{
    wxString localPath = request.Has(itemPlaces) && !item.localPath.empty()
                             ? item.localPath
                             : Joined(localFolder, LocalNameOf(item.name));
    const wxString remotePath = BuildPathFromParts(PathRules(), remoteFolder, item.name, false);
    item.remotePath = remotePath;
    listedNames_.Note(remotePath, item.nameEncoding);
    if (request.Has(masksOnFiles) &&
        !PassesMasks(item.name, request.flags, request.includeMasks, request.excludeMasks))
        return;
    const bool checksum = request.Has(checksums) && item.size > 0;
    if (checksum && request.Has(noTransfer)) {
        replyText_.clear();
        if (FileRemoteCRCStart(remoteFolder, item.name, 3, request.checksumKind) != 0)
            item.checksum = replyText_;
    }
    // Without the server's checksum the download's own bytes give it: never a second download.
    std::unique_ptr<BackgroundDigest> digest;
    if (checksum && !request.Has(noTransfer))
        digest = BatchItemChecksum(item, request.checksumKind);
    if (request.Has(cacheFiles) && !PlaceInCache(request, item, localPath)) {
        batch_.Fail(remotePath, _("Unable to make its place in the cache: ") + localPath);
        collected_.push_back(item);
        return;
    }
    if (request.Has(noTransfer)) {
        item.processed = true;
        item.remoteFolder = remoteFolder;
    } else if (batchPipeline_ && !localFolder.empty()) {
        // Its place in the listing now, its outcome once the level's files are in.
        collected_.push_back(item);
        SftpGet job;
        job.remotePath = SftpWirePath(remotePath);
        job.localPath = Native(localPath);
        job.keepServerTime = item.date.IsValid();
        job.mode = ListedBits(item.permissions);
        job.digest = digest.get();
        pending.push_back(
            {std::prev(collected_.end()), localPath, remoteFolder, std::move(digest), job});
        return;
    } else {
        wxDateTime date = item.date;
        downloadMode_ = ListedBits(item.permissions);
        const bool fetched =
            DownloadNamed(remoteFolder, item.name, localFolder.empty() ? wxString() : localPath,
                          date.IsValid() ? &date : nullptr, digest.get());
        downloadMode_ = -1;
        if (fetched) {
            if (digest)
                item.checksum = wxString::FromAscii(digest->Finish().c_str());
            item.processed = true;
            item.localFolder = wxFileName(localPath).GetPath(wxPATH_GET_VOLUME);
            item.localPath = localPath;
            item.remoteFolder = remoteFolder;
            item.type = FileItemTypeFile;
        } else {
            batch_.Fail(remotePath, GetResultText());
        }
    }
    collected_.push_back(item);
}

bool NetProtocolCurl::PlaceInCache(const DownloadRequest& request, const FileItem& item,
                                   wxString& cachePath)
{
    const wxString uuid = GenerateUUID();
    const wxString operation = SanitizePathComponent(GetOperationId());
    const wxString folder = Joined(Joined(downloadBase_, operation), uuid);
    cachePath = Joined(folder, SanitizePathComponent(item.name));
    wxString error;
    if (!request.Has(noTransfer) && !MakeLocalFolder(folder, error))
        return false;
    // The shared index's folder is made too, so that its first entry has a place.
    const wxString indexFolder = Joined(Joined(downloadBase_, "index"), operation);
    if (!MakeLocalFolder(indexFolder, error))
        return false;
    if (!request.Has(sharedIndex))
        return WriteLine(Joined(indexFolder, uuid), AccountId() + "|" + item.remotePath + "\n",
                         wxFile::write);
    wxString text;
    ToString(item, text);
    return WriteLine(Joined(indexFolder, "index.dat"), uuid + "=" + text + "\n",
                     wxFile::write_append);
}

void NetProtocolCurl::AddPathToDirectoryList(const wxString& remotePath, const wxString& name)
{
    const wxString path = Joined(downloadBase_, "folderIndex.txt");
    wxTextFile file(path);
    if (!(file.Exists() ? file.Open() : file.Create()))
        return;
    file.AddLine(BuildURL(Ftp().GetHostName(), ServerPort(), remotePath, true) + "||" +
                     WithoutSeparatorRuns(name),
                 wxTextFileType_Unix);
    file.Write(wxTextFileType_Unix, wxConvUTF8);
    file.Close();
}

// The level's files at once, many in flight; each keeps its own outcome.
void NetProtocolCurl::GetPending(std::vector<PendingGet>& pending)
{
    const CommandScope scope(*this, NetCommandFileDownload);
    std::vector<SftpGet> jobs;
    std::uint64_t total = 0;
    for (const PendingGet& get : pending) {
        jobs.push_back(get.job);
        total += std::uint64_t(std::max<wxLongLong_t>(get.collected->size, 0));
    }
    BeginPipelinedLevel(pending.front().collected->name, pending.front().localPath,
                        pending.front().collected->remotePath);
    const std::vector<SftpOutcome> outcomes = batchPipeline_->Get(
        jobs, [this]() { return IsAbortRequested() && !ignoreAbort_; },
        [this, total](std::uint64_t done) { PostPipelineProgress(done, total); });
    bool all = true;
    transferBytes_ = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        PendingGet& get = pending[i];
        FileItem& item = *get.collected;
        const SftpOutcome outcome = i < outcomes.size() ? outcomes[i] : SftpOutcome();
        all = all && outcome.done;
        transferBytes_ += double(outcome.bytes);
        if (outcome.done) {
            if (get.digest)
                item.checksum = wxString::FromAscii(get.digest->Finish().c_str());
            item.processed = true;
            item.localFolder = wxFileName(get.localPath).GetPath(wxPATH_GET_VOLUME);
            item.localPath = get.localPath;
            item.remoteFolder = get.remoteFolder;
            item.type = FileItemTypeFile;
        } else {
            NoteUnfinishedJob(item.remotePath, outcome, _("Stopped before it was downloaded."));
        }
    }
    EndPipelinedLevel(all, _("File downloaded successfully."));
}

} // namespace orv
