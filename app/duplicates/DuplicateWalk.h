// Finds the files a search looks at: walks the local search folders and the members
// of uncompressed tar archives, keeping one record per file (device and inode), so a
// folder given twice, a folder inside another, bind mounts and hard links never make
// a file match itself. A search folder that is a symbolic link is followed once;
// links met inside are neither followed nor taken as files. Remote search folders are
// listed through the remote files.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/DuplicateFilters.h"
#include "duplicates/ScanControl.h"
#include "duplicates/stDupFileData.h"
#include "duplicates/zdxDuplicateCriteria.h"
#include "platform/FileStatus.h"

#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct UnreadablePath
{
    wxString path;
    wxString reason;
};

// A deque: records never move once found (a copy of a record is a deep copy).
using FileRecords = std::deque<stDupFileData>;

struct WalkResult
{
    FileRecords files;
    std::vector<UnreadablePath> unreadable;
    // Search folders that are neither folders nor tar archives (a zip, a missing path).
    std::vector<UnreadablePath> refusedFolders;
};

// The search folders that are searched, in order: each resolved, and a folder dropped
// when it is another one again or lies inside one searched with its subfolders.
std::vector<wxString> SearchRoots(const std::vector<wxString>& folders, bool withSubfolders);

class DuplicateWalk
{
public:
    // remote: null when remote files could not be started.
    DuplicateWalk(const zdxDuplicateCriteria& criteria, ScanControl& control,
                  orv::RemoteFiles* remote = nullptr);

    // False when stopped before the end.
    bool Run(WalkResult& result);

private:
    void WalkFolder(int fd, const std::string& path, bool recurse, WalkResult& result);
    void TakeFile(const std::string& path, const std::string& name,
                  const zdPlatform::FileStatus& st, WalkResult& result);
    void WalkTar(const stDupFileData& archive, bool recurse, WalkResult& result);
    // The candidate members of the tar open on fd; false when it does not read as a
    // tar to its end, or the search stops.
    bool WalkTarMembers(const stDupFileData& archive, int fd, bool recurse,
                        std::vector<stDupFileData>& members);

    const zdxDuplicateCriteria& m_criteria;
    ScanControl& m_control;
    DuplicateFilters m_filters;
    orv::RemoteFiles* m_remote;
    struct IdHash
    {
        size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& id) const
        {
            return std::hash<std::uint64_t>()(id.second * 0x9E3779B97F4A7C15ull ^ id.first);
        }
    };
    using IdSet = std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, IdHash>;
    IdSet m_seenFiles; // (device, inode) of every file taken
    IdSet m_seenFolders;
};
