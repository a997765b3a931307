// Searches over a local folder and its copy on real servers on loopback (vsftpd for
// FTP and explicit and implicit FTPS, OpenSSH for SFTP) through the program's remote
// files: the groups equal those of the search over two local copies, which fdupes
// confirms, and nothing of the downloaded contents stays behind. Found files are
// deleted and renamed on the server, judged on the server's disk.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "Net/ServerSites.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "duplicates/DuplicateActions.h"
#include "support/ConsoleEventLoop.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>

namespace {

using namespace orv;
using namespace std::chrono_literals;

// What a test needs to know of one running server: where its files lie on disk, the account
// settings that reach it and how its addresses read. Held through a pointer to this type by the
// fixture, so the destructor must be virtual for the derived server members to be torn down.
struct DupSite
{
    virtual ~DupSite() = default;
    // Both a folder on the local disk and, as Url() shows, the path under which the server serves
    // it. The tests plant and check files here directly, past the client being tested.
    virtual std::string Root() const = 0;
    // Just the settings that depend on the server. The fixture adds the account id, address,
    // connection limit and the remaining flags before it hands them to the manager.
    virtual AccountSettings Settings() const = 0;
    virtual std::string CaFile() const { return {}; }
    // vsftpd leaves names beginning with "." out of its listings.
    virtual bool ListsDotFiles() const { return true; }
    // The address of Root()/folder as a person types it.
    virtual wxString Url(const std::string& folder) const = 0;
};

// One vsftpd with an account and certificate authority of its own. Members are built in
// declaration order, and the server takes the folder, account and authority in its constructor, so
// it has to stay declared after them; it is then also destroyed before them.
struct DupVsftpd : DupSite
{
    // The two arguments are independent: protocol is what the client's account asks for, tls is
    // how the server is started.
    DupVsftpd(const char* protocol, LoopbackFtpServer::Tls tls)
        : protocol(protocol), tls(tls), account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority, tls)
    {
    }
    std::string Root() const override { return server.Root(); }
    bool ListsDotFiles() const override { return false; }
    std::string CaFile() const override
    {
        // The wrap in std::string makes this a comparison of text; two char pointers would be
        // compared by address. Plain FTP verifies no certificate and so names no authority.
        return protocol == std::string("FTP") ? std::string() : authority.CaFile();
    }
    AccountSettings Settings() const override
    {
        return {
            {keyAccountType, protocol == std::string("FTP") ? "AccountTypeFTP" : "AccountTypeFTPS"},
            {keyProtocol, protocol},
            {keyPort, wxString::Format("%d", server.Port())},
            {keyUserName, account.Name()},
            {keyPassword, account.Password()},
            {"SSL Authentication Type", "AuthenticationTypePassword"}};
    }
    wxString Url(const std::string& folder) const override
    {
        // ftps:// names implicit FTPS; explicit FTPS shares ftp:// with plain FTP.
        const char* scheme = tls == LoopbackFtpServer::Tls::Implicit ? "ftps" : "ftp";
        return wxString::Format("%s://%s@127.0.0.1:%d", scheme, account.Name(), server.Port()) +
               FromNativeBytes(Root() + "/" + folder);
    }

