/*
 * Builds real message boxes and checks which buttons they show, what answer each one gives, where
 * the focus starts and how the check box behaves. kButtonSets feeds three parameterized tests, and
 * kAnswers gives the answer expected from a button id. Tests that need a running box hand RunModal
 * a callback that acts from inside the modal loop. RunMessageBoxEx is driven through a queued call
 * instead, and CountMessageLines gets a fake text measure, so its results do not depend on fonts.
 */
#include "dialogs/CMessageBoxEx.h"
#include "ModalDriver.h"
#include "dialogs/MessageLineCount.h"

#include <gtest/gtest.h>

namespace {

struct ButtonSetCase
{
    int buttonSet;
    bool withAbort;
    std::vector<int> shown; // button ids
    bool checkShown;
};

// Names the case in test listings.
void PrintTo(const ButtonSetCase& c, std::ostream* os)
{
    *os << "set " << c.buttonSet << (c.withAbort ? " with abort" : "");
}

// withAbort adds 10219 in the rows that set it, also for the unknown set 7. Set 58 is the one row
// that expects the check box to be hidden.
const ButtonSetCase kButtonSets[] = {
    {4, false, {10218}, true},
    {4, true, {10218, 10219}, true},
    {10, false, {10228, 10229}, true},
    {26, false, {10225, 10226, 10227}, true},
    {58, false, {10220, 10221, 10222, 10223, 10224}, false},
    {7, true, {10218, 10219}, true}, // any other value is the OK set
    // The no-default bit only moves the default answer.
    {10 | wxNO_DEFAULT, false, {10228, 10229}, true},
    {26 | wxNO_DEFAULT, false, {10225, 10226, 10227}, true},
};

// An answer identifies a button only within its set: 10224, 10225 and 10228 end the box with 2
// alike. The keys also serve as the list of button ids that the visibility test walks.
const std::map<int, int> kAnswers = {{10218, 4},  {10219, 14}, {10220, 12}, {10221, 13},
                                     {10222, 16}, {10223, 8},  {10224, 2},  {10225, 2},
                                     {10226, 8},  {10227, 16}, {10228, 2},  {10229, 8}};

class ButtonSets : public ::testing::TestWithParam<ButtonSetCase>
{
};

TEST_P(ButtonSets, ShowExactlyTheSetsButtonsAndTheCheckBoxWhereOffered)
{
    const ButtonSetCase& c = GetParam();
    CMessageBoxEx box(L"Question?", c.buttonSet, wxICON_QUESTION, c.withAbort, nullptr);
    for (const auto& [id, answer] : kAnswers) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
        // Ids outside the set are looked up too, so the box has to create all twelve buttons and
        // hide or disable those it does not offer.
        wxWindow* button = box.FindWindow(id);
        EXPECT_EQ(button->IsShown() && button->IsEnabled(), expected) << id;
    }
    EXPECT_EQ(box.m_bDoNotShowAgain->IsShown(), c.checkShown);
}

TEST_P(ButtonSets, EachShownButtonEndsTheBoxWithItsAnswer)
{
    const ButtonSetCase& c = GetParam();
    for (int id : c.shown) {
        // A click ends the modal loop, so each button gets a box of its own.
        CMessageBoxEx box(L"Question?", c.buttonSet, wxICON_QUESTION, c.withAbort, nullptr);
        EXPECT_EQ(RunModal(box, [&box, id]() { Click(box, id); }), kAnswers.at(id)) << id;
    }
}

TEST_P(ButtonSets, TheCloseBoxAnswersAbort)
{
    const ButtonSetCase& c = GetParam();
    CMessageBoxEx box(L"Question?", c.buttonSet, wxICON_QUESTION, c.withAbort, nullptr);
    // 14 is also the answer of 10219, and it is expected here even for sets that do not show that
    // button.
    EXPECT_EQ(RunModal(box, [&box]() { box.Close(); }), 14);
}

INSTANTIATE_TEST_SUITE_P(CMessageBoxEx, ButtonSets, ::testing::ValuesIn(kButtonSets));

