// A job's server side against the real servers on loopback (vsftpd for FTP and explicit
// FTPS, OpenSSH for SFTP), through the program's remote files: what an upload, a fetch
// and a deletion did is judged on the server's disk with diff and cmp. The side's calls
// run on a worker, as in a job, while this thread handles the answers.
#include "FolderSynchronization/OpenedServerFile.h"
#include "FolderSynchronization/RemoteFilesSyncSide.h"
#include "Net/ServerSites.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "SyncFixture.h"
#include "folders/FolderEngineFixture.h"
#include "support/ConsoleEventLoop.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct ServedSite
{
    const char* name;
    bool sftp;
    bool tls;
};

void PrintTo(const ServedSite& c, std::ostream* os)
{
    *os << c.name;
}

// One account "S" on the site of the case, the manager and its remote files.
class ServedSideRig
{
public:
    explicit ServedSideRig(const ServedSite& c) : answerer(TestAccount::kPassword)
    {
        if (c.sftp)
            sftp = std::make_unique<SftpSite>();
        else
            ftp = std::make_unique<FtpSite>();
        const Site& site = c.sftp ? static_cast<const Site&>(*sftp) : *ftp;
        orv::ClearFTPCachedPassword("S");
        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = own.File("known_hosts");
        orv::AccountSettings settings = SiteAccount(site, "S");
        if (c.tls) {
            connection.caFile = wxString::FromUTF8(ftp->authority.CaFile());
            settings[orv::keyAccountType] = "AccountTypeFTPS";
            settings[orv::keyProtocol] = "FTPS";
            settings["SSL Authentication Type"] = "AuthenticationTypePassword";
        }
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountList accounts;
        accounts.Insert(settings);
        manager->SetAccountList(accounts);
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
        root = site.Root();
        ProgramOutput({"chmod", "-R", "a+rwX", root});
    }
    ~ServedSideRig()
    {
        files->Close();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, 30s));
        orv::ClearFTPCachedPassword("S");
    }

    // A side on the server folder below the served root, downloading into download.
    std::unique_ptr<RemoteFilesSyncSide> Side(const std::string& folder,
                                              const std::string& download)
    {
        ::mkdir(download.c_str(), 0700);
        return std::make_unique<RemoteFilesSyncSide>(
            files, orv::RemoteAddress{"S", wxString::FromUTF8(root + "/" + folder)}, "served",
            PathText(download));
    }

    std::unique_ptr<FtpSite> ftp;
    std::unique_ptr<SftpSite> sftp;
    TempDir own;
    orv::NetConnectionSettings connection;
    TestAnswerer answerer;
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
    std::string root;
};

// Runs work on a worker while this thread handles the events.
bool OnServedWorker(const std::function<bool()>& work)
{
    bool result = false;
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        result = work();
        ended = true;
    });
    EXPECT_TRUE(ProcessEventsUntil([&] { return ended.load(); }, 120s));
    worker.join();
    return result;
}

// Each entry below folder: its path, kind and a link's target.
std::set<std::string> FoundBelowFolder(const std::string& folder)
{
    std::set<std::string> found;
    std::istringstream lines(
        ProgramOutput({"find", folder, "-mindepth", "1", "-printf", "%P %y %l\n"}));
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        found.insert(line);
    }
    return found;
}

std::list<RemoteItem> Queued(const std::vector<std::pair<std::string, bool>>& paths)
{
    std::list<RemoteItem> items;
    for (const auto& [path, folder] : paths)
        AddFTPItemWithFolders(items, "S", wxString::FromUTF8(path), folder);
    return items;
}

class ServedSide : public ::testing::TestWithParam<ServedSite>
{
protected:
    ServedSideRig rig{GetParam()};
    TempDir dir;
};

