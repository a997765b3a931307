// The match filter of a folder comparison typed as a person types it: the filter, then
// Return in its field, which takes it as OK does; the next comparison shows only the
// files it matches.
#include "journeys/FolderRowMark.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderFilterReturn, ReturnInTheFieldTakesTheFilter)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("a.txt", "left"), TreeFile("b.log", "left")});
    BuildTree(right, {TreeFile("a.txt", "right side"), TreeFile("b.log", "right side")});
    ASSERT_TRUE(desktop.Start({left, right}));
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;
    // Rows: the root, a.txt, b.log.
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 2)), RowMarkName(RowMark::Different));
    // Options, right of the Mode menu: Set Filter... is its first item.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+m")) << "no Mode menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("File Filter"));
    desktop.Type("*.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("File Filter")) << "Return left the filter open";
    desktop.Keys({"shift+ctrl+r"}); // View > Start
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 2) == RowMark::Unmarked; },
                            std::chrono::seconds(20));
    for (int pane : {0, 1}) {
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(RowMark::Different))
            << "a.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Unmarked))
            << "b.log is shown, pane " << pane;
    }
}

} // namespace
