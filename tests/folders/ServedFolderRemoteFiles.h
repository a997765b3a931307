// A local folder served as if a server held it, for the engine's remote-side edge
// cases (failed listings, failed downloads, hostile listings); the real servers'
// tests prove the remote sides themselves. Addresses "sftp://served/<path>" resolve
// to the account "served"; a listing is flat, each entry with its remotePath, times
// in whole seconds and checksums in lower case, as servers answer (sizes of the paths
// in shortSizes unknown, as a listing writing them short, "4.0K", gives). Batches of files
// are downloaded one file after another, or their checksums given, and their sizes
// recorded.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "files/FileDigest.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

class ServedFolderRemoteFiles : public orv::RemoteFiles
{
public:
    explicit ServedFolderRemoteFiles(std::string root) : m_root(std::move(root)) {}

    bool Resolve(const wxString& url, orv::RemoteAddress& address) override
    {
        const wxString prefix = "sftp://served";
        if (!url.StartsWith(prefix))
            return false;
        address.accountId = "served";
        address.path = url.Mid(prefix.length());
        if (address.path.empty())
            address.path = "/";
        return true;
    }
    bool Download(const orv::RemoteAddress& file, const wxString& localPath, wxString& error,
                  const orv::RemoteStop&) override
    {
        ++downloads;
        if (failDownloads || failPaths.count(file.path)) {
            error = "550 Failed to open file.";
            return false;
        }
        std::error_code code;
        std::filesystem::copy_file(Local(file.path), localPath.ToStdString(),
                                   std::filesystem::copy_options::overwrite_existing, code);
        error = code ? wxString(code.message()) : wxString();
        return !code;
    }
    bool DownloadFiles(const wxString& accountId, std::vector<orv::RemoteFileFetch>& files,
                       const orv::RemoteStop& stop) override
    {
        {
            std::lock_guard<std::mutex> hold(m_batchLock);
            m_batches.push_back(files.size());
        }
        if (files.empty() || !files.front().checksumKind) {
            batchedFiles += static_cast<int>(files.size());
            return RemoteFiles::DownloadFiles(accountId, files, stop);
        }
        bool all = true;
        for (orv::RemoteFileFetch& file : files) {
            ++checksums;
            if (!failPaths.count(file.remotePath) && !noChecksumPaths.count(file.remotePath))
                file.checksum =
                    GetLocalCRC(wxString::FromUTF8(Local(file.remotePath)), file.checksumKind)
                        .Lower();
            file.done = !file.checksum.empty();
            file.error = file.done ? wxString() : wxString("502 Command not implemented.");
            all = all && file.done;
        }
        return all;
    }
    std::vector<size_t> Batches()
    {
        std::lock_guard<std::mutex> hold(m_batchLock);
        return m_batches;
    }
    bool Upload(const wxString&, const orv::RemoteAddress&, wxString& error,
                const orv::RemoteStop&) override
    {
        error = "not served";
        return false;
    }
    bool Stat(const orv::RemoteAddress&, orv::FileItem&, wxString& error,
              const orv::RemoteStop&) override
    {
        error = "not served";
        return false;
    }
    bool List(const orv::RemoteAddress& folder, const orv::RemoteListingRequest& request,
              orv::FileItemList& items, wxString& error, const orv::RemoteStop& stop) override
    {
        ++listings;
        if (failListing || (stop && stop())) {
            error = "425 Can't open data connection.";
            return false;
        }
        const std::string top = Local(folder.path);
        auto options = std::filesystem::directory_options::none;
        std::error_code code;
        auto it = std::filesystem::recursive_directory_iterator(top, options, code);
        if (code) { // a file, or nothing, is no folder to list
            error = "550 Failed to change directory.";
            return false;
        }
        for (; it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (!request.recursive)
                it.disable_recursion_pending();
            items.push_back(ItemOf(folder.path, top, it->path().string(), request));
            if (shortSizes.count(items.back().remotePath))
                items.back().size = -1;
        }
        items.insert(items.end(), extra.begin(), extra.end());
        return true;
    }
    bool UploadItems(const wxString&, const orv::RemoteAddress&, const orv::FileItemList&,
                     wxString& error, const orv::RemoteStop&) override
    {
        error = "not served";
        return false;
    }
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&, wxString& error,
                     const orv::RemoteStop&) override
    {
        error = "not served";
        return false;
    }
    int Features(const wxString&, wxString&, const orv::RemoteStop&) override { return features; }

    std::atomic<int> downloads{0};
    std::atomic<int> batchedFiles{0}; // of downloads, those asked for in batches
    std::atomic<int> checksums{0};    // asked for in batches
    std::atomic<int> listings{0};
    bool failListing = false;
    bool failDownloads = false;
    std::set<wxString> failPaths;       // server paths whose downloads fail
    std::set<wxString> noChecksumPaths; // server paths the checksum command fails for
    std::set<wxString> shortSizes;      // server paths listed without their size
    int features = 0;
    orv::FileItemList extra; // listed after the folder's own entries

private:
    std::string Local(const wxString& path) const { return m_root + path.utf8_string(); }

    std::mutex m_batchLock;
    std::vector<size_t> m_batches; // the sizes of the batches asked for, guarded by m_batchLock

    static orv::FileItem ItemOf(const wxString& folder, const std::string& top,
                                const std::string& path, const orv::RemoteListingRequest& request)
    {
        struct stat info
        {
        };
        ::lstat(path.c_str(), &info);
        orv::FileItem item;
        const std::string rel = path.substr(top.size());
        wxString base = folder;
        if (base.EndsWith("/"))
            base.RemoveLast();
        item.remotePath = base + wxString::FromUTF8(rel.c_str());
        item.name = item.remotePath.AfterLast('/');
        item.size = info.st_size;
        item.date = wxDateTime(static_cast<time_t>(info.st_mtime));
        item.type = S_ISDIR(info.st_mode)   ? orv::FileItemTypeDirectory
                    : S_ISLNK(info.st_mode) ? orv::FileItemTypeLink
                                            : orv::FileItemTypeFile;
        if (request.checksums && item.type == orv::FileItemTypeFile && info.st_size > 0)
            item.checksum =
                GetLocalCRC(wxString::FromUTF8(path.c_str()), request.checksumKind).Lower();
        return item;
    }

    std::string m_root;
};