TEST_P(ServedSide, NestedHostileNamesGoUpComeBackAndGo)
{
    BuildTree(rig.root + "/tree", {TreeFile("kept", "on the server\n")});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    const std::string dl = dir.File("dl");
    const std::vector<std::string> files = {"plain.txt", "name with  blanks/inner -x", "pct%41.txt",
                                            "quote's \"q\"/deep/\xc3\xbc \xe2\x82\xac.txt",
                                            "-lead/star*[set]"};
    std::vector<TreeEntry> entries = {TreeFolder("empty")};
    std::vector<std::pair<std::string, bool>> paths = {{"empty", true}};
    for (const std::string& file : files) {
        entries.push_back(TreeFile(file, "bytes of " + file + "\n"));
        paths.push_back({file, false});
    }
    BuildTree(dl, entries);
    auto side = rig.Side("tree", dl);
    std::vector<RemoteItemResult> results;
    wxString why;
    ASSERT_TRUE(OnServedWorker([&] { return side->Apply(Queued(paths), true, results, why, {}); }))
        << why;
    TempDir::WriteFile(dl + "/kept", "on the server\n");
    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", dl, rig.root + "/tree"}), "");

    // Another session's side fetches every file whole.
    auto other = rig.Side("tree", dir.File("dl2"));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(OnServedWorker([&] {
            return other->Fetch({"S", wxString::FromUTF8(file), false}, why, {});
        })) << why;
        EXPECT_EQ(ProgramOutput({"cmp", dl + "/" + file, dir.File("dl2/") + file}), "");
    }

    ASSERT_TRUE(OnServedWorker([&] {
        return side->Apply(Queued({{"name with  blanks", true}, {"plain.txt", false}}), false,
                           results, why, {});
    })) << why;
    EXPECT_FALSE(TempDir::Exists(rig.root + "/tree/name with  blanks"));
    EXPECT_FALSE(TempDir::Exists(rig.root + "/tree/plain.txt"));
    EXPECT_FALSE(TempDir::Exists(dl + "/plain.txt")) << "the download folder mirrors the server";
    EXPECT_TRUE(TempDir::Exists(rig.root + "/tree/pct%41.txt"));
    // The side remembers what left the server, so the session drops those rows.
    const struct
    {
        const char* path;
        bool deleted;
    } asked[] = {{"plain.txt", true},   {"name with  blanks", true}, {"name with  blanks/x", true},
                 {"pct%41.txt", false}, {"plain.txt.bak", false},    {"name with", false}};
    for (const auto& a : asked)
        EXPECT_EQ(side->Deleted(wxString::FromUTF8(a.path)), a.deleted) << a.path;
}

TEST_P(ServedSide, AReadOnlyServerFolderRefusesByNameAndTheRestIsDone)
{
    BuildTree(rig.root + "/tree", {TreeFile("locked/old", "old\n")});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    ::chmod((rig.root + "/tree/locked").c_str(), 0555);
    const std::string dl = dir.File("dl");
    BuildTree(dl, {TreeFile("locked/new", "refused\n"), TreeFile("free/new", "taken\n")});
    auto side = rig.Side("tree", dl);
    std::vector<RemoteItemResult> results;
    wxString why;
    EXPECT_FALSE(OnServedWorker([&] {
        return side->Apply(Queued({{"locked/new", false}, {"free/new", false}}), true, results, why,
                           {});
    }));
    EXPECT_NE(why.Find("locked/new: "), wxNOT_FOUND) << why;
    EXPECT_EQ(why.Find("free/new"), wxNOT_FOUND) << why;
    EXPECT_EQ(TempDir::ReadFile(rig.root + "/tree/free/new"), "taken\n");
    EXPECT_FALSE(TempDir::Exists(rig.root + "/tree/locked/new"));
    EXPECT_EQ(side->Waiting(), std::set<wxString>{"locked/new"});

    EXPECT_FALSE(OnServedWorker([&] {
        return side->Apply(Queued({{"locked/old", false}}), false, results, why, {});
    }));
    EXPECT_NE(why.Find("locked/old: "), wxNOT_FOUND) << why;
    EXPECT_TRUE(TempDir::Exists(rig.root + "/tree/locked/old"));
    EXPECT_FALSE(side->Deleted("locked/old")) << "a refused deletion counts as done";
    ::chmod((rig.root + "/tree/locked").c_str(), 0755);
}

