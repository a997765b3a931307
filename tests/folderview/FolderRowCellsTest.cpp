// Which cells a record fills on each side of a folder view.
#include "folderview/model/FolderRowCells.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "column@position" and a "-" for a blank cell.
std::string Plan(int side, int mode, const FolderRowFacts& facts, bool typeOn = false,
                 bool statusOn = false)
{
    FolderColumnList list(side, mode);
    // Both switches are set in every case, so no expected plan rests on the list's own default for
    // these two columns.
    list.SetShown(ZD_COL_TYPE, typeOn);
    list.SetShown(ZD_COL_STATUS, statusOn);
    std::string text;
    // Cells stay in the order the planner returns them, so a change of order alone fails a case:
    // "5@4 4@3" has position 3 last.
    for (const FolderCellPlan& cell : PlanFolderRowCells(list, mode, facts)) {
        text += (text.empty() ? "" : " ") + std::to_string(cell.column) + "@" +
                std::to_string(cell.position) + (cell.blank ? "-" : "");
    }
    return text;
}

} // namespace

TEST(FolderRowCellsTest, CellsFollowSideModeAndPlaceholder)
{
    FolderRowFacts row;
    FolderRowFacts placeholder;
    // A placeholder blanks its cells after columns 2 and 3 and keeps a shown status cell without
    // any text ("7@6-"), where a plain row gets no status cell at all.
    placeholder.placeholder = true;
    FolderRowFacts withStatus;
    withStatus.hasStatusText = true;
    FolderRowFacts checked;
    // This flag alone adds "4@3", with both optional columns off.
    checked.crcConfirmed = true;
    const struct
    {
        int side, mode;
        FolderRowFacts facts;
        bool typeOn, statusOn;
        const char* plan;
    } cases[] = {
        {1, 1, row, false, false, "2@1 3@2 5@4"},
        {1, 1, placeholder, false, false, "2@1 3@2 5@4-"},
        {1, 1, checked, false, false, "2@1 3@2 5@4 4@3"},
        {1, 1, placeholder, true, true, "2@1 3@2 5@4- 6@5- 7@6-"},
        {1, 1, withStatus, false, true, "2@1 3@2 5@4 7@6"},
        {2, 1, withStatus, false, true, "2@1 3@2 5@4"}, // no status column on side 2
        {2, 2, withStatus, false, true, "2@1 3@2 7@5"},
        {2, 2, row, false, true, "2@1 3@2"},
        {3, 2, withStatus, true, true, "2@1 3@2 6@4"},
        {1, 7, row, false, false, "2@1 3@2 5@4"},
    };
    // The message gives only side and mode, which several cases share; the compared plans help
    // tell those apart.
    for (const auto& c : cases)
        EXPECT_EQ(Plan(c.side, c.mode, c.facts, c.typeOn, c.statusOn), c.plan)
            << "side " << c.side << " mode " << c.mode;
}
