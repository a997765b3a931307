// A local tree compared with its copy on real servers on loopback (vsftpd for FTP and
// explicit FTPS, OpenSSH for SFTP, pyftpdlib for the checksum commands), through the
// program's remote files: the engine's rows are what diff -rq --no-dereference says of
// the two trees on disk, by download and by the server's checksums.
#include "Net/ServerSites.h"

#include "Config/SettingsSandbox.h"

#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "folders/FolderOracleCheck.h"
#include "support/ConsoleEventLoop.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A served folder, the account settings that reach it, and the path the server gives
// that folder.
struct FolderServerSite : Site
{
    virtual std::string CaFile() const { return {}; }
    virtual std::string Password() const { return TestAccount::kPassword; }
    virtual std::string ServedPath() const { return Root(); }
};

struct FolderVsftpdSite : FolderServerSite
{
    explicit FolderVsftpdSite(const char* protocol)
        : protocol(protocol), account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority, LoopbackFtpServer::Tls::Explicit)
    {
    }
    std::string Root() const override { return server.Root(); }
    std::string CaFile() const override
    {
        return protocol == std::string("FTP") ? std::string() : authority.CaFile();
    }
    orv::AccountSettings Settings() const override
    {
        return {{orv::keyAccountType,
                 protocol == std::string("FTP") ? "AccountTypeFTP" : "AccountTypeFTPS"},
                {orv::keyProtocol, protocol},
                {orv::keyPort, wxString::Format("%d", server.Port())},
                {orv::keyUserName, account.Name()},
                {orv::keyPassword, account.Password()},
                {"SSL Authentication Type", "AuthenticationTypePassword"}};
    }
    const char* protocol;
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

struct FolderSftpSite : FolderServerSite
{
    std::string Root() const override { return site.Root(); }
    orv::AccountSettings Settings() const override { return site.Settings(); }
    SftpSite site;
};

struct FolderPyFtpSite : FolderServerSite
{
    FolderPyFtpSite() : server(dir.File("py"), dir.File("root")) {}
    std::string Root() const override { return server.Root(); }
    std::string ServedPath() const override { return ""; } // its folder is "/"
    orv::AccountSettings Settings() const override
    {
        return {{orv::keyAccountType, "AccountTypeFTP"},
                {orv::keyProtocol, "FTP"},
                {orv::keyPort, wxString::Format("%d", server.Port())},
                {orv::keyUserName, LoopbackPyFtpServer::kUser},
                {orv::keyPassword, LoopbackPyFtpServer::kPassword}};
    }
    std::string Password() const override { return LoopbackPyFtpServer::kPassword; }
    TempDir dir;
    LoopbackPyFtpServer server;
};

// The manager and the program's remote files over it, for one account "F".
class FolderServerRig
{
public:
    explicit FolderServerRig(const FolderServerSite& site)
        : answerer(wxString::FromUTF8(site.Password()))
    {
        orv::ClearFTPCachedPassword("F");
        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = own.File("known_hosts");
        connection.caFile = wxString::FromUTF8(site.CaFile());
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountList accounts;
        accounts.Insert(SiteAccount(site, "F"));
        manager->SetAccountList(accounts);
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
    }
    ~FolderServerRig()
    {
        files->Close();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, 30s));
        orv::ClearFTPCachedPassword("F");
    }

    TempDir own;
    orv::NetConnectionSettings connection;
    TestAnswerer answerer;
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
};

struct FolderSiteCase
{
    const char* label;
    std::function<std::unique_ptr<FolderServerSite>()> make;
    int checksumKind; // the session's use of checksums, of this kind; 0: none
    // By content a server's digest command stands for a download.
    FolderRunReport::RemoteJudging judging;
};

void PrintTo(const FolderSiteCase& c, std::ostream* os)
{
    *os << c.label;
}

const char* const kLibraryFolders[] = {"email", "json", "xml", "http"};

