#include "services/zdxThread.h"

#include "services/OutOfMemory.h"
#include "services/TaskHostFake.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxThreadTask.h"
#include "support/ConsoleEventLoop.h"
#include "support/ThreadJoin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A task handed to the thread as its block: counts its runs and deletes itself.
class CountingTask : public zdxThreadTask
{
public:
    explicit CountingTask(std::atomic<int>& runs) : m_runs(runs) {}
    void Run(zdxTaskHost&) override
    {
        ++m_runs;
        delete this;
    }

private:
    std::atomic<int>& m_runs;
};

// Runs a joinable task thread to its end within a time limit.
::testing::AssertionResult RunToEnd(zdxThread& thread)
{
    if (thread.Create() != wxTHREAD_NO_ERROR || thread.Run() != wxTHREAD_NO_ERROR)
        return ::testing::AssertionFailure() << "thread did not start";
    if (!JoinWithin(thread))
        return ::testing::AssertionFailure() << "thread did not end in time";
    return ::testing::AssertionSuccess();
}

struct Received
{
    wxEventType type;
    int result; // -1 without a completion record
};

struct DispatchCase
{
    const char* name;
    int type;
    bool withBlock;
    int windowMode;    // mode of the window the request names
    bool threadWindow; // SetMDIChildIndex called
    bool closing;
    bool silent;
    int expectedBody;          // 0: none ran
    wxEventType expectedEvent; // wxEVT_NULL: none queued
    int expectedResult;
};

std::ostream& operator<<(std::ostream& out, const DispatchCase& c)
{
    return out << c.name;
}

class zdxThreadDispatch : public ::testing::TestWithParam<DispatchCase>
{
};

} // namespace

TEST_P(zdxThreadDispatch, RunsTheBodyOfItsTypeCodeAndReportsItsResult)
{
    const DispatchCase& c = GetParam();
    FakeTaskHost host;
    FakeCompareWindow window(c.windowMode);
    int block = 0;
    void* params = c.withBlock ? &block : nullptr;
    host.requestWindows[&block] = &window;
    host.closing = c.closing;
    host.silent = c.silent;

    std::vector<Received> received;
    auto record = [&](orvCommandEvent& event) {
        auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
        received.push_back({event.GetEventType(), completion ? completion->m_nInt1 : -1});
    };
    window.handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, record);
    window.handler.Bind(zdxEVT_RUNCMDSILENT_CLOSE, record);

    zdxThread thread(host, wxTHREAD_JOINABLE, params, c.type);
    if (c.threadWindow)
        thread.SetMDIChildIndex(&window);
    ASSERT_TRUE(RunToEnd(thread));
    wxTheApp->ProcessPendingEvents();

    const auto calls = host.Calls();
    if (c.expectedBody) {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.expectedBody);
        EXPECT_EQ(calls[0].second, params);
    } else {
        EXPECT_TRUE(calls.empty());
    }
    if (c.expectedEvent == wxEVT_NULL) {
        EXPECT_TRUE(received.empty());
    } else {
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].type, c.expectedEvent);
        EXPECT_EQ(received[0].result, c.expectedResult);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TypeCodes, zdxThreadDispatch,
    ::testing::Values(
        DispatchCase{"TextCompare", 1, true, 3, true, false, false, 1,
                     zdxEVT_THREAD_COMPLETED_EVENT, 42},
        DispatchCase{"TextCompare3Way", 1, true, 4, true, false, false, 1,
                     zdxEVT_THREAD_COMPLETED_EVENT, 42},
        DispatchCase{"TextCompareInBinaryMode", 1, true, 5, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"TextCompareInFolderMode", 1, true, 1, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"TextCompareWithoutBlock", 1, false, 3, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"TextCompareWhileClosing", 1, true, 3, true, true, false, 1, wxEVT_NULL, 0},
        DispatchCase{"TextCompareSilentRun", 1, true, 3, true, false, true, 1,
                     zdxEVT_RUNCMDSILENT_CLOSE, -1},
        DispatchCase{"TextCompareWithoutWindow", 1, true, 3, false, false, false, 1, wxEVT_NULL, 0},
        DispatchCase{"BinaryCompare", 3, true, 5, true, false, false, 3,
                     zdxEVT_THREAD_COMPLETED_EVENT, -1},
        DispatchCase{"BinaryCompareWithoutWindow", 3, true, 5, false, false, false, 3, wxEVT_NULL,
                     0},
        DispatchCase{"DecodeInTextMode", 5, true, 3, false, false, false, 5, wxEVT_NULL, 0},
        DispatchCase{"DecodeInBinaryMode", 5, true, 6, false, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"CloseSession", 6, true, 3, true, false, false, 6, wxEVT_NULL, 0},
        DispatchCase{"Download", 8, true, 3, true, false, false, 8, wxEVT_NULL, 0},
        DispatchCase{"SecureDeleteTool", 9, true, 3, false, false, false, 9, wxEVT_NULL, 0},
        DispatchCase{"SecureDeleteToolWithoutBlock", 9, false, 3, false, false, false, 0,
                     wxEVT_NULL, 0},
        DispatchCase{"FileFinder", 10, true, 3, false, false, false, 10, wxEVT_NULL, 0},
        DispatchCase{"FileFinderWithoutBlock", 10, false, 3, false, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"Code2", 2, true, 3, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"Code7", 7, true, 3, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"ConvertDocuments", 11, true, 3, true, false, false, 11, wxEVT_NULL, 0},
        DispatchCase{"ConvertDocumentsWithoutBlock", 11, false, 3, true, false, false, 0,
                     wxEVT_NULL, 0},
        DispatchCase{"Code12", 12, true, 3, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"NegativeCode", -1, true, 3, true, false, false, 0, wxEVT_NULL, 0}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// Bodies that run out of memory leave by an exception, which ends the task; an
// abandoned comparison still tells its window that it ended, as cancelled.
class AbandoningHost : public FakeTaskHost
{
public:
    int compare(void* request) override
    {
        FakeTaskHost::compare(request);
        Abandon();
        return 0;
    }
    void compare_thread(void* request) override
    {
        FakeTaskHost::compare_thread(request);
        Abandon();
    }
    void ConvertThread(void* request) override
    {
        FakeTaskHost::ConvertThread(request);
        Abandon();
    }
};

TEST(zdxThread, BodyAbandonedForLackOfMemoryEndsTheTask)
{
    const struct
    {
        int type;
        wxEventType event;
        int result;
    } cases[] = {{ZDX_TASK_TEXT_COMPARE, zdxEVT_THREAD_COMPLETED_EVENT, ZDX_COMPARE_CANCELLED},
                 {ZDX_TASK_BINARY_COMPARE, zdxEVT_THREAD_COMPLETED_EVENT, -1},
                 {ZDX_TASK_DECODE_FILE, wxEVT_NULL, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AbandoningHost host;
        FakeCompareWindow window(3);
        int block = 0;
        host.requestWindows[&block] = &window;
        std::vector<Received> received;
        window.handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [&](orvCommandEvent& event) {
            auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
            received.push_back({event.GetEventType(), completion ? completion->m_nInt1 : -1});
        });
        zdxThread thread(host, wxTHREAD_JOINABLE, &block, c.type);
        thread.SetMDIChildIndex(&window);
        ASSERT_TRUE(RunToEnd(thread));
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(host.Calls().size(), 1u);
        if (c.event == wxEVT_NULL) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].result, c.result);
    }
}

