// The question before a smart binary comparison of files larger than 87,040 bytes, as a
// person meets it after "zandolin -x": a dialog titled "ZandolinX" that says why it asks,
// offers "Do not show this message again" and Yes to the left of No. The answer decides
// this comparison; ticked, it also decides the next one in the same window (Refresh)
// without asking; a new window whose second path is typed and entered asks again, Enter
// acting as Go. Escape and the close box answer No.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/DialogWords.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Named: the journeys build in unity chunks, beside other files' screen places.
namespace smart_compare_question {

const char kMessage[] = "Please note, a Binary (smart) compare of files may take an extended "
                        "amount\nof time to complete.\n\nAre you sure you want to continue?";
const char kCheckBox[] = "Do not show this message again";
const char kCompared[] = "1 : 1 Byte(s) diff";
const char kCancelled[] = "Compare cancelled";

// A new binary window's two path boxes, on the screen.
constexpr int kFirstBoxX = 408, kSecondBoxX = 888, kBoxY = 237;
// A place on the first pane's rows.
constexpr int kFirstRowsX = 450, kFirstRowsY = 330;

struct Answer
{
    const char* name;
    bool tick;      // "Do not show this message again" ticked first
    const char* by; // the dialog's button clicked, or the keys pressed
    bool key;
    bool compares;
    bool keeps; // the window's next comparison is not asked about
};

// The summaries of the comparisons the output window holds, in order: the count of
// differing bytes, or that the comparison was cancelled.
std::vector<std::string> Summaries(const std::string& output)
{
    std::vector<std::string> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" Byte(s) diff") != std::string::npos ||
            line.find(kCancelled) != std::string::npos)
            found.push_back(line.substr(0, line.find_last_not_of("\r") + 1));
    return found;
}

class SmartCompareQuestion : public ::testing::TestWithParam<Answer>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        std::string bytes(90 * 1024, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 7 + 3) % 251);
        TempDir::WriteFile(first, bytes);
        bytes[5000] = static_cast<char>(0xFF); // a byte the pattern never holds
        TempDir::WriteFile(second, bytes);
    }

    // What the output window says of the active window's comparisons; a click on the
    // first pane's rows then folds it away and gives the keys back to the compare window.
    std::vector<std::string> Said()
    {
        const std::string output = CopiedOutputWindow(desktop);
        desktop.Click(kFirstRowsX, kFirstRowsY);
        EXPECT_TRUE(desktop.WaitSettled());
        return Summaries(output);
    }

    // The question in front, as it is shown.
    void ExpectQuestion()
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        ASSERT_TRUE(accessibility.WaitForText(desktop, kCheckBox))
            << accessibility.ActiveWindowText(desktop);
        EXPECT_EQ(desktop.ActiveTitle(), "ZandolinX");
        const std::string shown = accessibility.ActiveWindowText(desktop);
        EXPECT_NE(shown.find(kMessage), std::string::npos) << shown;
        const DesktopProgram::Geometry window = desktop.ActiveGeometry();
        const std::vector<ScreenWord> words =
            ReadScreenWords(desktop, window.x, window.y, window.width, window.height, true);
        const ScreenWord* yes = FindWord(words, "Yes");
        const ScreenWord* no = FindWord(words, "No");
        ASSERT_TRUE(yes && no) << ScreenText(words);
        EXPECT_LT(yes->x, no->x) << "No stands before Yes";
        EXPECT_LT(std::abs(yes->CentreY() - no->CentreY()), yes->height);
    }

    void Give(const Answer& answer)
    {
        if (answer.tick)
            ASSERT_TRUE(ClickDialogWord(desktop, "again")) << "no check box";
        if (answer.key)
            desktop.Keys({answer.by});
        else
            ASSERT_TRUE(ClickDialogWord(desktop, answer.by)) << "no " << answer.by;
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays";
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // A new smart binary window, the two files typed into its boxes: the first one's
    // Enter loads it alone, the second one's compares, as Go does.
    void CompareInANewWindow()
    {
        desktop.Keys({"ctrl+shift+e"});
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Click(kFirstBoxX, kBoxY);
        desktop.Type(first);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(desktop.WindowCount(), 1u) << "a lone file is asked about";
        desktop.Click(kSecondBoxX, kBoxY);
        desktop.Type(second);
        desktop.Keys({"Return"});
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const std::string first = desktop.Home() + "/big1";
    const std::string second = desktop.Home() + "/big2";
};

TEST_P(SmartCompareQuestion, TheAnswerDecidesThisComparisonAndTheTickTheWindowsNext)
{
    const Answer& answer = GetParam();
    ASSERT_TRUE(desktop.StartShowing(2, {"-x", first, second}, accessibility.Environment()))
        << desktop.Output();
    ASSERT_NO_FATAL_FAILURE(ExpectQuestion());
    ASSERT_NO_FATAL_FAILURE(Give(answer));
    std::vector<std::string> expected{answer.compares ? kCompared : kCancelled};

    desktop.Keys({"ctrl+r"}); // Refresh: the same window compares again
    if (answer.keeps) {
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(desktop.WindowCount(), 1u) << "asked again";
        expected.push_back(answer.compares ? kCompared : kCancelled);
    } else {
        ASSERT_NO_FATAL_FAILURE(ExpectQuestion());
        ASSERT_NO_FATAL_FAILURE(Give({"", false, "Yes", false, true, false}));
        expected.push_back(kCompared);
    }
    EXPECT_EQ(Said(), expected);

    ASSERT_NO_FATAL_FAILURE(CompareInANewWindow());
    ASSERT_NO_FATAL_FAILURE(ExpectQuestion());
    ASSERT_NO_FATAL_FAILURE(Give({"", false, "No", false, false, false}));
    EXPECT_EQ(Said(), std::vector<std::string>{kCancelled});
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/smart-question-" + answer.name + ".png");
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

INSTANTIATE_TEST_SUITE_P(SmartCompareQuestionJourney, SmartCompareQuestion,
                         ::testing::Values(Answer{"Yes", false, "Yes", false, true, false},
                                           Answer{"YesTicked", true, "Yes", false, true, true},
                                           Answer{"No", false, "No", false, false, false},
                                           Answer{"NoTicked", true, "No", false, false, true},
                                           Answer{"Escape", false, "Escape", true, false, false},
                                           Answer{"CloseBoxTicked", true, "alt+F4", true, false,
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace smart_compare_question