TEST_P(ServedSide, AStoppedUploadSendsNothingAndSaysSo)
{
    BuildTree(rig.root + "/tree", {});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    const std::string dl = dir.File("dl");
    BuildTree(dl, {TreeFile("a", "a\n"), TreeFile("sub/b", "b\n")});
    auto side = rig.Side("tree", dl);
    std::vector<RemoteItemResult> results;
    wxString why;
    EXPECT_FALSE(OnServedWorker([&] {
        return side->Apply(Queued({{"a", false}, {"sub/b", false}}), true, results, why,
                           [] { return true; });
    }));
    ASSERT_EQ(results.size(), 3u);
    for (const RemoteItemResult& result : results)
        EXPECT_FALSE(result.done) << result.path;
    EXPECT_EQ(ProgramOutput({"find", rig.root + "/tree", "-mindepth", "1"}), "");
}

// A server file another writer changed after the comparison is kept, as a local one
// is; what is still as compared is replaced, though the server lists times coarser
// than the comparison of the disk saw them: to the minute, or for old files the day.
TEST_P(ServedSide, AServerFileChangedSinceTheComparisonIsKeptAndTheOthersReplaced)
{
    const int64_t recent = std::time(nullptr) - 3600;
    const int64_t now = recent + 3000;
    const struct
    {
        const char* name;
        int64_t time;    // on the server when compared
        bool there;      // on the server when compared
        const char* now; // what another writer leaves there after it; null: nothing
        int64_t nowTime;
        bool kept;
    } cases[] = {
        {"old_same", kTreeTime, true, "server", kTreeTime, false},
        {"recent_same", recent, true, "server", recent, false},
        {"old_rewritten", kTreeTime, true, "SERVER", now, true},
        {"recent_rewritten", recent, true, "SERVER", recent + 300, true},
        {"old_grown", kTreeTime, true, "server+", kTreeTime, true},
        {"recent_grown", recent, true, "server+", recent, true},
        {"appeared", 0, false, "server", recent, true},
        {"gone", kTreeTime, true, nullptr, 0, true},
        {"sub/recent_same", recent, true, "server", recent, false},
        {"sub/recent_rewritten", recent, true, "SERVER", recent + 300, true},
    };
    const std::string l = dir.File("L"), tree = rig.root + "/tree";
    std::vector<TreeEntry> left, served;
    for (const auto& c : cases) {
        left.push_back(TreeFile(c.name, "local", now + 60));
        if (c.there)
            served.push_back(TreeFile(c.name, "server", c.time));
    }
    BuildTree(l, left);
    BuildTree(tree, served);
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});

    SyncRun run;
    auto job = run.Plan(l, tree, 1, false);
    const std::string dl = dir.File("dl");
    ::mkdir(dl.c_str(), 0700);
    std::shared_ptr<RemoteFilesSyncSide> side = rig.Side("tree", dl);
    wxString why;
    ASSERT_TRUE(job->SetRoots(PathText(l), PathText(dl), why)) << why;
    job->SetRemoteSide(1, side);
    job->m_nRightRemoteSide = 2;
    ASSERT_TRUE(job->CheckRunnable(why)) << why;
    for (const auto& c : cases) {
        const std::string path = tree + "/" + c.name;
        if (!c.now) {
            ::unlink(path.c_str());
            continue;
        }
        TempDir::WriteFile(path, c.now);
        const struct timespec times[2] = {{c.nowTime, 0}, {c.nowTime, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

    FakeRunHost host;
    SyncRunResult result;
    OnServedWorker([&] {
        result = SyncRun::Execute(*job, host);
        return true;
    });
    EXPECT_EQ(result.failed, 0) << job->m_strErrors;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tree + "/" + c.name;
        EXPECT_EQ(TempDir::Exists(path) ? TempDir::ReadFile(path) : "<none>",
                  c.kept ? (c.now ? c.now : "<none>") : "local");
        const wxString said = "\n" + PathText(dl + "/" + c.name) + ": replace " +
                              wxString::FromUTF8(c.name).AfterLast('/') +
                              ": the target changed since the comparison; kept\n";
        EXPECT_EQ(("\n" + job->m_strSkipped).Find(said) != wxNOT_FOUND, c.kept)
            << job->m_strSkipped;
    }

    // The kept copies wait in the download folder; sent from there later, as the upload
    // dialog sends them, each is refused while the server's file is not as compared.
    std::vector<std::pair<std::string, bool>> all;
    for (const auto& c : cases)
        all.emplace_back(c.name, false);
    std::vector<RemoteItemResult> results;
    OnServedWorker([&] { return side->Apply(Queued(all), true, results, why, nullptr); });
    std::map<std::string, wxString> refused;
    for (const RemoteItemResult& r : results)
        if (!r.done)
            refused[r.path.ToStdString()] = r.error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tree + "/" + c.name;
        EXPECT_EQ(TempDir::Exists(path) ? TempDir::ReadFile(path) : "<none>",
                  c.kept ? (c.now ? c.now : "<none>") : "local");
        EXPECT_EQ(refused.count(c.name) ? refused[c.name] : wxString("<sent>"),
                  c.kept ? "the target changed since the comparison; kept" : "<sent>");
    }
    EXPECT_EQ(side->Waiting().count("recent_grown"), 0u) << "a kept copy offered ticked";

    // Put back as compared, the file is replaced by the kept copy.
    TempDir::WriteFile(tree + "/recent_grown", "server");
    const struct timespec back[2] = {{recent, 0}, {recent, 0}};
    ::utimensat(AT_FDCWD, (tree + "/recent_grown").c_str(), back, 0);
    EXPECT_TRUE(OnServedWorker([&] {
        return side->Apply(Queued({{"recent_grown", false}}), true, results, why, nullptr);
    })) << why;
    EXPECT_EQ(TempDir::ReadFile(tree + "/recent_grown"), "local");
}

