// The line-end bytes of decoded line texts, for the merge writers.
#pragma once

#include "textmodel/LineTableItem.h"

#include <string>
#include <string_view>
#include <utility>

namespace textcompare::detail {

// The bytes of a text's line end (the Mac family's held LFs included), where the line
// reader puts it: a CR inside the line is not one; empty when it has none.
inline std::string_view LineEndOf(std::string_view text)
{
    return text.substr(static_cast<std::size_t>(LineEndStart(text.data(), text.size())));
}

// A line end and its flag bits.
using LineEnd = std::pair<std::string, unsigned char>;

inline LineEnd LineFeed()
{
    return {"\n", zdxLineFlags::kLF};
}

// The line end of a text with its flags, when it has one.
inline bool TakeLineEnd(std::string_view text, unsigned char flags, LineEnd& out)
{
    const std::string_view end = LineEndOf(text);
    if (end.empty() || !(flags & zdxLineFlags::kLineEnd))
        return false;
    out = {std::string(end), static_cast<unsigned char>(flags & zdxLineFlags::kLineEnd)};
    return true;
}

} // namespace textcompare::detail
