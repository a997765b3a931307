// The question before a long smart binary comparison, between the comparison worker
// and the compare window: the window owns one zdxBinarySmartConfirm for its life, the
// confirmation dialog writes it on the user-interface thread, the worker reads it.
// No GUI: the worker side builds without windows.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>

class wxEvtHandler;

struct zdxBinarySmartConfirm
{
    // Bit 0: ask before a long smart comparison; bit 1: the kept answer is No.
    std::atomic<int> state{1};
    // 0 while a question is pending, 1 Yes, 2 No; written after state.
    std::atomic<int> answer{0};
    // Set by the compare window when it closes (before it waits for its worker).
    std::atomic<bool> closed{false};

    // The dialog's answer: state first, then the answer.
    void Answer(bool yes, bool doNotShowAgain);
};

enum class zdxBMSOutcome
{
    Compare,
    DoNotCompare,
    Stopped // the session stopped or the window closed while waiting
};

// Waits for the answer, polling every poll, until it is 1 or 2, or until the window
// closes or stopRequested (may be empty) turns true.
zdxBMSOutcome zdxBMS_WaitForAnswer(const zdxBinarySmartConfirm& confirm,
                                   const std::function<bool()>& stopRequested,
                                   std::chrono::milliseconds poll = std::chrono::milliseconds(50));

// The worker's side before a large smart comparison: with bit 0 of the state set it
// resets the answer, queues zdxEVT_BMS_SHOW_EVENT (id -1) on window and waits; with
// it clear it answers from bit 1 at once. Stopped also when nothing can be queued.
zdxBMSOutcome zdxBMS_AskBeforeCompare(zdxBinarySmartConfirm& confirm, wxEvtHandler* window,
                                      const std::function<bool()>& stopRequested);
