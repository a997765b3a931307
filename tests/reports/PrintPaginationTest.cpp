// Page arithmetic of printing: the printable area from the page setup, rows a page,
// page counts and the rows of each page, and the header and footer texts.
#include "reports/PrintPagination.h"
#include "reports/PrintPageText.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintPagination, MarginsBelowTheMinimumsAreRaised)
{
    // A4 at 600 dpi against a 96 dpi screen.
    const float scale = 600.0f / 96.0f;
    const struct
    {
        stPageMargins given;
        int left, top, right, bottom; // millimetres the edges stand in from the paper's
    } cases[] = {
        {{0, 0, 0, 0}, 5, 15, 5, 5},
        {{20, 12, 0, 0}, 20, 15, 5, 5},
        {{7, 30, 9, 11}, 7, 30, 9, 11},
        {{4, 14, 4, 4}, 5, 15, 5, 5},
    };
    for (const auto& c : cases) {
        const stPageEdges e = PageEdges(210, 297, c.given, 600.0f, scale);
        SCOPED_TRACE(c.given.left * 1000 + c.given.top);
        EXPECT_NEAR(e.unitsPerMm, 96.0f / 25.4f, 1e-4);
        EXPECT_NEAR(e.left / e.unitsPerMm, c.left, 1e-3);
        EXPECT_NEAR(e.top / e.unitsPerMm, c.top, 1e-3);
        EXPECT_NEAR(210 - e.right / e.unitsPerMm, c.right, 1e-3);
        EXPECT_NEAR(297 - e.bottom / e.unitsPerMm, c.bottom, 1e-3);
    }
}

TEST(PrintPagination, RowsAPageAndPages)
{
    const struct
    {
        int top, bottom, pitch;
        int perPage;
        long long total;
        int pages;
    } cases[] = {
        {56, 1103, 16, 65, 65, 1}, {56, 1103, 16, 65, 66, 2},
        {0, 900, 20, 45, 46, 2},   {0, 900, 20, 45, 0, 0}, // nothing to print: no pages
        {0, 10, 20, 1, 25, 25},                            // small paper: still a row a page
        {0, 20, 0, 20, 3, 1},                              // no pitch measured: a unit a row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const int perPage = RowsThatFit(c.bottom - c.top, c.pitch, 1);
        EXPECT_EQ(perPage, c.perPage);
        EXPECT_EQ(PageCount(c.total, perPage), c.pages);
    }
}

TEST(PrintPagination, EachPageTakesItsRowsAndTheLastTheRest)
{
    const struct
    {
        int page, perPage;
        long long total, first, last;
    } cases[] = {
        {1, 16, 19, 0, 16},    {2, 16, 19, 16, 19},    {3, 16, 19, 19, 19},
        {2, 60, 130, 60, 120}, {3, 60, 130, 120, 130}, {1, 0, 5, 0, 1},
    };
    for (const auto& c : cases) {
        const stPageRows rows = RowsOfPage(c.page, c.perPage, c.total);
        EXPECT_EQ(rows.first, c.first) << c.page;
        EXPECT_EQ(rows.last, c.last) << c.page;
    }
}

TEST(PrintPagination, RowsOfSeveralLinesFitTheContent)
{
    // A binary result row takes three 17-unit lines, a pane row two.
    EXPECT_EQ(RowsThatFit(1000, kBinaryLinePitch, 3), 19);
    EXPECT_EQ(RowsThatFit(1000, kBinaryLinePitch, 2), 29);
    EXPECT_EQ(RowsThatFit(10, kBinaryLinePitch, 3), 1);
}

TEST(PrintPageText, HeaderAndFooterTexts)
{
    const wxDateTime when(3, wxDateTime::Mar, 2025, 14, 5, 9);
    EXPECT_EQ(PrintDate(when), "3/3/2025");
    EXPECT_EQ(PrintDate(wxDateTime(24, wxDateTime::Dec, 1999)), "12/24/1999");
    EXPECT_EQ(PrintHeaderLine(2, "/tmp/b.txt", when),
              "[ 2 ] /tmp/b.txt 3/3/2025 " + when.FormatTime());
    EXPECT_EQ(PrintFooterText(12), "Page: 12");
    const int lines[][2] = {{3, 2}, {4, 3}, {5, 2}, {6, 2}, {1, 2}, {7, 2}, {2, 3}};
    for (const auto& l : lines)
        EXPECT_EQ(PrintHeaderLineCount(l[0]), l[1]) << l[0];
}

} // namespace
