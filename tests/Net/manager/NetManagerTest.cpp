// The manager's least form: workers per account up to the connection limit, idle
// workers handed out again, the last user's release stopping a worker, answers routed
// by handler name, and a worker's questions always answered.
#include "Net/FakeNetProtocol.h"
#include "Net/NetEventRecorder.h"
#include "Net/NetWorkerFixture.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetPromptAnswerer.h"
#include "Net/manager/WorkerHolds.h"
#include "common/orvCommandEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Drives the manager with scripted workers in place of servers. The manager calls the fixture's
// factory when it needs a worker, and the factory records that worker with a control through which
// a test holds a command midway, makes it ask a question or sees its end. Commands run on the
// workers' threads, while their answers are events that reach the manager and its listeners only
// when a test pumps the loop. A test that needs a busy worker therefore sets the hold, sends the
// command and waits until it is holding before it asks the manager anything.
orv::AccountSettings Account(const char* id, const char* limit)
{
    orv::AccountSettings settings;
    settings[orv::keyAccountId] = id;
    settings[orv::keyServerAddress] = wxString("host-") + id;
    // Null leaves the setting out altogether, which is different from "0", the limit that allows
    // no worker.
    if (limit)
        settings[orv::keyConnectionLimit] = limit;
    return settings;
}

struct MadeWorker
{
    // Not owned here, and dangling once the worker has ended.
    TestWorker* worker;
    // Shared with the fake protocol, so a test can still ask it about a worker that is gone.
    std::shared_ptr<FakeProtocolControl> control;
};

class NetManagerTest : public ::testing::Test
{
protected:
    NetManagerTest()
    {
        // One account for each case of the limit: A may have two workers, B a single one that its
        // users share, and Z none.
        orv::AccountList accounts;
        accounts.Insert(Account("A", "2"));
        accounts.Insert(Account("B", "1"));
        accounts.Insert(Account("Z", "0"));
        manager->SetAccountList(accounts);
    }

    ~NetManagerTest() override
    {
        // A command still held would keep its worker busy, so all are let go before the shutdown
        // is waited for.
        for (const MadeWorker& made : workers)
            made.control->Release();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }));
    }

    // Asks with permission to create. The worker id goes both ways: empty it asks for any worker,
    // filled it names the one the key already holds, and on success it has the id of the worker
    // handed out.
    orv::NetThread* Get(const char* account, const wxString& key, wxString& workerId)
    {
        return manager->GetRegisteredThread(account, key, workerId, true);
    }

    // The cast holds because the fixture's factory makes nothing but TestWorker; null stays null.
    TestWorker* File(orv::NetThread* worker) { return static_cast<TestWorker*>(worker); }

    std::shared_ptr<FakeProtocolControl> ControlOf(orv::NetThread* worker)
    {
        // Compares addresses only, so it does not touch a worker that has ended. Fetch the control
        // while the worker still runs and keep it for later checks.
        for (const MadeWorker& made : workers)
            if (made.worker == worker)
                return made.control;
        return nullptr;
    }

    // Declared before the manager because the factory adds to it: members are destroyed in reverse
    // order, so the list outlives the manager.
    std::vector<MadeWorker> workers;
    std::unique_ptr<orv::NetManager> manager = std::make_unique<orv::NetManager>(
        [this](const orv::AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler) {
            auto control = std::make_shared<FakeProtocolControl>();
            auto* worker = new TestWorker(
                std::make_unique<FakeNetProtocol>(settings, handler.get(), control), handler);
            // Set before the manager gets the worker, so the control has it before any command can
            // run.
            control->prompts = &worker->Prompts();
            workers.push_back({worker, control});
            return worker;
        });
};

