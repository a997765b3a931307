/*
 * Checks the text that a selection of entries puts in the dialog's name box. NamesOfSelection
 * decides by kind and options which entries count and reports their text, their number and whether
 * a link was among them; NamesOfRemainingSelection does the like for what is left selected and
 * passes over folders.
 */
#include "Net/wx/model/FileDialogNames.h"

#include <gtest/gtest.h>

namespace {

using orv::FileItem;
using orv::FileItemList;

FileItemList NamedItems(std::initializer_list<std::pair<const char*, orv::FileItemType>> entries)
{
    FileItemList items;
    for (const auto& entry : entries) {
        FileItem item;
        item.name = entry.first;
        item.type = entry.second;
        items.push_back(item);
    }
    return items;
}

constexpr orv::FileItemType kNamedFile = orv::FileItemTypeFile;
constexpr orv::FileItemType kNamedDir = orv::FileItemTypeDirectory;
constexpr orv::FileItemType kNamedLink = orv::FileItemTypeLink;

TEST(FileDialogNames, SelectionIsQuotedAndJoinedByBlanks)
{
    const FileItemList abc =
        NamedItems({{"a", kNamedFile}, {"src", kNamedDir}, {"b c", kNamedFile}, {"d", kNamedLink}});
    // Without 0x04 the folder src is passed over, while the link d is named. The third argument
    // stops at the first name, and the fourth leaves out the quotes.
    EXPECT_EQ(orv::NamesOfSelection(abc, 0x00, false, false).text, "\"a\" \"b c\" \"d\"");
    EXPECT_EQ(orv::NamesOfSelection(abc, 0x04, false, false).text, "\"a\" \"src\" \"b c\" \"d\"");
    EXPECT_EQ(orv::NamesOfSelection(abc, 0x00, true, false).text, "\"a\"");
    EXPECT_EQ(orv::NamesOfSelection(NamedItems({{"Readme", kNamedFile}}), 0, false, true).text,
              "Readme");
    EXPECT_EQ(orv::NamesOfSelection(NamedItems({{"src", kNamedDir}}), 0x02, false, false).count, 0);
}

TEST(FileDialogNames, SaveAsMarksALinkAmongTheEntries)
{
    EXPECT_TRUE(
        orv::NamesOfSelection(NamedItems({{"l", kNamedLink}}), 0, true, false).linkSelected);
    EXPECT_FALSE(
        orv::NamesOfSelection(NamedItems({{"l", kNamedLink}}), 0, false, false).linkSelected);
}

TEST(FileDialogNames, RemainingSelectionNamesNoFolders)
{
    const FileItemList rest =
        NamedItems({{"src", kNamedDir}, {"a", kNamedFile}, {"b", kNamedFile}});
    EXPECT_EQ(orv::NamesOfRemainingSelection(rest, false).text, "\"a\" \"b\"");
    // The folder comes first in the list, so the single name is that of the first entry that may
    // be named, not of the first entry.
    EXPECT_EQ(orv::NamesOfRemainingSelection(rest, true).text, "\"a\"");
    EXPECT_TRUE(
        orv::NamesOfRemainingSelection(NamedItems({{"src", kNamedDir}}), false).text.empty());
}

} // namespace
