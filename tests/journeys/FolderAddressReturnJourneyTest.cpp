// Return in a folder side's address bar compares, as Go does: the folder typed there is
// listed and judged against the other side at once, its rows in place of the old ones,
// and the tab named after it.
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderAddressReturn, ReturnComparesTheTypedFolderAsGoDoes)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left";
    const std::string same = desktop.Home() + "/same";
    const std::string other = desktop.Home() + "/other";
    BuildTree(left, {TreeFile("x.txt", "one")});
    BuildTree(same, {TreeFile("x.txt", "one")});
    BuildTree(other, {TreeFile("x.txt", "two, longer")});
    ASSERT_TRUE(desktop.Start({"-d", left, same}));
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 1, 1) == RowMark::Same; },
                            std::chrono::seconds(20));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Same));

    desktop.Click(kServerPathX, kServerPathY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(other);
    desktop.Keys({"Return"});
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 1, 1) == RowMark::Different; },
                                std::chrono::seconds(20)))
        << "the old rows stay";
    EXPECT_NE(ScreenText(desktop, 220, 190, 400, 24).find("other"), std::string::npos)
        << ScreenText(desktop, 220, 190, 400, 24);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-address-return.png");
}

} // namespace
