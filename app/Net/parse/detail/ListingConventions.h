// What the listing grammars share: the link marker, names to the end of the line,
// permission digits, years, and time parts.
#pragma once

#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/detail/LineFields.h"

#include <string_view>

namespace orv::detail {

inline constexpr std::string_view kLinkMarker = " -> ";
// A server's name of 255 bytes read as UTF-8 from Latin-1 or a multibyte locale
// encoding grows to at most four times that.
inline constexpr size_t kNameLimit = 1020;
// A listing line (UTF-8, without its line end) longer than this is no entry: it is
// refused rather than cut, as a cut line gives a cut name, and that names another
// file.
inline constexpr size_t kLineLimit = 2040;

// A day of the local calendar: the listing's "today", for dates given without year.
struct CalendarDay
{
    int year = 1970;
    int month = 1;
    int day = 1;
};

CalendarDay LocalToday();

// The year that puts a date given without its year not more than a day after today
// (a day of slack for the server's time zone): this year, else the year before.
int RecentYear(int month, int day, const CalendarDay& today);

// The name from offset to the end of the line. For an entry the server marks as a
// link, the name stops at the marker and the rest is the target. False when the name
// is longer than the record holds (a cut name would name another file), and for a
// link whose text holds the marker twice: where its name ends is not known.
bool TakeNameToEnd(std::string_view line, size_t offset, bool link, FTPDirEntry& entry);

// The name as the single field, the target after the marker for a link (false as
// above).
bool TakeNameField(std::string_view line, const Field& field, bool link, FTPDirEntry& entry);

// The permission digits of a 10-character mode field such as -rwxr-xr-x (755); only
// the exact lower-case letters count.
int PermissionDigits(std::string_view mode);

// Hour, minute and second from the ":" parts of a time field, each only when present;
// the grain is the second when the field has one, else the minute.
void TakeTimeParts(std::string_view time, FTPDirEntry& entry);

// Years of two digits as OpenVMS, Tandem and OS-9000 write them.
int YearUpTo79Is2000s(long long value);
// As AS/400 and MVS: a year below 1900 is 19xx for 70-99, else 20xx.
int YearBelow1900(long long value);
// As Stratus VOS: 80-99 are 19xx, below 80 20xx, 100 and above as given.
int YearStratus(long long value);

} // namespace orv::detail
