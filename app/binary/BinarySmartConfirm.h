// The question before a long smart binary comparison, between the comparison worker
// and the compare window: the window keeps one zdxBinarySmartConfirm for its life (in
// its binary session), the confirmation dialog writes it on the user-interface thread,
// the worker reads it.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>

struct zdxBinarySmartConfirm
{
    // Bit 0: ask before a long smart comparison; bit 1: the kept answer is No.
    std::atomic<int> state{1};
    // 0 while a question is pending, 1 Yes, 2 No; written after state.
    std::atomic<int> answer{0};

    // The dialog's answer: state first, then the answer.
    void Answer(bool yes, bool doNotShowAgain);
};

enum class zdxBMSOutcome
{
    Compare,
    DoNotCompare,
    Stopped // the session stopped or the window closed while waiting
};

// Waits for the answer, polling every poll, until it is 1 or 2, or until stopRequested
// (may be empty) turns true.
zdxBMSOutcome zdxBMS_WaitForAnswer(const zdxBinarySmartConfirm& confirm,
                                   const std::function<bool()>& stopRequested,
                                   std::chrono::milliseconds poll = std::chrono::milliseconds(50));

// The worker's side before a large smart comparison: with bit 0 of the state set it
// resets the answer, puts the question (ask queues it to the window; false when nothing
// will show it, which is Stopped) and waits; with it clear it answers from bit 1 at once.
zdxBMSOutcome zdxBMS_AskBeforeCompare(zdxBinarySmartConfirm& confirm,
                                      const std::function<bool()>& ask,
                                      const std::function<bool()>& stopRequested);
