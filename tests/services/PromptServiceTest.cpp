#include "services/PromptService.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct StateWordCase
{
    const char* name;
    unsigned state;
    int replyCode;
    bool ticked;
    int showCheck;
    unsigned expectedAnswer;
    unsigned expectedState;
    bool asked;
};

class StateWordTest : public ::testing::TestWithParam<StateWordCase>
{
};

TEST_P(StateWordTest, AnswersAndRewritesTheWord)
{
    const StateWordCase& c = GetParam();
    ScriptedPrompts prompts;
    if (c.asked)
        prompts.AnswerBoxEx(c.replyCode, c.ticked);
    unsigned state = c.state;
    EXPECT_EQ(ZDxMessageBoxEx(L"Merge?", 0, state, 10, 0x400, nullptr, nullptr, c.showCheck),
              c.expectedAnswer);
    EXPECT_EQ(state, c.expectedState);
    EXPECT_EQ(prompts.boxesEx.size(), c.asked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    PromptState, StateWordTest,
    ::testing::Values(StateWordCase{"RememberedYes", 4, 0, false, 1, 2, 4, false},
                      StateWordCase{"RememberedOk", 8, 0, false, 1, 4, 8, false},
                      StateWordCase{"RememberedNothing", 0, 0, false, 1, 0, 0, false},
                      StateWordCase{"YesTickedIsRemembered", 1, 2, true, 1, 2, 4, true},
                      StateWordCase{"NoUntickedAsksAgain", 1, 8, false, 1, 8, 17, true},
                      StateWordCase{"NewAnswerReplacesOld", 5, 8, false, 1, 8, 17, true},
                      StateWordCase{"YesToAllTicked", 1, 12, true, 1, 12, 24, true},
                      StateWordCase{"NegativeCodeIsZero", 1, -1, false, 1, 0, 1, true},
                      // Without a check box the user cannot have asked to stop asking.
                      StateWordCase{"NoCheckBoxKeepsAsking", 1, 2, true, 0, 2, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PromptStateTest, WordHelpers)
{
    EXPECT_TRUE(zdxPromptState::ShouldAsk(1));
    EXPECT_FALSE(zdxPromptState::ShouldAsk(4));
    EXPECT_EQ(zdxPromptState::RememberedAnswer(17), 8u);
    EXPECT_EQ(zdxPromptState::AfterAnswer(zdxANSWER_NO_TO_ALL, true), 26u);
    EXPECT_EQ(zdxPromptState::AfterAnswer(zdxANSWER_ABORT, false), 29u);
}

TEST(MessageBoxExTest, NullTextWithIdZeroShowsNothing)
{
    ScriptedPrompts prompts;
    unsigned state = 1;
    EXPECT_EQ(ZDxMessageBoxEx(nullptr, 0, state, 4, 0, nullptr, nullptr, 1), 0u);
    EXPECT_EQ(state, 1u);
    EXPECT_TRUE(prompts.boxesEx.empty());
}

TEST(MessageBoxExTest, NullTextWithIdShowsAnEmptyMessage)
{
    ScriptedPrompts prompts;
    prompts.AnswerBoxEx(zdxANSWER_OK);
    unsigned state = 1;
    EXPECT_EQ(ZDxMessageBoxEx(nullptr, 7, state, 4, 0, nullptr, nullptr, 0), 4u);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(prompts.boxesEx[0].message, "");
}

TEST(MessageBoxExTest, FindAndReplaceNeedBoth)
{
    struct Case
    {
        const wchar_t* find;
        const wchar_t* replace;
        const char* expected;
    };
    const Case cases[] = {{L"%s", L"a.txt", "Replace a.txt with a.txt?"},
                          {L"%s", nullptr, "Replace %s with %s?"},
                          {nullptr, L"a.txt", "Replace %s with %s?"},
                          {L"", L"x", "Replace %s with %s?"}};
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        prompts.AnswerBoxEx(zdxANSWER_YES);
        unsigned state = 1;
        ZDxMessageBoxEx(L"Replace %s with %s?", 0, state, 10, 0, c.find, c.replace, 1);
        ASSERT_EQ(prompts.boxesEx.size(), 1u);
        EXPECT_EQ(prompts.boxesEx[0].message, c.expected);
        EXPECT_EQ(prompts.boxesEx[0].buttons, 10u);
        EXPECT_TRUE(prompts.boxesEx[0].showCheck);
    }
}

TEST(MessageBoxTest, RefusedArgumentsAnswerCancelWithoutABox)
{
    ScriptedPrompts prompts;
    EXPECT_EQ(ZDxMessageBox(nullptr, 4), 16);
    EXPECT_EQ(ZDxMessageBox(L"text", -1), 16);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(MessageBoxTest, PassesStyleTitleAndAnswer)
{
    ScriptedPrompts prompts;
    prompts.AnswerBox(8);
    prompts.AnswerBox(4);
    prompts.AnswerBox(4);
    EXPECT_EQ(ZDxMessageBox(L"Save?", 10 | 0x400), 8);
    EXPECT_EQ(ErrorMsg(wxString("Broken")), 4);
    EXPECT_EQ(ZDxMessageBox(L"Paper out", 4, "Printing"), 4);
    ASSERT_EQ(prompts.boxes.size(), 3u);
    EXPECT_EQ(prompts.boxes[0].style, 10 | 0x400);
    EXPECT_EQ(prompts.boxes[1].text, "Broken");
    EXPECT_EQ(prompts.boxes[1].style, 0x204);
    // Without a title of their own the boxes keep the product's caption.
    EXPECT_EQ(prompts.boxes[0].title, "");
    EXPECT_EQ(prompts.boxes[1].title, "");
    EXPECT_EQ(prompts.boxes[2].title, "Printing");
    EXPECT_EQ(ErrorMsg(5ul), 0);
    EXPECT_EQ(prompts.boxes.size(), 3u);
}

TEST(MessageBoxTest, WithoutAServiceNothingIsShown)
{
    zdxPromptService* previous = SetPromptService(nullptr);
    unsigned state = 1;
    EXPECT_EQ(ZDxMessageBox(L"text", 4), 16);
    EXPECT_EQ(ZDxMessageBoxEx(L"text", 0, state, 4, 0, nullptr, nullptr, 1), 0u);
    EXPECT_EQ(state, 1u);
    EXPECT_EQ(ZDxMessageBoxExThread(L"text", 0, &state, 4, 0, nullptr, nullptr, 1), 0u);
    // A dialog of its own is not shown either, but whoever waits for it is answered.
    bool shown = false;
    int answered = 0;
    ZDxAskInOwnDialog(
        {}, [&] { shown = true; },
        [&](const zdxMessageBoxExReply& reply) { answered = reply.code; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(answered, zdxANSWER_ABORT);
    SetPromptService(previous);
}

TEST(MessageBoxTest, ScopedInstallRestoresThePreviousService)
{
    ScriptedPrompts outer;
    {
        ScriptedPrompts inner;
        EXPECT_EQ(GetPromptService(), &inner);
    }
    EXPECT_EQ(GetPromptService(), &outer);
}

// The worker-side box: the worker blocks while the test thread plays the
// user-interface thread.
class WorkerPromptTest : public ::testing::Test
{
protected:
    void TearDown() override { SetPromptsClosing(false); }

    ScriptedPrompts prompts;
};

TEST_F(WorkerPromptTest, ExtendedBoxAnswersThroughTheUiThread)
{
    prompts.AnswerBoxEx(zdxANSWER_NO, true);
    unsigned state = 1;
    unsigned answer = 0;
    std::thread::id uiThread = std::this_thread::get_id();
    std::thread worker(
        [&] { answer = ZDxMessageBoxExThread(L"Copy %s?", 0, &state, 10, 0x400, L"%s", L"a", 1); });
    ASSERT_TRUE(prompts.RunPosted());
    worker.join();
    EXPECT_EQ(answer, 8u);
    EXPECT_EQ(state, 16u);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(prompts.boxesEx[0].message, "Copy a?");
    EXPECT_EQ(std::this_thread::get_id(), uiThread);
}

TEST_F(WorkerPromptTest, WithoutAStateWordThePlainBoxGetsTheCombinedStyle)
{
    prompts.AnswerBox(zdxANSWER_OK);
    unsigned answer = 0;
    std::thread worker([&] {
        answer = ZDxMessageBoxExThread(L"Done", 0, nullptr, 4, 0x800, nullptr, nullptr, 0);
    });
    ASSERT_TRUE(prompts.RunPosted());
    worker.join();
    EXPECT_EQ(answer, 4u);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].style, 4 | 0x800);
    EXPECT_TRUE(prompts.boxesEx.empty());
}

TEST_F(WorkerPromptTest, RememberedAnswerNeedsNoBox)
{
    unsigned state = 4;
    unsigned answer = 0;
    std::thread worker(
        [&] { answer = ZDxMessageBoxExThread(L"Merge?", 0, &state, 10, 0, nullptr, nullptr, 1); });
    ASSERT_TRUE(prompts.RunPosted());
    worker.join();
    EXPECT_EQ(answer, 2u);
    EXPECT_EQ(state, 4u);
    EXPECT_TRUE(prompts.boxesEx.empty());
}

TEST_F(WorkerPromptTest, StopEndsTheWaitAndTheQuestionIsDropped)
{
    std::atomic<bool> stop{false};
    unsigned state = 1;
    std::atomic<bool> returned{false};
    unsigned answer = 99;
    std::thread worker([&] {
        answer = ZDxMessageBoxExThread(L"Go on?", 0, &state, 10, 0, nullptr, nullptr, 1,
                                       [&] { return stop.load(); });
        returned = true;
    });
    stop = true;
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(answer, 0u);
    EXPECT_EQ(state, 1u);
    // The user-interface side runs later and must not show the stale question.
    ASSERT_TRUE(prompts.RunPosted());
    EXPECT_TRUE(prompts.boxesEx.empty());
}

TEST_F(WorkerPromptTest, ClosingEndsTheWait)
{
    unsigned answer = 99;
    std::thread worker(
        [&] { answer = ZDxMessageBoxExThread(L"Go on?", 0, nullptr, 4, 0, nullptr, nullptr, 0); });
    SetPromptsClosing(true);
    worker.join();
    EXPECT_EQ(answer, 0u);
    EXPECT_EQ(ZDxMessageBoxExThread(L"Again?", 0, nullptr, 4, 0, nullptr, nullptr, 0), 0u);
}

TEST_F(WorkerPromptTest, RefusedPostAnswersZero)
{
    prompts.RefusePosts();
    unsigned state = 1;
    EXPECT_EQ(ZDxMessageBoxExThread(L"Go on?", 0, &state, 10, 0, nullptr, nullptr, 1), 0u);
    EXPECT_EQ(state, 1u);
}

} // namespace

namespace {

// Every box, plain or extended, asked on this thread or a worker's: an address in its
// text keeps its user name, never its password.
TEST(PromptServicePasswords, NoBoxShowsTheAddresssPassword)
{
    const wxString said = "No remote account serves ftp://user:pass@127.0.0.1:2121/rem.txt.";
    const wxString shown = "No remote account serves ftp://user@127.0.0.1:2121/rem.txt.";
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_OK);
    prompts.AnswerBox(zdxANSWER_OK);
    prompts.AnswerBoxEx(zdxANSWER_OK, false);
    ZDxMessageBox(said.wc_str(), zdxBoxStyle::kOk, "ftp://user:pass@h");
    ErrorMsg(said);
    unsigned state = 1;
    ZDxMessageBoxEx(L"Cannot open file: %filename%", 0, state, zdxBoxStyle::kOk, 0, L"%filename%",
                    L"ftp://user:pass@127.0.0.1:2121/rem.txt", 1);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, shown);
    EXPECT_EQ(prompts.boxes[0].title, "ftp://user@h");
    EXPECT_EQ(prompts.boxes[1].text, shown);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(prompts.boxesEx[0].message, "Cannot open file: ftp://user@127.0.0.1:2121/rem.txt");
}

} // namespace