// A local link is not sent: the upload would carry what it points to, here a file
// outside the tree; the server keeps its own link, which is listed and left alone.
TEST_P(ServedSide, LinksAreNeitherSentNorFollowed)
{
    const std::string outside = dir.File("outside.txt");
    TempDir::WriteFile(outside, "not for the server\n");
    const std::string l = dir.File("L"), tree = rig.root + "/tree";
    BuildTree(l, {TreeFile("plain", "plain\n"), TreeLink("to outside", outside)});
    BuildTree(tree, {TreeLink("server link", "nowhere")});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    SyncRun run;
    auto job = run.Plan(l, tree, 3, false);
    const std::string dl = dir.File("dl");
    ::mkdir(dl.c_str(), 0700);
    wxString why;
    ASSERT_TRUE(job->SetRoots(PathText(l), PathText(dl), why)) << why;
    job->SetRemoteSide(1, rig.Side("tree", dl));
    job->m_nRightRemoteSide = 2;
    ASSERT_TRUE(job->CheckRunnable(why)) << why;
    FakeRunHost host;
    SyncRunResult result;
    OnServedWorker([&] {
        result = SyncRun::Execute(*job, host);
        return true;
    });
    EXPECT_EQ(result.failed, 0) << job->m_strErrors;
    EXPECT_NE(
        job->m_strSkipped.Find("to outside: copy to outside: a link; not copied to the server"),
        wxNOT_FOUND)
        << job->m_strSkipped;
    EXPECT_EQ(FoundBelowFolder(tree), (std::set<std::string>{"plain f", "server link l nowhere"}));
    EXPECT_EQ(TempDir::ReadFile(tree + "/plain"), "plain\n");
}