TEST(CMessageBoxEx, TickingRecordsTheStateWithoutClosingAndUntickingClearsIt)
{
    CMessageBoxEx box(L"Merge?", 10, wxICON_QUESTION, false, nullptr);
    bool stillOpen = false;
    const int answer = RunModal(box, [&]() {
        Click(box, 10230);
        // The tick has to be sampled between the two clicks on 10230: the second one clears it
        // again, and 10228 then ends the box with 2.
        stillOpen = box.IsModal() && box.m_dontShowChecked;
        Click(box, 10230);
        Click(box, 10228);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(box.m_dontShowChecked);
}

TEST(CMessageBoxEx, TitleIsTheProductNameWhateverCaptionIsPassed)
{
    // A null message must be taken as empty text, and the caption in the last argument must not
    // reach the title.
    CMessageBoxEx box(nullptr, 4, 0, false, nullptr, 10215, "Other caption");
    EXPECT_EQ(box.GetTitle(), "ZandolinX");
    EXPECT_EQ(box.m_message, "");
}

TEST(CMessageBoxEx, YesHasTheFocusInTheYesNoSet)
{
    CMessageBoxEx box(L"Sure?", 10, wxICON_QUESTION, false, nullptr);
    wxWindow* focused = nullptr;
    RunModal(box, [&]() {
        // The focus is read while the box is modal. EndModal(0) then closes it without involving a
        // button.
        focused = wxWindow::FindFocus();
        box.EndModal(0);
    });
    EXPECT_EQ(focused, box.m_btnYNYes);
}

TEST(CMessageBoxEx, TheDefaultAnswerHasTheFocusSoReturnNeverTicksTheCheckBox)
{
    // The rows with wxNO_DEFAULT name the buttons whose answer in kAnswers is 8: 10229, 10226 and
    // 10223. Without the bit, sets 10 and 26 start on the button that answers 2.
    const std::pair<int, int> cases[] = {{4, 10218},
                                         {10, 10228},
                                         {10 | wxNO_DEFAULT, 10229},
                                         {26, 10225},
                                         {26 | wxNO_DEFAULT, 10226},
                                         {58 | wxNO_DEFAULT, 10223}};
    for (const auto& [set, id] : cases) {
        CMessageBoxEx box(L"Sure?", set, wxICON_QUESTION, false, nullptr);
        wxWindow* focused = nullptr;
        RunModal(box, [&]() {
            focused = wxWindow::FindFocus();
            box.EndModal(0);
        });
        EXPECT_EQ(focused, box.FindWindow(id)) << set;
    }
}

TEST(CMessageBoxEx, EscapeAnswersAsTheCloseBox)
{
    for (int set : {4, 10 | wxNO_DEFAULT, 26, 58}) {
        CMessageBoxEx box(L"Sure?", set, wxICON_QUESTION, false, nullptr);
        EXPECT_EQ(RunModal(box, [&box]() { PressKey(box, WXK_ESCAPE); }), 14) << set;
    }
}

TEST(CMessageBoxEx, AShownMessageGetsALabelTallEnoughForItsLines)
{
    CMessageBoxEx shortBox(L"One line", 4, 0, false, nullptr);
    CMessageBoxEx longBox(L"One\nTwo\nThree\nFour\nFive", 4, 0, false, nullptr);
    // The heights of one line and five lines are compared with each other, so the check holds for
    // whatever font is in use.
    EXPECT_GT(longBox.m_messageStatic->GetSize().y, shortBox.m_messageStatic->GetSize().y);
}

TEST(RunMessageBoxEx, ReportsTheAnswerAndTheTickForTheStateWord)
{
    zdxMessageBoxExQuestion question;
    question.message = "Delete?";
    question.buttons = 10;
    question.icon = wxICON_QUESTION;
    // RunMessageBoxEx blocks until the box is answered, so the clicks are queued beforehand and
    // run once its modal loop handles pending calls.
    wxTheApp->CallAfter([]() {
        auto* box = dynamic_cast<CMessageBoxEx*>(wxTheApp->GetTopWindow());
        // The box is created inside RunMessageBoxEx and no pointer to it comes out, so it is
        // searched for among the top-level windows.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<CMessageBoxEx*>(window))
                box = found;
        if (box) {
            Click(*box, 10230);
            Click(*box, 10228);
        }
    });
    const zdxMessageBoxExReply reply = RunMessageBoxEx(question, nullptr, false);
    EXPECT_EQ(reply.code, 2);
    EXPECT_TRUE(reply.dontShowAgain);
    EXPECT_EQ(zdxPromptState::AfterAnswer(reply.code, reply.dontShowAgain), 4u);
}

// Each character is 10 pixels wide; a text with line feeds measures as its widest line.
int Measure(const wxString& text)
{
    size_t widest = 0;
    // The '\0' turns off wxSplit's escape character, so a backslash in a message is measured like
    // other text.
    for (const wxString& line : wxSplit(text, '\n', '\0'))
        widest = std::max(widest, line.length());
    return static_cast<int>(widest * 10);
}

TEST(CountMessageLines, TableOfMessages)
{
    struct Case
    {
        const char* message;
        int expected;
    };
    // A line of 100 pixels holds ten characters. In the fifth row 21 letters measure 210 pixels
    // and take 3 lines, the empty parts add 0 and "abc" adds 1, which makes 4. "short" would fit
    // on one line and is raised to the minimum of 2.
    const Case cases[] = {
        {"", 2}, // at least two lines
        {"short", 2},
        {"0123456789012345678901234567890123456789", 4}, // 400 px over 100 px
        {"\nabcdefghijkl\nab", 2},                       // first char a feed: widest line, 120 px
        {"abcdefghijklmnopqrstu\n\nabc\n", 4},           // 3 + 0 + 1 + 0
        {"a\nb\nc", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountMessageLines(c.message, 100.0, Measure), c.expected) << c.message;
}

} // namespace
