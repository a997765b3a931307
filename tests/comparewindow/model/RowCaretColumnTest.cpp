// The column the caret keeps while keys move it from row to row.
#include "comparewindow/model/RowCaretColumn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each step: where the caret stands, the next line's length, the column it gets there.
struct Step
{
    int pane;
    stCaretPlace at;
    int length;
    int column;
};

void Walk(RowCaretColumn& run, const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const int col = run.Follow(s.pane, s.at, s.at.col, s.length);
        EXPECT_EQ(s.column, col) << "step " << i;
        run.Left(s.pane, {s.at.line + 1, col});
    }
}

TEST(RowCaretColumn, ARunOfRowMovesComesBackToItsColumnAfterAShortLine)
{
    RowCaretColumn run;
    Walk(run, {{1, {1, 10}, 4, 4}, {1, {2, 4}, 20, 10}, {1, {3, 10}, 0, 0}, {1, {4, 0}, 30, 10}});
}

TEST(RowCaretColumn, ACaretPlacedAnotherWayStartsANewRun)
{
    const struct
    {
        const char* name;
        int pane;
        stCaretPlace at;
        int column;
    } cases[] = {
        {"moved along its line", 1, {2, 3}, 3},
        {"clicked on another line", 1, {7, 2}, 2},
        {"in another pane", 2, {2, 4}, 4},
    };
    for (const auto& c : cases) {
        RowCaretColumn run;
        EXPECT_EQ(4, run.Follow(1, {1, 10}, 10, 4));
        run.Left(1, {2, 4});
        EXPECT_EQ(c.column, run.Follow(c.pane, c.at, c.at.col, 20)) << c.name;
    }
}

TEST(RowCaretColumn, AHiddenCaretCarriesTheColumnOverARowWithoutALine)
{
    RowCaretColumn run;
    EXPECT_EQ(9, run.Follow(1, {1, 9}, 9, 12));
    run.Left(0, {});                            // a padding row: no caret shown
    EXPECT_EQ(9, run.Follow(0, {1, 9}, 9, 12)); // the next real line takes the column again
    RowCaretColumn fresh;
    EXPECT_EQ(0, fresh.Follow(0, {1, 0}, 0, 12)) << "no caret yet: the line's start";
}

TEST(RowCaretColumn, OnWrappedRowsTheColumnCountsFromTheRowsStart)
{
    RowCaretColumn run;
    // Line 1 wrapped at 40: the caret at character 45 stands 5 into its second row.
    EXPECT_EQ(5, run.Follow(1, {1, 45}, 5, 40));
    run.Left(1, {2, 5});
    EXPECT_EQ(3, run.Follow(1, {2, 5}, 5, 3));
    run.Left(1, {2, 3});
    EXPECT_EQ(5, run.Follow(1, {2, 3}, 3, 40));
}

} // namespace
