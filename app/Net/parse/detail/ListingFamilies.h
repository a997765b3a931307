// The line grammars, one per family of server systems. Each reads one line (without
// its line end) into the record and answers whether the line is a file entry; they
// are reached only through the listing parser.
#pragma once

#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/detail/ListingConventions.h"

#include <string_view>

namespace orv::detail {

// What a listing teaches the parser as it goes: kept per parser object, so listings
// read on different connections never share it.
struct ListingDetection
{
    bool notDos = false;  // a UNIX line with year and time was seen in this listing
    int stratusKind = 0;  // Stratus VOS section: 0 none, 1 files, 2 folders, 3 links
    int stratusCount = 0; // entries still expected in that section
    int sizeStart = 0;    // HP3000 size column, from the header; kept across listings
    CalendarDay today;    // for dates given without their year
};

bool ParseDOSLine(FTPDirEntry& entry, std::string_view line, int nameIndex, bool nameToEnd,
                  int sizeIndex);
bool ParseAutoLine(FTPDirEntry& entry, std::string_view line, ListingDetection& detection);
bool ParseAltAutoLine(FTPDirEntry& entry, std::string_view line);
bool ParseAIXLine(FTPDirEntry& entry, std::string_view line, const CalendarDay& today);
bool ParseGenericLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex,
                      const CalendarDay& today);

bool ParseVMSLine(FTPDirEntry& entry, std::string_view line, int nameIndex);
bool ParseTDLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex);
bool ParseBS2000Line(FTPDirEntry& entry, std::string_view line, bool nameOnly, int nameIndex,
                     int sizeIndex);
bool ParseStratusLine(FTPDirEntry& entry, std::string_view line, bool firstLine,
                      ListingDetection& detection);
bool ParseOS9000Line(FTPDirEntry& entry, std::string_view line);
bool ParseAS400Line(FTPDirEntry& entry, std::string_view line);
bool ParseMVSLine(FTPDirEntry& entry, std::string_view line);
bool ParseHP3000MPELine(FTPDirEntry& entry, std::string_view line, bool listFilterSet,
                        ListingDetection& detection);
bool ParseMLSDLine(FTPDirEntry& entry, std::string_view line);
// The machine listing's lines of the folder listed and of its parent ("type=cdir",
// "type=pdir"): no entries, and nothing unread either.
bool IsMlsdOwnFolderLine(std::string_view line);

} // namespace orv::detail
