// Private local copies of remote files whose content a search compares: each one
// downloaded into a folder of its own (0700) under the run's private folder, read in
// the file's place, and removed as soon as its bucket is compared; the folder goes
// with the object. Fetch and Release may run on several reader threads at once.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/stDupFileData.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

class RemoteContentCopies
{
public:
    RemoteContentCopies(orv::RemoteFiles* remote, std::string privateFolder,
                        std::function<bool()> stop);
    ~RemoteContentCopies();
    RemoteContentCopies(const RemoteContentCopies&) = delete;
    RemoteContentCopies& operator=(const RemoteContentCopies&) = delete;

    // Downloads the remote file and points its m_contentCopy at the copy; false with
    // reason when it cannot be fetched or no longer has the size the listing gave.
    bool Fetch(stDupFileData& file, wxString& reason);
    // Removes the file's copy, if any.
    void Release(stDupFileData& file);

private:
    bool MakeFolder(wxString& reason);

    orv::RemoteFiles* m_remote;
    std::string m_privateFolder;
    std::function<bool()> m_stop;
    std::mutex m_mutex; // guards m_folder
    std::string m_folder;
    std::atomic<unsigned> m_next{0};
};
