#include "common/orvCommandThread.h"

#include "common/CommonEvents.h"
#include "common/ThreadCommandTarget.h"
#include "common/orvCommandEvent.h"
#include "support/ConsoleEventLoop.h"
#include "support/ThreadJoin.h"

#include <gtest/gtest.h>

#include <set>

using namespace orv;

namespace {

const ThreadCommand kWork;
const ThreadCommand kOther;

// The thread's events as the manager sees them, on the test's thread.
struct EventLog
{
    EventLog()
    {
        handler.Bind(wxEventTypeTag<orvCommandEvent>(orvEVT_THREAD_EVENT),
                     [this](orvCommandEvent& event) {
                         if (event.GetId() >= ORV_COMMAND_STARTED) {
                             auto data = TakeClientObject<ThreadCommandEventData>(event);
                             ASSERT_TRUE(data);
                             events.emplace_back(event.GetId(),
                                                 data->GetThreadCommandParams().m_sOperationId);
                         } else {
                             auto data = TakeClientObject<THREAD_EVENT>(event);
                             ASSERT_TRUE(data);
                             events.emplace_back(event.GetId(), data->m_sUUID);
                         }
                     });
    }
    // Frees the payloads of events still queued.
    ~EventLog() { wxTheApp->ProcessPendingEvents(); }

    std::vector<std::pair<int, wxString>> With(int eventId)
    {
        wxTheApp->ProcessPendingEvents();
        std::vector<std::pair<int, wxString>> out;
        for (const auto& e : events)
            if (e.first == eventId)
                out.push_back(e);
        return out;
    }

    wxEvtHandler handler;
    std::vector<std::pair<int, wxString>> events;
};

// Executes commands by recording their ids; commands whose id is in `blocking` wait
// until released or aborted (with a limit, so a lost release cannot hang the test).
class RecordingTarget : public ThreadCommandTarget
{
public:
    void ExecuteCommand(ThreadCommandParams* command) override
    {
        if (onStart)
            onStart();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_executed.push_back(command->m_sOperationId);
        m_running = command->m_sOperationId;
        m_aborted = false;
        m_cv.notify_all();
        if (blocking.count(command->m_sOperationId))
            m_cv.wait_for(lock, std::chrono::seconds(10), [this, command] {
                return m_aborted || m_released.count(command->m_sOperationId);
            });
        m_running.clear();
        m_cv.notify_all();
    }
    void AbortCommand() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_aborts;
        m_aborted = true;
        m_cv.notify_all();
    }

    void Release(const wxString& id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released.insert(id);
        m_cv.notify_all();
    }
    void ReleaseAll()
    {
        for (const wxString& id : blocking)
            Release(id);
    }
    bool WaitRunning(const wxString& id)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_running == id; });
    }
    bool WaitExecuted(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10),
                             [&] { return m_executed.size() >= count && m_running.empty(); });
    }
    std::vector<wxString> Executed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_executed;
    }
    int Aborts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_aborts;
    }

    std::set<wxString> blocking; // set before the thread runs
    std::function<void()> onStart;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<wxString> m_executed;
    std::set<wxString> m_released;
    wxString m_running;
    bool m_aborted = false;
    int m_aborts = 0;
};

// A command thread whose work goes to the recording target, either as its executor or,
// with asExecutor false, through an overridden ExecuteCommand with no executor set.
class TestCommandThread : public orvCommandThread
{
public:
    TestCommandThread(wxEvtHandler* handler, RecordingTarget& target, bool asExecutor)
        : orvCommandThread(handler, 5, wxTHREAD_JOINABLE), m_target(target),
          m_asExecutor(asExecutor)
    {
        if (asExecutor)
            SetCommandTarget(&target);
    }
    void ExecuteCommand(ThreadCommandParams* command) override
    {
        if (m_asExecutor)
            orvCommandThread::ExecuteCommand(command);
        else
            m_target.ExecuteCommand(command);
    }
    bool TestDestroy() override { return orvCommandThread::TestDestroy() || endNow.load(); }
    using orvCommandThread::SetExecutingLongCommand;

    std::atomic<bool> endNow{false};

private:
    RecordingTarget& m_target;
    bool m_asExecutor;
};

ThreadCommandParams* Command(const wxString& id, const ThreadCommand& kind = kWork,
                             const wxString& text = wxString())
{
    auto* command = new ThreadCommandParams(&kind);
    command->m_sOperationId = id;
    command->m_sText1 = text;
    return command;
}

class CommandThreadTest : public ::testing::Test
{
protected:
    void Start(bool asExecutor = true)
    {
        thread = std::make_unique<TestCommandThread>(&log.handler, target, asExecutor);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    }

