/*
 * Carries a folder job's changes to a server, with a private download folder standing for the
 * server folder. Item paths are relative to both: At() gives the place on the server, Below() with
 * m_download the local copy. Apply() checks the names, then either deletes, or lets RefuseKept()
 * fail copies whose target changed before Upload() sends the rest. Upload() and Delete() begin
 * with one batch request and turn to smaller requests or listings when it fails, to learn how each
 * item ended. The sets behind m_lock are read and changed only under it, and it is not held during
 * server requests.
 */
#include "FolderSynchronization/RemoteFilesSyncSide.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "FolderSynchronization/RemoteTargetCheck.h"
#include "FolderSynchronization/ServerFolderLooks.h"
#include "Net/forms/UnreadLinesNotice.h"
#include "common/UrlPasswords.h"
#include "folders/RemoteEntryFacts.h"
#include "folders/directory_file_data.h"
#include "platform/TreeRemoval.h"
#include "platform/UserFolders.h"
#include "platform/Uuid.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

namespace {

std::string Bytes(const wxString& path)
{
    return NativeBytes(path.ToStdWstring());
}

wxString Name(const wxString& path)
{
    return path.AfterLast('/');
}

// An empty path means the folder itself, and a folder ending in "/" gets no second one: "/" with
// "a/b" gives "/a/b", "/srv" with "a" gives "/srv/a".
wxString Below(const wxString& folder, const wxString& path)
{
    if (path.empty())
        return folder;
    return folder.EndsWith("/") ? folder + path : folder + "/" + path;
}

// A new private folder of this run's temporary folder; empty when none could be made.
wxString NewPrivateFolder()
{
    const wxString path = zdConfig::TempPath(false) + "/ZDX-" + wxString(zdPlatform::NewUuid());
    return zdPlatform::CreateNewPrivateFolder(Bytes(path)) ? path : wxString();
}

// The reason a request for the one item gave, without the item's name before it.
wxString OwnReason(const wxString& error, const wxString& path)
{
    // For "docs/a.txt" the error "a.txt: denied" becomes "denied". Apply() puts the full path
    // before each reason, so the name would otherwise be said twice.
    const wxString named = Name(path) + ": ";
    return error.StartsWith(named) ? error.Mid(named.length()) : error;
}

// Looks at the folders above path, not at path itself: for "a/b/c" it tries "a/b", then "a", and
// ends at the empty parent.
bool Inside(const wxString& path, const std::set<wxString>& folders)
{
    for (wxString folder = RemoteParentPath(path); !folder.empty();
         folder = RemoteParentPath(folder))
        if (folders.count(folder))
            return true;
    return false;
}

bool Stopped(const RemoteSyncSide::Stop& stop)
{
    // An empty std::function throws when called, so a caller that passes no stop counts as never
    // stopping.
    return stop && stop();
}

} // namespace

std::shared_ptr<RemoteFilesSyncSide>
RemoteFilesSyncSide::Make(std::shared_ptr<orv::RemoteFiles> files, const wxString& url,
                          wxString& why)
{
    if (!files) {
        why = _("Remote files cannot be reached: the remote-files manager is not running.");
        return nullptr;
    }
    orv::RemoteAddress folder;
    if (!files->Resolve(url, folder)) {
        // A server address can carry a password, so it is put through TextWithoutPasswords before
        // it enters a message.
        why = wxString::Format(_("No remote account serves %s."), TextWithoutPasswords(url));
        return nullptr;
    }
    return Make(std::move(files), folder, url, why);
}

std::shared_ptr<RemoteFilesSyncSide>
RemoteFilesSyncSide::Make(std::shared_ptr<orv::RemoteFiles> files, const orv::RemoteAddress& folder,
                          const wxString& url, wxString& why)
{
    if (!files) {
        why = _("Remote files cannot be reached: the remote-files manager is not running.");
        return nullptr;
    }
    // Made before the object exists, so that a failure can be told through why. From construction
    // on the object owns the folder.
    const wxString download = NewPrivateFolder();
    if (download.empty()) {
        why = wxString::Format(_("No folder to download %s into."), TextWithoutPasswords(url));
        return nullptr;
    }
    return std::make_shared<RemoteFilesSyncSide>(std::move(files), folder, url, download);
}

