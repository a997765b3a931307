// A file that ends before its listed size while a full folder comparison reads it, as
// when another program cuts it short (support/CutShortReads.h): the comparison says so
// in a box titled "Message" that OK closes, and the pair is never called identical,
// its row showing the error.
#include "journeys/FolderRowMark.h"
#include "journeys/ScreenText.h"
#include "support/CutShortReads.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderReadError, AShortReadIsSaidAndThePairIsNotIdentical)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    const std::string bytes(200000, 'z');
    BuildTree(left, {TreeFile("cut.bin", bytes)});
    BuildTree(right, {TreeFile("cut.bin", bytes)});
    // The program is up once its window and the box stand.
    ASSERT_TRUE(desktop.StartShowing(2, {"-dmf", left, right},
                                     CutShortReadsEnvironment(left + "/cut.bin")));
    ASSERT_TRUE(desktop.WaitForDialog("Message")) << "nothing is said";
    const std::string said = FrontBoxText(desktop);
    EXPECT_NE(said.find("Read file error."), std::string::npos) << said;
    EXPECT_NE(said.find("Result of the comparison may be incorrect"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Message"));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenLine(desktop, 205, 798, 205, 22).find("Incomplete") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << ScreenLine(desktop, 205, 798, 205, 22);
    EXPECT_NE(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Same));
}

} // namespace
