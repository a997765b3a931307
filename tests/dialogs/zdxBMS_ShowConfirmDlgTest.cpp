/*
 * Checks the confirmation dialog and the way a worker thread gets its answer through it. The
 * dialog writes a state and an answer into a shared zdxBinarySmartConfirm record, on which
 * zdxBMS_AskBeforeCompare bases its outcome. The first test ends the dialog in several ways on one
 * thread. The second runs the question in a real thread while the test thread processes the
 * window's events.
 */
#include "dialogs/zdxBMS_ShowConfirmDlg.h"
#include "ModalDriver.h"
#include "services/zdxEvents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

using namespace std::chrono_literals;

struct AnswerCase
{
    const char* name;
    bool tick;
    std::function<void(zdxBMS_ShowConfirmDlg&)> end;
    // Expected state: 1 after yes and 3 after no, or 0 and 2 when the box was ticked to keep the
    // answer.
    int state;
    int answer;
};

const AnswerCase kConfirmAnswers[] = {
    {"yes", false, [](zdxBMS_ShowConfirmDlg& d) { Click(d, wxID_OK); }, 1, 1},
    {"yes, ticked", true, [](zdxBMS_ShowConfirmDlg& d) { Click(d, wxID_OK); }, 0, 1},
    {"no", false, [](zdxBMS_ShowConfirmDlg& d) { Click(d, wxID_CANCEL); }, 3, 2},
    {"no, ticked", true, [](zdxBMS_ShowConfirmDlg& d) { Click(d, wxID_CANCEL); }, 2, 2},
    {"close box, ticked", true, [](zdxBMS_ShowConfirmDlg& d) { d.Close(); }, 2, 2},
    {"escape", false, [](zdxBMS_ShowConfirmDlg& d) { PressKey(d, WXK_ESCAPE); }, 3, 2},
};

TEST(zdxBMS_ShowConfirmDlg, EveryWayOfEndingWritesStateThenAnswer)
{
    for (const AnswerCase& c : kConfirmAnswers) {
        zdxBinarySmartConfirm confirm;
        // Neither ending gives 0, so a missing write would show.
        confirm.answer = 0;
        zdxBMS_ShowConfirmDlg dialog(&confirm, nullptr);
        RunModal(dialog, [&]() {
            if (c.tick)
                Click(dialog, 10040);
            c.end(dialog);
        });
        EXPECT_EQ(confirm.state.load(), c.state) << c.name;
        EXPECT_EQ(confirm.answer.load(), c.answer) << c.name;
    }
}

// Runs the worker's question in a thread while this thread plays the user-interface
// thread; the compare window shows the dialog when the event arrives.
zdxBMSOutcome AskThroughTheWindow(zdxBinarySmartConfirm& confirm, int button, bool tick)
{
    wxEvtHandler window;
    // Runs inside ProcessPendingEvents below, so the dialog is created on the test's own thread
    // and not on the worker's.
    window.Bind(zdxEVT_BMS_SHOW_EVENT, [&](orvCommandEvent&) {
        zdxBMS_ShowConfirmDlg dialog(&confirm, nullptr);
        RunModal(dialog, [&]() {
            if (tick)
                Click(dialog, 10040);
            Click(dialog, button);
        });
    });
    std::atomic<bool> stop{false};
    // The async policy matters: a deferred call would not start here and would never become ready
    // in the loop below.
    auto outcome = std::async(std::launch::async, [&]() {
        return zdxBMS_AskBeforeCompare(
            confirm, [&] { return orv::QueueCommandEvent(&window, zdxEVT_BMS_SHOW_EVENT, -1); },
            [&] { return stop.load(); });
    });
    // The worker's event is handled only when this thread processes it, so the loop alternates
    // short waits with event processing, for ten seconds at most.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (outcome.wait_for(1ms) != std::future_status::ready &&
           std::chrono::steady_clock::now() < end)
        wxTheApp->ProcessPendingEvents();
    if (outcome.wait_for(0s) != std::future_status::ready) {
        ADD_FAILURE() << "the worker is still waiting";
        stop = true; // never leave it waiting
    }
    return outcome.get();
}

TEST(zdxBMS_AskBeforeCompare, TheWindowsDialogAnswersTheWaitingWorker)
{
    zdxBinarySmartConfirm confirm;
    EXPECT_EQ(AskThroughTheWindow(confirm, wxID_OK, false), zdxBMSOutcome::Compare);
    EXPECT_EQ(confirm.state.load(), 1);
    // The unticked yes left state 1, which is not a kept answer, so the dialog is shown again.
    EXPECT_EQ(AskThroughTheWindow(confirm, wxID_CANCEL, true), zdxBMSOutcome::DoNotCompare);
    // Kept No: later comparisons end at once without a question.
    EXPECT_EQ(zdxBMS_AskBeforeCompare(confirm, [] { return false; }, {}),
              zdxBMSOutcome::DoNotCompare);
}

} // namespace