TEST(zdxThread, CleanUpAndDownloadSignalTheirEnd)
{
    FakeTaskHost host;
    int block = 0;
    zdxThread download(host, wxTHREAD_JOINABLE, &block, ZDX_TASK_DOWNLOAD_URL);
    ASSERT_TRUE(RunToEnd(download));
    EXPECT_TRUE(download.WaitTaskSignal(0));

    std::atomic<int> ran{0};
    zdxThread clean(host, wxTHREAD_JOINABLE, static_cast<zdxThreadTask*>(new CountingTask(ran)),
                    ZDX_TASK_CLEAN_LINE_TABLE);
    ASSERT_TRUE(RunToEnd(clean));
    EXPECT_TRUE(clean.WaitTaskSignal(0));
    EXPECT_EQ(ran.load(), 1);

    zdxThread empty(host, wxTHREAD_JOINABLE, nullptr, ZDX_TASK_CLEAN_LINE_TABLE);
    ASSERT_TRUE(RunToEnd(empty));
    EXPECT_TRUE(empty.WaitTaskSignal(0));

    zdxThread closing(host, wxTHREAD_JOINABLE, &block, ZDX_TASK_CLOSE_SESSION);
    ASSERT_TRUE(RunToEnd(closing));
    EXPECT_FALSE(closing.WaitTaskSignal(10));
}

// A window closing waits for this: a worker still uses its window after the body has
// returned (its completion goes to the window), so the window has the task until the
// thread itself is gone.
TEST(zdxThread, WindowHasItsTaskUntilTheThreadIsGone)
{
    FakeTaskHost host;
    FakeCompareWindow window(5);
    FakeCompareWindow other(5);
    int block = 0;
    {
        zdxThread joined(host, wxTHREAD_JOINABLE, &block, ZDX_TASK_BINARY_COMPARE);
        joined.SetMDIChildIndex(&window);
        EXPECT_TRUE(zdxThread::HasWindowTasks(&window));
        ASSERT_TRUE(RunToEnd(joined));
        EXPECT_TRUE(zdxThread::HasWindowTasks(&window));
        EXPECT_FALSE(zdxThread::HasWindowTasks(&other));
    }
    EXPECT_FALSE(zdxThread::HasWindowTasks(&window));

    auto* detached = new zdxThread(host, &block, ZDX_TASK_BINARY_COMPARE);
    detached->SetMDIChildIndex(&window);
    ASSERT_EQ(detached->Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(detached->Run(), wxTHREAD_NO_ERROR);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (zdxThread::HasWindowTasks(&window) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(zdxThread::HasWindowTasks(&window));
}
