// A remote side through the engine, served from a local folder: the rows agree with
// diff -rq between the two trees whether contents are judged by download or by the
// server's checksums; downloads are made only for candidates and leave no copy
// behind; a listing or download the server refuses is an error, never a side that
// looks empty or a pair that looks identical.
#include "Config/SettingsSandbox.h"
#include "files/FileDigest.h"
#include "folders/FolderErrors.h"
#include "folders/FolderOracleCheck.h"
#include "folders/ServedFolderRemoteFiles.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

namespace {

const std::vector<TreeEntry> kLocalTree = {
    TreeFile("same.txt", "one\n"),
    TreeFile("changed-size.txt", "short\n"),
    TreeFile("changed-bytes.txt", "abcdef\n"),
    TreeFile("only-local.txt", "mine\n"),
    TreeFile("empty.txt", ""),
    TreeFile("lib/a.py", "print(1)\n"),
    TreeFile("lib/deep/b.py", "x = 2\n"),
    TreeFolder("lib/empty-here"),
    TreeLink("lib/link", "a.py"),
};

// The server's copy: one file longer, one with other bytes of the same size and time,
// one gone, one added, one folder added.
const std::vector<TreeEntry> kServedTree = {
    TreeFile("same.txt", "one\n"),
    TreeFile("changed-size.txt", "longer now\n"),
    TreeFile("changed-bytes.txt", "abcxyz\n"),
    TreeFile("only-served.txt", "theirs\n"),
    TreeFile("empty.txt", ""),
    TreeFile("lib/a.py", "print(1)\n"),
    TreeFile("lib/deep/b.py", "x = 2\n"),
    TreeFolder("lib/empty-here"),
    TreeFolder("new-folder"),
    TreeFile("new-folder/c.txt", "c\n"),
    TreeLink("lib/link", "a.py"),
};

int TempCopies(const wxString& folder)
{
    int count = 0;
    if (DIR* dir = ::opendir(folder.fn_str())) {
        while (dirent* entry = ::readdir(dir))
            count += std::string(entry->d_name).rfind("ZDX-", 0) == 0;
        ::closedir(dir);
    }
    return count;
}

class RemoteSideEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Settings();
        BuildTree(dir.File("local"), kLocalTree);
        BuildTree(dir.File("server"), {});
        BuildTree(dir.File("server/srv"), kServedTree);
        served = std::make_shared<ServedFolderRemoteFiles>(dir.File("server"));
        FolderRunSettings& s = run.host.settings;
        s.remote[1] = true;
        s.remoteAddress[1] = orv::RemoteAddress{"served", "/srv"};
        s.remoteFiles = served;
    }

    unsigned Compare() { return run.Run(dir.File("local"), "sftp://served/srv"); }

    SettingsSandbox sandbox;
    TempDir dir;
    std::shared_ptr<ServedFolderRemoteFiles> served;
    FolderEngineFixture run;
};

TEST_F(RemoteSideEngine, RowsAgreeWithDiffByDownloadAndByChecksums)
{
    struct Case
    {
        const char* what;
        int method;
        int checksumKind; // 0: by download
        FolderRunReport::RemoteJudging judging;
        // Fetched: the same-size pairs with content (same.txt, changed-bytes.txt, a.py,
        // b.py), and as text also changed-size.txt; none with checksums.
        int downloads;
    };
    const Case cases[] = {
        {"full, by download", 1, 0, FolderRunReport::RemoteJudging::Download, 4},
        {"smart, by download", 2, 0, FolderRunReport::RemoteJudging::Download, 5},
        {"by XMD5", 1, kDigestMd5, FolderRunReport::RemoteJudging::Checksums, 0},
        {"by XCRC", 0, kDigestCrc32, FolderRunReport::RemoteJudging::Checksums, 0},
        {"by XSHA256", 1, kDigestSha256, FolderRunReport::RemoteJudging::Checksums, 0},
    };
    const auto oracle = DiffRq(dir.File("local"), dir.File("server/srv"));
    ASSERT_EQ(oracle.size(), 5u); // the two changes, the three one-sided entries
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run.host.settings.compareMethod = c.method;
        run.checksumSwitch = c.checksumKind ? 1 : 0;
        run.checksumKind = c.checksumKind;
        served->downloads = 0;
        Compare();
        ExpectAgreesWithOracle(run.Rows(), oracle);
        const FolderRunReport report = run.host.LastReport();
        EXPECT_EQ(report.state, FolderRunState::Complete) << report.Text();
        EXPECT_EQ(report.remoteJudging, c.judging);
        EXPECT_EQ(served->downloads.load(), c.downloads);
        EXPECT_EQ(TempCopies(zdConfig::TempPath(false)), 0);
    }
}

