// What a row type byte of the large-mode store says about its line.
#pragma once

#include "textmodel/CTextResultWrapperNew.h"

namespace zdxLargeRows {

// Padding and rows laid out past the slot's last line show no line.
inline bool WithoutLine(unsigned char type)
{
    return (type & (0x06 | CTextResultWrapperNew::kRowNoLine)) != 0;
}

// The line's item lives in the pane's edited-line list.
inline bool FromEditedList(unsigned char type)
{
    return (type & (CTextResultWrapperNew::kRowEdited | CTextResultWrapperNew::kRowInserted)) != 0;
}

} // namespace zdxLargeRows
