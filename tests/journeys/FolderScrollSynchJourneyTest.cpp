// The folder panes scroll together as the Layout menu's "Synchronized Vertical Scroll"
// and "Synchronized Horizontal Scroll" say: the wheel turned over the left pane moves
// the right one too while the switch of that direction is on, and leaves it where it
// is once the switch is off. Read off the right pane's header and rows.
#include "FolderWindowScreen.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

// Longer than a pane is wide once its name column is widened, and more than it shows.
constexpr int kFiles = 60;
const std::string kLongName = " with a name long enough to need the pane scrolled sideways.txt";

struct ScrollCase
{
    const char* name;
    std::vector<std::string> menuKeys; // before scrolling, in the Layout menu
    const char* wheelButton;           // 5 down, 7 right
    bool follows;                      // the right pane moves with the left one
};

void PrintTo(const ScrollCase& c, std::ostream* os)
{
    *os << c.name;
}

const ScrollCase kScrollCases[] = {
    {"SidewaysTogether", {}, "7", true},
    {"SidewaysApart", {"alt+l", "y"}, "7", false},
    {"DownTogether", {}, "5", true},
    {"DownApart", {"alt+l", "s"}, "5", false},
};

class FolderScrollSynch : public FolderWindow, public ::testing::WithParamInterface<ScrollCase>
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        std::vector<TreeEntry> files;
        for (int i = 1; i <= kFiles; ++i)
            files.push_back(TreeFile("file " + std::to_string(100 + i) + kLongName, "same"));
        BuildTree(left, files);
        BuildTree(right, files);
    }

    // The name columns get wider than the panes: a drag of the left one's border, which
    // the right one follows. The border stands a few pixels left of the next title,
    // where the reading puts it only roughly.
    void WidenNames()
    {
        const std::vector<ScreenWord> header =
            ReadScreenWords(desktop, kLeftPaneLeft, kHeaderY, kPaneWidth, kHeaderHeight);
        const ScreenWord* size = FindWord(header, "Size");
        ASSERT_TRUE(size) << ScreenText(header);
        const std::string y = std::to_string(kHeaderY + 10);
        for (const int before : {5, 3, 7, 1, 9}) {
            desktop.Tool({"xdotool",
                          "mousemove",
                          std::to_string(size->x - before),
                          y,
                          "sleep",
                          "0.3",
                          "mousedown",
                          "1",
                          "sleep",
                          "0.3",
                          "mousemove",
                          std::to_string(size->x + 100),
                          y,
                          "sleep",
                          "0.3",
                          "mousemove",
                          std::to_string(size->x + 500),
                          y,
                          "sleep",
                          "0.3",
                          "mouseup",
                          "1"});
            ASSERT_TRUE(desktop.WaitSettled());
            if (Header(kLeftPaneLeft).find("Size") == std::string::npos)
                return;
        }
        FAIL() << "the name column keeps its width: " << Header(kLeftPaneLeft);
    }
};

TEST_P(FolderScrollSynch, TheRightPaneFollowsOnlyWhileItsDirectionIsSynchronised)
{
    const ScrollCase& c = GetParam();
    Open({});
    ASSERT_NO_FATAL_FAILURE(WidenNames());
    ASSERT_NE(Header(kRightPaneLeft).find("File/Folder"), std::string::npos);
    ASSERT_NE(Rows(kRightPaneLeft).find("file 101"), std::string::npos) << Rows(kRightPaneLeft);
    if (!c.menuKeys.empty()) {
        desktop.Keys(c.menuKeys);
        ASSERT_TRUE(desktop.WaitSettled());
    }
    desktop.Tool({"xdotool", "mousemove", "300", "500", "click", "--repeat", "6", "--delay", "100",
                  c.wheelButton});
    ASSERT_TRUE(desktop.WaitSettled());

    const bool sideways = std::string(c.wheelButton) == "7";
    // The wheel moved the left pane itself.
    if (sideways)
        EXPECT_EQ(Header(kLeftPaneLeft).find("File/Folder"), std::string::npos);
    else
        EXPECT_EQ(Rows(kLeftPaneLeft).find("file 101"), std::string::npos);
    const std::string shown = sideways ? Header(kRightPaneLeft) : Rows(kRightPaneLeft);
    const bool stayed = shown.find(sideways ? "File/Folder" : "file 101") != std::string::npos;
    EXPECT_EQ(stayed, !c.follows) << shown;
}

INSTANTIATE_TEST_SUITE_P(Journeys, FolderScrollSynch, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
