// The width layout of a folder view as numbers: shares, the fitting step, stored
// widths, locks and the columns that take part.
#include "folderview/model/FolderColumnLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

FolderLayoutInput Probes(int available)
{
    FolderLayoutInput input;
    input.available = available;
    input.sizeProbe = 70;
    input.dateProbe = 120;
    input.actionProbe = 50;
    input.crcProbe = 80;
    return input;
}

std::map<int, int> ByPosition(const std::vector<FolderLayoutWidth>& widths)
{
    std::map<int, int> out;
    for (const FolderLayoutWidth& w : widths)
        out[w.position] = w.width;
    return out;
}

} // namespace

TEST(FolderColumnLayoutTest, AutoResizeFillsThePaneWithTheNameColumn)
{
    FolderColumnList list(2, 7); // name, size, date, action shown
    const auto widths = ByPosition(LayOutFolderColumns(list, Probes(810)));
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_EQ(widths.at(1), 86);  // 70 and the margin
    EXPECT_EQ(widths.at(2), 136); // 120 and the margin
    EXPECT_EQ(widths.at(4), 66);  // 50 and the margin
    // The name takes what is left of 800, less the 2 pixels the fitting keeps.
    EXPECT_EQ(widths.at(0), 800 - 86 - 136 - 66 - 2);
}

TEST(FolderColumnLayoutTest, NothingIsLaidOutInATinyPaneOrWithoutColumns)
{
    FolderColumnList list(1, 7);
    EXPECT_TRUE(LayOutFolderColumns(list, Probes(40)).empty()); // share below 10
    list.SetHeaderData("1|0|100|2|0|50|3|0|50|1|0|7");
    FolderColumnList hidden(1, 1);
    for (int id = 1; id <= 7; ++id)
        hidden.SetShown(id, false);
    EXPECT_TRUE(LayOutFolderColumns(hidden, Probes(800)).empty());
}

TEST(FolderColumnLayoutTest, StoredWidthsKeepLocksAndSavedWidths)
{
    FolderColumnList list(2, 7);
    list.ReadColumnsData("1|1|300|2|17|90|3|1|100|5|1|40");
    FolderLayoutInput input = Probes(810);
    input.autoResize = false;
    input.storedWidths = true;
    const auto widths = LayOutFolderColumns(list, input);
    ASSERT_EQ(widths.size(), 4u);
    for (const FolderLayoutWidth& w : widths)
        EXPECT_FALSE(w.unlock);
    const auto byPosition = ByPosition(widths);
    EXPECT_EQ(byPosition.at(0), 300);
    EXPECT_EQ(byPosition.at(1), 90);
    // Outside stored-widths mode every layout unlocks the columns it sets.
    input.storedWidths = false;
    for (const FolderLayoutWidth& w : LayOutFolderColumns(list, input))
        EXPECT_TRUE(w.unlock);
}

TEST(FolderColumnLayoutTest, AResetGivesTheLaidOutWidthsWhereStoredWidthsWouldStay)
{
    FolderColumnList fitted(2, 7);
    const auto laidOut = ByPosition(LayOutFolderColumns(fitted, Probes(810)));
    // Widths a user dragged, with the columns not fitted to their contents.
    FolderColumnList dragged(2, 7);
    dragged.ReadColumnsData("1|1|300|2|1|190|3|1|100|5|1|40");
    FolderLayoutInput input = Probes(810);
    input.autoResize = false;
    const auto kept = ByPosition(LayOutFolderColumns(dragged, input));
    EXPECT_EQ(kept.at(0), 300);
    EXPECT_EQ(kept.at(1), 190);
    input.reset = true;
    const auto widths = LayOutFolderColumns(dragged, input);
    for (const FolderLayoutWidth& w : widths)
        EXPECT_TRUE(w.unlock);
    EXPECT_EQ(ByPosition(widths), laidOut);
}

// Widths come from session strings, up to the largest int: summing them must not wrap.
TEST(FolderColumnLayoutTest, TheLargestStoredWidthsAreKept)
{
    FolderColumnList list(2, 7);
    list.ReadColumnsData("1|1|2147483647|2|1|2147483647|3|1|2147483647|5|1|2147483647");
    const struct
    {
        bool autoResize, storedWidths, keepsStored;
    } cases[] = {
        {false, true, true}, {true, true, true}, {false, false, true}, {true, false, false}};
    for (const auto& c : cases) {
        FolderLayoutInput input = Probes(810);
        input.autoResize = c.autoResize;
        input.storedWidths = c.storedWidths;
        const auto widths = LayOutFolderColumns(list, input);
        ASSERT_EQ(widths.size(), 4u);
        for (const FolderLayoutWidth& w : widths) {
            EXPECT_GT(w.width, 0) << c.autoResize << c.storedWidths;
            EXPECT_EQ(w.width == 2147483647, c.keepsStored) << c.autoResize << c.storedWidths;
        }
    }
}

