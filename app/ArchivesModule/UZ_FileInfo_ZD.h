// One entry of the zip archive being read, as CUnzipZip::GetFileInfoUnzip fills it.
// The library that reads the archive does not hand out every field of the central
// directory: the fields it keeps to itself (versions, CRC-32, compressed size,
// internal attributes, comment) are 0 or empty.
#pragma once

#include <wx/string.h>

#include <cstdint>

struct UZ_FileInfo_ZD
{
    wxString name;    // by the name rule, kept whole; a folder's ends with "/"
    wxString comment; // not available: empty
    std::uint64_t versionMadeBy = 0;
    std::uint64_t versionNeeded = 0;
    std::uint64_t flags = 0;             // bit 0: encrypted
    std::uint64_t compressionMethod = 0; // 0 stored, 8 deflated, 99 AES, as the library says
    std::uint64_t dosDate = 0;           // the modification time, local, MS-DOS form
    std::uint64_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint64_t internalAttributes = 0;
    std::uint64_t externalAttributes = 0; // the mode in the high half, 0x10 for a folder
    int folder = 0;                       // 1 when the name ends with "/"
};
