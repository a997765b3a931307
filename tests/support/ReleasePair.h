// Two releases of a small public project's sources (tests/data/folders, see NOTICE),
// unpacked with the archive's file times, then a few times of the second release set
// from a table: so the pair holds files of one size and time with other bytes, newer
// and older ones, and one whose bytes are the same but whose time is not.
#pragma once

#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <sys/stat.h>

#include <string>

struct ReleaseTime
{
    const char* path;
    int64_t shift; // seconds added to the archive's time
};

inline const ReleaseTime kSecondReleaseTimes[] = {
    {"README.md", 86400},     // other bytes, newer
    {"package.json", -86400}, // other bytes, older
    {"LICENSE.md", 3600},     // same bytes, newer
    {"dist/index.js", 86400}, // same size, other bytes, newer
};

// Unpacks the two releases into first and second (made here); false when tar failed.
inline bool UnpackReleasePair(const std::string& dataFolder, const std::string& first,
                              const std::string& second)
{
    for (const auto& [archive, into] :
         {std::pair<std::string, std::string>{"uuid-8.3.2.tgz", first},
          {"uuid-9.0.0.tgz", second}}) {
        ::mkdir(into.c_str(), 0755);
        if (ProgramOutput({"tar", "-xzf", dataFolder + "/" + archive, "-C", into,
                           "--strip-components=1", "--no-same-owner"}) == "<failed>")
            return false;
    }
    for (const ReleaseTime& change : kSecondReleaseTimes) {
        const std::string path = second + "/" + change.path;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0)
            return false;
        SetTreeTime(path, st.st_mtime + change.shift);
    }
    return true;
}
