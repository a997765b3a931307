// A line item of the large-mode store. Its window and edited-line lists hold few
// items, so each keeps what the in-memory store leaves to its rows: the number of
// the change record of the line's row, and the offset of the line's text in the
// pane's converted file (in an edited-line list, the line's number).
#pragma once

#include "textmodel/LineTableItem.h"

#include <cstdint>

struct LargeLineItem : LineTableItem
{
    LargeLineItem() = default;
    explicit LargeLineItem(const LineTableItem& line) : LineTableItem(line) {}

    std::uint32_t result = 0;
    std::uint32_t position = 0;
};
