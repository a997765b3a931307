/*
 * Runs zdxThread tasks against a fake host and a fake compare window and checks which body ran,
 * which event reached the window and which signals and counters changed. A test builds a thread
 * from a host, a request pointer and a type code; the thread calls back into FakeTaskHost, which
 * logs the call from the task thread under a mutex. Window events are queued, so a test ends the
 * thread first, then pumps pending events, then reads what the bound handlers collected. Detached
 * clean-up tasks cannot be joined, so their test waits for g_iCleanTreadsCounter to return to zero
 * instead.
 */
#include "zdxThread.h"

#include "OutOfMemory.h"
#include "WrapperCleanThread.h"
#include "stORVSendMessageParams.h"
#include "support/ConsoleEventLoop.h"
#include "support/ThreadJoin.h"
#include "zdxEvents.h"
#include "zdxFakeLinks.h"
#include "zdxTaskHost.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>

namespace {

// Task bodies record that they ran; nothing else happens in them.
class FakeTaskHost : public zdxTaskHost
{
public:
    int compare(void* request) override
    {
        // The number logged is the type code that should lead here, so the expectedBody of a case
        // can be compared with it directly.
        Record(1, request);
        // An arbitrary value that differs from the -1 used for a missing completion record;
        // finding 42 in the event proves that the result was passed through.
        return 42;
    }
    void compare_thread(void* request) override { Record(3, request); }
    void ConvertThread(void* request) override { Record(5, request); }

    // Ran out of memory: the body does not return.
    static void Abandon() { throw zdxComparisonAbandoned(); }
    void SessionClosingThread(void* request) override { Record(6, request); }
    void GetURLContentToFile(void* request) override { Record(8, request); }
    void ZD_SendFilesToMRXThread(void* request) override { Record(9, request); }
    void ZD_SendFilesToTLXThread(void* request) override { Record(10, request); }
    // The lookup goes by request pointer alone and ignores the type code. A request that was not
    // registered, a null one included, gives a null window.
    zdxCompareWindowLink* RequestWindow(int typeCode, void* request) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = requestWindows.find(request);
        return found == requestWindows.end() ? nullptr : found->second;
    }
    void FreeLineTableItems(LineTableItem* first, int side) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        freed.emplace_back(first, side);
    }
    bool IsClosingApplication() const override { return closing.load(); }
    bool IsSilentRun() const override { return silent.load(); }

    // Returns a copy made under the lock, so the caller can examine it without holding the mutex.
    std::vector<std::pair<int, void*>> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return calls;
    }

    std::map<void*, zdxCompareWindowLink*> requestWindows; // set before threads run
    // Written under the mutex but read directly by the tests, so read it only after the tasks have
    // finished their work.
    std::vector<std::pair<LineTableItem*, int>> freed;
    // Atomic because the test thread sets these flags while the const queries may be called from a
    // task thread without the mutex.
    std::atomic<bool> closing{false};
    std::atomic<bool> silent{false};

private:
    void Record(int body, void* request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        calls.emplace_back(body, request);
    }
    std::mutex m_mutex;
    std::vector<std::pair<int, void*>> calls;
};

// Runs a joinable task thread to its end within a time limit.
::testing::AssertionResult RunToEnd(zdxThread& thread)
{
    // Run is attempted only if Create succeeded, since || stops at the first failure. The thread
    // must be joinable: a detached one deletes itself and cannot be waited for.
    if (thread.Create() != wxTHREAD_NO_ERROR || thread.Run() != wxTHREAD_NO_ERROR)
        return ::testing::AssertionFailure() << "thread did not start";
    if (!JoinWithin(thread))
        return ::testing::AssertionFailure() << "thread did not end in time";
    return ::testing::AssertionSuccess();
}

// One event as the window saw it. The handler fills it while events are being pumped, so it is
// touched on the test thread only.
struct Received
{
    wxEventType type;
    int result; // -1 without a completion record
};

// One row of the dispatch table: the inputs first, then the outcome. When expectedEvent is
// wxEVT_NULL the expectedResult is not looked at, so those rows just carry 0.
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

// Lets GoogleTest print the case name in failure messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DispatchCase& c)
{
    return out << c.name;
}

class zdxThreadDispatch : public ::testing::TestWithParam<DispatchCase>
{
};

} // namespace

