// A remote-files stand-in for the panes' tests: files by path on one account's server
// (sftp://tester@127.0.0.1:2222), each with its size and date, kept in memory. A
// download may be held until the caller's stop turns true, as a long transfer is.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Files by path on one account's server, each with its size and date.
class FolderServerForPanes : public orv::RemoteFiles
{
public:
    struct Entry
    {
        std::string bytes;
        wxDateTime date;
    };
    std::map<wxString, Entry> files; // by path
    std::vector<wxString> uploads;   // the paths sent to, in order
    bool failUploads = false;
    std::atomic<bool> holdDownloads{false}; // until the stop
    bool stopAfterStat = false;
    bool unlistable = false; // no listing answers: the server cannot be reached
    std::atomic<bool> stopped{false};
    std::atomic<int> stats{0};

    bool Resolve(const wxString& url, orv::RemoteAddress& address) override
    {
        const wxString prefix = "sftp://tester@127.0.0.1:2222";
        if (!url.StartsWith(prefix))
            return false;
        address.accountId = "account-1";
        address.path = url.Mid(prefix.length());
        return true;
    }
    bool Download(const orv::RemoteAddress& file, const wxString& localPath, wxString& error,
                  const orv::RemoteStop& stop) override
    {
        while (holdDownloads && !(stop && stop()))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (holdDownloads) {
            error = "Stopped";
            return false;
        }
        const auto found = files.find(file.path);
        if (found == files.end()) {
            error = "No such file";
            return false;
        }
        TempDir::WriteFile(localPath.utf8_string(), found->second.bytes);
        return true;
    }
    bool Upload(const wxString& localPath, const orv::RemoteAddress& file, wxString& error,
                const orv::RemoteStop&) override
    {
        if (failUploads) {
            error = "Permission denied";
            return false;
        }
        uploads.push_back(file.path);
        Entry& entry = files[file.path];
        entry.bytes = TempDir::ReadFile(localPath.utf8_string());
        entry.date = entry.date.IsValid() ? entry.date + wxTimeSpan::Minute() : Noon();
        return true;
    }
    bool Stat(const orv::RemoteAddress& entry, orv::FileItem& item, wxString& error,
              const orv::RemoteStop&) override
    {
        ++stats;
        if (stopAfterStat)
            stopped = true;
        const auto found = files.find(entry.path);
        if (found == files.end()) {
            error = "No such file";
            return false;
        }
        item.size = static_cast<wxLongLong_t>(found->second.bytes.size());
        item.date = found->second.date;
        return true;
    }
    // The files right inside the folder; stats counts listings too.
    bool List(const orv::RemoteAddress& folder, const orv::RemoteListingRequest&,
              orv::FileItemList& items, wxString& error, const orv::RemoteStop&) override
    {
        ++stats;
        if (unlistable) {
            error = "Unable to connect to 127.0.0.1:2222.";
            return false;
        }
        const wxString inside = folder.path.EndsWith("/") ? folder.path : folder.path + "/";
        items.clear();
        for (const auto& [path, entry] : files) {
            if (!path.StartsWith(inside) || path.Mid(inside.length()).Contains("/"))
                continue;
            orv::FileItem item;
            item.name = path.Mid(inside.length());
            item.remotePath = path;
            item.size = static_cast<wxLongLong_t>(entry.bytes.size());
            item.date = entry.date;
            items.push_back(item);
        }
        return true;
    }
    bool UploadItems(const wxString&, const orv::RemoteAddress&, const orv::FileItemList&,
                     wxString& error, const orv::RemoteStop&) override
    {
        error = "not used";
        return false;
    }
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&, wxString& error,
                     const orv::RemoteStop&) override
    {
        error = "not used";
        return false;
    }
    int Features(const wxString&, wxString&, const orv::RemoteStop&) override { return 0; }

    static wxDateTime Noon() { return wxDateTime(1, wxDateTime::Jun, 2026, 12, 0, 0); }
};
