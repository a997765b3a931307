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
    // In the middle pane's edited-line list, which both of its slots read: the row
    // kind, letter and change record that slot 2 (pair 2) gave the line; the fields
    // above hold slot 1's.
    unsigned char mirrorType = 0;
    char mirrorSymbol = 0;
    std::uint32_t mirrorResult = 0;
};