TEST_F(NetManagerTest, WorkersAreMadeUpToTheLimitThenIdleOnesAreHandedOut)
{
    wxString id1, id2, id3, id4;
    orv::NetThread* w1 = Get("A", "k1", id1);
    orv::NetThread* w2 = Get("A", "k2", id2);
    ASSERT_TRUE(w1 && w2);
    EXPECT_NE(w1, w2);
    EXPECT_EQ(w1->GetUUID(), id1);
    EXPECT_EQ(2, manager->GetActiveConnectionsForAccount("A"));

    // At the limit: the idle one, whichever it is.
    ControlOf(w1)->hold = "StatusStart";
    File(w1)->StatusStart("k1", "busy1");
    ASSERT_TRUE(ControlOf(w1)->WaitHolding());
    EXPECT_EQ(w2, Get("A", "k3", id3));
    EXPECT_EQ(id2, id3);

    // All busy: the first in id order.
    ControlOf(w2)->hold = "StatusStart";
    File(w2)->StatusStart("k2", "busy2");
    ASSERT_TRUE(ControlOf(w2)->WaitHolding());
    // Both workers are busy and the limit of two is reached, so one has to be shared. Ids differ
    // from run to run, so the test works out which of the two sorts first.
    orv::NetThread* first = id1 < id2 ? w1 : w2;
    EXPECT_EQ(first, Get("A", "k4", id4));
    EXPECT_EQ(2u, workers.size());

    // A requester that holds a worker id gets that worker back, also without create.
    wxString again = id1;
    // The worker is still held in its status command here: a short command does not keep it from
    // its own requester, unlike the download in the next test.
    EXPECT_EQ(w1, Get("A", "k1", again));
    EXPECT_EQ(w1, manager->GetRegisteredThread("A", "k1", again, false));
    // The id alone is not enough: k2 is registered with the other worker, and without create
    // nothing else is offered.
    wxString stranger = id1;
    EXPECT_EQ(nullptr, manager->GetRegisteredThread("A", "k2", stranger, false));
    EXPECT_EQ(2u, workers.size());
}

TEST_F(NetManagerTest, AWorkerRunningALongCommandIsNotHandedBackForNewWork)
{
    wxString id;
    orv::NetThread* w1 = Get("A", "k", id);
    ControlOf(w1)->hold = "FileDownloadStart";
    File(w1)->FileDownloadStart("/r", "f", "/l/f", "k", "dl", orv::NET_USER_DATA_DEFAULT);
    ASSERT_TRUE(ControlOf(w1)->WaitHolding());
    wxString held = id;
    // The key names the worker it holds, but that one is busy with a download. Account A allows
    // two, so a new one is made and its id replaces the old one in the variable.
    orv::NetThread* other = Get("A", "k", held);
    ASSERT_TRUE(other);
    EXPECT_NE(w1, other);
    EXPECT_NE(id, held);
}

TEST_F(NetManagerTest, UnknownAccountsAndAZeroLimitGetNoWorker)
{
    wxString id;
    EXPECT_EQ(nullptr, Get("nobody", "k", id));
    EXPECT_EQ(nullptr, Get("Z", "k", id));
    // A refusal leaves the id empty, and the factory was not called at all.
    EXPECT_TRUE(id.empty());
    EXPECT_TRUE(workers.empty());
}

TEST_F(NetManagerTest, TheLastUsersReleaseStopsTheWorker)
{
    wxString id1, id2;
    orv::NetThread* worker = Get("B", "k1", id1);
    // The limit of one is reached, so the second key shares the first one's worker.
    ASSERT_EQ(worker, Get("B", "k2", id2));
    const std::shared_ptr<FakeProtocolControl> control = ControlOf(worker);

    // Only the first of these three calls releases a user. An unknown key and an empty worker id
    // change nothing, so k2 still keeps the worker alive.
    manager->UnregisterThread("B", "k1", id1);
    manager->UnregisterThread("B", "unknown", id1);
    manager->UnregisterThread("B", "k2", "");
    EXPECT_EQ(1, manager->GetActiveConnectionsForAccount("B"));
    manager->UnregisterThread("B", "k2", id2);
    // The count drops at once, while the worker itself ends later; its end is known only after its
    // exit event has been handled.
    EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("B"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }));
    EXPECT_TRUE(control->destroyed);

    // The next request gets a new worker.
    wxString id3;
    EXPECT_NE(nullptr, Get("B", "k3", id3));
    EXPECT_NE(id1, id3);
}

// A payload whose end the test can see.
struct CountedEventData : orv::NetEventData
{
    explicit CountedEventData(std::atomic<int>& deleted) : deleted(deleted) {}
    ~CountedEventData() override { ++deleted; }
    // Refers to the test's counter, which must outlive the payload. It is atomic, so the count is
    // right on whichever thread the payload is deleted.
    std::atomic<int>& deleted;
};

