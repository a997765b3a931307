/*
 * Keeps one bit per file byte, most significant bit first, clipping writes and reads alike to the
 * size the bitmap was given.
 */
#include "binary/zdxBinaryMarks.h"

#include <algorithm>

void zdxBinaryMarks::SetRun(int side, std::uint64_t first, std::uint64_t count)
{
    std::vector<unsigned char>& map = bits[side];
    const std::uint64_t end = std::min<std::uint64_t>(first + count, map.size() * 8);
    for (std::uint64_t byte = first; byte < end;) {
        // Whole bitmap bytes are filled at once: bytes 6 to 17 set 6 and 7 singly, fill map[1],
        // then set 16 and 17.
        if (byte % 8 == 0 && end - byte >= 8) {
            const std::uint64_t whole = (end - byte) / 8;
            std::fill_n(map.begin() + static_cast<std::ptrdiff_t>(byte / 8), whole, 0xFF);
            byte += whole * 8;
            continue;
        }
        map[byte / 8] |= static_cast<unsigned char>(0x80u >> (byte % 8));
        ++byte;
    }
}

bool zdxBinaryMarks::IsSet(int side, std::uint64_t byte) const
{
    const std::vector<unsigned char>& map = bits[side];
    return byte / 8 < map.size() && (map[byte / 8] & (0x80u >> (byte % 8)));
}