TEST(FolderColumnLayoutTest, FittingStepsTowardsTheTotal)
{
    FolderColumnList list(1, 1);
    list.SetShown(ZD_COL_TYPE, true);
    FolderLayoutInput input = Probes(0);
    const struct
    {
        int total, name, shared;
    } cases[] = {
        {1000, 100, 40}, // room: name and shared grow
        {600, 300, 200}, // too wide: both shrink
        {1001, 100, 40}, // an odd room: the step that overshoots is taken back
    };
    for (const auto& c : cases) {
        FolderFitWidths w;
        w.name = c.name;
        w.shared = c.shared;
        ASSERT_TRUE(FitFolderColumns(list, input, c.total, w));
        EXPECT_EQ(w.name + 2 + (w.shared + 2) + w.size + w.date + w.action + w.crc, c.total)
            << c.total;
    }
    // Fixed columns wider than the pane: the name and shared widths end at 0, and
    // neither goes below it.
    FolderFitWidths narrow;
    narrow.name = 300;
    narrow.shared = 200;
    ASSERT_TRUE(FitFolderColumns(list, input, 200, narrow));
    EXPECT_EQ(narrow.name, 0);
    EXPECT_GE(narrow.shared, 0);
    FolderFitWidths none;
    EXPECT_FALSE(FitFolderColumns(list, input, 0, none));
}

// A pane too narrow for the fixed columns, as the panes of a 3-way window are, still
// shows names: the fitting would leave the name column at a few pixels or none. A long
// name never pushes the sizes, dates and actions out of a pane that has room for them.
TEST(FolderColumnLayoutTest, TheNameColumnStaysReadableInNarrowPanes)
{
    FolderColumnList list(2, 7); // name, size, date, action
    const struct
    {
        int available, widestName, name;
    } cases[] = {
        {810, 150, 800 - 86 - 136 - 66 - 2}, // room to spare: the leftover as before
        {810, 700, 800 - 86 - 136 - 66 - 2}, // a long name: the leftover, the rest whole
        {460, 300, 450 - 86 - 136 - 66 - 2}, // the default window's pane, a deep name
        {310, 0, kFolderNameFloor},          // no rows measured yet: the floor
        {310, 140, kFolderNameFloor},        // too narrow for all: the floor...
        {310, 400, kFolderNameFloor},        // ...however long the names
        {310, 60, 60},                       // ...or the widest name where it is narrower
        {160, 400, kFolderNameFloor},        // ...and never below the floor
    };
    for (const auto& c : cases) {
        FolderLayoutInput input = Probes(c.available);
        input.widestName = c.widestName;
        const auto widths = ByPosition(LayOutFolderColumns(list, input));
        ASSERT_EQ(widths.count(0), 1u) << c.available;
        EXPECT_EQ(widths.at(0), c.name) << c.available << " " << c.widestName;
        EXPECT_EQ(widths.at(1), 86) << "the other columns keep the fitted widths";
    }
}

// Every column a layout sizes shows its whole title and its widest text with room to
// spare, in wide and narrow panes, whether the texts or the titles are the wider.
TEST(FolderColumnLayoutTest, EveryTitleIsShownWhole)
{
    const struct
    {
        const char* name;
        int available;
        int probe;    // every probe and widest text
        int title;    // every title
        int typeMode; // FolderColumnList's compare mode
    } cases[] = {
        {"titles wider than the texts, wide pane", 1400, 20, 70, 1},
        {"titles wider than the texts, narrow pane", 300, 20, 70, 1},
        {"texts wider than the titles", 1400, 90, 40, 1},
        {"texts wider, narrow pane", 300, 90, 40, 1},
        {"a sync mode's columns", 900, 30, 60, 2},
    };
    for (const auto& c : cases) {
        FolderColumnList list(1, c.typeMode);
        list.SetShown(ZD_COL_TYPE, true);
        list.SetShown(ZD_COL_STATUS, true);
        list.SetShown(ZD_COL_CRC, true);
        FolderLayoutInput input;
        input.available = c.available;
        input.sizeProbe = input.dateProbe = input.actionProbe = input.crcProbe = c.probe;
        input.widestType = input.widestStatus = c.probe;
        input.widestName = c.probe + kFolderTextMargin; // as the view measures it
        input.titles.fill(c.title);
        const auto widths = LayOutFolderColumns(list, input);
        ASSERT_FALSE(widths.empty()) << c.name;
        for (const FolderLayoutWidth& w : widths) {
            const stDirTreeColumnData* column = list.AtPosition(w.position);
            ASSERT_NE(column, nullptr) << c.name;
            EXPECT_GE(w.width, std::max(c.title, c.probe) + kFolderTextMargin)
                << c.name << ": column " << column->id;
        }
    }
}
