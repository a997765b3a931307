#include "services/zdxProgress.h"

#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxProgressContext.h"
#include "services/zdxStatusInfo.h"
#include "services/zdxStopTable.h"
#include "support/ConsoleEventLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kSession = 7;

// What the main window received, copied out of the record it deleted.
struct Shown
{
    wxEventType type;
    wxString text;
    int percentage;
    int hideGauge;
    int sessionId;
    int mode;
    bool openEnded;
    bool final;
    zdxCompareWindowLink* window;
};

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context.SetFrame(&frame);
        frame.Activate(&window, kSession, 3);
        auto record = [this](orvCommandEvent& event) {
            auto info = orv::TakeClientObject<_STATUSINFO_>(event);
            ASSERT_TRUE(info);
            shown.push_back({event.GetEventType(), info->m_text, info->m_nPercentage,
                             info->m_nHideGauge, info->m_nSessionId, info->m_nCompareMode,
                             info->m_bOpenEnded, info->m_bFinal, info->m_pWindow});
        };
        frame.handler.Bind(zdxEVT_WM_STATUS_BAR_WRITE, record);
        frame.handler.Bind(zdxEVT_SYNC_PRGRS_UPDATE, record);
    }

    // The records posted since the last call.
    std::vector<Shown> Drain()
    {
        wxTheApp->ProcessPendingEvents();
        std::vector<Shown> out;
        out.swap(shown);
        return out;
    }

    std::vector<wxString> Texts()
    {
        std::vector<wxString> texts;
        for (const Shown& s : Drain())
            texts.push_back(s.text);
        return texts;
    }

    zdxStopTable table;
    zdxProgressContext context{table};
    FakeMainFrame frame;
    FakeCompareWindow window;
    std::vector<Shown> shown;
};

} // namespace

TEST_F(ProgressTest, ShowsAboutOneTextPerPercent)
{
    zdxProgress progress(context, kSession, 0);
    progress.SetInitData(1000, wxString("Comparing"), 1, false);
    std::vector<std::uint64_t> shownAt;
    for (const Shown& s : Drain()) {
        EXPECT_EQ(s.text, "Comparing 0% Completed");
        shownAt.push_back(0);
    }
    for (std::uint64_t count = 1; count <= 1000; ++count) {
        ASSERT_TRUE(progress.setIncrement(count));
        for (const Shown& s : Drain()) {
            const unsigned percent = static_cast<unsigned>(count * 100 / 1000);
            EXPECT_EQ(s.text, wxString::Format("Comparing %u%% Completed", percent));
            EXPECT_EQ(s.percentage, static_cast<int>(percent));
            EXPECT_EQ(s.type, zdxEVT_WM_STATUS_BAR_WRITE);
            EXPECT_EQ(s.sessionId, kSession);
            EXPECT_EQ(s.mode, 3);
            EXPECT_EQ(s.window, &window);
            EXPECT_FALSE(s.final);
            shownAt.push_back(count);
        }
    }
    std::vector<std::uint64_t> expected = {0};
    for (std::uint64_t count = 11; count <= 991; count += 10)
        expected.push_back(count);
    EXPECT_EQ(shownAt, expected);

    progress.SetComplete(2);
    const auto last = Drain();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].text, "Complete");
    EXPECT_TRUE(last[0].final);
    EXPECT_EQ(last[0].hideGauge, 1);
}

TEST_F(ProgressTest, SmallAndExceededTotalsShowEveryStep)
{
    const struct
    {
        const char* name;
        std::uint64_t total;
        std::vector<std::uint64_t> counts;
        bool showCounts;
        std::vector<const char*> texts;
    } cases[] = {
        {"total 0", 0, {0, 3, 9}, false, {"M 0% Completed", "M 0% Completed", "M 0% Completed"}},
        {"total 50",
         50,
         {1, 2, 25},
         false,
         {"M 2% Completed", "M 4% Completed", "M 50% Completed"}},
        {"past the total", 200, {500}, false, {"M 100% Completed"}},
        {"counts", 10, {3, 11}, true, {"M 3/10", "M 10/10"}},
        {"counts of total 0", 0, {4}, true, {"M 0/1"}},
        // count times 100 passes 64 bits here
        {"huge total", 1ULL << 62, {1ULL << 61}, false, {"M 50% Completed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zdxProgress progress(context, kSession, 0);
        progress.SetInitData(c.total, wxString("M"), 1, false);
        Drain();
        std::vector<wxString> texts;
        for (std::uint64_t count : c.counts) {
            progress.setIncrement(count, -1, c.showCounts);
            for (const wxString& text : Texts())
                texts.push_back(text);
        }
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i], c.texts[i]);
    }
}

