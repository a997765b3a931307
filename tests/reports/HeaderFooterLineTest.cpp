#include "reports/HeaderFooterLine.h"

#include <gtest/gtest.h>

namespace {

stHeaderFooter Parts(const wxString& left, const wxString& centre, const wxString& right)
{
    stHeaderFooter parts;
    parts.left = left;
    parts.centre = centre;
    parts.right = right;
    parts.filled = 1;
    return parts;
}

TEST(HeaderFooterLine, NoRecordGivesNoLine)
{
    EXPECT_EQ(GetAlignedString(120, nullptr), "");
}

TEST(HeaderFooterLine, PartsAreAlignedInTheWidth)
{
    const struct
    {
        int width;
        stHeaderFooter parts;
        wxString line;
    } cases[] = {
        {120, Parts("Report 2024", "", "Page 1"), "Report 2024" + wxString(103, ' ') + "Page 1"},
        {120, Parts("", "abc", ""), wxString(58, ' ') + "abc" + wxString(59, ' ')},
        {10, Parts("", "", ""), wxString(10, ' ')},
        {9, Parts("ab", "cd", "ef"), "ab cd  ef"},
        // The left text loses its end where centre and right overlap it.
        {10, Parts("abcdefghij", "XY", ""), "abcdXYefgh"},
        {10, Parts("abcdefghij", "XY", "RR"), "abcdXYefRR"},
        {10, Parts("abcdefghijkl", "", ""), "abcdefghij"},
        // A centre that would start at column 0 and a right text as wide as the line
        // are left out.
        {10, Parts("ab", "123456789", ""), "ab        "},
        {10, Parts("ab", "", "0123456789"), "ab        "},
        {10, Parts("", "", "012345678"), " 012345678"},
    };
    for (const auto& c : cases) {
        const wxString line = GetAlignedString(c.width, &c.parts);
        EXPECT_EQ(line, c.line) << "'" << c.parts.left << "' '" << c.parts.centre << "' '"
                                << c.parts.right << "'";
        EXPECT_EQ(line.length(), static_cast<size_t>(c.width));
    }
}

} // namespace
