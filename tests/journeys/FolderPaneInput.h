// Choosing a row of a folder pane and answering the copy question with the keys, as a
// person does: a click below the pane's rows gives it the focus, Home its root row.
#pragma once

#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

constexpr int kLeftPaneX = 450;
constexpr int kRightPaneX = 920;

// Row 0 is the root row; the keys pressed after it follow.
inline void ChooseRow(DesktopProgram& desktop, int paneX, int row,
                      const std::vector<std::string>& then = {})
{
    desktop.Click(paneX, 600);
    std::vector<std::string> keys = {"Home"};
    keys.insert(keys.end(), static_cast<size_t>(row), "Down");
    keys.insert(keys.end(), then.begin(), then.end());
    desktop.Keys(keys);
}

// A double click on the row, which opens a file row's files in a comparison of their own
// (row 0 the root row).
inline void OpenRow(DesktopProgram& desktop, int paneX, int row)
{
    desktop.DoubleClick(paneX, 296 + row * 39 / 2);
}

// The row's own menu, as a right click on it opens it (row 0 the root row); false when
// no menu comes up.
inline bool RowMenu(DesktopProgram& desktop, int paneX, int row)
{
    return desktop.OpenContextMenuAt(paneX, 296 + row * 39 / 2);
}

// The question comes and takes the keys, Yes answers it, the folder window has them
// again and the work the answer started has ended.
inline ::testing::AssertionResult AnswerYes(DesktopProgram& desktop)
{
    if (!desktop.WaitForFocusedWindows(2))
        return ::testing::AssertionFailure() << "no question";
    desktop.Keys({"alt+y"});
    if (!desktop.WaitForFocusedWindows(1))
        return ::testing::AssertionFailure() << "the question stays open";
    // A copy or a deletion shows nowhere once it ends: callers read the disk next.
    if (!desktop.WaitSettled())
        return ::testing::AssertionFailure() << "the program does not settle";
    return ::testing::AssertionSuccess();
}
