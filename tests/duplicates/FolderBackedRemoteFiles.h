// Remote files served from a local folder, for the edge cases a real server cannot be
// made to show on cue: downloads that fail or find the file changed, listings that
// fail, and a record of where each download went. "sftp://fake:22/<path>" names
// <root>/<path>; the account is "fake".
#pragma once

#include "Net/RemoteFiles.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

class FolderBackedRemoteFiles : public orv::RemoteFiles
{
public:
    explicit FolderBackedRemoteFiles(std::string root) : m_root(std::move(root)) {}

    // Server paths whose download fails, or brings one byte more than listed.
    std::set<wxString> failDownload;
    std::set<wxString> growOnDownload;
    bool failList = false;

    std::vector<std::string> DownloadedTo() const;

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
    void ListInto(const wxString& path, bool recursive, orv::FileItemList& items);

    std::string m_root;
    mutable std::mutex m_mutex; // guards m_downloadedTo
    std::vector<std::string> m_downloadedTo;
};
