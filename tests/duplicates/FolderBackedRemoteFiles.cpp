/*
 * Plays a remote server by mapping server paths onto a local root folder. Resolve turns a URL into
 * a server path, and List and Download put m_root in front of that path to reach the real file.
 * Download notes its target under m_mutex, but the failure settings are read without the lock, so
 * they have to be set before other threads start calling. Operations the fake does not model end
 * in Refused.
 */
#include "FolderBackedRemoteFiles.h"

#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {

const wxString kPrefix = "sftp://fake:22";

// Returns false so that a caller can set the error and fail in one statement.
bool Refused(wxString& error)
{
    error = "not served by this fake";
    return false;
}

} // namespace

std::vector<std::string> FolderBackedRemoteFiles::DownloadedTo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_downloadedTo;
}

bool FolderBackedRemoteFiles::Resolve(const wxString& url, orv::RemoteAddress& address)
{
    if (!url.StartsWith(kPrefix))
        return false;
    address.accountId = "fake";
    address.path = url.Mid(kPrefix.length());
    while (address.path.length() > 1 && address.path.EndsWith("/"))
        address.path.RemoveLast();
    if (address.path.empty())
        address.path = "/";
    return true;
}

bool FolderBackedRemoteFiles::Download(const orv::RemoteAddress& file, const wxString& localPath,
                                       wxString& error, const orv::RemoteStop&)
{
    {
        // The lock is held for the note alone, so parallel downloads do not wait for each other's
        // file copying. Noting comes before the failure check, so a refused download is on record
        // too.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_downloadedTo.push_back(NativeBytes(localPath.ToStdWstring()));
    }
    if (failDownload.count(file.path)) {
        error = "550 Permission denied";
        return false;
    }
    std::string bytes = TempDir::ReadFile(m_root + NativeBytes(file.path.ToStdWstring()));
    // One extra byte makes the local file differ from the size List reported for it.
    if (growOnDownload.count(file.path))
        bytes += "!";
    TempDir::WriteFile(NativeBytes(localPath.ToStdWstring()), bytes);
    return true;
}

void FolderBackedRemoteFiles::ListInto(const wxString& path, bool recursive,
                                       orv::FileItemList& items)
{
    const std::string native = m_root + NativeBytes(path.ToStdWstring());
    for (const std::string& name : TempDir::Names(native)) {
        struct stat st;
        // lstat does not follow links, so a link is listed as a link and the recursion does not
        // enter a folder through one. An entry that vanished after the names were read is skipped.
        if (lstat((native + "/" + name).c_str(), &st) != 0)
            continue;
        orv::FileItem item;
        item.name = FromNativeBytes(name);
        item.remoteFolder = path;
        // The root is special: "/" and "a" must give "/a", not "//a".
        item.remotePath = (path == "/" ? wxString() : path) + "/" + item.name;
        item.size = st.st_size;
        item.date = wxDateTime(static_cast<time_t>(st.st_mtime));
        item.type = S_ISDIR(st.st_mode)   ? orv::FileItemTypeDirectory
                    : S_ISLNK(st.st_mode) ? orv::FileItemTypeLinkFile
                                          : orv::FileItemTypeFile;
        // A folder goes into the list before its contents, so parents precede their children.
        items.push_back(item);
        if (recursive && S_ISDIR(st.st_mode))
            ListInto(item.remotePath, true, items);
    }
}

bool FolderBackedRemoteFiles::List(const orv::RemoteAddress& folder,
                                   const orv::RemoteListingRequest& request,
                                   orv::FileItemList& items, wxString& error,
                                   const orv::RemoteStop&)
{
    if (failList) {
        error = "421 Service not available";
        return false;
    }
    ListInto(folder.path, request.recursive, items);
    return true;
}

bool FolderBackedRemoteFiles::Upload(const wxString&, const orv::RemoteAddress&, wxString& error,
                                     const orv::RemoteStop&)
{
    return Refused(error);
}

bool FolderBackedRemoteFiles::Stat(const orv::RemoteAddress&, orv::FileItem&, wxString& error,
                                   const orv::RemoteStop&)
{
    return Refused(error);
}

bool FolderBackedRemoteFiles::UploadItems(const wxString&, const orv::RemoteAddress&,
                                          const orv::FileItemList&, wxString& error,
                                          const orv::RemoteStop&)
{
    return Refused(error);
}

bool FolderBackedRemoteFiles::DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&,
                                          wxString& error, const orv::RemoteStop&)
{
    return Refused(error);
}

int FolderBackedRemoteFiles::Features(const wxString&, wxString& error, const orv::RemoteStop&)
{
    // The false result is dropped, because the answer here is a number: 0 together with an error
    // text.
    Refused(error);
    return 0;
}