    // Ends the loop and joins it: no thread outlives the test that owns it.
    void TearDown() override
    {
        if (!thread)
            return;
        target.ReleaseAll();
        thread->Stop();
        if (!JoinWithin(*thread)) {
            ADD_FAILURE() << "the command thread did not end";
            thread.release(); // still running: leave it rather than free it under it
        }
        thread.reset();
    }

    EventLog log; // outlives the thread, which queues to it
    RecordingTarget target;
    std::unique_ptr<TestCommandThread> thread;
};

} // namespace

TEST_F(CommandThreadTest, IdlesUntilStoppedAndAnnouncesBothEnds)
{
    Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !log.With(ORV_THREAD_STARTED).empty(); }));
    EXPECT_EQ(thread->GetCurrentOperationId(), "");
    EXPECT_EQ(thread->GetCurrentCommand(), &ThreadIdleCmd);
    EXPECT_FALSE(thread->IsBusy());
    EXPECT_EQ(thread->GetCurrentCommandParams().m_pCommand, nullptr);

    thread->Stop();
    ASSERT_TRUE(JoinWithin(*thread));
    const auto exited = log.With(ORV_THREAD_EXITED);
    ASSERT_EQ(exited.size(), 1u);
    EXPECT_EQ(exited[0].second, thread->GetUUID());
    EXPECT_TRUE(target.Executed().empty());
}

TEST_F(CommandThreadTest, RunsQueuedCommandsInOrder)
{
    Start();
    for (const char* id : {"A", "B", "C"})
        thread->PushCommand(Command(id));
    ASSERT_TRUE(target.WaitExecuted(3));
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"A", "B", "C"}));

    thread->Stop();
    ASSERT_TRUE(JoinWithin(*thread));
    wxTheApp->ProcessPendingEvents();
    std::vector<std::pair<int, wxString>> commandEvents;
    for (const auto& e : log.events)
        if (e.first >= ORV_COMMAND_STARTED)
            commandEvents.push_back(e);
    const std::vector<std::pair<int, wxString>> expected = {
        {ORV_COMMAND_STARTED, "A"},  {ORV_COMMAND_FINISHED, "A"}, {ORV_COMMAND_STARTED, "B"},
        {ORV_COMMAND_FINISHED, "B"}, {ORV_COMMAND_STARTED, "C"},  {ORV_COMMAND_FINISHED, "C"}};
    EXPECT_EQ(commandEvents, expected);
}

TEST_F(CommandThreadTest, AbortRemovesTheFirstQueuedMatchOnly)
{
    target.blocking = {"X"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("dup", kWork, "first"));
    thread->PushCommand(Command("dup", kWork, "second"));
    thread->PushCommand(Command("other"));

    thread->Abort("dup");
    EXPECT_EQ(thread->GetCommandQueueLength(), 2u);
    EXPECT_EQ(thread->GetOperationAtIndex(0), "dup");
    EXPECT_EQ(thread->GetCommandParamsAtIndex(0).m_sText1, "second");
    EXPECT_EQ(thread->GetOperationAtIndex(1), "other");
    EXPECT_TRUE(thread->IsOperationRunning("dup"));
    EXPECT_TRUE(thread->GetAbort()) << "also seen by the command running now";
    EXPECT_EQ(target.Aborts(), 0);

    target.Release("X");
    ASSERT_TRUE(target.WaitExecuted(3));
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"X", "dup", "other"}));
    const auto removed = log.With(ORV_COMMAND_REMOVED);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].second, "dup");
}

TEST_F(CommandThreadTest, AbortOfTheRunningOperationGoesToTheExecutor)
{
    target.blocking = {"X"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("Y"));
    EXPECT_TRUE(thread->IsOperationRunning("X"));
    EXPECT_EQ(thread->GetCurrentOperationId(), "X");
    EXPECT_EQ(thread->GetCurrentCommand(), &kWork);

    thread->Abort("X");
    EXPECT_EQ(target.Aborts(), 1);
    ASSERT_TRUE(target.WaitExecuted(2));
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"X", "Y"}));
    EXPECT_TRUE(log.With(ORV_COMMAND_REMOVED).empty());
}

TEST_F(CommandThreadTest, AbortOfAnUnknownIdOnlyRaisesTheFlagUntilTheNextCommand)
{
    target.blocking = {"X", "Y"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("Y"));
    EXPECT_FALSE(thread->GetAbort());

    thread->Abort("nothing");
    EXPECT_TRUE(thread->GetAbort());
    EXPECT_EQ(thread->GetCommandQueueLength(), 1u);
    EXPECT_EQ(target.Aborts(), 0);

    target.Release("X");
    ASSERT_TRUE(target.WaitRunning("Y"));
    EXPECT_FALSE(thread->GetAbort()) << "cleared when the next command starts";
    EXPECT_TRUE(log.With(ORV_COMMAND_REMOVED).empty());
}

