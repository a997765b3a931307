/*
 * Maps an entry's type to a scanned kind and its date to milliseconds; the date is checked first,
 * because an invalid wxDateTime has no value to read.
 */
#include "folders/RemoteEntryFacts.h"

#include "folders/directory_file_data.h"

uint8_t RemoteEntryKind(orv::FileItemType type)
{
    switch (type) {
    case orv::FileItemTypeDirectory:
        return ZD_KIND_FOLDER;
    case orv::FileItemTypeLink:
    case orv::FileItemTypeLinkFile:
    case orv::FileItemTypeLinkDirectory:
        return ZD_KIND_LINK;
    case orv::FileItemTypeFile:
        return ZD_KIND_FILE;
    default:
        return ZD_KIND_UNKNOWN; // accounts, "..", status lines
    }
}

int64_t RemoteEntryTime(const orv::FileItem& item)
{
    return item.date.IsValid() ? item.date.GetValue().GetValue() : 0;
}
