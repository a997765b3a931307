// The order of listing entries: kinds first whatever the key, then the key, names and
// type texts without regard to case, a missing date earliest; equal keys keep the
// listing's order under a stable sort.
#include "Net/wx/model/FileItemSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::FileItem;
using orv::FileItemList;

FileItem SortEntry(const char* name, orv::FileItemType type, wxLongLong_t size, int day,
                   const char* typeText)
{
    FileItem item;
    item.name = name;
    item.type = type;
    item.size = size;
    // Day 0 leaves the date invalid, which is how A.txt comes to have a missing date.
    if (day > 0)
        item.date = wxDateTime(day, wxDateTime::Mar, 2024);
    item.typeText = typeText;
    return item;
}

// Takes the key as a plain int so that values outside the known keys, such as 9 and -1, can be
// tried too. Every name is followed by a blank, the last one included.
std::string Sorted(int key)
{
    FileItemList listing = {
        SortEntry("b.txt", orv::FileItemTypeFile, 10, 3, "File"),
        SortEntry("Zeta", orv::FileItemTypeDirectory, 0, 1, "Folder"),
        SortEntry("A.txt", orv::FileItemTypeFile, 300, 0, "file"),
        SortEntry("link", orv::FileItemTypeLink, 5, 2, "Link"),
        SortEntry("alpha", orv::FileItemTypeDirectory, 0, 2, "Folder"),
        SortEntry("c.bin", orv::FileItemTypeFile, 10, 1, "File"),
    };
    listing.sort(orv::FileItemSort(static_cast<orv::FileItemSortType>(key)));
    std::string names;
    for (const FileItem& item : listing)
        names += item.name.utf8_string() + " ";
    return names;
}

TEST(FileItemSort, FoldersLeadLinksFollowAndFilesCloseInEachKeyAndDirection)
{
    // Keys 0 to 3 sort by name, size, date and type, and 4 to 7 do the same descending. b.txt and
    // c.bin both have size 10, so b.txt stays ahead under key 1 and under key 5: descending does
    // not reverse equal entries. "File" and "file" are equal types, so keys 3 and 7 leave the
    // files as listed, as do the unknown keys.
    const struct
    {
        int key;
        const char* order;
    } cases[] = {
        {0, "alpha Zeta link A.txt b.txt c.bin "}, {4, "Zeta alpha link c.bin b.txt A.txt "},
        {1, "Zeta alpha link b.txt c.bin A.txt "}, {5, "Zeta alpha link A.txt b.txt c.bin "},
        {2, "Zeta alpha link A.txt c.bin b.txt "}, {6, "alpha Zeta link b.txt c.bin A.txt "},
        {3, "Zeta alpha link b.txt A.txt c.bin "}, {7, "Zeta alpha link b.txt A.txt c.bin "},
        {9, "Zeta alpha link b.txt A.txt c.bin "}, {-1, "Zeta alpha link b.txt A.txt c.bin "},
    };
    for (const auto& one : cases)
        EXPECT_EQ(Sorted(one.key), one.order) << "key " << one.key;
}

} // namespace