    const char* protocol;
    LoopbackFtpServer::Tls tls;
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

// The SFTP counterpart, forwarding to SftpSite, which brings its own account, server and settings.
// It keeps the defaults of the base: no certificate authority, and dot files are listed.
struct DupSftp : DupSite
{
    std::string Root() const override { return site.Root(); }
    AccountSettings Settings() const override { return site.Settings(); }
    wxString Url(const std::string& folder) const override
    {
        return wxString::Format("sftp://%s@127.0.0.1:%d", site.account.Name(), site.server.Port()) +
               FromNativeBytes(Root() + "/" + folder);
    }
    SftpSite site;
};

// One test parameter. It carries a factory instead of a site because parameters are created when
// the tests are registered; the server itself starts when a fixture calls make.
struct DupSiteCase
{
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces or dashes.
    const char* label;
    std::function<std::unique_ptr<DupSite>()> make;
};

// GoogleTest finds this by its name and argument type and prints the label in failure messages,
// instead of the raw bytes of the struct.
void PrintTo(const DupSiteCase& c, std::ostream* os)
{
    *os << c.label;
}

// Names a listing must carry through unchanged, and contents that collide at each
// step of the comparison: equal sizes, equal first blocks, equal wholes.
void PlantDuplicateTree(const std::string& a)
{
    // Long enough that the three tail files share their first 65536 bytes and their size of 65539.
    // Only the last three bytes set tail-c apart from tail-a and tail-b, so a comparison that
    // stopped early would group all three.
    const std::string head(65536, 'h');
    // gamma and delta occur once in the tree, so those two files can match nothing but their own
    // copies in the second folder, which shows that their difficult names survive the listing and
    // the download.
    const std::vector<std::pair<std::string, std::string>> files{
        {"plain.txt", "alpha\n"},
        {"sub dir/name with  blanks", "alpha\n"},
        {"sub dir/pct%41%2F.txt", "beta beta\n"},
        {"-leading-dash", "beta beta\n"},
        {"quote's \"double\"", "gamma\n"},
        {"\xc3\xbcnicode \xe2\x82\xac.txt", "delta\n"},
        {"same-size-1", "1234"},
        {"same-size-2", "abcd"},
        {"tail-a", head + "one"},
        {"sub dir/deeper/tail-b", head + "one"},
        {"tail-c", head + "two"},
        {"big", std::string(300000, 'z') + "end"},
        {"sub dir/big copy", std::string(300000, 'z') + "end"},
        {"empty", ""},
        {".hidden", "alpha\n"},
    };
    // Parents come before children, since mkdir creates one level at a time; the empty entry is
    // the tree's own top folder.
    for (const char* folder : {"", "/sub dir", "/sub dir/deeper"})
        mkdir((a + folder).c_str(), 0755);
    for (const auto& [name, content] : files)
        Write(a + "/" + name, content);
}

// The groups as a server that lists no dot files lets them be found: B/.hidden gone.
PathGroupSet WithoutServedDotFiles(const PathGroupSet& groups)
{
    PathGroupSet out;
    // Taken by value because the elements of a set cannot be changed in place.
    for (std::set<std::string> group : groups) {
        group.erase("B/.hidden");
        // A group that loses a member may stop being one: {A/.hidden, B/.hidden} shrinks to a
        // single file and is dropped, while a group of six stays as five.
        if (group.size() > 1)
            out.insert(group);
    }
    return out;
}

// Connects the program's real network manager to the site of the current parameter. The test's
// thread plays the interface thread: remote answers arrive as events on it, so whatever waits for
// the server has to run on another thread while this one processes events. Search() and OnWorker()
// arrange that.
class RemoteDuplicateServers : public testing::TestWithParam<DupSiteCase>
{
protected:
    RemoteDuplicateServers() : answerer(TestAccount::kPassword)
    {
        // The tests share the account id S, so a password cached under it by one test must not
        // reach the next.
        ClearFTPCachedPassword("S");
        connection.connectTimeoutSeconds = 10;
        // Lies in this test's own folder, so host keys remembered by one test's server do not meet
        // the new server of another.
        connection.knownHostsFile = own.File("known_hosts");
        connection.caFile = wxString::FromUTF8(site->CaFile());
        // The lambda reads connection through this whenever a thread is made, so connection must
        // be complete before the first request and outlive the manager.
        manager = std::make_unique<NetManager>(
            [this](const AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return ThreadFactory(s, std::move(h), connection);
            });
        AccountList accounts;
        AccountSettings settings = site->Settings();
        settings[keyAccountId] = "S";
        settings[keyServerAddress] = "127.0.0.1";
        settings[keyConnectionLimit] = "1";
        settings[keyNoPassword] = "false";
        settings[keyUseProxy] = "false";
        settings[keySSHKeyRequiresPassphrase] = "false";
        settings[keySSLCertificateRequiresPassphrase] = "false";
        accounts.Insert(settings);
        manager->SetAccountList(accounts);
        // Handed over as a plain pointer; the answerer is declared before the manager and
        // therefore outlives it.
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<NetRemoteFiles>(*manager);
        // Downloads for the comparison go here, readable by the owner alone. The first test checks
        // that it is empty after each remote search.
        mkdir(own.File("private").c_str(), 0700);
    }
    ~RemoteDuplicateServers() override
    {
        // The order matters: the remote files work through the manager and are closed first, then
        // the manager is told to stop. Events are processed until it reports completion, for at
        // most 30 seconds, before the members go away.
        files->Close();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, 30s));
        ClearFTPCachedPassword("S");
    }

    // The search on a thread of its own while this one handles the remote answers, as
    // the window's interface thread does.
    SearchOutcome Search(zdxDuplicateCriteria criteria, const std::vector<wxString>& folders)
    {
        criteria.m_searchFolders = folders;
        // The task refers to criteria and this object by reference, which holds because the worker
        // is joined before the function returns.
        std::packaged_task<SearchOutcome()> task([&] {
            return RunSearch(criteria, DuplicateRemoteSide{files, own.File("private")});
        });
        std::future<SearchOutcome> result = task.get_future();
        std::thread worker(std::move(task));
        // Waiting on the future alone would leave the remote answers unhandled and the search
        // stuck. The time limit just records a failure; the join below still waits for the task to
        // end.
        EXPECT_TRUE(ProcessEventsUntil(
            [&] { return result.wait_for(0s) == std::future_status::ready; }, 180s));
        worker.join();
        // Also rethrows here, on the test's thread, an exception that left the search.
        return result.get();
    }

    // The action on a thread of its own while this one handles the remote answers.
    template <typename Action> auto OnWorker(Action action)
    {
        // The result type follows from the action, so the same helper serves deletions, which
        // return an outcome, and renames, which return a bool.
        std::packaged_task<decltype(action())()> task(action);
        auto result = task.get_future();
        std::thread worker(std::move(task));
        EXPECT_TRUE(ProcessEventsUntil(
            [&] { return result.wait_for(0s) == std::future_status::ready; }, 120s));
        worker.join();
        return result.get();
    }
    // The remote file of the group named name (its server path's last part).
    static size_t RemoteFile(const std::vector<stDupFileData>& files, const wxString& name)
    {
        for (size_t i = 0; i < files.size(); ++i)
            if (files[i].m_isRemote && files[i].m_remotePath.AfterLast('/') == name)
                return i;
        // With no match the result is one past the last index; callers must rule that out before
        // they use it.
        return files.size();
    }

    // Made before the constructor's body runs, which already asks it for its settings and
    // certificate file.
    std::unique_ptr<DupSite> site = GetParam().make();
    TempDir own;
    NetConnectionSettings connection;
    TestAnswerer answerer;
    std::unique_ptr<NetManager> manager;
    std::shared_ptr<NetRemoteFiles> files;
};