RemoteFilesSyncSide::RemoteFilesSyncSide(std::shared_ptr<orv::RemoteFiles> files,
                                         const orv::RemoteAddress& folder, const wxString& url,
                                         const wxString& downloadFolder)
    : m_files(std::move(files)), m_folder(folder), m_url(url), m_download(downloadFolder)
{
}

RemoteFilesSyncSide::~RemoteFilesSyncSide()
{
    // Takes every copy still in the download folder with it, those waiting for upload too. This is
    // why the class cannot be copied: two sides would share one folder, and the first to go would
    // remove it for both.
    zdPlatform::RemoveTree(Bytes(m_download));
}

orv::RemoteAddress RemoteFilesSyncSide::At(const wxString& path) const
{
    return {m_folder.accountId, Below(m_folder.path, path)};
}

bool RemoteFilesSyncSide::Fetch(const RemoteItem& item, wxString& error, const Stop& stop)
{
    // Checked before any joining: a ".." component would lead the local path out of the download
    // folder and the server path out of m_folder.
    if (!IsConfinedRemotePath(item.path)) {
        error = wxString::Format(_("%s is no name below the server folder."), item.path);
        return false;
    }
    const wxString local = Below(m_download, item.path);
    std::string made;
    // A folder item is made itself, a file item only gets the folders above it. On failure the
    // call leaves its reason in made.
    if (!zdPlatform::CreatePrivateFolders(Bytes(item.folder ? local : RemoteParentPath(local)),
                                          &made)) {
        error = wxString::FromUTF8(made.c_str());
        return false;
    }
    // A folder is finished once it exists locally, so no request goes to the server for it.
    return item.folder || m_files->Download(At(item.path), local, error, stop);
}

orv::FileItem RemoteFilesSyncSide::Entry(const wxString& path, bool folder, bool keepTime) const
{
    orv::FileItem entry;
    struct stat copy;
    // Only a folder whose time is to be kept is dated, in whole seconds from its download copy.
    // Without such a copy the date stays unset and the entry is still made.
    if (folder && keepTime && ::lstat(Bytes(Below(m_download, path)).c_str(), &copy) == 0)
        entry.date = wxDateTime(static_cast<time_t>(copy.st_mtime));
    entry.name = Name(path);
    entry.localFolder = Below(m_download, RemoteParentPath(path));
    entry.localPath = Below(m_download, path);
    entry.type = folder ? orv::FileItemTypeDirectory : orv::FileItemTypeFile;
    entry.accountId = m_folder.accountId;
    // A folder goes with the children given, never with all its download copy holds.
    entry.mergeMark = true;
    return entry;
}

// Nests the flat list by path. A lone file "a/b/f.txt" gives top holding a, a holding b, and b
// holding f.txt, though neither folder was pending.
orv::FileItemList RemoteFilesSyncSide::Tree(const std::vector<Pending>& pending) const
{
    orv::FileItemList top;
    std::map<wxString, orv::FileItem*> folders;
    // Gathered ahead of the tree because a file listed earlier may cause its folder's entry to be
    // made before the folder's own item is reached. The entry must be dated then, as it is made
    // only once.
    std::set<wxString> kept;
    for (const Pending& item : pending)
        if (item.folder && item.keepTime)
            kept.insert(item.result->path);
    // The folder's entry, made with those on its way when the list lacks it.
    std::function<orv::FileItemList&(const wxString&)> into =
        [&](const wxString& folder) -> orv::FileItemList& {
        if (folder.empty())
            return top;
        const auto known = folders.find(folder);
        if (known != folders.end())
            return known->second->children;
        // The recursion makes the missing folders from the top down and ends at the empty path,
        // which stands for top.
        orv::FileItemList& above = into(RemoteParentPath(folder));
        above.push_back(Entry(folder, true, kept.count(folder) > 0));
        // The map points into the parent's list, so later additions to that list must leave its
        // existing entries where they are.
        folders[folder] = &above.back();
        return above.back().children;
    };
    for (const Pending& item : pending)
        if (item.folder)
            into(item.result->path);
        else
            into(RemoteParentPath(item.result->path)).push_back(Entry(item.result->path, false));
    return top;
}

