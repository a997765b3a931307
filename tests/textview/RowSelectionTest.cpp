// Plain, Shift and Ctrl clicks on the rows of a pane.
#include "textview/model/RowSelection.h"

#include <gtest/gtest.h>

namespace {

using textview::RowSelection;
using Rows = std::vector<int>;

// Replays click sequences on a fresh RowSelection per case and checks both the selected rows and
// the focused row after every single step, so a wrong intermediate state is caught too. Rows are
// compared as ordered vectors: a Shift click lists them from the anchor towards the clicked row,
// so anchor 5 and a click on 3 must give 5, 4, 3.
TEST(RowSelection, ClicksSelectAsTheUserExpects)
{
    enum Kind
    {
        Plain,
        Shift,
        Ctrl
    };
    struct Step
    {
        Kind kind;
        int row;
        Rows rows;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"plain click", {{Plain, 5, {5}}, {Plain, 2, {2}}}},
        {"shift extends from the clicked row, not from row 0",
         {{Plain, 5, {5}}, {Shift, 8, {5, 6, 7, 8}}, {Shift, 3, {5, 4, 3}}}},
        {"shift without an earlier click selects the row", {{Shift, 4, {4}}}},
        {"ctrl twice takes the row out again",
         {{Plain, 1, {1}}, {Ctrl, 3, {1, 3}}, {Ctrl, 3, {1}}}},
        {"shift after ctrl extends from the ctrl row",
         {{Plain, 1, {1}}, {Ctrl, 4, {1, 4}}, {Shift, 6, {4, 5, 6}}}},
    };
    for (const Case& c : cases) {
        RowSelection selection;
        for (const Step& step : c.steps) {
            if (step.kind == Plain)
                selection.Click(step.row);
            else if (step.kind == Shift)
                selection.ShiftClick(step.row);
            else
                selection.CtrlClick(step.row);
            EXPECT_EQ(step.rows, selection.Rows()) << c.name << " at row " << step.row;
            // The focus follows the click even when Ctrl takes that row out: the second Ctrl click
            // on 3 leaves only row 1 selected, yet row 3 is focused.
            EXPECT_EQ(step.row, selection.Focused()) << c.name;
        }
    }
}

TEST(RowSelection, AddKeepsEachRowOnce)
{
    RowSelection selection;
    selection.Add(3, false);
    selection.Add(3, true);
    // Rows keep the order they were added in, so 1 stands after 3, and adding it with false leaves
    // the focus on 3.
    selection.Add(1, false);
    EXPECT_EQ((Rows{3, 1}), selection.Rows());
    EXPECT_EQ(3, selection.Focused());
    EXPECT_TRUE(selection.Contains(1));
    selection.Clear();
    EXPECT_TRUE(selection.Rows().empty());
    // -1 stands for no focused row.
    EXPECT_EQ(-1, selection.Focused());
}

} // namespace