TEST_P(zdxThreadDispatch, RunsTheBodyOfItsTypeCodeAndReportsAsDesigned)
{
    const DispatchCase& c = GetParam();
    FakeTaskHost host;
    FakeCompareWindow window(c.windowMode);
    int block = 0;
    // The window below is registered under the address of block even when the task gets a null
    // request, so in the rows without a block a lookup by the request finds no window.
    void* params = c.withBlock ? &block : nullptr;
    host.requestWindows[&block] = &window;
    host.closing = c.closing;
    host.silent = c.silent;

    std::vector<Received> received;
    auto record = [&](orvCommandEvent& event) {
        // An event without client data is a valid outcome, as for a binary comparison or the
        // silent close; it is stored as -1 rather than dereferenced.
        auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
        received.push_back({event.GetEventType(), completion ? completion->m_nInt1 : -1});
    };
    // Both events go to the same recorder, so an unexpected second event of either type makes the
    // size check below fail.
    window.handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, record);
    window.handler.Bind(zdxEVT_RUNCMDSILENT_CLOSE, record);

    zdxThread thread(host, wxTHREAD_JOINABLE, params, c.type);
    if (c.threadWindow)
        thread.SetMDIChildIndex(&window);
    ASSERT_TRUE(RunToEnd(thread));
    // Events queued by the task thread are delivered only here, on the test thread. Without this
    // call received would stay empty and the rows expecting an event would fail.
    wxTheApp->ProcessPendingEvents();

    const auto calls = host.Calls();
    if (c.expectedBody) {
        // ASSERT rather than EXPECT, because indexing calls[0] in an empty vector would be
        // undefined.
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

// Traced example: TextCompare has code 1 and window mode 3, so body 1 runs, returns 42, and the
// completion event carries 42. With mode 5 or 1 the same code runs nothing, and while closing the
// body runs but no event follows. Codes 2, 7, 11 and -1 must run no body. The names become test
// names, so they must be unique and use only letters, digits and underscores.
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
        DispatchCase{"Code11", 11, true, 3, true, false, false, 0, wxEVT_NULL, 0},
        DispatchCase{"NegativeCode", -1, true, 3, true, false, false, 0, wxEVT_NULL, 0}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// Bodies that run out of memory leave by an exception, which ends the task; an
// abandoned comparison still tells its window that it ended, as cancelled.
class AbandoningHost : public FakeTaskHost
{
public:
    int compare(void* request) override
    {
        // The base class logs the call before the exception leaves, so the test can still count
        // exactly one run of the body.
        FakeTaskHost::compare(request);
        Abandon();
        // Not reached, because Abandon always throws; it only gives the function a return value.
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
    // A cancelled text comparison reports through a completion record, a binary one sends the
    // event without a record, hence -1, and decoding sends nothing.
    const struct
    {
        int type;
        wxEventType event;
        int result;
    } cases[] = {{ZDX_TASK_TEXT_COMPARE, zdxEVT_THREAD_COMPLETED_EVENT, ZDX_COMPARE_CANCELLED},
                 {ZDX_TASK_BINARY_COMPARE, zdxEVT_THREAD_COMPLETED_EVENT, -1},
                 {ZDX_TASK_DECODE_FILE, wxEVT_NULL, 0}};
    for (const auto& c : cases) {
        // Adds the type code to failure messages, which would otherwise not tell the loop passes
        // apart.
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
    // The thread has already been joined, so a zero timeout is enough: the signal must be set by
    // now.
    EXPECT_TRUE(download.WaitTaskSignal(0));

    // Whoever starts a clean-up task counts it first and the task counts itself off, so the
    // counter goes 0, 1, 0 here.
    ++g_iCleanTreadsCounter;
    zdxThread clean(host, wxTHREAD_JOINABLE, new stWrapperCleanRequest, ZDX_TASK_CLEAN_LINE_TABLE);
    ASSERT_TRUE(RunToEnd(clean));
    EXPECT_TRUE(clean.WaitTaskSignal(0));
    EXPECT_EQ(g_iCleanTreadsCounter.load(), 0);

    zdxThread closing(host, wxTHREAD_JOINABLE, &block, ZDX_TASK_CLOSE_SESSION);
    ASSERT_TRUE(RunToEnd(closing));
    // Closing a session does not raise the signal, so this wait has to run into its timeout even
    // though the thread has ended.
    EXPECT_FALSE(closing.WaitTaskSignal(10));
}

TEST(zdxThread, CleanUpCounterIsAtomicAndReturnsToZero)
{
    static_assert(std::is_same<decltype(g_iCleanTreadsCounter), std::atomic<int>>::value,
                  "the clean-up counter is shared between threads");
    FakeTaskHost host;
    constexpr int kTasks = 40;
    // Sized once, so element addresses stay fixed. The fake host only stores the pointers, which
    // lets plain ints stand in as distinct chain addresses.
    std::vector<int> items(kTasks);
    std::vector<zdxThread*> threads;
    for (int i = 0; i < kTasks; ++i) {
        auto* request = new stWrapperCleanRequest;
        // Every fourth chain is empty: its task must still count itself off.
        request->first = i % 4 ? reinterpret_cast<LineTableItem*>(&items[i]) : nullptr;
        request->side = i % 3;
        // Every task is counted before the first thread starts, so the counter falls from 40 and
        // can read zero only after the last task has counted itself off.
        ++g_iCleanTreadsCounter;
        threads.push_back(new zdxThread(host, request, ZDX_TASK_CLEAN_LINE_TABLE));
    }
    for (zdxThread* thread : threads) {
        // Do not use the pointer after Run, as the thread object may already be gone.
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR); // detached: it deletes itself
    }
    ASSERT_TRUE(ProcessEventsUntil([] { return g_iCleanTreadsCounter.load() == 0; }))
        << g_iCleanTreadsCounter.load() << " clean-up tasks still counted";

    // Indexes 0, 4, up to 36 have empty chains, which makes 10 of 40, so 30 chains must have been
    // freed.
    EXPECT_EQ(host.freed.size(), size_t(kTasks - kTasks / 4));
    for (const auto& freed : host.freed) {
        // Tasks finish in any order, so the index is recovered from the address: the chain at
        // items[5] gives 5, and its side must be 5 % 3 = 2.
        const int index = static_cast<int>(reinterpret_cast<int*>(freed.first) - items.data());
        EXPECT_EQ(freed.second, index % 3) << "side index passed on";
    }
}

TEST(zdxThread, CleanUpOfNoRequestLeavesTheCounter)
{
    FakeTaskHost host;
    // Called directly on the test thread. Nothing was counted for a null request, so counting one
    // off would leave the counter at -1.
    EXPECT_EQ(WrapperCleanThread(host, nullptr), 0);
    EXPECT_EQ(g_iCleanTreadsCounter.load(), 0);
    EXPECT_TRUE(host.freed.empty());
}