TEST_F(CommandThreadTest, AbortAllEmptiesTheQueueInOrderAndAbortsTheRunningCommand)
{
    target.blocking = {"X"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    for (const char* id : {"A", "B", "C"})
        thread->PushCommand(Command(id));

    thread->AbortAll();
    EXPECT_EQ(thread->GetCommandQueueLength(), 0u);
    EXPECT_TRUE(thread->GetAbort());
    EXPECT_EQ(target.Aborts(), 1);
    ASSERT_TRUE(target.WaitExecuted(1));
    const auto removed = log.With(ORV_COMMAND_REMOVED);
    ASSERT_EQ(removed.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(removed[i].second, wxString(wxUniChar('A' + i)));
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"X"}));
}

TEST_F(CommandThreadTest, StopDropsTheQueueAndEndsAfterTheRunningCommand)
{
    target.blocking = {"X"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("A"));
    thread->PushCommand(Command("B"));

    thread->Stop();
    ASSERT_TRUE(JoinWithin(*thread));
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"X"}));
    EXPECT_EQ(log.With(ORV_COMMAND_REMOVED).size(), 2u);
    EXPECT_EQ(log.With(ORV_THREAD_EXITED).size(), 1u);
}

TEST_F(CommandThreadTest, StopResumesAPausedThread)
{
    Start();
    ASSERT_EQ(thread->Pause(), wxTHREAD_NO_ERROR);
    EXPECT_TRUE(thread->IsPaused());
    thread->Stop();
    ASSERT_TRUE(JoinWithin(*thread));
}

TEST_F(CommandThreadTest, PushResumesAPausedThread)
{
    Start();
    ASSERT_EQ(thread->Pause(), wxTHREAD_NO_ERROR);
    thread->PushCommand(Command("A"));
    EXPECT_FALSE(thread->IsPaused());
    ASSERT_TRUE(target.WaitExecuted(1));
}

TEST_F(CommandThreadTest, CommandsStillQueuedWhenTheLoopEndsAreNotRun)
{
    target.blocking = {"X"};
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("A"));
    thread->PushCommand(Command("B"));
    thread->endNow = true;
    target.Release("X");
    ASSERT_TRUE(JoinWithin(*thread));
    thread.reset(); // frees A and B; the sanitizer build reports them if not
    EXPECT_EQ(target.Executed(), (std::vector<wxString>{"X"}));
    EXPECT_TRUE(log.With(ORV_COMMAND_REMOVED).empty());
}

TEST_F(CommandThreadTest, RunningCommandCountsOnlyWithAnExecutor)
{
    target.blocking = {"X"};
    Start(false);
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("Y"));
    EXPECT_FALSE(thread->IsOperationRunning("X"));
    EXPECT_TRUE(thread->IsOperationRunning("Y"));
    EXPECT_EQ(thread->GetCurrentOperationId(), "X");
    EXPECT_EQ(thread->GetCurrentCommandParams().m_sOperationId, "X");

    thread->Abort("X");
    EXPECT_EQ(target.Aborts(), 0) << "no executor to abort";
    EXPECT_EQ(thread->GetCommandQueueLength(), 1u);
}

TEST_F(CommandThreadTest, QueueAndFlagQueries)
{
    target.blocking = {"X"};
    target.onStart = [this] { thread->SetExecutingLongCommand(true); };
    Start();
    thread->PushCommand(Command("X"));
    ASSERT_TRUE(target.WaitRunning("X"));
    thread->PushCommand(Command("A", kWork));
    thread->PushCommand(Command("B", kOther));
    EXPECT_TRUE(thread->IsBusy());
    EXPECT_TRUE(thread->IsExecutingLongCommand());
    EXPECT_EQ(thread->GetCommandQueueLength(), 2u);
    EXPECT_EQ(thread->GetCommandAtIndex(0), &kWork);
    EXPECT_EQ(thread->GetCommandAtIndex(1), &kOther);
    EXPECT_EQ(thread->GetCommandAtIndex(2), nullptr);
    EXPECT_EQ(thread->GetOperationAtIndex(2), "");
    const ThreadCommandParams none = thread->GetCommandParamsAtIndex(2);
    EXPECT_EQ(none.m_pCommand, nullptr);
    EXPECT_TRUE(none.m_sOperationId.empty());

    target.onStart = nullptr;
    target.Release("X");
    ASSERT_TRUE(target.WaitExecuted(3));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !thread->IsBusy(); }));
    EXPECT_FALSE(thread->IsExecutingLongCommand()) << "cleared after every command";
}
