// One line of a server's folder listing, as the listing grammars read it. A plain
// record owned by the caller; the grammars fill only what their line gives.
#pragma once

#include "Net/forms/RemoteNameEncoding.h"
#include "Net/forms/TimeGrain.h"

#include <string>

namespace orv {

struct FTPDirEntry
{
    // UTF-8, at most 1020 bytes; never ".", "..", empty or holding a path separator,
    // a NUL, CR or LF once the parser has accepted the line, and never over 255 bytes
    // as the server wrote it once the listing kept it. AS/400's qualified member
    // paths hold "/" between parts that are each such a name.
    std::string name;
    // As listed: bytes, or the server's own unit (blocks, records); -1 for no size.
    long long size = 0;
    // "K", "M", ... when the listing wrote the size short ("4.0K"): size then holds its
    // leading number, no count of bytes.
    std::string sizeUnit;
    int day = 0;   // 1-31; 0 when the line gives no date
    int month = 0; // 1-12
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0; // -1 when the line carries no time at all
    // What the line gives of the time: a date only (its time of day a placeholder), hours
    // and minutes (seconds 0), or the second.
    TimeGrain grain = TimeGrain::Minute;
    int permissions = 0; // three decimal digits, 644 for rw-r--r--; 0 when unknown
    bool folder = false;
    bool link = false;
    // For an entry the server marks as a link, the text after " -> ": what the server
    // says it points to. Kept as text; nothing is ever looked up or followed through it.
    std::string linkTarget;
    // Machine listings give UTC; the other families give the server's local time.
    bool utc = false;
    // How the server's bytes of this line were read, so the name goes back the same.
    RemoteNameEncoding nameEncoding = RemoteNameEncoding::Utf8;
};

} // namespace orv
