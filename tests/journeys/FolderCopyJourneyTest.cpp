// Copies between the sides of a folder comparison, made as a person makes them: a row
// chosen with the keys, Alt+Right, the question answered with its buttons' keys.
#include "journeys/FolderPaneInput.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase
{
    const char* name;
    std::vector<std::string> keys; // pressed on the question
    bool copied;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyQuestion : public ::testing::TestWithParam<AnswerCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/A";
        right = desktop.Home() + "/B";
        BuildTree(left, {TreeFile("left.txt", "hello\n"), TreeFile("same.txt", "same\n")});
        BuildTree(right, {TreeFile("same.txt", "same\n")});
        ASSERT_TRUE(desktop.Start({left, right}));
    }

    // The left pane's first file row, then the copy to the right.
    void AskToCopyTheFirstRow() { ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"}); }

    DesktopProgram desktop;
    std::string left;
    std::string right;
};

TEST_P(CopyQuestion, CopiesOnlyOnYesAndAsksAgainNextTime)
{
    AskToCopyTheFirstRow();
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    desktop.Keys(GetParam().keys);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays open";
    if (GetParam().copied)
        WaitForFileText(right + "/left.txt", "hello\n");
    else // nothing is to be copied: the program is let end what it does
        ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::Exists(right + "/left.txt"), GetParam().copied);
    if (GetParam().copied) {
        EXPECT_EQ(TempDir::ReadFile(right + "/left.txt"), "hello\n");
        return;
    }
    // Return answers No: it must not have ticked "Do not show this message again".
    AskToCopyTheFirstRow();
    EXPECT_TRUE(desktop.WaitForWindowCount(2)) << "the question was silenced";
}

const AnswerCase kAnswers[] = {
    {"Yes", {"alt+y"}, true},
    {"No", {"alt+n"}, false},
    {"ReturnIsNo", {"Return"}, false},
    {"Escape", {"Escape"}, false},
};

INSTANTIATE_TEST_SUITE_P(FolderCopyJourney, CopyQuestion, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