TEST_P(RemoteDuplicateServers, ALocalFolderAndItsServedCopyGroupLikeTwoLocalCopies)
{
    const std::string a = own.File("a");
    const std::string b = own.File("b");
    PlantDuplicateTree(a);
    Output({"cp", "-a", "--", a, b});
    // The copy is placed straight on the server's disk, so the search is the first to see these
    // names through the protocol.
    Output({"cp", "-a", "--", a, site->Root() + "/b"});
    // The server reads the files under its own login. The capital X opens folders for entry
    // without making ordinary files executable.
    Output({"chmod", "-R", "a+rwX", site->Root()});
    const wxString served = site->Url("b");
    // The second local folder and the served one get the same tag, so B/plain.txt stands for
    // either copy and the two searches' groups can be compared directly.
    const std::map<wxString, std::string> tags{
        {FromNativeBytes(a), "A"}, {FromNativeBytes(b), "B"}, {served, "B"}};

    struct Case
    {
        const char* name;
        std::function<void(zdxDuplicateCriteria&)> set;
    };
    const Case cases[] = {
        {"content", [](zdxDuplicateCriteria&) {}},
        {"hidden, empty and subfolders ignored",
         [](zdxDuplicateCriteria& c) {
             c.m_ignoreHiddenFiles = 1;
             c.m_ignoreZeroBytes = 1;
             c.m_ignoreSubFolders = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zdxDuplicateCriteria criteria = ContentCriteria({});
        c.set(criteria);
        const SearchOutcome local = Search(criteria, {FromNativeBytes(a), FromNativeBytes(b)});
        const SearchOutcome remote = Search(criteria, {FromNativeBytes(a), served});
        ASSERT_TRUE(remote.finished);
        // The first entry is read just for the message of a failed check, when the list is known
        // not to be empty.
        EXPECT_TRUE(remote.summary.refusedFolders.empty())
            << remote.summary.refusedFolders[0].reason;
        EXPECT_TRUE(remote.summary.unreadable.empty()) << remote.summary.unreadable[0].reason;
        PathGroupSet expected = TaggedGroups(local.groups, tags);
        size_t files = local.summary.files;
        // When the server hides dot files and the search does not skip them anyway, exactly one
        // planted file is missing on the remote side, B/.hidden. With hidden files ignored, both
        // searches leave it out and nothing needs adjusting.
        if (!site->ListsDotFiles() && criteria.m_ignoreHiddenFiles != 1) {
            expected = WithoutServedDotFiles(expected);
            --files;
        }
        EXPECT_EQ(TaggedGroups(remote.groups, tags), expected);
        EXPECT_EQ(remote.summary.files, files);
        EXPECT_TRUE(TempDir::Names(own.File("private")).empty());
    }
    // The local search is the one fdupes finds.
    const SearchOutcome local =
        Search(ContentCriteria({}), {FromNativeBytes(a), FromNativeBytes(b)});
    // Together with the loop this ties the remote result to an outside judge: remote equals local
    // there, and local equals fdupes here.
    EXPECT_EQ(IdGroups(local.groups), FdupesGroups({a, b}, {}));
}

// One group of six equal files, one local and five served, goes through each outcome: deleted,
// refused because it changed, refused by the server's permissions, and renamed. The checks look at
// the server's disk and at the marks the actions leave in the group.
TEST_P(RemoteDuplicateServers, FoundFilesAreDeletedAndRenamedOnTheServerOnlyAsTheSearchSawThem)
{
    const std::string a = own.File("a");
    const std::string b = site->Root() + "/b";
    for (const std::string& folder : {a, b, b + "/ro"})
        mkdir(folder.c_str(), 0755);
    // Used by position below: 0 is deleted, 1 renamed, 2 occupies the name the first rename asks
    // for, 3 changes after the search and 4 lies where the login cannot delete.
    const std::vector<std::string> names{"-doomed \"one\"", "renamed's source", "taken",
                                         "changed later", "ro/kept"};
    Write(a + "/original", "same bytes\n");
    for (const std::string& name : names)
        Write(b + "/" + name, "same bytes\n");
    Write(b + "/taken", "same bytes\n");
    Output({"chmod", "-R", "a+rwX", site->Root()});
    // The login may not delete in ro.
    Output({"chmod", "555", b + "/ro"});
    const SearchOutcome found = Search(ContentCriteria({}), {FromNativeBytes(a), site->Url("b")});
    ASSERT_EQ(found.groups.size(), 1u);
    // A copy that the actions update: they set the deleted and renamed marks and the new path in
    // it, and later steps rely on those.
    std::vector<stDupFileData> group = found.groups[0].files;
    orv::RemoteFiles* remote = files.get();
    ASSERT_EQ(group.size(), names.size() + 1);
    // After the search another program rewrites one file in place with other bytes.
    Write(b + "/changed later", "other bytes, longer\n");

    // RemoteFile() compares the last part of the path, hence kept and not ro/kept.
    const std::vector<wxString> doomedNames{FromNativeBytes(names[0]), FromNativeBytes(names[3]),
                                            "kept"};
    std::vector<size_t> targets;
    for (const wxString& name : doomedNames)
        targets.push_back(RemoteFile(group, name));
    // A file that was not found would have given group.size(), so none of the targets may have
    // that value before they serve as indexes.
    ASSERT_EQ(std::count(targets.begin(), targets.end(), group.size()), 0);
    const DeletePlan plan = PlanDeletion(group, targets, false);
    EXPECT_EQ(plan.onServer, 3);
    EXPECT_TRUE(MustAsk(plan, false));
    const DeleteOutcome outcome =
        OnWorker([&] { return DeleteDuplicates(group, plan, false, remote); });
    // Of three targets one goes. The rewritten file has grown from 11 to 20 bytes since the
    // listing and is left alone, and the server refuses the one in ro; these two are the failures
    // counted below.
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_FALSE(TempDir::Exists(b + "/" + names[0]));
    EXPECT_EQ(group[targets[0]].m_isDeleted, 1);
    EXPECT_EQ(TempDir::ReadFile(b + "/changed later"), "other bytes, longer\n");
    EXPECT_EQ(group[targets[1]].m_isDeleted, 0);
    EXPECT_EQ(TempDir::ReadFile(b + "/ro/kept"), "same bytes\n");
    EXPECT_EQ(group[targets[2]].m_isDeleted, 0);
    ASSERT_EQ(outcome.failures.size(), 2u) << OutcomeText(outcome);
    for (const UnreadablePath& failure : outcome.failures)
        EXPECT_FALSE(failure.reason.empty()) << failure.path;
    EXPECT_EQ(TempDir::ReadFile(a + "/original"), "same bytes\n");

    // A rename never takes a name the folder holds, and keeps the file's bytes.
    const size_t source = RemoteFile(group, FromNativeBytes(names[1]));
    ASSERT_LT(source, group.size());
    wxString reason;
    EXPECT_FALSE(OnWorker([&] { return RenameDuplicate(group, source, "taken", reason, remote); }));
    EXPECT_NE(reason.Find("already used"), wxNOT_FOUND) << reason;
    EXPECT_TRUE(TempDir::Exists(b + "/" + names[1]));
    // The %41 must stay three characters on the server and not turn into the letter A. The name on
    // disk and m_remotePath hold it as typed, while the address in m_path writes its percent sign
    // as %25, giving %2541.
    const wxString newName = "new -name's \"copy\" %41";
    ASSERT_TRUE(OnWorker([&] { return RenameDuplicate(group, source, newName, reason, remote); }))
        << reason;
    EXPECT_FALSE(TempDir::Exists(b + "/" + names[1]));
    EXPECT_EQ(TempDir::ReadFile(b + "/" + NativeBytes(newName.ToStdWstring())), "same bytes\n");
    EXPECT_EQ(TempDir::ReadFile(b + "/taken"), "same bytes\n");
    EXPECT_EQ(group[source].m_isRenamed, 1);
    EXPECT_EQ(group[source].m_remotePath.AfterLast('/'), newName);
    EXPECT_TRUE(group[source].m_path.EndsWith("/new -name's \"copy\" %2541"))
        << group[source].m_path;
    // The renamed file is the one its new address names: deleting it there deletes it.
    const DeleteOutcome again = OnWorker([&] {
        return DeleteDuplicates(group, PlanDeletion(group, {source}, false), false, remote);
    });
    EXPECT_EQ(again.deleted, 1) << OutcomeText(again);
    EXPECT_FALSE(TempDir::Exists(b + "/" + NativeBytes(newName.ToStdWstring())));
    // Makes the folder writable for its owner again; otherwise kept could not be removed from it
    // during cleanup.
    Output({"chmod", "755", b + "/ro"});
}

// The first two cases start the server in the same mode and differ in the protocol of the account,
// from which the account type and the certificate file follow.
INSTANTIATE_TEST_SUITE_P(
    Sites, RemoteDuplicateServers,
    testing::Values(DupSiteCase{"Ftp",
                                [] {
                                    return std::make_unique<DupVsftpd>(
                                        "FTP", LoopbackFtpServer::Tls::Explicit);
                                }},
                    DupSiteCase{"FtpsExplicit",
                                [] {
                                    return std::make_unique<DupVsftpd>(
                                        "FTPS - Control + Data", LoopbackFtpServer::Tls::Explicit);
                                }},
                    DupSiteCase{"FtpsImplicit",
                                [] {
                                    return std::make_unique<DupVsftpd>(
                                        "FTPS - Implicit", LoopbackFtpServer::Tls::Implicit);
                                }},
                    DupSiteCase{"Sftp", [] { return std::make_unique<DupSftp>(); }}),
    [](const testing::TestParamInfo<DupSiteCase>& info) { return std::string(info.param.label); });

} // namespace
