// A folder's date after Refresh is the one the folder has now, read off the screen
// against what stat says: also when another program set it back to an earlier time.
#include "FolderWindowScreen.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

namespace {

class FolderRefreshDates : public FolderWindow
{
protected:
    // The year stat gives the folder, as the row shows it.
    std::string Year(const std::string& folder)
    {
        return ProgramOutput({"date", "-r", folder, "+%Y"}).substr(0, 4);
    }
};

TEST_F(FolderRefreshDates, AFolderShowsItsTimeAfterRefresh)
{
    BuildTree(left, {TreeFile("sub dir/f.txt", "f\n")});
    BuildTree(right, {TreeFile("sub dir/f.txt", "f\n")});
    const std::string sub = left + "/sub dir";
    SetTreeTime(sub, kTreeTime); // 2020
    Open({});
    ASSERT_NE(LineWith(Rows(kLeftPaneLeft), "sub dir").find("2020"), std::string::npos)
        << Rows(kLeftPaneLeft);
    for (const int64_t time : {kTreeTime - 2 * 366 * 86400, kTreeTime + 2 * 366 * 86400}) {
        SetTreeTime(sub, time);
        const std::string year = Year(sub);
        desktop.Keys({"ctrl+r"});
        DesktopProgram::WaitFor(
            [&] {
                return LineWith(Rows(kLeftPaneLeft), "sub dir").find(year) != std::string::npos;
            },
            std::chrono::seconds(20));
        const std::string rows = Rows(kLeftPaneLeft);
        EXPECT_NE(LineWith(rows, "sub dir").find(year), std::string::npos) << year << "\n" << rows;
    }
}

} // namespace
