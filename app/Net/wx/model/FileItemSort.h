// The order of listing entries in the lists: a smaller kind first whatever the key
// (folders before links before files), then by the key: names and type texts without
// regard to case, sizes and dates as numbers (an invalid date earliest); keys 4 to 7
// descend. Another key orders nothing. Meant for a stable sort.
#pragma once

#include "Net/forms/FileItem.h"

namespace orv {

bool FileItemSortBefore(const FileItem& a, const FileItem& b, FileItemSortType sortType);

class FileItemSort
{
public:
    explicit FileItemSort(FileItemSortType sortType) : m_sortType(sortType) {}
    bool operator()(const FileItem& a, const FileItem& b) const
    {
        return FileItemSortBefore(a, b, m_sortType);
    }

private:
    FileItemSortType m_sortType;
};

} // namespace orv
