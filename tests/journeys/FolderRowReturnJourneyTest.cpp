// Return on a folder comparison's rows as a person presses it: on a folder row it opens
// the folder in both panes (comparing it first in a session that does not recurse) and
// folds it again, as its expander does, and so does the keypad's Enter; on a file row it
// opens nothing. Read off the panes' rows.
#include "journeys/FolderWindowScreen.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct ReturnCase
{
    const char* name;
    std::vector<std::string> options;
    const char* key; // the main keyboard's Return or the keypad's Enter
};

void PrintTo(const ReturnCase& c, std::ostream* os)
{
    *os << c.name;
}

const ReturnCase kReturnCases[] = {
    {"Recursive", {"-r"}, "Return"},
    {"NotRecursive", {}, "Return"},
    {"KeypadNotRecursive", {}, "KP_Enter"},
};

class FolderRows : public FolderWindow
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        BuildTree(left, {TreeFile("notes.txt", "left\n"), TreeFile("docs/readme.txt", "same\n")});
        BuildTree(right, {TreeFile("notes.txt", "right, longer\n"),
                          TreeFile("docs/readme.txt", "same\n")});
    }

    // Rows: the root, notes.txt, docs. A click below them gives the left pane the focus.
    void PressOnRow(int row, const std::string& key)
    {
        desktop.Click(300, 600);
        std::vector<std::string> keys = {"Home"};
        keys.insert(keys.end(), static_cast<size_t>(row), "Down");
        keys.push_back(key);
        desktop.Keys(keys);
    }

    bool Shows(int pane, const std::string& name) { return Rows(pane).find(name) != npos; }
    static constexpr size_t npos = std::string::npos;
};

class FolderRowReturn : public FolderRows, public ::testing::WithParamInterface<ReturnCase>
{
};

TEST_P(FolderRowReturn, OpensAndFoldsAFolderRowInBothPanes)
{
    Open(GetParam().options);
    const bool openAtStart = Shows(kLeftPaneLeft, "readme.txt");
    ASSERT_EQ(Shows(kRightPaneLeft, "readme.txt"), openAtStart) << Rows(kRightPaneLeft);
    for (const bool open : {!openAtStart, openAtStart}) {
        ASSERT_NO_FATAL_FAILURE(PressOnRow(2, GetParam().key));
        DesktopProgram::WaitFor(
            [&] {
                return Shows(kLeftPaneLeft, "readme.txt") == open &&
                       Shows(kRightPaneLeft, "readme.txt") == open;
            },
            std::chrono::seconds(20));
        for (const int pane : {kLeftPaneLeft, kRightPaneLeft}) {
            const std::string rows = Rows(pane);
            EXPECT_NE(rows.find("notes.txt"), npos) << "the folder comparison is not shown:\n"
                                                    << rows;
            EXPECT_EQ(rows.find("readme.txt") != npos, open) << rows;
        }
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/return-" + GetParam().name + ".png");
}

INSTANTIATE_TEST_SUITE_P(FolderRowReturnJourney, FolderRowReturn, ::testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file row stays chosen in both panes; nothing else changes.
TEST_F(FolderRows, ReturnOnAFileRowOpensNoComparison)
{
    Open({});
    ASSERT_NO_FATAL_FAILURE(PressOnRow(1, "Return"));
    // Nothing is to change: the program is let end what the key does.
    ASSERT_TRUE(desktop.WaitSettled());
    for (const int pane : {kLeftPaneLeft, kRightPaneLeft})
        EXPECT_NE(Rows(pane).find("docs"), npos) << Rows(pane);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/return-on-file.png");
}

} // namespace