// A fetch from the server that does not fit on the disk (a file-size limit in a child)
// fails by name; no part of the file is left where the user looks, the older file
// there stays whole, and the file that fits is copied.
TEST_P(ServedSide, AFetchThatDoesNotFitFailsByNameAndLeavesNothingHalfWritten)
{
#if defined(__SANITIZE_THREAD__)
    // The thread checker ends a forked child at its first thread, with the exit code it
    // is given for reports: the child's verdict would be lost or read as a pass.
    GTEST_SKIP() << "a forked child cannot start threads under the thread checker";
#endif
    const std::string big(200 * 1024, 'b');
    BuildTree(rig.root + "/tree", {TreeFile("small.txt", "fits\n", kTreeTime + 100),
                                   TreeFile("sub/big.bin", big, kTreeTime + 100)});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    const std::string l = dir.File("L");
    BuildTree(l, {TreeFile("sub/big.bin", "older\n", kTreeTime)});
    const std::string dl = dir.File("dl");
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SyncRun run;
        auto job = run.Plan(l, rig.root + "/tree", 2, false);
        ::mkdir(dl.c_str(), 0700);
        wxString why;
        job->SetRoots(PathText(l), PathText(dl), why);
        job->SetRemoteSide(1, rig.Side("tree", dl));
        job->m_nRightRemoteSide = 2;
        FakeRunHost host;
        SyncRunResult result;
        const bool ran = job->CheckRunnable(why) && OnServedWorker([&] {
                             result = SyncRun::Execute(*job, host);
                             return true;
                         });
        const bool named = job->m_strErrors.Contains("sub/big.bin: download sub/big.bin: ");
        std::cerr << job->m_strErrors << why << "\n";
        ::_exit(ran && result.failed == 1 && named ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not named";
    EXPECT_EQ(FoundBelowFolder(l),
              (std::set<std::string>{"small.txt f", "sub d", "sub/big.bin f"}));
    EXPECT_EQ(TempDir::ReadFile(l + "/small.txt"), "fits\n");
    EXPECT_EQ(TempDir::ReadFile(l + "/sub/big.bin"), "older\n");
    // The child ended without removing its download folder: no part of the file there.
    EXPECT_EQ(TempDir::Names(dl + "/sub"), std::set<std::string>{});
}

// A server file opened in a comparison of its own is fetched into the download folder and
// held, so the upload dialog offers it; its upload goes while the server's file is as it
// was, and is refused once another writer changed it. A copy already waiting is kept as it
// is, and a link is not held (its copy would replace it with a file).
TEST_P(ServedSide, AnOpenedFileIsHeldAndGoesUpOnlyWhileTheServerKeepsIt)
{
    const int64_t recent = std::time(nullptr) - 3600;
    const std::string tree = rig.root + "/tree";
    BuildTree(tree, {TreeFile("opened.bin", "served\n", recent),
                     TreeFile("sub/rewritten.bin", "served\n", recent),
                     TreeFile("merged.bin", "served\n", recent), TreeLink("link", "opened.bin")});
    ProgramOutput({"chmod", "-R", "a+rwX", rig.root});
    const std::string dl = dir.File("dl");
    const std::shared_ptr<RemoteFilesSyncSide> side = rig.Side("tree", dl);
    TempDir::WriteFile(dl + "/merged.bin", "merged here\n");
    side->Hold(Queued({{"merged.bin", false}}));
    wxString why;
    for (const char* path : {"opened.bin", "sub/rewritten.bin", "merged.bin"})
        EXPECT_TRUE(OnServedWorker([&] { return HoldOpenedServerFile(*side, path, why, nullptr); }))
            << path << ": " << why;
    EXPECT_FALSE(OnServedWorker([&] { return HoldOpenedServerFile(*side, "link", why, nullptr); }));
    EXPECT_EQ(side->Waiting(),
              (std::set<wxString>{"opened.bin", "sub/rewritten.bin", "merged.bin"}));
    EXPECT_EQ(TempDir::ReadFile(dl + "/opened.bin"), "served\n");
    EXPECT_EQ(TempDir::ReadFile(dl + "/merged.bin"), "merged here\n");
    EXPECT_FALSE(TempDir::Exists(dl + "/link"));

    TempDir::WriteFile(dl + "/opened.bin", "changed here\n");
    TempDir::WriteFile(dl + "/sub/rewritten.bin", "changed here\n");
    TempDir::WriteFile(tree + "/sub/rewritten.bin", "REWRITTEN\n");
    std::vector<RemoteItemResult> results;
    OnServedWorker([&] {
        return side->Apply(Queued({{"opened.bin", false}, {"sub/rewritten.bin", false}}), true,
                           results, why, nullptr);
    });
    std::map<std::string, wxString> said;
    for (const RemoteItemResult& r : results)
        said[r.path.ToStdString()] = r.done ? wxString("<sent>") : r.error;
    EXPECT_EQ(said["opened.bin"], "<sent>");
    EXPECT_EQ(said["sub/rewritten.bin"], "the target changed since the comparison; kept");
    EXPECT_EQ(TempDir::ReadFile(tree + "/opened.bin"), "changed here\n");
    EXPECT_EQ(TempDir::ReadFile(tree + "/sub/rewritten.bin"), "REWRITTEN\n");
    EXPECT_EQ(side->Waiting(), (std::set<wxString>{"sub/rewritten.bin", "merged.bin"}));
}

INSTANTIATE_TEST_SUITE_P(Servers, ServedSide,
                         ::testing::Values(ServedSite{"Ftp", false, false},
                                           ServedSite{"Ftps", false, true},
                                           ServedSite{"Sftp", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
