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

// The text with its line end replaced by end; a text without one keeps none.
inline std::string WithLineEnd(std::string_view text, std::string_view end)
{
    const std::string_view own = LineEndOf(text);
    if (own.empty())
        return std::string(text);
    std::string out(text.substr(0, text.size() - own.size()));
    out += end;
    return out;
}

// The flags of a line whose line end became end's (a line without one keeps its own).
inline unsigned char FlagsWithLineEnd(std::string_view text, unsigned char flags,
                                      const LineEnd& end)
{
    if (LineEndOf(text).empty())
        return flags;
    return static_cast<unsigned char>((flags & ~zdxLineFlags::kLineEnd) | end.second);
}

} // namespace textcompare::detail