TEST_F(NetManagerTest, AnswersReachTheWindowRegisteredUnderTheirHandlerName)
{
    NetEventRecorder lister, watcher, host;
    manager->RegisterForEvents("W1", &lister, {orv::orvID_NET_PROTOCOL_LIST});
    manager->RegisterForEvents("W2", &watcher, {orv::orvID_NET_PROTOCOL_ALL});
    manager->RegisterForEvents(&host, {orv::orvID_NET_PROTOCOL_STATUS});
    wxString id;
    TestWorker* worker = File(Get("A", "W1", id));
    // One worker runs the three commands. The list answer goes to W1, the first status to W2 and
    // the host, and the second status to the host alone, since W1 did not subscribe to that kind.
    // That makes one for each window and two for the host.
    worker->ListStart("/", "", "", "W1", "list", false, 0, -1, orv::NET_USER_DATA_DEFAULT);
    worker->StatusStart("W2", "status");
    worker->StatusStart("W1", "status-of-w1");
    ASSERT_TRUE(ProcessEventsUntil([&] { return host.CountProtocol() == 2; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return watcher.CountProtocol() == 1; }));

    ASSERT_EQ(1u, lister.CountProtocol());
    EXPECT_EQ("list", lister.events.back().data->operationId);
    EXPECT_EQ(orv::orvID_NET_PROTOCOL_LIST, lister.events.back().id);
    EXPECT_EQ("status", watcher.events.back().data->operationId);

    // An answer for a handler nobody registered is dropped, and its payload freed.
    std::atomic<int> deleted{0};
    auto* orphan = new CountedEventData(deleted);
    orphan->handlerName = "W3";
    // Posted straight to the manager, as a worker's answer would be. With no listener to look at,
    // the payload's deletion is the only sign that it was dropped.
    orv::QueueCommandEvent(manager.get(), orvEVT_NET_PROTOCOL_EVENT, orv::orvID_NET_PROTOCOL_LIST,
                           orphan);
    ASSERT_TRUE(ProcessEventsUntil([&] { return deleted == 1; }));
    manager->UnregisterForEvents("W1");
    worker->ListStart("/", "", "", "W1", "unheard", false, 0, -1, orv::NET_USER_DATA_DEFAULT);
    // Sent after the listing on the same worker, so once the marker has arrived the listing's
    // answer has passed through the manager too, and its absence at W1 means something. The host's
    // count goes from two to three with it.
    worker->StatusStart("W2", "marker");
    ASSERT_TRUE(ProcessEventsUntil([&] { return watcher.CountProtocol() == 2; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return host.CountProtocol() == 3; }));
    EXPECT_EQ(1u, lister.CountProtocol());
}

TEST_F(NetManagerTest, TheManagersOwnDownloadReachesTheHostAsAFileOpenAndReleasesItsWorker)
{
    NetEventRecorder host;
    // Subscribed to both ids, so an answer passed on as a plain download would be recorded as well
    // and fail the check of the id.
    manager->RegisterForEvents(
        &host, {orv::orvID_NET_PROTOCOL_FILE_OPEN, orv::orvID_NET_PROTOCOL_FILE_DOWNLOAD});
    const wxString own = manager->GetHandlerName();
    wxString id;
    // For its own operations the manager's key is its handler name followed by the operation id,
    // here "op". The command below carries the same two parts, which lets the answer release this
    // worker.
    TestWorker* worker = File(Get("B", own + "op", id));
    const std::shared_ptr<FakeProtocolControl> control = ControlOf(worker);
    worker->FileDownloadStart("/r", "f.txt", "/l/f.txt", own, "op", orv::NET_USER_DATA_DEFAULT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return host.CountProtocol() == 1; }));
    EXPECT_EQ(orv::orvID_NET_PROTOCOL_FILE_OPEN, host.events.back().id);
    EXPECT_EQ("op", host.events.back().data->operationId);
    // The test releases nothing itself; the manager did so when it handled the answer.
    EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("B"));
    ASSERT_TRUE(control->WaitDestroyed());
}

