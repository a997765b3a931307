// The folder panes scroll together as the Layout menu's "Synchronized Vertical Scroll"
// and "Synchronized Horizontal Scroll" say: the wheel turned over the left pane moves
// the right one too while the switch of that direction is on, and leaves it where it
// is once the switch is off. A command that fills the rows again draws them from
// their start, and the headers go with them. Read off the panes' headers and rows.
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

class WideFolderNames : public FolderWindow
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
            if (DesktopProgram::WaitFor(
                    [&] { return Header(kLeftPaneLeft).find("Size") == std::string::npos; },
                    std::chrono::seconds(5)))
                return;
        }
        FAIL() << "the name column keeps its width: " << Header(kLeftPaneLeft);
    }

    // The wheel over the left pane (5 down, 7 right), and the pane seen moved: its name
    // column's title or its first row gone.
    void Wheel(const char* button)
    {
        desktop.Tool({"xdotool", "mousemove", "300", "500", "click", "--repeat", "6", "--delay",
                      "100", button});
        DesktopProgram::WaitFor([&] { return Moved(kLeftPaneLeft, button); },
                                std::chrono::seconds(20));
    }
    bool Moved(int pane, const std::string& button)
    {
        return button == "7" ? Header(pane).find("File/Folder") == std::string::npos
                             : Rows(pane).find("file 101") == std::string::npos;
    }
};

class FolderScrollSynch : public WideFolderNames, public ::testing::WithParamInterface<ScrollCase>
{
};

TEST_P(FolderScrollSynch, TheRightPaneFollowsOnlyWhileItsDirectionIsSynchronised)
{
    const ScrollCase& c = GetParam();
    Open({});
    ASSERT_NO_FATAL_FAILURE(WidenNames());
    ASSERT_NE(Header(kRightPaneLeft).find("File/Folder"), std::string::npos);
    ASSERT_NE(Rows(kRightPaneLeft).find("file 101"), std::string::npos) << Rows(kRightPaneLeft);
    if (!c.menuKeys.empty()) {
        ASSERT_TRUE(desktop.OpenMenuBar(c.menuKeys.front())) << "no Layout menu";
        ASSERT_TRUE(desktop.ChooseMenuItem(
            std::vector<std::string>(c.menuKeys.begin() + 1, c.menuKeys.end())));
    }
    ASSERT_NO_FATAL_FAILURE(Wheel(c.wheelButton));
    if (c.follows)
        DesktopProgram::WaitFor([&] { return Moved(kRightPaneLeft, c.wheelButton); },
                                std::chrono::seconds(20));
    else // the right pane is to stay: the program is let end the scroll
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

// Mark fills the rows again, drawn from their start: each pane's titles stand over
// their cells, not where the sideways scroll before it had left them.
TEST_F(WideFolderNames, TheHeadersFollowTheRowsOfARefill)
{
    Open({});
    ASSERT_NO_FATAL_FAILURE(WidenNames());
    ASSERT_NO_FATAL_FAILURE(Wheel("7"));
    ASSERT_EQ(Header(kLeftPaneLeft).find("File/Folder"), std::string::npos)
        << "the panes did not scroll sideways";
    ASSERT_TRUE(desktop.OpenContextMenuAt(300, 234)) << "no row menu"; // the third row
    // Past Open in Pellmark, the two merges and Accept All.
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Return"}));
    // The rows are filled again as they stand: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    for (const int pane : {kLeftPaneLeft, kRightPaneLeft}) {
        const std::string rows = Rows(pane);
        const std::string header = Header(pane);
        EXPECT_EQ(header.find("File/Folder") != std::string::npos,
                  rows.find("file 101") != std::string::npos)
            << "header: " << header << "\nrows:\n"
            << rows;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/refilled-headers.png");
}

INSTANTIATE_TEST_SUITE_P(Journeys, FolderScrollSynch, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
