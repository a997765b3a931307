// Remote files served from a local folder, for the edge cases a real server cannot be
// made to show on cue: downloads that fail or find the file changed, listings that
// fail, and a record of where each download went. "sftp://fake:22/<path>" names
// <root>/<path>, with or without user information; the account is "fake".
#pragma once

#include "Config/NativePath.h"
#include "Net/manager/RemoteFiles.h"
#include "files/UrlUserInfo.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Callers go through Resolve first: it yields the server path that List and Download then look up
// below the root. The public settings steer single calls into failure, and they are plain members
// without a lock, so change them while no other thread is inside a call.
class FolderBackedRemoteFiles : public orv::RemoteFiles
{
public:
    // The root is joined directly to server paths that begin with "/", so it is given without a
    // trailing slash.
    explicit FolderBackedRemoteFiles(std::string root) : m_root(std::move(root)) {}

    // Server paths whose download fails, or brings one byte more than listed.
    std::set<wxString> failDownload;
    // Matched against the whole server path as Resolve and ListInto write it, such as
    // "/sub/a.txt", without the URL prefix or the root.
    std::set<wxString> growOnDownload;
    // Makes List fail before it adds an item, so the caller's list stays as it was.
    bool failList = false;
    // Downloads wait until their stop function turns true, then fail.
    bool holdDownloads = false;

    // Returns a copy, so the caller can go through it while other downloads are still adding to
    // the record.
    std::vector<std::string> DownloadedTo() const;

    // Returns false for a URL outside the fake server and leaves the address untouched in that
    // case.
    bool Resolve(const wxString& url, orv::RemoteAddress& address) override;
    bool Download(const orv::RemoteAddress& file, const wxString& localPath, wxString& error,
                  const orv::RemoteStop& stop) override;
    bool List(const orv::RemoteAddress& folder, const orv::RemoteListingRequest& request,
              orv::FileItemList& items, wxString& error, const orv::RemoteStop& stop) override;
    bool Upload(const wxString&, const orv::RemoteAddress&, wxString& error,
                const orv::RemoteStop&) override;
    bool Stat(const orv::RemoteAddress&, orv::FileItem&, wxString& error,
              const orv::RemoteStop&) override;
    bool UploadItems(const wxString&, const orv::RemoteAddress&, const orv::FileItemList&,
                     wxString& error, const orv::RemoteStop&) override;
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&, wxString& error,
                     const orv::RemoteStop&) override;
    int Features(const wxString&, wxString& error, const orv::RemoteStop&) override;

private:
    // Appends to items and does not clear them, which is what lets the recursion gather a whole
    // tree in one list.
    void ListInto(const wxString& path, bool recursive, orv::FileItemList& items);

    std::string m_root;
    mutable std::mutex m_mutex; // guards m_downloadedTo
    // Local target paths as native bytes, in the order the downloads began, including those that
    // failed or were stopped.
    std::vector<std::string> m_downloadedTo;
};

namespace folder_backed_remote {

const wxString kPrefix = "sftp://fake:22";

inline bool Refused(wxString& error)
{
    error = "not served by this fake";
    return false;
}

} // namespace folder_backed_remote

inline std::vector<std::string> FolderBackedRemoteFiles::DownloadedTo() const
{
    // The returned copy is made before the lock is released, so it cannot be torn by a download
    // running at the same time.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_downloadedTo;
}

inline bool FolderBackedRemoteFiles::Resolve(const wxString& url, orv::RemoteAddress& address)
{
    const wxString plain = StripUrlUserInfo(url, true);
    if (!plain.StartsWith(folder_backed_remote::kPrefix))
        return false;
    address.accountId = "fake";
    address.path = plain.Mid(folder_backed_remote::kPrefix.length());
    // Trailing slashes are cut so that one folder has one spelling, which the path sets and the
    // joining in ListInto depend on. "/sub/" becomes "/sub", and the root keeps its single slash.
    while (address.path.length() > 1 && address.path.EndsWith("/"))
        address.path.RemoveLast();
    if (address.path.empty())
        address.path = "/";
    return true;
}

