// What lies below a folder the comparison did not list (a folder not compared yet, a
// session that does not recurse): read from the disk for a copy of the whole folder,
// without following links below it. Entries come folders before their contents,
// names in byte order, so a copy that takes them in order has each folder first.
#pragma once

#include "platform/FolderChain.h"

#include <cstdint>
#include <string>
#include <vector>

struct UnlistedEntry
{
    std::string folder; // below the listed folder, "/" separated bytes; empty: in it
    zdPlatform::FolderEntry entry;
};

struct UnlistedContents
{
    std::vector<UnlistedEntry> entries;
    uint64_t files = 0; // entries that are no folder
    uint64_t folders = 0;
    uint64_t bytes = 0;
    int error = 0;         // 0, or the errno of the first folder or entry not read
    std::string errorPath; // the path it names
};

UnlistedContents ListUnlistedFolder(const std::string& path);
