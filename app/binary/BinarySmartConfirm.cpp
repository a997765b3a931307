/*
 * Carries a yes-or-no answer from one thread to another through two atomics. The asking side
 * either returns a remembered choice at once or resets the answer, puts the question and polls.
 * The answering side stores both values in the order the poll relies on.
 */
#include "binary/BinarySmartConfirm.h"

#include <thread>

void zdxBinarySmartConfirm::Answer(bool yes, bool doNotShowAgain)
{
    // A plain No stores 3, a No that is to be remembered 2, and a remembered Yes 0.
    state.store((yes ? 0 : 2) | (doNotShowAgain ? 0 : 1));
    answer.store(yes ? 1 : 2);
}

zdxBMSOutcome zdxBMS_WaitForAnswer(const zdxBinarySmartConfirm& confirm,
                                   const std::function<bool()>& stopRequested,
                                   std::chrono::milliseconds poll)
{
    for (;;) {
        const int answer = confirm.answer.load();
        if (answer == 1)
            return (confirm.state.load() & 2) ? zdxBMSOutcome::DoNotCompare
                                              : zdxBMSOutcome::Compare;
        if (answer == 2)
            return zdxBMSOutcome::DoNotCompare;
        if (stopRequested && stopRequested())
            return zdxBMSOutcome::Stopped;
        std::this_thread::sleep_for(poll);
    }
}

zdxBMSOutcome zdxBMS_AskBeforeCompare(zdxBinarySmartConfirm& confirm,
                                      const std::function<bool()>& ask,
                                      const std::function<bool()>& stopRequested)
{
    const int state = confirm.state.load();
    if ((state & 1) == 0)
        return (state & 2) ? zdxBMSOutcome::DoNotCompare : zdxBMSOutcome::Compare;
    // The reset comes before the question: a leftover 1 or 2 would end the wait at once, and a
    // later reset could erase a quick reply.
    confirm.answer.store(0);
    if (!ask || !ask())
        return zdxBMSOutcome::Stopped;
    return zdxBMS_WaitForAnswer(confirm, stopRequested);
}
