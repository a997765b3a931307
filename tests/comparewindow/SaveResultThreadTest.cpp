// The result-saving thread, started as a creator would: it writes the window's report
// (the same bytes as the window writes itself), frees its record, and the window's
// ready state comes back on the user-interface thread; a window closed while the thread
// runs waits for it.
#include "CompareWindowFixture.h"

#include "comparewindow/zdxSaveResultThread.h"
#include "reports/ReportSettings.h"

namespace {

class SaveResultThreadTest : public CompareWindowFixture
{
protected:
    zdMDIChildFrame& Compared()
    {
        zdMDIChildFrame& w =
            Open(3, Write("a.txt", "one\ntwo\nthree\n"), Write("b.txt", "one\n2\nthree\nfour\n"));
        EXPECT_TRUE(WaitForComparison());
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    bool Start(const std::string& path)
    {
        auto* params = new stSaveResultParams;
        params->path = wxString::FromUTF8(path);
        params->window = window;
        params->settings = ReportSettingsFromConfig();
        window->BeginReportThread();
        auto* thread = new zdxSaveResultThread(params, nullptr, nullptr);
        if (thread->Run() == wxTHREAD_NO_ERROR)
            return true;
        delete thread;
        return false;
    }
    // The window is busy while the thread reads it: nothing here repaints it meanwhile.
    bool SleepUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    }
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
};

TEST_F(SaveResultThreadTest, WritesTheReportAndHandsTheReadyStateBack)
{
    Compared();
    const std::string threaded = dir.File("threaded.txt");
    ASSERT_TRUE(Start(threaded));
    EXPECT_TRUE(window->IsBusyCursor());
    ASSERT_TRUE(SleepUntil([&] { return !window->ReportThreadRunning(); }));
    // The ready state is set on this thread once its queued call is handled.
    ASSERT_TRUE(PumpUntil([&] { return !window->IsBusyCursor(); }));
    ASSERT_EQ(window->SaveResToFile(wxString::FromUTF8(dir.File("direct.txt")), 0, 0).result,
              stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(threaded), TempDir::ReadFile(dir.File("direct.txt")));
    EXPECT_NE(TempDir::ReadFile(threaded).find("Summary for 1 <--> 2:\n"), std::string::npos)
        << TempDir::ReadFile(threaded);
    EXPECT_EQ(SaveResultThread(nullptr), 0);
}

TEST_F(SaveResultThreadTest, AWindowClosedWhileItRunsWaitsForIt)
{
    Compared();
    ASSERT_TRUE(Start(dir.File("report.txt")));
    // The tab goes at once: the window's destructor waits for the thread.
    frame->notebook->DeletePage(static_cast<size_t>(frame->notebook->FindPage(window)));
    window = nullptr;
    wxYield();
    // Nothing of the window is used after it has gone (the sanitized run shows it).
    SUCCEED();
}

} // namespace
