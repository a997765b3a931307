// Where the rows of a layout are laid out again after a merge changed a few lines and
// the change records around them: from one row (the same in every slot) up to where
// the walk meets the rows laid out before, which then follow with their lines and
// record numbers moved by what the change gave each slot and each pane pair.
#pragma once

#include <cstdint>

struct change_info;

struct zdxRowPatch
{
    std::int32_t from = 1;            // the first row laid out anew
    std::int64_t lineShift[4] = {};   // lines each slot gained
    std::int32_t resultShift[2] = {}; // records each pair gained
    // The walk meets the old rows only once each slot's next line reaches this one
    // (numbered after the change), past everything the change touched.
    std::int64_t pass[4] = {};
    // A record of each pair at or after the one under its cursor at row from; null to
    // look from the first record.
    const change_info* near[2] = {nullptr, nullptr};
    // For the slot's longest line: the change replaced its lines changedFirst ..
    // changedFirst + removedCount - 1 by insertedCount lines; the other lines between
    // changed places may be counted in.
    std::int64_t changedFirst[4] = {};
    std::int64_t removedCount[4] = {};
    std::int64_t insertedCount[4] = {};
};
