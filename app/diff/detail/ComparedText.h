// The text of a line as the engine compares it, read for every line of both files.
#pragma once

#include "textmodel/LineRoutines.h"
#include "textmodel/LineTableItem.h"

#include <climits>

namespace zdDiffDetail {

// GetERLineFromItem's text and length of an item; an unedited line's own bytes are
// taken without the call.
inline const char* ComparedText(const LineTableItem* item, int& length)
{
    if ((item->flags & zdxLineFlags::kEdited) == 0 && item->length <= INT_MAX - 2) {
        length = static_cast<int>(item->length);
        return item->text;
    }
    return GetERLineFromItem(item, 0, &length, nullptr, 0);
}

} // namespace zdDiffDetail
