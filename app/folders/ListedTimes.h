// Modification times as listings give them. A local scan and an SFTP server give whole
// seconds; an FTP server's list line gives only the minute, and for files older than
// half a year only the day. A pair with a remote side compares its times at the
// remote time's grain, so a file and its copy on the server are not told apart by
// seconds the server never said. Times are wxDateTime values (ms since the epoch).
#pragma once

#include <cstdint>

enum class TimeGrain
{
    Second,
    Minute, // no seconds: a list line's "HH:MM"
    Day     // noon (or midnight) local time: a list line's year in place of the time
};

TimeGrain GrainOfListedTime(int64_t time);

// <0, 0 or >0 as time a is older than, as old as or newer than b; a remote side's
// time is taken at its grain and the other side's cut to the same grain.
int CompareListedTimes(int64_t a, bool aRemote, int64_t b, bool bRemote);
