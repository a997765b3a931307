// Reads the lines of an FTP folder listing by the server's listing family. The
// family comes from the account's server type; "Auto" tells DOS, UNIX and UNIX with
// numeric dates apart line by line. What a listing teaches on the way (whether it is
// a DOS listing, the Stratus VOS section being read, the HP3000 size column) is kept
// in the parser object: each connection has its own.
//
// Calling sequence: for every line of a listing, a fresh FTPDirEntry and
// ParseLine(..., firstLine = true for the listing's first line, ...).
#pragma once

#include "Net/forms/AccountValueTypes.h"
#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/detail/ListingFamilies.h"

#include <functional>
#include <string_view>

namespace orv {

class ListingLineParser
{
public:
    using Clock = std::function<detail::CalendarDay()>;

    // today gives the local date at each listing's first line (dates given without a
    // year take the year that puts them at most a day after it).
    explicit ListingLineParser(Clock today = detail::LocalToday);

    // True when the line (UTF-8, without its line end) is an entry of the listing
    // with a name a path may be built from; false for headers, totals, blank or
    // unreadable lines, lines over 2040 bytes, and names that are ".", "..", empty, or hold a
    // separator of the server's path syntax. nameIndex and sizeIndex of -1 take the
    // family's own columns; dateIndex is read by no family. listFilterSet tells the
    // HP3000 family that the listing command carried a filter.
    bool ParseLine(bool listFilterSet, bool firstLine, ServerType serverType, int nameIndex,
                   int sizeIndex, int dateIndex, bool nameToEnd, FTPDirEntry* entry,
                   std::string_view line);

    // After a false answer: whether the line was one no grammar could read (rather
    // than a blank line, a total, or an entry "." or ".."), which the caller may
    // want to report.
    bool LastLineUnread() const { return unread_; }

private:
    bool ParseFamily(bool listFilterSet, ServerType serverType, int nameIndex, int sizeIndex,
                     bool nameToEnd, FTPDirEntry& entry, std::string_view line, bool firstLine,
                     bool& dosLine);

    Clock today_;
    detail::ListingDetection detection_;
    bool unread_ = false;
};

} // namespace orv