void RemoteFilesSyncSide::UploadEach(const wxString& parent, std::vector<Pending>& entries,
                                     const Stop& stop)
{
    const wxString localFolder = Below(m_download, parent);
    orv::FileItemList all;
    for (const Pending& entry : entries)
        all.push_back(Entry(entry.result->path, entry.folder, entry.keepTime));
    wxString error;
    // A true answer covers all the entries, so each is done without a further look.
    if (m_files->UploadItems(localFolder, At(parent), all, error, stop)) {
        for (Pending& entry : entries)
            entry.result->done = true;
        return;
    }
    // The batch said that one failed, not which: each goes again on its own.
    for (Pending& entry : entries) {
        // With a single entry the batch already was its own request, so nothing is sent again and
        // the batch's error is used. After a stop no further request goes out either.
        RemoteItemResult& result = *entry.result;
        if (entries.size() > 1 && !Stopped(stop))
            error.clear();
        result.done =
            entries.size() > 1 && !Stopped(stop) &&
            m_files->UploadItems(localFolder, At(parent),
                                 {Entry(result.path, entry.folder, entry.keepTime)}, error, stop);
        if (!result.done)
            result.error = OwnReason(error, result.path);
    }
}

// Sends the folders in the order given and only then the files. A folder must stand before the
// folders inside it in pending, or a failure of the outer one is noticed too late to spare the
// inner ones a request.
void RemoteFilesSyncSide::UploadByFolder(std::vector<Pending>& pending, const Stop& stop)
{
    std::set<wxString> failedFolders;
    std::map<wxString, std::vector<Pending>> files;
    for (Pending& item : pending) {
        RemoteItemResult& result = *item.result;
        // When "a" failed, "a/b" is given up without a request. It need not join failedFolders,
        // since the walk up from "a/b/c" still comes to "a".
        if (Inside(result.path, failedFolders)) {
            result.error = _("its folder could not be made on the server");
        } else if (!item.folder) {
            // Copies the Pending, but its result pointer still leads to the caller's entry, so the
            // outcome is written to the right place.
            files[RemoteParentPath(result.path)].push_back(item);
        } else {
            std::vector<Pending> folder{item};
            UploadEach(RemoteParentPath(result.path), folder, stop);
            if (!result.done)
                failedFolders.insert(result.path);
        }
    }
    for (auto& folder : files) {
        std::vector<Pending> left;
        // Checked again for each file, because its folder may have stood later in the list and
        // failed after the file was set aside.
        for (Pending& file : folder.second)
            if (Inside(file.result->path, failedFolders))
                file.result->error = _("its folder could not be made on the server");
            else
                left.push_back(file);
        if (!left.empty())
            UploadEach(folder.first, left, stop);
    }
}

