// The folder views' columns without a display: the default lists of each mode and
// side, the header state string, the saved column string, shown and locked widths.
#include "folderview/model/FolderColumnList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "id@position" for each column in list order, "id-" for a column without position.
std::string Outline(const FolderColumnList& list)
{
    std::string text;
    for (const stDirTreeColumnData& column : list.Columns()) {
        if (!text.empty())
            text += " ";
        // A final "s" marks a shown column: "2@1s" is id 2 at position 1 and shown, "5-" has no
        // position and is not shown.
        text += std::to_string(column.id) +
                (column.position >= 0 ? "@" + std::to_string(column.position) : "-") +
                ((column.flags & ZD_COLF_SHOWN) ? "s" : "");
    }
    return text;
}

// Counts the columns that have a position and are not flagged unavailable. Hidden ones count too,
// so the default list of mode 1, side 1 gives 7 although only three are shown.
int ControlColumns(const FolderColumnList& list)
{
    int count = 0;
    for (const stDirTreeColumnData& column : list.Columns())
        count += column.position >= 0 && !(column.flags & ZD_COLF_UNAVAILABLE) ? 1 : 0;
    return count;
}

} // namespace

TEST(FolderColumnListTest, DefaultListsFollowModeAndSide)
{
    // A column without a position leaves no gap: in mode 2 the action column has none, so type
    // moves up from 5 to 4 and status from 6 to 5. The last side of each mode has no position for
    // status.
    const struct
    {
        int mode, side;
        const char* outline;
        int controlColumns;
    } cases[] = {
        {1, 1, "1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6", 7},  {1, 2, "1@0s 2@1s 3@2s 4@3 5@4 6@5 7-", 6},
        {7, 1, "1@0s 2@1s 3@2s 4@3 5@4s 6@5 7@6", 7}, {2, 1, "1@0s 2@1s 3@2s 4@3 5- 6@4 7@5", 6},
        {2, 2, "1@0s 2@1s 3@2s 4@3 5- 6@4 7@5", 6},   {2, 3, "1@0s 2@1s 3@2s 4@3 5- 6@4 7-", 5},
    };
    for (const auto& c : cases) {
        // The constructor takes the side first, while the table gives the mode first.
        FolderColumnList list(c.side, c.mode);
        EXPECT_EQ(Outline(list), c.outline) << "mode " << c.mode << " side " << c.side;
        EXPECT_EQ(ControlColumns(list), c.controlColumns);
        EXPECT_EQ(list.IsColOn(ZD_COL_ACTION), c.mode == 7);
        EXPECT_FALSE(list.IsColOn(ZD_COL_CRC));
    }
}

// The column shows the planned synchronisation, so only a synchronisation shows it,
// whatever a stored string says.
TEST(FolderColumnListTest, TheActionColumnFollowsTheSyncMode)
{
    const struct
    {
        const char* name;
        const char* header; // the header state string, empty for the defaults
        const char* saved;  // a saved column string applied afterwards
    } layouts[] = {
        {"defaults", "", ""},
        {"header shows it", "1|1|200|5|1|60|2|1|50", ""},
        {"header hides it", "1|1|200|5|0|60|2|1|50", ""},
        {"saved string shows it", "", "5|1|70"},
        {"saved string hides it", "", "5|0|70"},
        {"saved string locks it shown", "", "5|17|70"},
    };
    // Each layout runs in both kinds of mode, so a string that shows the column is tried where it
    // must stay off, and one that hides it where it must stay on.
    for (const int mode : {1, 7}) {
        for (const auto& layout : layouts) {
            FolderColumnList list(1, mode);
            list.SetHeaderData(layout.header);
            list.ReadColumnsData(layout.saved);
            EXPECT_EQ(list.IsColOn(ZD_COL_ACTION), mode == 7) << layout.name << ", mode " << mode;
            if (mode == 7) {
                // Being flagged as shown is not enough. A header entry with flags 0 leaves its
                // column without a position, so the synchronisation has to give the action column
                // one as well.
                EXPECT_GE(list.PositionOf(ZD_COL_ACTION), 0) << layout.name; // in the control
            }
            EXPECT_TRUE(list.IsColOn(ZD_COL_NAME)) << layout.name;
        }
    }
    // Shown for a synchronisation, the chooser may still hide it.
    FolderColumnList sync(2, 7);
    EXPECT_TRUE(sync.SetShown(ZD_COL_ACTION, false));
    EXPECT_FALSE(sync.IsColOn(ZD_COL_ACTION));
}

