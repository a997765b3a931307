/*
 * Follows a stop request from the session to a running operation. After Stop, a reporter made by
 * SessionProgress answers false to setIncrement, and that answer is how the operation learns to
 * end. ClearStop must come before the next operation's reporter can answer true again.
 */
#include "comparewindow/model/SessionProgress.h"

#include "services/zdxCompareWindowLink.h"

#include <gtest/gtest.h>

namespace {

class WindowLink : public zdxCompareWindowLink
{
public:
    int GetCompareMode() const override { return 3; }
    wxEvtHandler* GetWindowEventHandler() override { return &handler; }
    wxEvtHandler handler;
};

} // namespace

TEST(SessionProgress, AReporterAnswersFalseOnceTheSessionIsStopped)
{
    // Declared before progress, so the window and its event handler are destroyed after it.
    WindowLink window;
    SessionProgress progress(window, 7);
    std::unique_ptr<zdxProgressReporter> reporter = progress.CreateReporter();
    reporter->SetInitData(1000, "Comparing", 0, true);
    EXPECT_TRUE(reporter->setIncrement(10));
    const int toggle = progress.StopToggle();
    progress.Stop();
    EXPECT_NE(progress.StopToggle(), toggle);
    EXPECT_FALSE(reporter->setIncrement(20));
    progress.Stop(); // asked twice, as closing does
    EXPECT_FALSE(reporter->setIncrement(30));
    reporter->SetAborted(5);
    reporter.reset();

    // The next operation starts afresh.
    progress.ClearStop();
    std::unique_ptr<zdxProgressReporter> next = progress.CreateReporter();
    next->SetInitData(10, "Comparing", 0, true);
    EXPECT_TRUE(next->setIncrement(5));
}
