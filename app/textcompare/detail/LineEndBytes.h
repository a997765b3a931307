// The line-end bytes of decoded line texts, for the merge writers.
#pragma once

#include "textmodel/LineTableItem.h"

#include <string>
#include <string_view>
#include <utility>

namespace textcompare::detail {

// The bytes from a text's first CR or LF on (the Mac family's held LFs included);
// empty when it has none.
inline std::string_view LineEndOf(std::string_view text)
{
    const std::size_t at = text.find_first_of("\r\n");
    return at == std::string_view::npos ? std::string_view() : text.substr(at);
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
