/*
 * Turns a server folder's listing into search results. Take resolves the address, lists it and
 * puts each regular file through FolderPasses, FilePasses and m_seen before making a record;
 * RemoteEntryRelativePath gives the path below the folder on which the folder checks and the shown
 * address rest. Failures go into the result, while a stop just ends the work and keeps the files
 * taken so far. m_seen lives as long as the object, so one object must serve all the search
 * folders for repeats between them to be dropped.
 */
#include "duplicates/RemoteSearchFolder.h"

#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/UnreadLinesNotice.h"
#include "duplicates/FDAccountStore.h"
#include "duplicates/FDRemotePaths.h"
#include "duplicates/SearchFolders.h"

#include <wx/intl.h>

wxString RemoteEntryRelativePath(const wxString& folderPath, const orv::FileItem& item)
{
    // The server's full path is preferred, then folder and name joined, then the bare name.
    wxString full = item.remotePath;
    if (full.empty())
        full = item.remoteFolder.empty()
                   ? item.name
                   : orv::WithoutTrailingSlash(item.remoteFolder) + "/" + item.name;
    const wxString folder = orv::WithoutTrailingSlash(folderPath);
    // The slash keeps the match to whole components: with "/pub", "/pub/sub/a.txt" gives
    // "sub/a.txt", but "/public/a.txt" does not match and gives "a.txt". The root already ends in
    // a slash and gets no second one.
    const wxString prefix = folder == "/" ? folder : folder + "/";
    if (!folder.empty() && full.StartsWith(prefix) && full.length() > prefix.length())
        return full.Mid(prefix.length());
    return item.name;
}

RemoteSearchFolder::RemoteSearchFolder(orv::RemoteFiles* remote,
                                       const zdxDuplicateCriteria& criteria,
                                       const DuplicateFilters& filters, ScanControl& control)
    : m_remote(remote), m_criteria(criteria), m_filters(filters), m_control(control)
{
}

void RemoteSearchFolder::Take(const wxString& url, bool recurse, WalkResult& result)
{
    // What the results show and name; the folder as given is what is resolved.
    const wxString root = WithoutUrlPassword(orv::WithoutTrailingSlash(url));
    if (!m_remote) {
        result.refusedFolders.push_back(
            {root, _("Remote files cannot be reached: remote files could not be started.")});
        return;
    }
    orv::RemoteAddress folder;
    if (!m_remote->Resolve(url, folder)) {
        result.refusedFolders.push_back({root, _("No remote account serves this address.")});
        return;
    }
    orv::RemoteListingRequest request;
    request.recursive = recurse;
    std::size_t unread = 0;
    request.unreadLines = &unread;
    orv::FileItemList items;
    wxString error;
    const auto stop = [this] { return m_control.Stopped(); };
    if (!m_remote->List(folder, request, items, error, stop)) {
        // A listing cut short by a stop is not the folder's failure, so it is not reported as
        // refused.
        if (!m_control.Stopped())
            result.refusedFolders.push_back({root, error});
        return;
    }
    // A folder whose listing held lines that could not be read may hold more files.
    if (unread > 0)
        result.unreadable.push_back({root, orv::UnreadLinesNotice(unread)});
    for (const orv::FileItem& item : items) {
        // Also waits here while the scan is paused, so a pause takes hold between entries.
        if (!m_control.Checkpoint())
            return;
        // Noted before the type test, so that an entry that is not a file still reports its unread
        // lines.
        if (item.unreadLines > 0)
            result.unreadable.push_back(
                {root + "/" + EscapedRemotePath(RemoteEntryRelativePath(folder.path, item)),
                 orv::UnreadLinesNotice(item.unreadLines)});
        // Links are neither followed nor taken, as in local folders.
        if (item.type != orv::FileItemTypeFile)
            continue;
        const wxString relative = RemoteEntryRelativePath(folder.path, item);
        // Holds even if a listing asked for without recursion contains deeper entries.
        if (!recurse && relative.Contains("/"))
            continue;
        if (!FolderPasses(root, relative))
            continue;
        const wxString fileUrl = root + "/" + EscapedRemotePath(relative);
        if (!FilePasses(fileUrl, item))
            continue;
        const wxString serverPath = item.remotePath.empty()
                                        ? orv::WithoutTrailingSlash(folder.path) + "/" + relative
                                        : item.remotePath;
        // Comes after the filters, so a file refused under one search folder can still be taken
        // through another. The account is part of the key: the same path on two accounts is two
        // files.
        if (!m_seen.insert({folder.accountId, serverPath}).second)
            continue;
        result.files.emplace_back();
        stDupFileData& record = result.files.back();
        record.m_path = fileUrl;
        record.m_size = static_cast<std::uint64_t>(item.size);
        // Listings give no creation time: the record has none, so it never matches by one.
        if (item.date.IsValid()) {
            // Set only from a valid date; otherwise both time fields keep their defaults.
            record.m_modified = item.date;
            record.m_modifiedSeconds = static_cast<std::int64_t>(item.date.GetTicks());
        }
        record.m_permissions = "---------";
        record.m_mode = item.permissions;
        record.m_entryName = item.name;
        record.m_isRemote = true;
        record.m_accountId = folder.accountId;
        record.m_remotePath = serverPath;
    }
}

// Every folder between the search folder and the file: not excluded, and not hidden
// when hidden files are ignored.
bool RemoteSearchFolder::FolderPasses(const wxString& root, const wxString& relative) const
{
    // For "a/b/c.txt" this tests root/a and then root/a/b; the last part, "c.txt", is left to
    // FilePasses. One refused folder refuses everything below it, and the search folder itself is
    // not tested.
    wxString path = root;
    wxString rest = relative;
    while (rest.Contains("/")) {
        const wxString name = rest.BeforeFirst('/');
        rest = rest.AfterFirst('/');
        path += "/" + EscapedRemotePath(name);
        if (m_criteria.m_ignoreHiddenFiles == 1 && name.StartsWith("."))
            return false;
        if (!m_filters.EnumerateDir(path, true))
            return false;
    }
    return true;
}

// Folder patterns are matched against the file's whole address, file patterns against its name
// alone. A kind with no patterns is skipped, and the ignore options decide last.
bool RemoteSearchFolder::FilePasses(const wxString& url, const orv::FileItem& item) const
{
    if (m_filters.HasFolderPatterns() && !m_filters.EnumerateDir(url, false))
        return false;
    if (m_filters.HasFilePatterns() && !m_filters.EnumerateFile(item.name))
        return false;
    return ApplyIgnoreOptionsForFTP(m_criteria, item.name, item.size);
}
