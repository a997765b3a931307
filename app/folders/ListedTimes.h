// Modification times as listings give them. A local scan and an SFTP server give whole
// seconds; an FTP server's list line gives only the minute, and for files older than
// half a year only the day (TimeGrain, which the listing says). A pair compares its
// times at the coarser grain of its two sides, so a file and its copy on the server
// are not told apart by seconds the server never said. Times are wxDateTime values (ms
// since the epoch).
#pragma once

#include "Net/forms/TimeGrain.h"

#include <cstdint>

// <0, 0 or >0 as time a is older than, as old as or newer than b, both cut to the
// coarser of their grains (a day in local time).
int CompareListedTimes(int64_t a, TimeGrain aGrain, int64_t b, TimeGrain bGrain);
