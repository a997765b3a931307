/*
 * Supplies fixed menu data: toolbar item ids computed from two separate ranges, and merge labels
 * stored as one row per command with a text for each pane pair.
 */
#include "menus/PerModeTables.h"

namespace {

constexpr int kFirstToolbarItemId = 30790;
constexpr unsigned kToolbarsBeforeTheClash = 11;
constexpr int kSpareToolbarItemId = 30700;
constexpr int kLastSpareToolbarItemId = 30764;

} // namespace

int ToolbarMenuItemId(unsigned toolbar)
{
    if (toolbar < kToolbarsBeforeTheClash)
        return kFirstToolbarItemId + static_cast<int>(toolbar);
    // Toolbar 10 still gets 30800 from the first range. Toolbar 11 gets 30700, toolbar 75 gets
    // 30764, and toolbar 76 would pass the limit and gets -1.
    const long id = kSpareToolbarItemId + static_cast<long>(toolbar - kToolbarsBeforeTheClash);
    return id <= kLastSpareToolbarItemId ? static_cast<int>(id) : -1;
}

const zdxMergeLabel kBlockMergeLabels[2] = {
    {30111, L"Merge First To Second", L"Merge Second To Third"},
    {30112, L"Merge Second To First", L"Merge Third To Second"},
};

const zdxMergeLabel kAdvancedMergeLabels[4] = {
    {30115, L"Merge First To Second (Before The Block)",
     L"Merge Second To Third (Before The Block)"},
    {30116, L"Merge First To Second (After The Block)", L"Merge Second To Third (After The Block)"},
    {30117, L"Merge Second To First (Before The Block)",
     L"Merge Third To Second (Before The Block)"},
    {30118, L"Merge Second To First (After The Block)", L"Merge Third To Second (After The Block)"},
};