TEST(FolderColumnListTest, TitlesAndAlignments)
{
    EXPECT_EQ(FolderColumnTitle(7, 1), "Status 1-2");
    EXPECT_EQ(FolderColumnTitle(7, 2), "Status 2-3");
    // Side 3 has no neighbour to its right, so its status title names no pair.
    EXPECT_EQ(FolderColumnTitle(7, 3), "Status");
    EXPECT_EQ(FolderColumnTitle(4, 1), "CRC");
    // An unknown id falls back to the title of the name column.
    EXPECT_EQ(FolderColumnTitle(99, 1), "File/Folder");
    EXPECT_EQ(FolderColumnAlignment(2), 0x900);
    EXPECT_EQ(FolderColumnAlignment(1), 0);
    EXPECT_EQ(FolderColumnAlignment(5), 0);
}

// Damaged strings come from session strings: each still gives a usable list.
TEST(FolderColumnListTest, HeaderStringsAreReadWithoutTrust)
{
    // A header string is a run of id|flags|width. Incomplete groups at the end are dropped, and
    // positions go to the shown columns in turn, so "2|0|80" ends as "2-". When no shown column
    // was read, the defaults follow whatever was, as with "1|0|100". Large numbers are cut to
    // their low bits: 4294967297 is 2^32 + 1 and becomes id 1.
    const struct
    {
        const char* text;
        const char* outline;
    } cases[] = {
        {"1|1|200", "1@0s"},
        {"1|1|200|5", "1@0s"},
        {"1|1|200|2|0|80", "1@0s 2-"},
        // A negative id or flags: the defaults follow the columns read.
        {"1|1|200|-3|1|5", "1@0s 1@1s 1@2s 2@3s 3@4s 4@5 5@6 6@7 7@8"},
        {"2|-1|9", "1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6"},
        {"x|y|z", "0- 1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6"},
        {"1|0|100", "1- 1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6"},
        {"5", "1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6"},
        {"||||||", "0- 0- 1@0s 2@1s 3@2s 4@3 5@4 6@5 7@6"},
        {"4294967297|1|1", "1@0s"},
        {"99999999999999999999|1|99999999999999999999|1|1|5", "255@0s 1@1s"},
    };
    for (const auto& c : cases) {
        FolderColumnList list(1, 1);
        list.SetHeaderData(c.text);
        EXPECT_EQ(Outline(list), c.outline) << c.text;
    }
    FolderColumnList list(1, 1);
    list.SetHeaderData("1|1|200");
    EXPECT_EQ(list.Columns()[0].width, 200);
    EXPECT_EQ(list.PositionOf(ZD_COL_NAME), 0);
    // The header string replaces the list, so a column it does not name is gone and its position
    // is -1.
    EXPECT_EQ(list.PositionOf(ZD_COL_SIZE), -1);
}