void RemoteFilesSyncSide::Upload(const std::list<RemoteItem>& items,
                                 std::vector<RemoteItemResult>& results, const Stop& stop)
{
    std::vector<Pending> pending;
    size_t at = 0;
    for (const RemoteItem& item : items) {
        // results runs parallel to items, so the index must move on for skipped items too. An
        // error already present comes from RefuseKept(), and that item must not be sent.
        RemoteItemResult& result = results[at++];
        if (!result.error.empty())
            continue;
        if (Stopped(stop))
            result.error = _("Stopped");
        else
            pending.push_back(Pending{&result, item.folder, item.keepTime});
    }
    if (pending.empty())
        return;
    // The whole tree in one request, over as many connections as the account allows.
    wxString error;
    if (m_files->UploadItems(m_download, At(wxString()), Tree(pending), error, stop)) {
        for (Pending& item : pending)
            item.result->done = true;
        return;
    }
    // The failed batch does not say which items arrived, so after a stop all of them are reported
    // as not done and no smaller requests follow.
    if (Stopped(stop)) {
        for (Pending& item : pending)
            item.result->error = _("Stopped");
        return;
    }
    UploadByFolder(pending, stop);
}

std::vector<wxString> RemoteFilesSyncSide::Notices() const
{
    return m_files->Notices(m_folder.accountId);
}

// Expects names Apply() has checked. An empty path would stand for the whole server folder here,
// and for the whole download folder in the local removal below.
void RemoteFilesSyncSide::Delete(const std::list<RemoteItem>& items,
                                 std::vector<RemoteItemResult>& results, const Stop& stop)
{
    orv::FileItemList doomed;
    for (const RemoteItem& item : items) {
        orv::FileItem entry;
        entry.name = Name(item.path);
        entry.remoteFolder = At(RemoteParentPath(item.path)).path;
        entry.remotePath = At(item.path).path;
        entry.type = item.folder ? orv::FileItemTypeDirectory : orv::FileItemTypeFile;
        entry.accountId = m_folder.accountId;
        entry.keep = false;
        doomed.push_back(entry);
    }
    wxString why;
    // A failed batch may still have deleted some of the items, so the server's listings decide
    // what is done.
    if (m_files->DeleteItems(m_folder, doomed, why, stop))
        for (RemoteItemResult& result : results)
            result.done = true;
    else
        CheckDeleted(results, why, stop);
    // The download folder goes on mirroring the server.
    for (const RemoteItemResult& result : results)
        if (result.done)
            zdPlatform::RemoveTree(Bytes(Below(m_download, result.path)));
    // Taken only now, so that threads asking Deleted() or Waiting() do not wait for the server or
    // the disk.
    std::lock_guard<std::mutex> hold(m_lock);
    for (const RemoteItemResult& result : results)
        if (result.done)
            m_deleted.insert(result.path);
}

// Lists each parent folder once, however many of its items were to go, and compares names. An item
// counts as deleted only when a complete listing lacks it.
void RemoteFilesSyncSide::CheckDeleted(std::vector<RemoteItemResult>& results, const wxString& why,
                                       const Stop& stop)
{
    std::map<wxString, std::vector<RemoteItemResult*>> byFolder;
    for (RemoteItemResult& result : results)
        byFolder[RemoteParentPath(result.path)].push_back(&result);
    for (auto& folder : byFolder) {
        orv::RemoteListingRequest request;
        request.recursive = false;
        std::size_t unread = 0;
        // The listing writes its count through this pointer, so unread must live until List()
        // returns.
        request.unreadLines = &unread;
        orv::FileItemList listed;
        wxString listError;
        // A name missing from a listing that could not read every line may still be there.
        const bool read = !Stopped(stop) &&
                          m_files->List(At(folder.first), request, listed, listError, stop) &&
                          unread == 0;
        std::set<wxString> names;
        for (const orv::FileItem& entry : listed)
            names.insert(entry.name);
        for (RemoteItemResult* result : folder.second) {
            // With "a.txt" and "b.txt" to delete and only "b.txt" still listed, "a.txt" is done
            // and "b.txt" gets the batch's reason. If the listing failed or was cut short, both
            // count as not deleted.
            result->done = read && !names.count(Name(result->path));
            if (!result->done)
                result->error = why;
        }
    }
}

void RemoteFilesSyncSide::Hold(const std::list<RemoteItem>& items)
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (const RemoteItem& item : items)
        m_waiting.insert(item.path);
}

