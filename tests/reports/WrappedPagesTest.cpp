// Rows of several printed lines laid on pages: no row is split while a page can hold it
// whole, a row taller than a page runs on, and every line of every row prints once.
#include "reports/WrappedPages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pages as text: rows by number, a continued row as "row.piece", pages split by "|".
std::string Layout(const std::vector<int>& heights, int perPage)
{
    const WrappedPages pages(heights, perPage);
    std::string text;
    for (int page = 1; page <= pages.PageCount(); ++page) {
        if (page > 1)
            text += "|";
        for (const stPrintedLine& line : pages.LinesOfPage(page))
            text += line.piece == 0
                        ? " " + std::to_string(line.row)
                        : " " + std::to_string(line.row) + "." + std::to_string(line.piece);
    }
    return text;
}

TEST(WrappedPages, RowsKeepTogetherUnlessTallerThanAPage)
{
    const struct
    {
        std::vector<int> heights;
        int perPage;
        const char* pages;
    } cases[] = {
        {{}, 3, ""},
        {{1, 1, 1, 1}, 3, " 0 1 2| 3"},
        {{1, 2, 1}, 3, " 0 1 1.1| 2"},
        {{2, 2, 1}, 3, " 0 0.1| 1 1.1 2"},
        {{1, 5, 1}, 2, " 0| 1 1.1| 1.2 1.3| 1.4 2"},
        {{0, 1}, 2, " 0 1"}, // a row without text still takes its line
        {{4}, 4, " 0 0.1 0.2 0.3"},
        {{3, 1}, 0, " 0| 0.1| 0.2| 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pages, Layout(c.heights, c.perPage)) << c.perPage;
}

TEST(WrappedPages, NoPageBeyondTheLast)
{
    const WrappedPages pages({1, 1}, 5);
    EXPECT_EQ(1, pages.PageCount());
    EXPECT_TRUE(pages.LinesOfPage(0).empty());
    EXPECT_TRUE(pages.LinesOfPage(2).empty());
}

} // namespace