TEST_F(NetManagerTest, LogLinesReachTheHostsAndTheWindowOfTheirCommand)
{
    NetEventRecorder window, other, host;
    manager->RegisterForEvents("W1", &window, {orv::orvID_NET_LOGGING_ALL});
    manager->RegisterForEvents("W2", &other, {orv::orvID_NET_LOGGING_ALL});
    manager->RegisterForEvents(&host, {orv::orvID_NET_LOGGING_HEADER_OUT});
    // The first line goes to W1 and the host. The second goes to W1 only, as the host asked for
    // outgoing lines alone. The third names no window and reaches just the host. So each of the
    // two ends with two lines, and W2 with none.
    const struct
    {
        const char* handlerName;
        int kind;
        const char* text;
    } lines[] = {{"W1", orv::orvID_NET_LOGGING_HEADER_OUT, "USER me"},
                 {"W1", orv::orvID_NET_LOGGING_HEADER_IN, "331 Password"},
                 {"", orv::orvID_NET_LOGGING_HEADER_OUT, "QUIT"}};
    for (const auto& line : lines)
        orv::QueueCommandEvent(manager.get(), orvEVT_NET_LOGGING_EVENT, line.kind,
                               new orv::LoggingEventData(line.text, line.kind, line.handlerName));
    ASSERT_TRUE(ProcessEventsUntil([&] { return host.events.size() == 2; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.events.size() == 2; }));
    EXPECT_EQ("USER me", window.events[0].text);
    EXPECT_EQ("331 Password", window.events[1].text);
    EXPECT_EQ(orv::orvID_NET_LOGGING_HEADER_IN, window.events[1].id);
    EXPECT_EQ("QUIT", host.events[1].text);
    EXPECT_TRUE(other.events.empty());
}

// The remote files' holds keep an FTP, FTPS or SFTP account's workers, as many as its
// limit, from one request to the next, so the next needs no new login, and let them go
// after the linger or at the close. Another kind's workers, and an unknown account's,
// are not held.
TEST_F(NetManagerTest, HeldWorkersOutliveTheirRequestsUntilTheLingerEndsOrTheClose)
{
    orv::AccountList accounts;
    // The FTPS account's protocol text, "FTPS - Implicit", differs from its type, so the two
    // settings are filled in separately.
    for (const auto& [id, limit, type, protocol] :
         {std::make_tuple("S", "2", "SFTP", "SFTP"), std::make_tuple("T", "1", "SFTP", "SFTP"),
          std::make_tuple("F", "2", "FTP", "FTP"),
          std::make_tuple("I", "3", "FTPS", "FTPS - Implicit"),
          std::make_tuple("W", "2", "WebDAV", "WebDAV")}) {
        orv::AccountSettings settings = Account(id, limit);
        settings[orv::keyProtocol] = protocol;
        settings[orv::keyAccountType] = wxString("AccountType") + type;
        accounts.Insert(settings);
    }
    manager->SetAccountList(accounts);

    // An hour of linger cannot run out during the test, so only the close can end these holds.
    orv::WorkerHolds lasting(*manager, std::chrono::hours(1));
    {
        // The hold is in use as long as this object lives; the linger starts when the scope ends.
        const orv::WorkerHolds::Use use = lasting.Hold("S");
        EXPECT_EQ(2, manager->GetActiveConnectionsForAccount("S"));
        wxString id;
        // Both of the account's workers are held and the limit is reached, so the request shares
        // one of them. Its release must leave the count at two.
        ASSERT_TRUE(Get("S", "request", id));
        manager->UnregisterThread("S", "request", id);
        const orv::WorkerHolds::Use ftp = lasting.Hold("F");
        EXPECT_EQ(2, manager->GetActiveConnectionsForAccount("F"));
        const orv::WorkerHolds::Use ftps = lasting.Hold("I");
        EXPECT_EQ(3, manager->GetActiveConnectionsForAccount("I"));
        const orv::WorkerHolds::Use webdav = lasting.Hold("W");
        EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("W"));
        const orv::WorkerHolds::Use unknown = lasting.Hold("U");
        EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("U"));
    }
    {
        const orv::WorkerHolds::Use again = lasting.Hold("S");
        EXPECT_EQ(2, manager->GetActiveConnectionsForAccount("S"));
    }
    // Two for S, two for F and three for I; holding S a second time made no new one.
    EXPECT_EQ(7u, workers.size());
    lasting.Close();
    for (const char* id : {"S", "F", "I"})
        EXPECT_EQ(0, manager->GetActiveConnectionsForAccount(id)) << id;

    orv::WorkerHolds brief(*manager, std::chrono::milliseconds(0));
    {
        const orv::WorkerHolds::Use use = brief.Hold("T");
        EXPECT_EQ(1, manager->GetActiveConnectionsForAccount("T"));
    }
    // Even with no linger the release comes through the event loop, so it has to be pumped.
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return manager->GetActiveConnectionsForAccount("T") == 0; }));
    // A closed one holds nothing.
    const orv::WorkerHolds::Use late = lasting.Hold("T");
    EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("T"));
}