class RemoteSideServers : public ::testing::TestWithParam<FolderSiteCase>
{
protected:
    // A real source tree, and its copy on the server with files changed (one keeping its
    // size and time), added and removed on both sides, and a hostile name. No link: the
    // servers' listings for a download leave links out.
    void BuildTrees()
    {
        sandbox.Settings();
        local = work.File("local");
        ::mkdir(local.c_str(), 0755);
        for (const char* folder : kLibraryFolders)
            Run({"/bin/cp", "-a", std::string("/usr/lib/python3.11/") + folder, local + "/"});
        Run({"/usr/bin/find", local, "-name", "__pycache__", "-prune", "-exec", "rm", "-rf", "{}",
             ";"});
        BuildTree(local, {TreeFile("odd names/-dash star* 100% \xc3\xbc.txt", "odd\n"),
                          TreeFolder("odd names/empty")});
        served = site->Root() + "/tree";
        Run({"/bin/cp", "-a", local, served});
        for (const char* changed : {"json/decoder.py", "email/utils.py"}) {
            const std::string path = served + "/" + changed;
            TempDir::WriteFile(path, TempDir::ReadFile(path) + "# changed\n");
        }
        // The same size and time, other bytes: only the contents tell.
        const std::string same = served + "/xml/dom/minidom.py";
        std::string text = TempDir::ReadFile(same);
        text[text.size() / 2] = text[text.size() / 2] == 'x' ? 'y' : 'x';
        TempDir::WriteFile(same, text);
        Run({"/usr/bin/touch", "-r", local + "/xml/dom/minidom.py", same});
        ::unlink((served + "/http/cookies.py").c_str());
        TempDir::WriteFile(served + "/json/added_on_server.py", "x = 1\n");
        ::unlink((local + "/email/charset.py").c_str());
        Run({"/bin/chmod", "-R", "a+rwX", site->Root()});
    }

    static void Run(const std::vector<std::string>& argv)
    {
        EXPECT_EQ(zdPlatform::RunProcess(argv).exitStatus, 0) << argv[0];
    }

    // One whole comparison, this thread handling both the engine's validation and the
    // remote answers.
    void Compare()
    {
        FolderRunSettings& s = run.host.settings;
        s.compareMethod = 1;
        s.remote[1] = true;
        s.remoteAddress[1] =
            orv::RemoteAddress{"F", wxString::FromUTF8(site->ServedPath() + "/tree")};
        s.remoteFiles = rig.files;
        run.checksumSwitch = GetParam().checksumKind ? 1 : 0;
        run.checksumKind = GetParam().checksumKind;
        std::atomic<bool> done{false};
        std::thread start([&]() {
            bool started = false;
            run.engine->GetDirResult(PathText(local), "ftp://test.invalid/tree/", wxString(), 0,
                                     started, 0, nullptr, run.checksumSwitch, run.checksumKind, 0,
                                     false);
            done.store(true);
        });
        EXPECT_TRUE(run.host.PumpUntil(
            [&]() {
                wxTheApp->ProcessPendingEvents();
                return done.load() && !run.engine->IsRunning();
            },
            std::chrono::seconds(240)));
        start.join();
    }

    SettingsSandbox sandbox; // the run's private temporary folder, for the downloads
    std::unique_ptr<FolderServerSite> site = GetParam().make();
    FolderServerRig rig{*site};
    TempDir work;
    std::string local;
    std::string served;
    FolderEngineFixture run;
};

TEST_P(RemoteSideServers, RowsAreWhatDiffSaysOfTheTwoTrees)
{
    BuildTrees();
    const auto oracle = DiffRq(local, served);
    ASSERT_EQ(oracle.size(), 6u); // three changed, three one-sided
    Compare();
    const FolderRunReport report = run.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Complete) << report.Text();
    EXPECT_EQ(report.remoteJudging, GetParam().judging);
    const auto rows = run.Rows();
    EXPECT_GT(rows.size(), 60u);
    ExpectAgreesWithOracle(rows, oracle);
    EXPECT_TRUE(rows.count("odd names/empty/") && rows.at("odd names/empty/").Present(1));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RemoteSideServers,
    ::testing::Values(
        FolderSiteCase{"FtpByDownload", [] { return std::make_unique<FolderVsftpdSite>("FTP"); }, 0,
                       FolderRunReport::RemoteJudging::Download},
        FolderSiteCase{"FtpsByDownload",
                       [] { return std::make_unique<FolderVsftpdSite>("FTPS - Control + Data"); },
                       0, FolderRunReport::RemoteJudging::Download},
        FolderSiteCase{"SftpByDownload", [] { return std::make_unique<FolderSftpSite>(); }, 0,
                       FolderRunReport::RemoteJudging::Download},
        FolderSiteCase{"XmdFiveChecksums", [] { return std::make_unique<FolderPyFtpSite>(); }, 2,
                       FolderRunReport::RemoteJudging::Checksums},
        FolderSiteCase{"XcrcChecksums", [] { return std::make_unique<FolderPyFtpSite>(); }, 1,
                       FolderRunReport::RemoteJudging::Checksums},
        FolderSiteCase{"ByContentTheServersDigests",
                       [] { return std::make_unique<FolderPyFtpSite>(); }, 0,
                       FolderRunReport::RemoteJudging::Checksums}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