// By content, a server that announces a digest command gives its checksums instead
// of the files compared byte by byte with local ones; CRC-32 never stands for a byte
// comparison, a file without a checksum is downloaded, and a text-aware comparison
// reads the files.
TEST_F(RemoteSideEngine, ByContentAServersDigestsStandForTheDownloads)
{
    struct Case
    {
        const char* what;
        int method;
        int features;
        const char* withoutChecksum; // a served path the command fails for
        int checksums;
        int downloads;
        FolderRunReport::RemoteJudging judging;
    };
    using Judging = FolderRunReport::RemoteJudging;
    // The same-size pairs with content: same.txt, changed-bytes.txt, a.py and b.py.
    const Case cases[] = {
        {"every command", 1, 15, nullptr, 4, 0, Judging::Checksums},
        {"XMD5, one file without", 1, kDigestMd5, "/srv/lib/a.py", 4, 1, Judging::Checksums},
        {"XCRC alone", 1, kDigestCrc32, nullptr, 0, 4, Judging::Download},
        {"text-aware", 2, 15, nullptr, 0, 5, Judging::Download},
    };
    const auto oracle = DiffRq(dir.File("local"), dir.File("server/srv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        served->features = c.features;
        served->noChecksumPaths.clear();
        if (c.withoutChecksum)
            served->noChecksumPaths.insert(c.withoutChecksum);
        served->downloads = 0;
        served->checksums = 0;
        FolderEngineFixture fresh;
        fresh.host.settings = run.host.settings;
        fresh.host.settings.compareMethod = c.method;
        fresh.Run(dir.File("local"), "sftp://served/srv");
        ExpectAgreesWithOracle(fresh.Rows(), oracle);
        const FolderRunReport report = fresh.host.LastReport();
        EXPECT_EQ(report.state, FolderRunState::Complete) << report.Text();
        EXPECT_EQ(report.remoteJudging, c.judging);
        EXPECT_EQ(served->checksums.load(), c.checksums);
        EXPECT_EQ(served->downloads.load(), c.downloads);
        EXPECT_EQ(TempCopies(zdConfig::TempPath(false)), 0);
    }
}

TEST_F(RemoteSideEngine, SizeAndTimeJudgeByTheListingAlone)
{
    run.host.settings.compareMethod = 0;
    Compare();
    const auto rows = run.Rows();
    EXPECT_TRUE(rows.at("same.txt").Identical(0, 1));
    EXPECT_FALSE(rows.at("changed-size.txt").Identical(0, 1));
    // Same size and time: only a content method tells them apart.
    EXPECT_TRUE(rows.at("changed-bytes.txt").Identical(0, 1));
    EXPECT_TRUE(rows.at("lib/link").Identical(0, 1));
    EXPECT_FALSE(rows.at("only-served.txt").Present(0));
    EXPECT_EQ(served->downloads.load(), 0);
    EXPECT_EQ(run.host.LastReport().remoteJudging, FolderRunReport::RemoteJudging::None);
}

// A basic comparison that may download fetches the side's files into the session's
// local copy, emptied first, and judges the sizes of the bytes that came: a file the
// server lists without its size is then the same as its local twin. Names the filter
// leaves out are not fetched; a file the server refuses is its row's error.
TEST_F(RemoteSideEngine, ABasicComparisonFetchesTheSideIntoItsLocalCopy)
{
    served->shortSizes = {"/srv/same.txt", "/srv/lib/a.py"};
    const std::string copy = dir.File("copy");
    struct Case
    {
        const char* what;
        bool fetched;
        const char* filter;
        const char* refused;
        bool sameAlike;
        int downloads;
    };
    // The served tree holds eight files, two of them Python.
    const Case cases[] = {
        {"by the listing", false, "", nullptr, false, 0},
        {"fetched", true, "", nullptr, true, 8},
        {"fetched, Python left out", true, "*.py", nullptr, true, 6},
        {"fetched, one refused", true, "", "/srv/changed-bytes.txt", true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildTree(copy, {TreeFile("stale", "from an earlier run\n")});
        served->downloads = 0;
        served->failPaths.clear();
        if (c.refused)
            served->failPaths.insert(c.refused);
        FolderEngineFixture fresh;
        FolderRunSettings& s = fresh.host.settings;
        s = run.host.settings;
        s.compareMethod = 0;
        s.ignoreFilter = c.filter;
        s.localCopy[1] = c.fetched ? wxString::FromUTF8(copy) : wxString();
        fresh.Run(dir.File("local"), "sftp://served/srv");
        const auto rows = fresh.Rows();
        EXPECT_EQ(rows.at("same.txt").Identical(0, 1), c.sameAlike);
        EXPECT_FALSE(rows.at("changed-size.txt").Identical(0, 1));
        EXPECT_EQ(rows.count("lib/a.py") == 1, *c.filter == 0);
        if (*c.filter == 0)
            EXPECT_EQ(rows.at("lib/a.py").Identical(0, 1), c.sameAlike);
        EXPECT_EQ(rows.at("changed-bytes.txt").Error(1), c.refused != nullptr);
        EXPECT_EQ(served->downloads.load(), c.downloads);
        const FolderRunReport report = fresh.host.LastReport();
        EXPECT_EQ(report.state, c.refused ? FolderRunState::Failed : FolderRunState::Complete)
            << report.Text();
        EXPECT_EQ(report.remoteJudging, c.fetched ? FolderRunReport::RemoteJudging::Download
                                                  : FolderRunReport::RemoteJudging::None);
        if (!c.fetched)
            continue;
        EXPECT_EQ(TempDir::Names(copy).size(), static_cast<size_t>(c.downloads - !!c.refused));
        EXPECT_EQ(TempDir::Names(copy).count("stale"), 0u);
        struct stat info;
        ASSERT_EQ(::stat(copy.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST_F(RemoteSideEngine, ARefusedListingFailsTheRunAndMarksTheSideUnlisted)
{
    served->failListing = true;
    Compare();
    const FolderRunReport report = run.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    ASSERT_FALSE(report.errors.empty());
    EXPECT_EQ(report.errors[0].code, ZD_ERR_REMOTE_LIST);
    EXPECT_NE(report.Text().Find("425 Can't open data connection."), wxNOT_FOUND);
    // As an unreadable local folder: the compared folders' row says the side is not
    // listed whole, which every command that deletes or overwrites checks.
    const directory_result_file_data* top = run.Top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->error[1], ZD_ERR_REMOTE_LIST);
    EXPECT_TRUE(top->incomplete & (ZD_INCOMPLETE_OWN << 1));
}

TEST_F(RemoteSideEngine, ARefusedDownloadIsAnErrorOfThatRowOnly)
{
    served->failDownloads = true;
    run.host.settings.compareMethod = 1;
    Compare();
    const auto rows = run.Rows();
    EXPECT_TRUE(rows.at("same.txt").Error(1));
    EXPECT_FALSE(rows.at("same.txt").Identical(0, 1));
    EXPECT_FALSE(rows.at("changed-size.txt").Error(1)); // told apart without a download
    const FolderRunReport report = run.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    EXPECT_NE(report.Text().Find("550 Failed to open file."), wxNOT_FOUND);
    EXPECT_EQ(TempCopies(zdConfig::TempPath(false)), 0);
}

// Many small files with names a shell or a URL trips over: every pair of one size is
// fetched in the batches, none alone, and the rows are diff -rq's; a file the server
// refuses among them is an error of its row, named with the server's words, and no
// other row is touched by it.
TEST_F(RemoteSideEngine, ManySmallFilesComeInBatchesAndARefusedOneIsNamed)
{
    const char* const names[] = {"plain", "two  blanks", "pct%41%2F",   "hash#and?query",
                                 "-dash", "star*[set]",  "back\\slash", "quote's \"x\""};
    std::vector<TreeEntry> local;
    for (int i = 0; i < 700; ++i)
        local.push_back(
            TreeFile("d" + std::to_string(i % 23) + "/" + names[i % 8] + " " + std::to_string(i),
                     std::string(static_cast<size_t>(1 + i % 61), 'a')));
    BuildTree(dir.File("many local"), local);
    std::vector<TreeEntry> servedTree = local;
    int pairs = 0;
    for (size_t i = 0; i < servedTree.size(); ++i) {
        ++pairs;
        if (i % 50 == 9)
            servedTree[i].data[0] = 'Z'; // the same size
        if (i % 90 == 4) {
            servedTree[i].data += "longer";
            --pairs;
        }
    }
    BuildTree(dir.File("server/many"), servedTree);
    const auto oracle = DiffRq(dir.File("many local"), dir.File("server/many"));
    ASSERT_EQ(oracle.size(), 22u);
    const std::string refused = servedTree[42].path;
    ASSERT_EQ(oracle.count(refused), 0u);
    served->failPaths.insert(wxString::FromUTF8("/many/" + refused));
    run.host.settings.compareMethod = 1;
    run.host.settings.remoteAddress[1] = orv::RemoteAddress{"served", "/many"};
    run.Run(dir.File("many local"), "sftp://served/many");

    std::map<std::string, RowView> rows = run.Rows();
    EXPECT_TRUE(rows.at(refused).Error(1));
    EXPECT_FALSE(rows.at(refused).Identical(0, 1));
    // Its folder says so too.
    const std::string folder = refused.substr(0, refused.find('/') + 1);
    EXPECT_TRUE(rows.at(folder).Error(1));
    rows.erase(refused);
    rows.erase(folder);
    ExpectAgreesWithOracle(rows, oracle);
    const FolderRunReport report = run.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    ASSERT_EQ(report.errors.size(), 1u) << report.Text();
    EXPECT_NE(report.Text().Find(wxString::FromUTF8(refused)), wxNOT_FOUND) << report.Text();
    EXPECT_NE(report.Text().Find("550 Failed to open file."), wxNOT_FOUND);
    EXPECT_EQ(served->downloads.load(), pairs);
    EXPECT_EQ(served->batchedFiles.load(), pairs);
    EXPECT_GT(served->Batches().size(), 3u);
    EXPECT_EQ(TempCopies(zdConfig::TempPath(false)), 0);
}

TEST_F(RemoteSideEngine, AHostileListingEntryIsRefusedAndNamed)
{
    orv::FileItem escape;
    escape.remotePath = "/srv/../etc/passwd";
    escape.name = "passwd";
    escape.type = orv::FileItemTypeFile;
    served->extra.push_back(escape);
    Compare();
    const FolderRunReport report = run.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].code, ZD_ERR_REMOTE_NAME);
    EXPECT_EQ(run.Rows().count("passwd"), 0u);
}

// A comparison that does not recurse lists a folder when it is opened: the server's side
// of it holds that folder's entries, judged by size and time or by the files fetched
// from there, and rows anywhere in the tree keep their addresses.
TEST_F(RemoteSideEngine, AFolderOpenedLaterListsItsOwnEntries)
{
    struct Case
    {
        const char* what;
        int method;
        bool fetches;
    };
    const Case cases[] = {{"by size and time", 0, false}, {"by content", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderEngineFixture fresh;
        fresh.host.settings = run.host.settings;
        fresh.host.settings.recursive = false;
        fresh.host.settings.compareMethod = c.method;
        fresh.Run(dir.File("local"), "sftp://served/srv");
        const directory_result_file_data* top = fresh.Top();
        ASSERT_NE(top, nullptr);
        directory_result_file_data* lib = RowNamed(top->folders, "lib");
        ASSERT_NE(lib, nullptr);
        EXPECT_EQ(fresh.Rows().count("lib/a.py"), 0u);
        served->downloads = 0;
        fresh.RunBelow(lib, dir.File("local/lib"), "sftp://served/srv/lib");
        const auto rows = fresh.Rows();
        for (const char* below : {"lib/a.py", "lib/deep/", "lib/empty-here/", "lib/link"}) {
            ASSERT_EQ(rows.count(below), 1u) << below;
            EXPECT_TRUE(rows.at(below).Present(1)) << below;
            EXPECT_TRUE(rows.at(below).Present(0)) << below;
        }
        EXPECT_TRUE(rows.at("lib/a.py").Identical(0, 1));
        EXPECT_FALSE(rows.at("lib/a.py").Error(1));
        EXPECT_EQ(served->downloads.load() > 0, c.fetches);
        for (const char* above :
             {"lib/same.txt", "lib/only-served.txt", "lib/lib/", "lib/new-folder/"})
            EXPECT_EQ(rows.count(above), 0u) << above;
        EXPECT_EQ(fresh.host.LastReport().state, FolderRunState::Complete)
            << fresh.host.LastReport().Text();
        orv::RemoteAddress address;
        ASSERT_TRUE(
            fresh.engine->RemoteAddressOf(1, "sftp://served/srv/new-folder/c.txt", address));
        EXPECT_EQ(address.path, "/srv/new-folder/c.txt");
        ASSERT_TRUE(fresh.engine->RemoteAddressOf(1, "sftp://served/srv/lib/deep/b.py", address));
        EXPECT_EQ(address.path, "/srv/lib/deep/b.py");
    }
}

TEST_F(RemoteSideEngine, ARowsRemoteAddressIsItsAccountAndServerPath)
{
    Compare();
    orv::RemoteAddress address;
    ASSERT_TRUE(run.engine->RemoteAddressOf(1, "sftp://served/srv/lib/deep/b.py", address));
    EXPECT_EQ(address.accountId, "served");
    EXPECT_EQ(address.path, "/srv/lib/deep/b.py");
    EXPECT_FALSE(run.engine->RemoteAddressOf(0, dir.File("local") + "/same.txt", address));
    EXPECT_FALSE(run.engine->RemoteAddressOf(1, "sftp://served/other/x", address));
}

} // namespace