TEST_F(ProgressTest, CompletionCodesChooseTheFinalWord)
{
    const struct
    {
        unsigned code;
        const char* word;
    } cases[] = {{2, "Complete"}, {3, "Failure"}, {4, "Incomplete"}, {5, "Aborted"}, {7, ""}};
    for (const auto& c : cases) {
        zdxProgress progress(context, kSession, 0);
        progress.SetInitData(0, wxString("M"), 1, false);
        Drain();
        if (c.code == 5)
            progress.SetAborted(c.code);
        else
            progress.SetComplete(c.code);
        const auto last = Drain();
        ASSERT_FALSE(last.empty()) << c.code;
        EXPECT_EQ(last.back().text, c.word) << c.code;
        EXPECT_TRUE(last.back().final) << c.code;
    }
}

TEST_F(ProgressTest, AnotherSessionsProgressPostsNothingButStillCountsAndStops)
{
    zdxProgress progress(context, kSession + 1, 0);
    progress.SetInitData(10, wxString("M"), 1, false);
    EXPECT_TRUE(progress.setIncrement(5));
    progress.SetComplete(2);
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(frame.Marks().empty());

    std::int64_t running = 0;
    table.GetStoppedCounterData(kSession + 1, nullptr, &running, nullptr);
    EXPECT_EQ(running, 1);
    table.SetProgressStopData(kSession + 1, 1);
    EXPECT_FALSE(progress.TestAborted(1));
}

TEST_F(ProgressTest, SilentHiddenAndClosingOperations)
{
    {
        zdxProgress silent(context, kSession, 0);
        silent.SetInitData(10, wxString("M"), 1, true);
        silent.setIncrement(5);
        silent.SetComplete(2);
        EXPECT_TRUE(Drain().empty());
    }
    {
        context.SetShowProgress(0);
        zdxProgress hidden(context, kSession, 0);
        hidden.SetInitData(10, wxString("M"), 1, false);
        const auto records = Drain();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].hideGauge, 1);
        context.SetShowProgress(1);
    }
    {
        context.SetClosing();
        zdxProgress closing(context, kSession, 0);
        closing.SetInitData(10, wxString("M"), 1, false);
        EXPECT_TRUE(closing.setIncrement(10));
        closing.SetComplete(2);
        EXPECT_TRUE(Drain().empty());
        EXPECT_EQ(frame.Marks().back(), 0) << "the window's mark is still cleared";
    }
}

TEST_F(ProgressTest, ProgressMarkFollowsTheDisplay)
{
    const struct
    {
        bool number;
        int show;
        std::vector<int> marks;
    } cases[] = {{false, 1, {1, 0}}, {false, 0, {}}, {true, 1, {1, 0}}, {true, 0, {1}}};
    for (const auto& c : cases) {
        const size_t before = frame.Marks().size();
        zdxProgress progress(context, kSession, 0);
        if (c.number)
            progress.SetInitData(10, 123u, c.show, false);
        else
            progress.SetInitData(10, wxString("M"), c.show, false);
        progress.SetComplete(2);
        const auto marks = frame.Marks();
        EXPECT_EQ(std::vector<int>(marks.begin() + before, marks.end()), c.marks)
            << c.number << c.show;
        Drain();
    }
}

TEST_F(ProgressTest, OpenEndedOperationPostsOneText)
{
    zdxProgress progress(context, kSession, 0);
    progress.SetInitDataReqursive(wxString("Scanning"), 1, 7, 0, false);
    const auto records = Drain();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "Scanning");
    EXPECT_TRUE(records[0].openEnded);
    EXPECT_FALSE(records[0].final);
    EXPECT_EQ(records[0].mode, 7);
    EXPECT_TRUE(progress.TestAborted(0));

    zdxProgress silent(context, kSession, 0);
    silent.SetInitDataReqursive(42u, 1, 7, 0, true);
    EXPECT_TRUE(Drain().empty());
}

// The engines step open-ended operations for their stop test: a text per step (the
// line count of a large file posted one per 64 KiB read) flooded the window.
TEST_F(ProgressTest, StepsOfAnOpenEndedOperationPostNothingAndStillStop)
{
    zdxProgress progress(context, kSession, 0);
    progress.SetInitDataReqursive(wxString("Counting"), 1, 3, 0, false);
    Drain();
    for (std::uint64_t count = 0; count < 5000; count += 7)
        ASSERT_TRUE(progress.setIncrement(count, 0));
    EXPECT_TRUE(Drain().empty());
    table.SetProgressStopData(kSession, 1);
    EXPECT_FALSE(progress.setIncrement(5000, 1));

    // Started again with a total, it shows its percent steps again.
    table.SetProgressStopData(kSession, 0);
    progress.SetInitData(100, wxString("M"), 1, false);
    progress.setIncrement(50, 0);
    EXPECT_EQ(Texts(), (std::vector<wxString>{"M 0% Completed", "M 50% Completed"}));
}

