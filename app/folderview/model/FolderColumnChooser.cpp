/*
 * Builds the column menu of one side from a snapshot of its state and turns a chosen id back into
 * a command. Both directions read the same id tables, so a changed id stays in step. Nothing is
 * kept between the two calls: the side a command applies to comes from the id alone.
 */
#include "folderview/model/FolderColumnChooser.h"

#include "folderview/model/FolderColumnList.h"

#include <wx/intl.h>

namespace {

// Ids of the column items by side (1-3) and column id (1-6; 0: none).
constexpr int kColumnIds[3][7] = {{0, 803, 804, 805, 817, 815, 812},
                                  {0, 806, 807, 808, 818, 816, 813},
                                  {0, 809, 810, 811, 819, 0, 814}};
constexpr int kStatusIds[2] = {909, 910};
constexpr int kSortIds[2] = {1105, 1106};
constexpr int kLockIds[3] = {911, 912, 913};

wxString ColumnText(int column, int mode)
{
    if (column == ZD_COL_DATE && mode == 7)
        return _("Modified");
    return FolderColumnTitle(column, 0);
}

} // namespace

std::vector<FolderChooserItem> BuildColumnChooser(const FolderChooserState& state)
{
    std::vector<FolderChooserItem> items;
    const int side = state.side;
    const int mode = state.mode;
    if (side < 1 || side > 3 || (side == 3 && mode != 2))
        return items;
    const bool(&on)[8] = state.shown[side - 1];
    auto column = [&](int id) {
        items.push_back({kColumnIds[side - 1][id], ColumnText(id, mode), true, on[id]});
    };
    auto separator = [&]() { items.push_back({0, wxString(), false, false}); };
    column(ZD_COL_NAME);
    column(ZD_COL_SIZE);
    column(ZD_COL_DATE);
    // Side 3 has no Action id in kColumnIds, so this item may only be added for sides 1 and 2.
    if (mode == 7 && side < 3)
        column(ZD_COL_ACTION);
    if (state.crcConfirmed)
        column(ZD_COL_CRC);
    column(ZD_COL_TYPE);
    if (side == 1)
        items.push_back({kStatusIds[0], _("Status 1-2"), true, on[ZD_COL_STATUS]});
    if (side == 2 && mode == 2)
        items.push_back({kStatusIds[1], _("Status 2-3"), true, on[ZD_COL_STATUS]});
    // Sorting is offered only while the status column is hidden. Side 2 belongs to both pairs, so
    // in mode 2 it can get both sort items, while side 1 can get only the first and side 3 only
    // the second.
    const bool hidden12 = !state.shown[0][ZD_COL_STATUS];
    const bool hidden23 = mode == 2 && !state.shown[1][ZD_COL_STATUS];
    const bool sort12 = side < 3 && hidden12;
    const bool sort23 = side > 1 && hidden23;
    if (sort12 || sort23)
        separator();
    if (sort12)
        items.push_back({kSortIds[0], _("Sort items using Status 1-2"), false, false});
    if (sort23)
        items.push_back({kSortIds[1], _("Sort items using Status 2-3"), false, false});
    separator();
    items.push_back({kLockIds[side - 1], _("Lock column width"), true, state.locked});
    return items;
}

FolderChooserCommand FolderChooserCommandOf(int id)
{
    FolderChooserCommand command;
    // Each side has its own ids, so 817 alone gives side 1, column 4.
    for (int side = 1; side <= 3; ++side) {
        for (int column = 1; column <= 6; ++column) {
            if (kColumnIds[side - 1][column] == id)
                return {FolderChooserCommand::Column, side, column};
        }
        if (kLockIds[side - 1] == id)
            return {FolderChooserCommand::Lock, side, 0};
    }
    // The side answered is the one that owns the status column, not the one whose menu was open:
    // 1105 picked on side 2 still gives side 1.
    for (int pair = 0; pair < 2; ++pair) {
        if (kStatusIds[pair] == id)
            return {FolderChooserCommand::Column, pair + 1, ZD_COL_STATUS};
        if (kSortIds[pair] == id)
            return {FolderChooserCommand::SortByStatus, pair + 1, ZD_COL_STATUS};
    }
    return command;
}
