// Where scroll requests put a pane's top row.
#include "textview/model/ScrollModel.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;
using R = ScrollRequest;

// Checks the arithmetic that turns a scroll request, a row to be shown or a caret column into a
// new first row or column. Each case builds a state from row count, page size and top row, then
// compares the returned target. For rows an empty optional means that nothing moves, which differs
// from a target equal to the present top, as the repeated request returns.
TEST(ScrollModel, RequestsStayWithinTheRows)
{
    // 100 rows, 10 whole rows per page: the page record is 11.
    struct Case
    {
        const char* name;
        int top;
        ScrollRequest request;
        // Rows moved by a line request: from top 5 a step of 3 gives 8. Upwards the result stops
        // at 0, so 2 - 3 still yields a move to 0.
        int step;
        // Matters for the thumb requests, whose target is this position; the other cases pass 0.
        int position;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"line down", 5, R::LineDown, 1, 0, 6},
        {"wheel down", 5, R::LineDown, 3, 0, 8},
        {"line up at the top moves nothing", 0, R::LineUp, 1, 0, std::nullopt},
        {"wheel up near the top stops at 0", 2, R::LineUp, 3, 0, 0},
        {"page down", 10, R::PageDown, 1, 0, 20},
        {"page down near the end", 85, R::PageDown, 1, 0, 90},
        {"page up", 15, R::PageUp, 1, 0, 5},
        {"page up near the top", 3, R::PageUp, 1, 0, 0},
        {"top", 40, R::Top, 1, 0, 0},
        {"bottom", 0, R::Bottom, 1, 0, 90},
        {"two rows past the last page", 90, R::LineDown, 2, 0, 92},
        {"three rows past the last page", 90, R::LineDown, 3, 0, std::nullopt},
        {"thumb track", 0, R::ThumbTrack, 1, 42, 42},
        {"again", 33, R::Again, 1, 0, 33},
    };
    for (const Case& c : cases) {
        const VScrollState state = MakeScrollState(100, 10, c.top);
        EXPECT_EQ(c.target, ScrollTarget(state, c.request, c.step, 10, c.position)) << c.name;
    }
}

TEST(ScrollModel, AThumbReleaseStaysWhereTheThumbWasLetGo)
{
    // The thumb released after dragging upwards stays there, it does not jump to row 0.
    const VScrollState state = MakeScrollState(1000, 20, 500);
    EXPECT_EQ(300, ScrollTarget(state, R::ThumbRelease, 1, 20, 300));
    EXPECT_EQ(700, ScrollTarget(state, R::ThumbRelease, 1, 20, 700));
}

// With top 10 and a page of 10, rows 10 to 19 are wholly visible and row 20 is not. Uncentred, a
// hidden row becomes the top row. Centred, the top is the row minus half a page, not below 0: 40 -
// 5 = 35, while 2 - 5 gives 0.
TEST(ScrollModel, EnsureVisibleScrollsOnlyWhenItMust)
{
    struct Case
    {
        const char* name;
        int top;
        int row;
        bool centre;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"visible", 10, 15, false, std::nullopt},
        {"the last whole row", 10, 19, false, std::nullopt},
        {"the partly shown row", 10, 20, false, 20},
        {"visible but not centred", 10, 12, true, 7},
        {"centred already", 10, 15, true, std::nullopt},
        {"below the page", 10, 40, false, 40},
        {"below the page, centred", 10, 40, true, 35},
        {"above, near the top", 10, 2, true, 0},
        {"negative row", 10, -1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const VScrollState state = MakeScrollState(100, 10, c.top);
        EXPECT_EQ(c.target, EnsureVisibleTop(state, c.row, c.centre, 10)) << c.name;
    }
}

TEST(ScrollModel, TheCaretsColumnComesIntoViewWithTheLeastMove)
{
    struct Case
    {
        const char* name;
        int first;
        int column;
        // To the right the caret lands on the last place: 248 - 49 = 199. To the left one column
        // before it is shown as well, so 60 gives 59, but column 0 stays 0.
        int wanted;
    };
    // 50 places: from column 100 the caret shows at columns 100 to 149.
    const Case cases[] = {
        {"at the first place", 100, 100, 100},      {"at the last place", 100, 149, 100},
        {"one past the last place", 100, 150, 101}, {"the line's end far right", 100, 248, 199},
        {"left of the view", 100, 60, 59},          {"at the line's start", 100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.wanted, FirstColumnShowing(c.first, 50, c.column)) << c.name;
    // A pane narrower than a column still shows the caret's column.
    EXPECT_EQ(30, FirstColumnShowing(0, 0, 30));
}

} // namespace
