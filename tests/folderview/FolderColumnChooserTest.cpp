// The column chooser of the folder views as outlines: its items for each side and
// mode, their check marks, and what each id stands for.
#include "folderview/model/FolderColumnChooser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "id text" per item, "*" for a checked one, "--" for a separator.
std::string ChooserOutline(const FolderChooserState& state)
{
    std::string text;
    for (const FolderChooserItem& item : BuildColumnChooser(state)) {
        if (!text.empty())
            text += " | ";
        // Id 0 is a separator. A "!" ends an item that is not a check item, so "1105 Sort items
        // using Status 1-2!" is a plain command, while "804 Size*" is a check item that is on.
        text += item.id == 0 ? std::string("--")
                             : std::to_string(item.id) + " " + item.text.ToStdString() +
                                   (item.checked ? "*" : "") + (item.check ? "" : "!");
    }
    return text;
}

FolderChooserState Defaults(int side, int mode)
{
    FolderChooserState state;
    state.side = side;
    state.mode = mode;
    // The first index is the side less one and the second is the column id, so shown[0][4] is CRC
    // on side 1. Each side starts with name, size and date shown.
    for (auto& columns : state.shown)
        columns[1] = columns[2] = columns[3] = true;
    return state;
}

} // namespace

TEST(FolderColumnChooserTest, OutlinesPerSideAndMode)
{
    // The middle pane of a 3-way comparison takes part in both comparisons and so offers both sort
    // commands, the outer ones one each. The status column is offered on the left side of its
    // pair: 909 on side 1, 910 on side 2 in mode 2. Mode 7 renames Date and adds Action, and a
    // third side in a 2-way mode gets an empty chooser.
    const struct
    {
        int side, mode;
        const char* outline;
    } cases[] = {
        {1, 1,
         "803 File/Folder* | 804 Size* | 805 Date* | 812 Type | 909 Status 1-2 | -- | 1105 Sort "
         "items using Status 1-2! | -- | 911 Lock column width"},
        {2, 1,
         "806 File/Folder* | 807 Size* | 808 Date* | 813 Type | -- | 1105 Sort items using "
         "Status 1-2! | -- | 912 Lock column width"},
        {3, 1, ""},
        {1, 7,
         "803 File/Folder* | 804 Size* | 805 Modified* | 815 Action | 812 Type | 909 Status 1-2 "
         "| -- | 1105 Sort items using Status 1-2! | -- | 911 Lock column width"},
        {2, 2,
         "806 File/Folder* | 807 Size* | 808 Date* | 813 Type | 910 Status 2-3 | -- | 1105 Sort "
         "items using Status 1-2! | 1106 Sort items using Status 2-3! | -- | 912 Lock column "
         "width"},
        {3, 2,
         "809 File/Folder* | 810 Size* | 811 Date* | 814 Type | -- | 1106 Sort items using "
         "Status 2-3! | -- | 913 Lock column width"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooserOutline(Defaults(c.side, c.mode)), c.outline)
            << "side " << c.side << " mode " << c.mode;
}

TEST(FolderColumnChooserTest, ChecksumsStatusAndLockFollowTheState)
{
    FolderChooserState state = Defaults(1, 1);
    state.crcConfirmed = true;
    state.shown[0][4] = true;
    // With the status column shown, sorting by it needs no command of its own: 1105 goes, and its
    // separator with it, which leaves a single "--" before the lock item.
    state.shown[0][7] = true;
    state.locked = true;
    EXPECT_EQ(ChooserOutline(state),
              "803 File/Folder* | 804 Size* | 805 Date* | 817 CRC* | 812 Type | "
              "909 Status 1-2* | -- | 911 Lock column width*");
}

TEST(FolderColumnChooserTest, IdsNameTheirCommands)
{
    // Ids 803 to 811 run through three columns per side: 811 is 803 + 2 * 3 + 2, which is side 3,
    // column 3. The later columns have one id per side, so 817 to 819 are CRC (column 4) on sides
    // 1 to 3. The sort commands name the status column, 7, and a lock has column 0 because it
    // concerns the whole side.
    const struct
    {
        int id;
        FolderChooserCommand::Kind kind;
        int side, column;
    } cases[] = {
        {803, FolderChooserCommand::Column, 1, 1},
        {811, FolderChooserCommand::Column, 3, 3},
        {816, FolderChooserCommand::Column, 2, 5},
        {819, FolderChooserCommand::Column, 3, 4},
        {910, FolderChooserCommand::Column, 2, 7},
        {1105, FolderChooserCommand::SortByStatus, 1, 7},
        {1106, FolderChooserCommand::SortByStatus, 2, 7},
        {912, FolderChooserCommand::Lock, 2, 0},
        {42, FolderChooserCommand::None, 0, 0},
    };
    for (const auto& c : cases) {
        const FolderChooserCommand command = FolderChooserCommandOf(c.id);
        EXPECT_EQ(command.kind, c.kind) << c.id;
        // An id that is not the chooser's, such as 42, gives None with side and column 0, not
        // values left from another command.
        EXPECT_EQ(command.side, c.side) << c.id;
        EXPECT_EQ(command.column, c.column) << c.id;
    }
}
