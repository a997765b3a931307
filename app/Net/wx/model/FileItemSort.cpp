#include "Net/wx/model/FileItemSort.h"

namespace orv {

namespace {

// The key of a, b compared ascending: negative, zero or positive.
int Compare(const FileItem& a, const FileItem& b, int key)
{
    switch (key) {
    case FileItemSortNameAscending:
        return a.name.CmpNoCase(b.name);
    case FileItemSortSizeAscending:
        return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
    case FileItemSortDateAscending: {
        const bool aKnown = a.date.IsValid();
        const bool bKnown = b.date.IsValid();
        if (!aKnown || !bKnown)
            return aKnown == bKnown ? 0 : aKnown ? 1 : -1;
        return a.date < b.date ? -1 : a.date > b.date ? 1 : 0;
    }
    case FileItemSortTypeAscending:
        return a.typeText.CmpNoCase(b.typeText);
    default:
        return 0;
    }
}

} // namespace

bool FileItemSortBefore(const FileItem& a, const FileItem& b, FileItemSortType sortType)
{
    if (a.type != b.type)
        return a.type < b.type;
    if (sortType < FileItemSortNameAscending || sortType > FileItemSortTypeDescending)
        return false;
    if (sortType >= FileItemSortNameDescending)
        return Compare(b, a, sortType - FileItemSortNameDescending) < 0;
    return Compare(a, b, sortType) < 0;
}

} // namespace orv