inline bool FolderBackedRemoteFiles::Download(const orv::RemoteAddress& file,
                                              const wxString& localPath, wxString& error,
                                              const orv::RemoteStop& stop)
{
    {
        // Noted before the waiting loop, so DownloadedTo already shows a download that is still
        // being held. The inner block ends the lock here; keeping it through the wait would block
        // DownloadedTo and other downloads.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_downloadedTo.push_back(NativeBytes(localPath.ToStdWstring()));
    }
    while (holdDownloads) {
        // The stop function is tested for being set before it is called, since calling an empty
        // std::function throws. A test that holds downloads has to pass one, as the loop has no
        // other exit of its own.
        if (stop && stop()) {
            error = "Stopped";
            return false;
        }
        // A short sleep keeps the wait from using a whole processor while still noticing a stop
        // within about a millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Comes after the wait, so a download that is both held and listed as failing ends with
    // "Stopped". Nothing has been written locally by this point.
    if (failDownload.count(file.path)) {
        error = "550 Permission denied";
        return false;
    }
    std::string bytes = TempDir::ReadFile(m_root + NativeBytes(file.path.ToStdWstring()));
    // The file under the root stays unchanged; the extra byte goes into the local copy alone. A
    // file listed with 5 bytes therefore arrives with 6.
    if (growOnDownload.count(file.path))
        bytes += "!";
    TempDir::WriteFile(NativeBytes(localPath.ToStdWstring()), bytes);
    return true;
}

inline void FolderBackedRemoteFiles::ListInto(const wxString& path, bool recursive,
                                              orv::FileItemList& items)
{
    const std::string native = m_root + NativeBytes(path.ToStdWstring());
    for (const std::string& name : TempDir::Names(native)) {
        struct stat st;
        // Describes the entry itself and not a link's target, so a link to a folder is not
        // descended into and a link loop cannot trap the recursion.
        if (lstat((native + "/" + name).c_str(), &st) != 0)
            continue;
        orv::FileItem item;
        item.name = FromNativeBytes(name);
        item.remoteFolder = path;
        // An empty string replaces "/" for entries of the root, so "/" with "x" gives "/x" and
        // "/sub" with "x" gives "/sub/x". The same form is looked up in failDownload and
        // growOnDownload.
        item.remotePath = (path == "/" ? wxString() : path) + "/" + item.name;
        item.size = st.st_size;
        item.date = wxDateTime(static_cast<time_t>(st.st_mtime));
        // Whatever is neither a folder nor a link counts as a file, including pipes and sockets.
        item.type = S_ISDIR(st.st_mode)   ? orv::FileItemTypeDirectory
                    : S_ISLNK(st.st_mode) ? orv::FileItemTypeLinkFile
                                          : orv::FileItemTypeFile;
        // Pushed before the descent, so "/sub" comes ahead of "/sub/x" in the list.
        items.push_back(item);
        if (recursive && S_ISDIR(st.st_mode))
            ListInto(item.remotePath, true, items);
    }
}

inline bool FolderBackedRemoteFiles::List(const orv::RemoteAddress& folder,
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

inline bool FolderBackedRemoteFiles::Upload(const wxString&, const orv::RemoteAddress&,
                                            wxString& error, const orv::RemoteStop&)
{
    return folder_backed_remote::Refused(error);
}

inline bool FolderBackedRemoteFiles::Stat(const orv::RemoteAddress&, orv::FileItem&,
                                          wxString& error, const orv::RemoteStop&)
{
    return folder_backed_remote::Refused(error);
}

inline bool FolderBackedRemoteFiles::UploadItems(const wxString&, const orv::RemoteAddress&,
                                                 const orv::FileItemList&, wxString& error,
                                                 const orv::RemoteStop&)
{
    return folder_backed_remote::Refused(error);
}

inline bool FolderBackedRemoteFiles::DeleteItems(const orv::RemoteAddress&,
                                                 const orv::FileItemList&, wxString& error,
                                                 const orv::RemoteStop&)
{
    return folder_backed_remote::Refused(error);
}

inline int FolderBackedRemoteFiles::Features(const wxString&, wxString& error,
                                             const orv::RemoteStop&)
{
    // Called for its error text; a count of 0 features goes back in place of false.
    folder_backed_remote::Refused(error);
    return 0;
}
