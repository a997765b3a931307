/*
 * Reads entry lines of an HP3000 listing, using a column learned from an earlier line. A header
 * whose first word begins with "SIZE" leaves its offset in the shared detection state, and later
 * entries count their columns from there, so lines must come in listing order. With a list filter
 * the name is the first word; without one it follows eight words read from that offset.
 */
#include "Net/parse/detail/ListingFamilies.h"

#include <cctype>

namespace orv::detail {
namespace {

bool IsWhite(char c)
{
    // isspace is undefined for negative values, which a plain char above 127 can be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

size_t SkipWhite(std::string_view line, size_t at)
{
    while (at < line.size() && IsWhite(line[at]))
        ++at;
    return at;
}

// Skips white space, then takes at most limit characters up to a blank.
std::string_view NextWord(std::string_view line, size_t& at, size_t limit)
{
    at = SkipWhite(line, at);
    const size_t start = at;
    while (at < line.size() && at - start < limit && line[at] != ' ')
        ++at;
    return line.substr(start, at - start);
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsHeader(std::string_view text)
{
    if (text.empty() || text[0] == '\r')
        return true;
    for (const char* word : {"CODE", "PATH", "SIZE", "ACCOUNT=", "FILENAME"}) {
        if (text.substr(0, std::string_view(word).size()) == word)
            return true;
    }
    return false;
}

} // namespace

bool ParseHP3000MPELine(FTPDirEntry& entry, std::string_view line, bool listFilterSet,
                        ListingDetection& detection)
{
    entry = FTPDirEntry();
    if (!listFilterSet && (line.empty() || line[0] != ' '))
        return false;
    const size_t first = SkipWhite(line, 0);
    const std::string_view text = line.substr(first);
    // Must come before the header test, which refuses this line as an entry; a header "   SIZE"
    // stores 3.
    if (text.substr(0, 4) == "SIZE")
        detection.sizeStart = static_cast<int>(first);
    if (IsHeader(text))
        return false;
    std::string_view name;
    if (listFilterSet) {
        size_t at = first;
        // One byte over the limit is taken so that an overlong name is seen and refused below, not
        // silently cut.
        name = NextWord(line, at, kNameLimit + 1);
    }
    // A word that fills its width ends there and the next begins at once: "1234567" gives
    // "123456", then "7".
    static const size_t kWidths[] = {6, 3, 10, 10, 3, 7, 2, 2};
    // The column comes from another line and may lie past this one's end, where substr would
    // throw.
    size_t at = std::min(static_cast<size_t>(detection.sizeStart), line.size());
    for (size_t word = 0; word < 8; ++word) {
        const std::string_view value = NextWord(line, at, kWidths[word]);
        if (word == 2)
            entry.size = DecimalValue(value);
    }
    if (!listFilterSet)
        name = NextWord(line, at, kNameLimit + 1);
    name = TrimEnd(name);
    if (name.size() > kNameLimit)
        return false;
    entry.name = std::string(name);
    if (Contains(entry.name, "/")) {
        entry.name.pop_back();
        entry.folder = true;
    }
    return true;
}

} // namespace orv::detail
