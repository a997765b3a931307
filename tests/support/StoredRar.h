// Small rar archives for tests, written from the published layout of the format: no
// free program writes rar. Members are stored (not compressed), with Unix modes and
// times, in format 4 (the older block layout) or 5.
#pragma once

#include "support/FolderTree.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct StoredRarMember
{
    std::string name; // "/"-separated
    std::string data;
    bool folder = false;
    uint32_t mode = 0; // 0: 0644 for files, 0755 for folders
    uint32_t mtime = 1600000000;
};

namespace storedrar {

inline uint32_t Crc32(const std::string& bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

inline void Le(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void Vint(std::string& out, uint64_t value)
{
    do {
        unsigned char byte = value & 0x7F;
        value >>= 7;
        out += static_cast<char>(value ? byte | 0x80 : byte);
    } while (value);
}

inline uint32_t ModeOf(const StoredRarMember& m)
{
    const uint32_t perm = m.mode ? m.mode : (m.folder ? 0755 : 0644);
    return (m.folder ? 0040000u : 0100000u) | perm;
}

inline uint32_t DosTime(uint32_t unixTime)
{
    const int64_t days = unixTime / 86400;
    const uint32_t secs = unixTime % 86400;
    // Civil date from days since 1970 (proleptic Gregorian).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2);
    return static_cast<uint32_t>(((year - 1980) << 25) | (month << 21) | (day << 16) |
                                 ((secs / 3600) << 11) | (((secs / 60) % 60) << 5) |
                                 ((secs % 60) / 2));
}

// A block of format 4: its checksum is the low half of the CRC of what follows it.
inline std::string Block4(const std::string& body)
{
    std::string out;
    Le(out, Crc32(body) & 0xFFFF, 2);
    return out + body;
}

// A header of format 5: CRC, then the size of the rest, then the rest.
inline std::string Header5(const std::string& rest)
{
    std::string sized;
    Vint(sized, rest.size());
    sized += rest;
    std::string out;
    Le(out, Crc32(sized), 4);
    return out + sized;
}

} // namespace storedrar

inline std::string StoredRar4(const std::vector<StoredRarMember>& members)
{
    using namespace storedrar;
    std::string out("Rar!\x1A\x07\x00", 7);
    std::string main("\x73", 1);
    Le(main, 0, 2);  // flags
    Le(main, 13, 2); // header size
    Le(main, 0, 6);  // reserved
    out += Block4(main);
    for (const StoredRarMember& m : members) {
        std::string file("\x74", 1);
        Le(file, m.folder ? 0x80E0 : 0x8000, 2); // long block; 0xE0: a folder
        Le(file, 32 + m.name.size(), 2);
        Le(file, m.data.size(), 4); // packed
        Le(file, m.data.size(), 4); // unpacked
        file += '\x03';             // made on Unix
        Le(file, Crc32(m.data), 4);
        Le(file, DosTime(m.mtime), 4);
        file += '\x1D'; // version 2.9 to unpack
        file += '\x30'; // stored
        Le(file, m.name.size(), 2);
        Le(file, ModeOf(m), 4);
        file += m.name;
        out += Block4(file) + m.data;
    }
    std::string end("\x7B", 1);
    Le(end, 0x4000, 2);
    Le(end, 7, 2);
    return out + Block4(end);
}

inline std::string StoredRar5(const std::vector<StoredRarMember>& members)
{
    using namespace storedrar;
    std::string out("Rar!\x1A\x07\x01\x00", 8);
    std::string main;
    Vint(main, 1); // main archive header
    Vint(main, 0); // header flags
    Vint(main, 0); // archive flags
    out += Header5(main);
    for (const StoredRarMember& m : members) {
        std::string file;
        Vint(file, 2);    // file header
        Vint(file, 0x02); // a data area follows
        Vint(file, m.data.size());
        Vint(file, (m.folder ? 0x01 : 0) | 0x02 | 0x04); // folder, time, CRC
        Vint(file, m.data.size());
        Vint(file, ModeOf(m));
        Le(file, m.mtime, 4);
        Le(file, Crc32(m.data), 4);
        Vint(file, 0); // format 0, stored, smallest window
        Vint(file, 1); // made on Unix
        Vint(file, m.name.size());
        file += m.name;
        out += Header5(file) + m.data;
    }
    std::string end;
    Vint(end, 5);
    Vint(end, 0);
    Vint(end, 0);
    return out + Header5(end);
}

// The files and folders of a test tree as members (links and other kinds left out).
inline std::vector<StoredRarMember> RarMembersOf(const std::vector<TreeEntry>& tree)
{
    std::vector<StoredRarMember> members;
    for (const TreeEntry& entry : tree)
        if (entry.kind == TreeEntry::File || entry.kind == TreeEntry::Folder)
            members.push_back({entry.path, entry.data, entry.kind == TreeEntry::Folder,
                               static_cast<uint32_t>(entry.mode & 07777),
                               static_cast<uint32_t>(entry.mtime < 0 ? kTreeTime : entry.mtime)});
    return members;
}
