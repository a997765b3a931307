// An account that starts in a folder below the login folder, through a worker as the
// remote tree drives it: the folders its listings answer with are the ones listed,
// also after the connection logged in anew, so deletes and renames of listed entries
// change that folder and never an entry of the same name in the login folder.
#include "Net/NetEventRecorder.h"
#include "Net/ServerSites.h"

#include "Net/events/NetEventIds.h"
#include "Net/events/NetUserData.h"
#include "Net/manager/NetManager.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/workers/ThreadFactory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <set>

namespace {

struct StartFolderCase
{
    const char* label;
    std::function<std::unique_ptr<Site>()> make;
    // The account's start folder, naming Root()/sub; %s is Root().
    const char* initialDirectory;
};

class NetWorkerStartFolder : public testing::TestWithParam<StartFolderCase>
{
};

TEST_P(NetWorkerStartFolder, ADeleteAndARenameOfAListedEntryChangeTheListedFolderOnly)
{
    const std::unique_ptr<Site> site = GetParam().make();
    const std::string root = site->Root();
    const std::string sub = root + "/sub";
    ::mkdir(sub.c_str(), 0755);
    for (const std::string& folder : {root, sub})
        for (const char* name : {"/gone.txt", "/old.txt", "/vanished.txt"})
            TempDir::WriteFile(folder + name, folder);
    // The account may change the folder's entries, as its own.
    ::chmod(sub.c_str(), 0777);

    TempDir own;
    orv::NetConnectionSettings connection;
    connection.connectTimeoutSeconds = 10;
    connection.knownHostsFile = own.File("known_hosts");
    orv::AccountSettings settings = SiteAccount(*site, "E2E");
    settings[orv::keyInitialDirectory] = wxString::Format(GetParam().initialDirectory, root);
    orv::AccountList accounts;
    accounts.Insert(settings);
    orv::NetManager manager([&](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
        return orv::ThreadFactory(s, std::move(h), connection);
    });
    manager.SetAccountList(accounts);
    TestAnswerer answerer(TestAccount::kPassword);
    manager.SetPromptAnswerer(&answerer);
    NetEventRecorder window;
    manager.RegisterForEvents("WIN", &window, {orv::orvID_NET_PROTOCOL_ALL});
    wxString workerId;
    auto* worker = dynamic_cast<orv::NetThreadFileBased*>(
        manager.GetRegisteredThread("E2E", "WIN", workerId, true));
    ASSERT_TRUE(worker);
    const auto answer = [&](int id, const wxString& operationId) {
        std::shared_ptr<orv::NetEventData> found;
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

    // The tree's rows carry the answer's folder into their commands.
    const auto list = [&](const wxString& operationId) {
        worker->ListStart("", "", "", "WIN", operationId, false, 0, -1, orv::NET_USER_DATA_DEFAULT);
        return answer(orv::orvID_NET_PROTOCOL_LIST, operationId);
    };
    const auto remove = [&](const orv::NetEventData& listed, const wxString& name,
                            const wxString& operationId) {
        orv::FileItemList doomed;
        for (orv::FileItem item : listed.items)
            if (item.name == name) {
                item.remoteFolder = listed.remoteInfo;
                doomed.push_back(item);
            }
        EXPECT_EQ(1u, doomed.size()) << name;
        worker->BatchDeleteStart(listed.remoteInfo, doomed, false, "WIN", operationId,
                                 orv::NET_USER_DATA_DEFAULT);
        return answer(orv::orvID_NET_PROTOCOL_BATCH_DELETE, operationId);
    };

    // The first listing as the remote tree asks for it: no folder, the start folder.
    const std::shared_ptr<orv::NetEventData> first = list("first");
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->success) << first->message;
    // An entry gone from the server since: its delete fails, and the FTP connection
    // is then dropped, so the next command logs in anew.
    ::unlink((sub + "/vanished.txt").c_str());
    const std::shared_ptr<orv::NetEventData> failed = remove(*first, "vanished.txt", "failed");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->success);
    worker->RenameInFolderStart(first->remoteInfo, "old.txt", "new.txt", "WIN", "rename",
                                orv::NET_USER_DATA_DEFAULT);
    const std::shared_ptr<orv::NetEventData> renamed =
        answer(orv::orvID_NET_PROTOCOL_RENAME, "rename");
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->success) << renamed->message;
    // The account's refresh lists the folder the worker stands in.
    const std::shared_ptr<orv::NetEventData> again = list("again");
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->success) << again->message;
    const std::shared_ptr<orv::NetEventData> deleted = remove(*again, "gone.txt", "delete");
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(deleted->success) << deleted->message;

    EXPECT_EQ(TempDir::Names(sub), (std::set<std::string>{"new.txt"})) << again->remoteInfo;
    EXPECT_EQ(TempDir::ReadFile(sub + "/new.txt"), sub);
    EXPECT_EQ(TempDir::Names(root),
              (std::set<std::string>{"gone.txt", "old.txt", "sub", "vanished.txt"}))
        << again->remoteInfo;

    manager.UnregisterThread("E2E", "WIN", workerId);
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return manager.IsShutdownComplete(); }, std::chrono::seconds(30)));
}

std::unique_ptr<Site> Ftp()
{
    return std::unique_ptr<Site>(new FtpSite);
}

std::unique_ptr<Site> Sftp()
{
    return std::unique_ptr<Site>(new SftpSite);
}

INSTANTIATE_TEST_SUITE_P(Servers, NetWorkerStartFolder,
                         testing::Values(StartFolderCase{"Ftp", Ftp, "%s/sub"},
                                         StartFolderCase{"Sftp", Sftp, "%s/sub"},
                                         StartFolderCase{"SftpHome", Sftp, "/~/sub"}),
                         [](const testing::TestParamInfo<StartFolderCase>& info) {
                             return info.param.label;
                         });

} // namespace