std::set<wxString> RemoteFilesSyncSide::Waiting() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Hands out a copy, which the caller can go through without the lock while other threads
    // change the set.
    return m_waiting;
}

bool RemoteFilesSyncSide::Deleted(const wxString& path) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Begins with path itself and then climbs: with "a" deleted, "a/b/c" is found at the third
    // step.
    for (wxString at = path; !at.empty(); at = RemoteParentPath(at))
        if (m_deleted.count(at))
            return true;
    return false;
}

bool RemoteFilesSyncSide::Apply(const std::list<RemoteItem>& items, bool upload,
                                std::vector<RemoteItemResult>& results, wxString& error,
                                const Stop& stop)
{
    // Sized once before any work: Upload() and RefuseKept() keep pointers to its elements, which
    // must not move until they are finished.
    results.assign(items.size(), RemoteItemResult());
    size_t at = 0;
    bool confined = true;
    for (const RemoteItem& item : items) {
        results[at++].path = item.path;
        confined = confined && IsConfinedRemotePath(item.path);
    }
    // One bad name holds up the whole call. Nothing is sent or deleted, and the message tells the
    // bad names from the items refused along with them.
    if (!confined) {
        for (RemoteItemResult& result : results)
            result.error = IsConfinedRemotePath(result.path) ? _("not sent with a bad name")
                                                             : _("no name below the server folder");
    } else if (upload) {
        // Must come before Upload(), which skips the items that have an error by then. Both run
        // without m_lock, as RefuseKept() takes it itself and std::mutex cannot be locked twice by
        // one thread.
        RefuseKept(items, results, stop);
        Upload(items, results, stop);
        std::lock_guard<std::mutex> hold(m_lock);
        // A failed upload joins the waiting list unless its copy is still kept back. RefuseKept()
        // has released the copies that passed its check, so one of those that then fails to upload
        // is added here.
        for (const RemoteItemResult& result : results)
            if (result.done)
                m_waiting.erase(result.path);
            else if (!m_kept.count(result.path))
                m_waiting.insert(result.path);
    } else {
        Delete(items, results, stop);
    }
    // Built anew from the results, one line for each failure such as "a/b.txt: denied". An empty
    // text therefore means that every item was done.
    error.clear();
    for (const RemoteItemResult& result : results)
        if (!result.done)
            error += result.path + ": " + result.error + "\n";
    return error.empty();
}

bool RemoteFilesSyncSide::Look(const wxString& path,
                               std::map<wxString, zdPlatform::ItemFacts>& entries, wxString& error,
                               const Stop& stop)
{
    entries.clear();
    // The empty path is allowed here, unlike in Listed(), since the side's own folder can be
    // looked into.
    if (!path.empty() && !IsConfinedRemotePath(path)) {
        error = wxString::Format(_("%s is no name below the server folder."), path);
        return false;
    }
    orv::RemoteListingRequest request;
    request.recursive = false;
    std::size_t unread = 0;
    request.unreadLines = &unread;
    orv::FileItemList listed;
    if (!m_files->List(At(path), request, listed, error, stop))
        return false;
    // What the listing could not read may be the very name to be written or deleted.
    if (unread > 0) {
        error = orv::UnreadLinesNotice(unread);
        return false;
    }
    for (const orv::FileItem& item : listed) {
        const uint8_t kind = RemoteEntryKind(item.type);
        if (kind == ZD_KIND_UNKNOWN)
            continue;
        zdPlatform::ItemFacts& facts = entries[item.name];
        facts.kind = static_cast<zdPlatform::EntryKind>(kind);
        // A size of zero or below becomes 0. Cast straight to uint64_t, a -1 would turn into a
        // huge number.
        facts.size = item.size > 0 ? static_cast<uint64_t>(item.size) : 0;
        facts.mtimeMs = RemoteEntryTime(item);
        facts.mtimeGrain = static_cast<uint8_t>(item.dateGrain);
    }
    return true;
}