TEST_F(NetManagerTest, ShutDownStopsEveryWorkerAndCompletesOnceTheyHaveEnded)
{
    wxString id1, id2;
    orv::NetThread* w1 = Get("A", "k1", id1);
    orv::NetThread* w2 = Get("A", "k2", id2);
    ASSERT_TRUE(w1 && w2);
    const auto c1 = ControlOf(w1), c2 = ControlOf(w2);
    // One worker is in the middle of a command and the other idle, so the shutdown has to end both
    // kinds. Nothing here releases the held command.
    c1->hold = "StatusStart";
    File(w1)->StatusStart("k1", "long");
    ASSERT_TRUE(c1->WaitHolding());

    EXPECT_TRUE(manager->ShutDown());
    EXPECT_EQ(0, manager->GetActiveConnectionsForAccount("A"));
    // Their exit events have not been handled yet.
    EXPECT_FALSE(manager->IsShutdownComplete());
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }));
    EXPECT_TRUE(c1->destroyed && c2->destroyed);
    // A repeated shutdown is harmless and succeeds again, which the fixture's destructor relies
    // on.
    EXPECT_TRUE(manager->ShutDown());
}

// Keeps one detail of the latest question, the handler name for a password and the fingerprint for
// a host key, so a test can tell that the worker's request arrived whole.
class ScriptedAnswerer : public orv::NetPromptAnswerer
{
public:
    wxString AskSecret(const orv::NetPromptRequest& request) override
    {
        asked = request.handlerName;
        return "pw";
    }
    bool ConfirmNewHostKey(const orv::NetPromptRequest& request) override
    {
        asked = request.hostKey.fingerprint;
        return true;
    }
    wxString asked;
};

TEST_F(NetManagerTest, AWorkersQuestionIsAlwaysAnswered)
{
    ScriptedAnswerer answerer;
    wxString id;
    TestWorker* worker = File(Get("A", "W", id));
    const std::shared_ptr<FakeProtocolControl> control = ControlOf(worker);
    NetEventRecorder window;
    manager->RegisterForEvents("W", &window, {orv::orvID_NET_PROTOCOL_ALL});
    // Names the command during which the fake asks for a password; the next line does the same for
    // a host key.
    control->ask = "ConnectStart";
    control->askHostKey = "StatusStart";

    // Without an answerer: no password, no trust; the commands still end.
    worker->ConnectStart("/", "W", "c1");
    worker->StatusStart("W", "s1");
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.CountProtocol() == 2; }));
    manager->SetPromptAnswerer(&answerer);
    worker->ConnectStart("/", "W", "c2");
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.CountProtocol() == 3; }));
    EXPECT_EQ("W", answerer.asked);
    worker->StatusStart("W", "s2");
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.CountProtocol() == 4; }));
    EXPECT_EQ("SHA256:abc", answerer.asked);
    // The manager belongs to the fixture and outlives this local answerer, so its pointer is taken
    // back first.
    manager->SetPromptAnswerer(nullptr);

    // The worker's thread adds to the answers, so they are read under the control's lock.
    std::lock_guard<std::mutex> guard(control->lock);
    // In the order of the commands: c1 got an empty password and s1 a refusal while there was no
    // answerer, then c2 got "pw" and s2 was trusted.
    EXPECT_EQ((std::vector<std::string>{"", "refused", "pw", "trusted"}), control->answers);
}

TEST_F(NetManagerTest, AManagerDeletedWhileAWorkerRunsStopsItAndHearsNothingMore)
{
    wxString id;
    TestWorker* worker = File(Get("A", "k", id));
    const std::shared_ptr<FakeProtocolControl> control = ControlOf(worker);
    control->hold = "ListStart";
    worker->ListStart("/", "", "", "k", "list", false, 0, -1, orv::NET_USER_DATA_DEFAULT);
    ASSERT_TRUE(control->WaitHolding());
    // Deleted without a shutdown, and with the listing still held, so the destructor itself has to
    // stop the worker and wait for it.
    manager.reset();
    // Gone by the time the manager is: nothing of it runs on into the program's end.
    std::lock_guard<std::mutex> guard(control->lock);
    EXPECT_TRUE(control->destroyed);
    // The recorded pointer refers to a destroyed worker, so the record is dropped.
    workers.clear();
    // The fixture's destructor needs a manager to shut down. Without accounts this one never calls
    // its empty factory.
    manager = std::make_unique<orv::NetManager>(orv::NetManager::WorkerFactory());
}

} // namespace
