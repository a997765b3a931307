// What a server's listing entry is as a scanned entry: its kind and its time, the same
// for the comparison and for any later look at the server.
#pragma once

#include "Net/forms/FileItem.h"

#include <cstdint>

// ZD_KIND_FOLDER, ZD_KIND_LINK (never entered, as a local scan never follows one),
// ZD_KIND_FILE, or ZD_KIND_UNKNOWN for what is no entry of the folder.
uint8_t RemoteEntryKind(orv::FileItemType type);

// Milliseconds since 1970 at the listing's grain; 0 when the server gave none.
int64_t RemoteEntryTime(const orv::FileItem& item);
