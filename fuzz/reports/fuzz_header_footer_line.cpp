// Header and footer texts are the user's, with any width of page. Input: two bytes of
// width (little-endian, up to 65535; a high bit makes it negative), then the left,
// centre and right texts, one per line. The line is exactly as wide as asked; a right
// text narrower than the line ends it whole; a centre that starts after column 0 and
// clears the right text stands whole from its start; left of both, the left text
// stands as written.
#include "driver/FuzzInput.h"
#include "reports/HeaderFooterLine.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint16_t low = input.Byte();
    const std::uint16_t raw = static_cast<std::uint16_t>(low | input.Byte() << 8);
    const int width = raw & 0x8000 ? -static_cast<int>(raw & 0x7FFF) : raw;
    stHeaderFooter parts;
    parts.left = TextOf(input.Field());
    parts.centre = TextOf(input.Field());
    parts.right = TextOf(input.Rest());
    parts.filled = 1;

    FUZZ_CHECK(GetAlignedString(width, nullptr).empty());
    const wxString line = GetAlignedString(width, &parts);
    if (width <= 0) {
        FUZZ_CHECK(line.empty());
        return 0;
    }
    FUZZ_CHECK(static_cast<int>(line.length()) == width);
    const int rightLength = static_cast<int>(parts.right.length());
    const int rightStart = rightLength > 0 && rightLength < width ? width - rightLength : width;
    if (rightStart < width)
        FUZZ_CHECK(line.Mid(static_cast<std::size_t>(rightStart)) == parts.right);
    const int centreLength = static_cast<int>(parts.centre.length());
    const int centreStart = centreLength > 0 ? (width - centreLength) / 2 : 0;
    if (centreStart > 0 && centreStart + centreLength <= rightStart)
        FUZZ_CHECK(line.Mid(static_cast<std::size_t>(centreStart),
                            static_cast<std::size_t>(centreLength)) == parts.centre);
    const int leftEnd = std::min(
        {static_cast<int>(parts.left.length()), rightStart, centreStart > 0 ? centreStart : width});
    FUZZ_CHECK(line.Left(static_cast<std::size_t>(leftEnd)) ==
               parts.left.Left(static_cast<std::size_t>(leftEnd)));
    return 0;
}
