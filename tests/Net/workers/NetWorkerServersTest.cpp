// A worker from the program's own factory logs in to the real vsftpd and sshd on
// loopback and asks for the server's features, its answers, its password question and
// its host-key question travelling through the manager to the window registered for
// them.
#include "Net/NetEventRecorder.h"
#include "Net/ServerSites.h"

#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/workers/ThreadFactory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// A worker is driven against a live server, once per case, and what it sends back is collected by
// receivers that the test owns. Commands are queued under the window's name, run on the worker's
// thread, and come back through the manager as events that carry the same operation id; questions
// take a second path, to the prompt answerer. Accounts, answerer and window are registered before
// the first command, so no event is lost. At the end the worker is unregistered and its shutdown
// awaited while those receivers still exist.
struct ServerCase
{
    const char* label;
    // A factory, so the server starts inside the test that uses it and not while the cases are
    // listed.
    std::function<std::unique_ptr<Site>()> make;
    const char* question;
    std::set<wxString> features; // among those the server offers
};

// FTP servers indent each feature line with a space, so the raw lines would not match names such
// as MDTM.
std::set<wxString> Trimmed(const wxArrayString& lines)
{
    std::set<wxString> trimmed;
    // By value, because Trim changes the string in place; the second call, with false, trims the
    // left end.
    for (wxString line : lines)
        trimmed.insert(line.Trim().Trim(false));
    return trimmed;
}

class NetWorkerServers : public testing::TestWithParam<ServerCase>
{
};

TEST_P(NetWorkerServers, AWorkerLogsInAndItsAnswersAndQuestionsReachTheRegisteredWindow)
{
    const std::unique_ptr<Site> site = GetParam().make();
    TempDir own;
    orv::NetConnectionSettings connection;
    connection.connectTimeoutSeconds = 10;
    // The file does not exist yet in the fresh folder, so the SFTP host key is unknown and has to
    // be asked about.
    connection.knownHostsFile = own.File("known_hosts");
    const orv::AccountSettings settings = SiteAccount(*site, "E2E");
    orv::AccountList accounts;
    accounts.Insert(settings);

    // The factory holds connection by reference, so connection has to outlive the manager.
    orv::NetManager manager([&](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
        return orv::ThreadFactory(s, std::move(h), connection);
    });
    manager.SetAccountList(accounts);
    TestAnswerer answerer(TestAccount::kPassword);
    manager.SetPromptAnswerer(&answerer);
    NetEventRecorder window;
    manager.RegisterForEvents("WIN", &window, {orv::orvID_NET_PROTOCOL_ALL});

    wxString workerId;
    // The call also fills workerId, which the status answer must repeat.
    auto* worker = dynamic_cast<orv::NetThreadFileBased*>(
        manager.GetRegisteredThread("E2E", "WIN", workerId, true));
    ASSERT_TRUE(worker);
    // The features come with the log-in, so they are asked for first.
    worker->CheckFeaturesStart("WIN", "features");
    worker->StatusStart("WIN", "status");
    worker->CloseStart("WIN", "close");
    const auto answer = [&](int id, const wxString& operationId) {
        std::shared_ptr<orv::NetEventData> found;
        // Handles events until a match turns up. Each call searches all events recorded so far, so
        // an answer that came during an earlier wait is still found; after 60 seconds the result
        // is null.
        ProcessEventsUntil(
            [&] {
                for (const RecordedEvent& event : window.Protocol(id))
                    if (event.data->operationId == operationId)
                        found = event.data;
                return found != nullptr;
            },
            std::chrono::seconds(60));
        return found;
    };

    // The connection's own set-up event reaches the window under the command's name.
    const std::shared_ptr<orv::NetEventData> connected =
        answer(orv::orvID_NET_PROTOCOL_CONNECT, "features");
    ASSERT_TRUE(connected);
    EXPECT_TRUE(connected->success) << connected->message;
    const std::shared_ptr<orv::NetEventData> status =
        answer(orv::orvID_NET_PROTOCOL_STATUS, "status");
    ASSERT_TRUE(status);
    ASSERT_TRUE(status->success) << status->message;
    EXPECT_EQ("WIN", status->handlerName);
    EXPECT_EQ(workerId, status->workerId);
    EXPECT_EQ("E2E", status->accountId);
    const std::shared_ptr<orv::NetEventData> features =
        answer(orv::orvID_NET_PROTOCOL_CHECK_FEATURES, "features");
    ASSERT_TRUE(features);
    // SFTP has no feature list.
    EXPECT_EQ(!GetParam().features.empty(), features->success) << features->message;
    const std::set<wxString> offered = Trimmed(features->texts);
    for (const wxString& feature : GetParam().features)
        EXPECT_EQ(1u, offered.count(feature)) << feature;
    const std::shared_ptr<orv::NetEventData> closed =
        answer(orv::orvID_NET_PROTOCOL_CLOSE, "close");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->success) << closed->message;
    // Asked once: the connection is kept between the commands.
    EXPECT_EQ(std::set<wxString>{GetParam().question}, answerer.questions);

    // window and answerer are destroyed before manager, so the worker has to be gone before the
    // test returns.
    manager.UnregisterThread("E2E", "WIN", workerId);
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return manager.IsShutdownComplete(); }, std::chrono::seconds(30)));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, NetWorkerServers,
    testing::Values(ServerCase{"Ftp",
                               [] { return std::unique_ptr<Site>(new FtpSite); },
                               "password for WIN",
                               {"MDTM", "SIZE", "UTF8"}},
                    ServerCase{"Sftp",
                               [] { return std::unique_ptr<Site>(new SftpSite); },
                               "host key of 127.0.0.1",
                               {}}),
    [](const testing::TestParamInfo<ServerCase>& info) { return info.param.label; });

} // namespace
