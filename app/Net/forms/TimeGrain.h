// How much of a moment a listing gives: a local scan, an SFTP server, a machine listing
// or MDTM the second; a list line's "HH:MM" only the minute; a list line with a year in
// place of the time only the day. What is shown and compared of a time stops there.
#pragma once

#include <cstdint>

enum class TimeGrain : std::uint8_t
{
    Second,
    Minute,
    Day
};
