// The flags word a batch download's caller data carries: what the engine fetches,
// records and filters.
#pragma once

#include <cstdint>

namespace orv {

enum : std::uint64_t
{
    cacheFiles = 0x001,
    sharedIndex = 0x002,
    noTransfer = 0x004,
    sizesAndDates = 0x008,
    recordSubfolders = 0x010,
    makeSubfolders = 0x020,
    includeMasksOn = 0x040,
    excludeMasksOn = 0x080,
    masksOnFiles = 0x100,
    masksOnFolders = 0x200,
    checksums = 0x400,
    // Each item is a file fetched from its own remoteFolder into its own localPath.
    itemPlaces = 0x800,
};

} // namespace orv
