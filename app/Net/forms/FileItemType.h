// The kinds of a listing entry. The numbers also order sorted listings: a smaller
// kind comes first, so accounts and folders lead and files close.
#pragma once

namespace orv {

enum FileItemType : int
{
    FileItemTypeAccount = 0,
    FileItemTypeUpDir = 1,
    FileItemTypeStatus = 2, // a status line shown in place of entries
    FileItemTypeDirectory = 3,
    FileItemTypeLink = 4, // a link whose target kind is not known yet
    FileItemTypeLinkFile = 5,
    FileItemTypeLinkDirectory = 6,
    FileItemTypeFile = 7
};

enum FileItemSortType : int
{
    FileItemSortNameAscending = 0,
    FileItemSortSizeAscending = 1,
    FileItemSortDateAscending = 2,
    FileItemSortTypeAscending = 3,
    FileItemSortNameDescending = 4,
    FileItemSortSizeDescending = 5,
    FileItemSortDateDescending = 6,
    FileItemSortTypeDescending = 7
};

inline bool IsTypeDir(FileItemType type)
{
    return type == FileItemTypeDirectory || type == FileItemTypeLinkDirectory;
}

} // namespace orv
