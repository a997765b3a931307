// A folder row whose name holds a newline (or another control character) is shown whole
// on its one row, the character escaped, as the same file on both sides.
#include "journeys/FolderWindowScreen.h"
#include "journeys/ScreenText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

class FolderRowName : public FolderWindow
{
};

} // namespace

TEST_F(FolderRowName, ANameWithANewlineIsShownWholeOnItsRow)
{
    for (const std::string& folder : {left, right}) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        TempDir::WriteFile(folder + "/first\nsecond.txt", "the same\n");
    }
    Open({});
    for (const int pane : {kLeftPaneLeft, kRightPaneLeft}) {
        const std::string rows = Rows(pane);
        // The reading may take the backslash for another stroke.
        const std::string line = LineWith(rows, "second.txt");
        EXPECT_NE(line.find("first"), std::string::npos) << rows;
        EXPECT_EQ(rows.find("second.txt"), rows.rfind("second.txt")) << rows;
    }
    EXPECT_NE(Status().find("Matching"), std::string::npos) << Status();
}