TEST_F(ProgressTest, SynchronisationRecordsTakeTheirOwnRoad)
{
    frame.Activate(&window, kSession, 7, 0, true);
    const struct
    {
        int mode;
        bool sync;
        wxEventType type;
    } cases[] = {{7, false, zdxEVT_SYNC_PRGRS_UPDATE},
                 {1, false, zdxEVT_WM_STATUS_BAR_WRITE},
                 {1, true, zdxEVT_SYNC_PRGRS_UPDATE}};
    for (const auto& c : cases) {
        _STATUSINFO_* record = context.GetStatusInfo("x");
        record->m_nCompareMode = c.mode;
        zdxPostPrgrsMessage(&frame, record, c.sync);
        const auto records = Drain();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, c.type) << c.mode << c.sync;
    }
}

TEST_F(ProgressTest, RecordsWithoutAReceiverAreDeleted)
{
    zdxActiveWindowState noSession;
    noSession.window = &window;
    frame.SetActiveState(noSession);
    zdxPostPrgrsMessage(&frame, context.GetStatusInfo("a"), false);
    zdxPostPrgrsMessage(nullptr, context.GetStatusInfo("b"), false);
    frame.Activate(nullptr, -1);
    zdxPostPrgrsMessage(&frame, context.GetStatusInfo("c"), false);
    zdxPostPrgrsMessage(&frame, nullptr, false);
    EXPECT_TRUE(Drain().empty()); // the sanitizer build reports a record that leaked

    _STATUSINFO_* record = context.GetStatusInfo("");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->m_text.empty());
    ClearStatusInfo(record);
    EXPECT_EQ(record, nullptr);
}

TEST_F(ProgressTest, SecondOperationKeepsAPendingStop)
{
    zdxProgress first(context, kSession, 0);
    table.SetProgressStopData(kSession, 1);
    zdxProgress second(context, kSession, 0);
    EXPECT_FALSE(second.TestAborted(1));
    EXPECT_FALSE(first.TestAborted(1));
}

TEST_F(ProgressTest, StopTestLooksAtTheTableOnlyAfterAChange)
{
    zdxProgress progress(context, kSession, 0);
    progress.SetInitData(100, wxString("M"), 1, false);
    table.SetProgressStopData(kSession, 1);
    EXPECT_TRUE(progress.TestAborted(0)) << "nothing changed: the fast path answers";
    EXPECT_TRUE(progress.TestAborted(-1));
    EXPECT_FALSE(progress.TestAborted(1)) << "the toggle changed";
    EXPECT_FALSE(progress.setIncrement(50, 1));
    EXPECT_TRUE(Drain().size() == 1u) << "only the 0% of the start";

    zdxProgress other(context, kSession + 5, 0);
    table.SetProgressStopData(kSession + 5, 1);
    EXPECT_TRUE(other.TestAborted(-1));
    context.FlipCloseGeneration();
    EXPECT_FALSE(other.TestAborted(-1)) << "closing sessions sends it to the table";
    table.SetProgressStopData(kSession + 5, 0);
    EXPECT_TRUE(other.TestAborted(-1));
    table.SetProgressStopData(kSession + 5, 1);
    EXPECT_FALSE(other.TestAborted(-1)) << "the fast path stays off until re-initialised";
    context.FlipCloseGeneration();
}

TEST_F(ProgressTest, StopOfOneSessionStopsOnlyThatSessionsWorkers)
{
    std::atomic<int> toggles[2] = {{0}, {0}};
    std::atomic<bool> running[2] = {{true}, {true}};
    std::atomic<bool> release{false};
    std::atomic<int> steps[2] = {{0}, {0}};
    auto worker = [&](int index) {
        const int session = 100 + index;
        zdxProgress progress(context, session, toggles[index].load());
        progress.SetInitData(0, wxString("W"), 0, false);
        while (!release.load()) {
            if (!progress.setIncrement(++steps[index], toggles[index].load()))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        running[index] = false;
    };
    std::thread a(worker, 0), b(worker, 1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return steps[0] > 5 && steps[1] > 5; }));

    // What the stop command of session 100's window does.
    table.SetProgressStopData(100, 1);
    toggles[0] = 1;
    const bool stopped = ProcessEventsUntil([&] { return !running[0].load(); });
    const int stepsOfB = steps[1].load();
    const bool otherGoesOn = ProcessEventsUntil([&] { return steps[1] > stepsOfB + 5; });
    const bool otherStillRuns = running[1].load();
    release = true;
    a.join();
    b.join();
    EXPECT_TRUE(stopped) << "the stopped session's worker ended";
    EXPECT_TRUE(otherGoesOn && otherStillRuns) << "the other session's worker went on";
}
