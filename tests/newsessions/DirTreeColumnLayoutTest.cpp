/*
 * Checks the width arithmetic for the folder tree's columns without any window. One test feeds
 * FitDirTreeColumns start widths directly; the others build a DirTreeColumns from strings and pass
 * it with the measured widths to LayOutDirTreeColumns. Results are compared as short text, so a
 * wrong position, width or unlock mark shows up in one string.
 */
#include "newsessions/model/DirTreeColumnLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each column becomes position:width, with a trailing "u" when its unlock flag is set, as in
// "0:94u 1:60u".
std::string WidthsText(const std::vector<DirTreeColumnWidth>& widths)
{
    std::string out;
    for (const DirTreeColumnWidth& w : widths)
        out += (out.empty() ? "" : " ") + std::to_string(w.position) + ":" +
               std::to_string(w.width) + (w.unlock ? "u" : "");
    return out;
}

TEST(DirTreeColumnLayoutTest, FittingFillsTheTotalAboveTheMinimumsAndTakesTwoOff)
{
    struct Case
    {
        const char* what;
        DirTreeColumnFit start;
        bool nameCounts;
        int typeStatus;
        int total;
        DirTreeColumnFit fitted;
    } const cases[] = {
        {"name grows alone", {100, 0, 20, 30, 0, 0}, true, 0, 150, {98, -2, 20, 30, 0, 0}},
        {"an overshooting step is taken back", {100, 10}, true, 2, 124, {98, 10}},
        {"type and status share what no name takes", {0, 40}, false, 2, 100, {-2, 48}},
        {"shrinking stops at the minimums",
         {100, 60, 500, 0, 0, 70},
         true,
         2,
         300,
         {78, 28, 500, 0, 0, 50}},
        {"an exact fit only loses the two pixels", {100, 20, 30}, true, 1, 150, {98, 18, 30}},
    };
    for (const Case& c : cases) {
        const DirTreeColumnFit fit =
            FitDirTreeColumns(c.start, c.nameCounts, c.typeStatus, c.total);
        EXPECT_EQ(fit.name, c.fitted.name) << c.what;
        EXPECT_EQ(fit.extra, c.fitted.extra) << c.what;
        EXPECT_EQ(fit.size, c.fitted.size) << c.what;
        EXPECT_EQ(fit.crc, c.fitted.crc) << c.what;
    }
}

DirTreeColumns InertColumns(const char* stored = "")
{
    // The order matters: the empty header creates the standard records, and the stored string then
    // changes those that exist.
    DirTreeColumns columns;
    columns.SetHeaderData("", DirTreeColumnsContext{});
    columns.ReadColumnsData(stored);
    return columns;
}

TEST(DirTreeColumnLayoutTest, EstimatesComeFromThePaneWidthAndStoredWidthsStay)
{
    DirTreeLayoutInput input;
    input.available = 300; // 290 left: 58 a column, the name 96, Type 29
    input.measured = {60, 70, 0, 64};
    input.autoResize = true;
    const DirTreeColumns five = InertColumns("4|1|0|6|1|0"); // CRC and Type shown
    // The name's 96 is 290 less the measured 60, 70 and 64; two pixels off gives 94. Type's 29 is
    // half of 58.
    EXPECT_EQ(WidthsText(LayOutDirTreeColumns(five, input)), "0:94u 1:60u 2:70u 3:64u 4:29u");

    // Type is widened to what its widest text needs; the rest shrinks to its minimums.
    input.maxTypeWidth = 40;
    EXPECT_EQ(WidthsText(LayOutDirTreeColumns(five, input)), "0:78u 1:60u 2:70u 3:50u 4:46u");

    input.maxTypeWidth = 0;
    input.autoResize = false;
    input.useStored = true;
    // Date has no stored width and falls back to its measured 70.
    EXPECT_EQ(WidthsText(LayOutDirTreeColumns(InertColumns("1|1|150|2|1|55|6|1|33"), input)),
              "0:150 1:55 2:70 4:33");
}

TEST(DirTreeColumnLayoutTest, NothingIsLaidOutWithoutRoomOrColumns)
{
    DirTreeLayoutInput input;
    // Ten pixels come off first, and the 29 left are less than 3 times 10.
    input.available = 39; // under 10 pixels for each of the three shown columns
    input.measured = {60, 70, 0, 64};
    EXPECT_TRUE(LayOutDirTreeColumns(InertColumns(), input).empty());
    DirTreeColumns none;
    none.SetHeaderData("1|0|100", DirTreeColumnsContext{});
    input.available = 1000;
    EXPECT_TRUE(LayOutDirTreeColumns(none, input).empty());
}

} // namespace
