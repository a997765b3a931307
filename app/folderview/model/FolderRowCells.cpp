/*
 * Each candidate column goes through one helper, which drops any column that has no control
 * position, so the plan holds only cells that can be shown.
 */
#include "folderview/model/FolderRowCells.h"

std::vector<FolderCellPlan> PlanFolderRowCells(const FolderColumnList& columns, int compareMode,
                                               const FolderRowFacts& facts)
{
    std::vector<FolderCellPlan> plan;
    auto add = [&](int column, bool blank) {
        const int position = columns.PositionOf(column);
        if (position >= 0)
            plan.push_back({column, position, blank});
    };
    const int side = columns.Side();
    add(ZD_COL_SIZE, false);
    add(ZD_COL_DATE, false);
    if (columns.IsColOn(ZD_COL_ACTION) || compareMode == 1)
        add(ZD_COL_ACTION, side == 3 || facts.placeholder);
    // No IsColOn test here: a CRC column without a position is dropped by add.
    if (facts.crcConfirmed)
        add(ZD_COL_CRC, false);
    if (columns.IsColOn(ZD_COL_TYPE))
        add(ZD_COL_TYPE, facts.placeholder);
    // Side 1 also gets a blank status cell for a placeholder; side 2 needs a three-way compare and
    // a text.
    if (columns.IsColOn(ZD_COL_STATUS) && side != 3) {
        if (side == 2 && columns.ThreeWay() && facts.hasStatusText)
            add(ZD_COL_STATUS, false);
        else if (side == 1 && (facts.placeholder || facts.hasStatusText))
            add(ZD_COL_STATUS, facts.placeholder);
    }
    return plan;
}