TEST(FolderColumnListTest, SavedStringsRoundTripAndApplyToKnownIds)
{
    FolderColumnList list(1, 1);
    // Saved as id|flags|width without the position; the width is -1 until one is set.
    EXPECT_EQ(list.SaveColumnsData(), "1|1|-1|2|1|-1|3|1|-1|4|0|-1|5|0|-1|6|0|-1|7|0|-1");
    // The empty field in front is skipped, so the groups read are 1|0|150 and 2|1|90.
    list.ReadColumnsData("|1|0|150|2|1|90");
    EXPECT_FALSE(list.IsColOn(ZD_COL_NAME));
    EXPECT_EQ(list.Find(ZD_COL_NAME)->width, 150);
    EXPECT_TRUE(list.IsColOn(ZD_COL_SIZE));
    EXPECT_EQ(list.Find(ZD_COL_SIZE)->width, 90);
    EXPECT_EQ(list.Find(ZD_COL_NAME)->position, 0); // positions stay

    FolderColumnList again(1, 1);
    again.ReadColumnsData(list.SaveColumnsData());
    EXPECT_EQ(again.SaveColumnsData(), list.SaveColumnsData());

    // Unlike a header string, a saved string only changes columns the list already has: the
    // unknown id 9 adds nothing, and all seven stay whatever the text.
    const char* damaged[] = {"", "|", "9|1|5", "1||3|1|7", "1|1", "abc|def|ghi", "3|17"};
    for (const char* text : damaged) {
        FolderColumnList other(2, 2);
        other.ReadColumnsData(text);
        EXPECT_EQ(other.Columns().size(), 7u) << text;
    }
    FolderColumnList lastFlags(1, 1);
    // A last group without its width still counts: flags 17 are taken and the width becomes 0.
    lastFlags.ReadColumnsData("3|17");
    EXPECT_EQ(lastFlags.Find(ZD_COL_DATE)->flags, 17u);
    EXPECT_EQ(lastFlags.Find(ZD_COL_DATE)->width, 0);
}

// Flags are saved as unsigned numbers: flags read from a damaged string, saved and read
// again keep every bit.
TEST(FolderColumnListTest, SavedFlagsReadBackWithAllTheirBits)
{
    // Both spellings of a value must give the same bits: -1 and 4294967295 are 0xffffffff,
    // -2147483648 and 2147483648 are 0x80000000. In the first text the id "4@0" is read as 4, and
    // its group ends after the flags.
    const struct
    {
        const char* text;
        uint32_t flags;
    } cases[] = {
        {"|1|1|200|2|1|80|3|1|120|4@0|-1", 0xffffffffu},
        {"4|4294967295|7", 0xffffffffu},
        {"4|2147483648|7", 0x80000000u},
        {"4|-2147483648|7", 0x80000000u},
        {"4|3000000001|7", 3000000001u},
    };
    for (const auto& c : cases) {
        FolderColumnList list(2, 2);
        list.ReadColumnsData(c.text);
        EXPECT_EQ(list.Find(ZD_COL_CRC)->flags, c.flags) << c.text;
        FolderColumnList again(2, 2);
        // Reading the saved text into a fresh list checks the writing side too, since a bit lost
        // there would change the second save.
        again.ReadColumnsData(list.SaveColumnsData());
        EXPECT_EQ(again.SaveColumnsData(), list.SaveColumnsData()) << c.text;
    }
}

TEST(FolderColumnListTest, LockedColumnsKeepTheirWidthUntilUnlocked)
{
    FolderColumnList list(1, 1);
    // The arguments are position, width and whether to unlock; the result is the width the column
    // then has. Position 1 is the size column here.
    EXPECT_EQ(list.SetWidthAt(1, 80, false), 80);
    list.ToggleLock(1);
    // A locked column refuses the 120 and reports the 80 it keeps, so a caller must use the
    // returned width and not the one it asked for.
    EXPECT_EQ(list.SetWidthAt(1, 120, false), 80);
    EXPECT_EQ(list.Find(ZD_COL_SIZE)->width, 80);
    // With unlock set, the new width is taken and the lock is removed for good, not just for this
    // call.
    EXPECT_EQ(list.SetWidthAt(1, 120, true), 120);
    EXPECT_FALSE(list.Find(ZD_COL_SIZE)->flags & ZD_COLF_LOCKED);
    // No column is at position 42, which gives -1 in place of a width.
    EXPECT_EQ(list.SetWidthAt(42, 10, true), -1);
}