bool RemoteFilesSyncSide::Folder(const wxString& path, ServerFolder& folder, wxString& error,
                                 const Stop& stop)
{
    return Listed(path, ZD_KIND_FOLDER, folder, error, stop);
}

bool RemoteFilesSyncSide::File(const wxString& path, ServerFolder& file, wxString& error,
                               const Stop& stop)
{
    return Listed(path, ZD_KIND_FILE, file, error, stop);
}

// Finds an entry by listing the folder above it. The name check also turns away the empty path,
// which has no parent below the side's folder to list.
bool RemoteFilesSyncSide::Listed(const wxString& path, uint8_t kind, ServerFolder& entry,
                                 wxString& error, const Stop& stop)
{
    if (!IsConfinedRemotePath(path)) {
        error = wxString::Format(_("%s is no name below the server folder."), path);
        return false;
    }
    orv::RemoteListingRequest request;
    request.recursive = false;
    orv::FileItemList listed;
    if (!m_files->List(At(RemoteParentPath(path)), request, listed, error, stop))
        return false;
    // The kind must match as well as the name, so File() does not take a folder called "a" for a
    // file, nor Folder() the reverse.
    for (const orv::FileItem& item : listed)
        if (item.name == Name(path) && RemoteEntryKind(item.type) == kind) {
            // The permissions that follow are reread as octal: a listed 755 is printed as "755"
            // and parsed in base 8 to 493, which is 0755.
            entry.mtimeMs = RemoteEntryTime(item);
            // Listings give the bits as octal digits read as decimal.
            entry.mode = static_cast<unsigned>(
                std::strtoul(wxString::Format("%d", item.permissions).c_str(), nullptr, 8));
            return true;
        }
    error = wxString::Format(_("%s is not on the server."), path);
    return false;
}

void RemoteFilesSyncSide::KeepBack(const wxString& path, const ComparedTarget& compared)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // A second call for the same path replaces what was compared before.
    m_kept[path] = compared;
}

void RemoteFilesSyncSide::Release(const wxString& path)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_kept.erase(path);
}

void RemoteFilesSyncSide::RefuseKept(const std::list<RemoteItem>& items,
                                     std::vector<RemoteItemResult>& results, const Stop& stop)
{
    // Grouped by parent so that several kept copies in one folder share one look at it.
    std::map<wxString, std::vector<std::pair<RemoteItemResult*, ComparedTarget>>> byFolder;
    {
        // What is needed is copied out in this block, because the looks below go to the server and
        // Release() takes the same mutex.
        std::lock_guard<std::mutex> hold(m_lock);
        size_t at = 0;
        for (const RemoteItem& item : items) {
            RemoteItemResult& result = results[at++];
            const auto kept = m_kept.find(item.path);
            // Folders pass unchecked; only file copies are held against what was compared.
            if (!item.folder && kept != m_kept.end())
                byFolder[RemoteParentPath(item.path)].emplace_back(&result, kept->second);
        }
    }
    ServerFolderLooks looks(*this, stop);
    for (auto& [folder, copies] : byFolder) {
        wxString why;
        const ServerFolderLooks::Entries* now = looks.Look(folder, why);
        // A folder that could not be listed proves nothing about its entries, so its copies are
        // refused and stay kept for a later try.
        const bool listed = now != nullptr;
        for (auto& [result, compared] : copies) {
            if (listed &&
                ListedAsCompared(compared.replaces, compared.seen, *now, Name(result->path))) {
                // No longer kept, so Upload() sends it. If the entry differs instead, the error
                // set below stops the upload and the copy stays in m_kept.
                Release(result->path);
                continue;
            }
            result->error = listed ? wxString(kTargetChanged)
                                   : wxString::Format(_("its folder could not be listed: %s"), why);
        }
    }
}
