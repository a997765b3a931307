// Batches of downloads through the pipeline from sftp-server: the local copies equal
// the served bytes, and a failed or stopped download leaves the local side as it was.
#include "Net/protocols/SftpPipelineArea.h"

#include "Net/protocols/BackgroundDigest.h"
#include "files/FileDigest.h"
#include "support/Cmp.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

using orv::SftpGet;
using orv::SftpOutcome;

SftpGet GetOf(const std::string& servedRoot, const std::string& localRoot, const std::string& rel)
{
    SftpGet get;
    get.remotePath = servedRoot + "/" + rel;
    get.localPath = localRoot + "/" + rel;
    return get;
}

std::string Md5Sum(const std::string& path)
{
    const std::string out = RunProgram({"md5sum", path}).output;
    return out.substr(0, out.find(' '));
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

class SftpPipelineGet : public SftpPipelineArea
{
};

TEST_F(SftpPipelineGet, ManyFilesComeDownEqualToTheServersBytesWithItsTimesAndDigest)
{
    std::vector<TreeEntry> tree = {
        TreeFile("-leading-dash", "dash\n"),
        TreeFile("name with  blanks", "blanks\n", 1500000000),
        TreeFile("new\nline", "newline\n"),
        TreeFile("latin-1 \xe9\xff", "not utf-8\n"),
        TreeFile("empty", ""),
        TreeFile("sub/one chunk and a byte", std::string(32 * 1024 + 1, 'c')),
    };
    std::string mebibyte;
    for (int i = 0; i < 1024 * 1024; ++i)
        mebibyte.push_back(char((unsigned(i) * 7919u) >> 5));
    tree.push_back(TreeFile("sub/mebibyte", mebibyte));
    for (int i = 0; i < 150; ++i)
        tree.push_back(
            TreeFile("many/" + std::to_string(i), std::string(i * 97, char('a' + i % 26))));
    BuildTree(served_, tree);
    ::mkdir((local_ + "/sub").c_str(), 0755);
    ::mkdir((local_ + "/many").c_str(), 0755);
    // One old local file, replaced whole.
    TempDir::WriteFile(local_ + "/-leading-dash", "an old and longer local copy\n");

    orv::BackgroundDigest digest(kDigestMd5);
    std::vector<SftpGet> jobs;
    for (const TreeEntry& entry : tree) {
        jobs.push_back(GetOf(served_, local_, entry.path));
        if (entry.path == "sub/mebibyte")
            jobs.back().digest = &digest;
    }
    std::uint64_t last = 0;
    const auto outcomes = Connect().Get(jobs, {}, [&](std::uint64_t bytes) { last = bytes; });

    std::uint64_t total = 0;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        EXPECT_TRUE(outcomes[i].done) << outcomes[i].failure;
        EXPECT_EQ(outcomes[i].bytes, tree[i].data.size()) << tree[i].path;
        total += tree[i].data.size();
        struct stat info;
        ASSERT_EQ(::stat(jobs[i].localPath.c_str(), &info), 0);
        EXPECT_EQ(info.st_mtime, tree[i].mtime) << tree[i].path;
    }
    EXPECT_EQ(last, total);
    EXPECT_EQ(Differences(served_, local_), "");
    EXPECT_EQ(CmpFirstDifference(served_ + "/sub/mebibyte", local_ + "/sub/mebibyte"), -1);
    EXPECT_EQ(Lower(digest.Finish()), Md5Sum(served_ + "/sub/mebibyte"));
    EXPECT_EQ(Entries(local_), Entries(served_));
}

// Servers may answer a read short and answers out of order: every byte still lands
// at its place and each digest takes them in order.
TEST_F(SftpPipelineGet, ShortAndReorderedAnswersStillGiveTheServersBytesAndDigests)
{
    std::string varied;
    for (int i = 0; i < 200 * 1024; ++i)
        varied.push_back(char((i * 131) >> 3));
    const std::vector<TreeEntry> tree = {TreeFile("empty", ""), TreeFile("small", "small\n"),
                                         TreeFile("chunk and a byte", varied.substr(0, 32769)),
                                         TreeFile("varied", varied)};
    BuildTree(served_, tree);
    const struct
    {
        const char* name;
        bool shortReads;
        bool swapAnswers;
    } cases[] = {{"short", true, false}, {"swapped", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunProgram({"rm", "-rf", local_});
        ::mkdir(local_.c_str(), 0755);
        std::vector<std::unique_ptr<orv::BackgroundDigest>> digests;
        std::vector<SftpGet> jobs;
        for (const TreeEntry& entry : tree) {
            digests.push_back(std::make_unique<orv::BackgroundDigest>(kDigestMd5));
            jobs.push_back(GetOf(served_, local_, entry.path));
            jobs.back().digest = digests.back().get();
        }
        SftpServerPipe::Options options;
        options.shortReads = c.shortReads;
        options.swapAnswers = c.swapAnswers;
        const auto outcomes = Connect(options).Get(jobs, {}, {});
        for (std::size_t i = 0; i < tree.size(); ++i) {
            EXPECT_TRUE(outcomes[i].done) << outcomes[i].failure;
            EXPECT_EQ(Lower(digests[i]->Finish()), Md5Sum(served_ + "/" + tree[i].path))
                << tree[i].path;
        }
        EXPECT_EQ(Differences(served_, local_), "");
    }
}

// Each failure leaves the local folder as it was: no temporary file, the old copy whole.
TEST_F(SftpPipelineGet, AFailedDownloadNamesItsFileAndLeavesTheLocalSideAsItWas)
{
    BuildTree(served_, {TreeFile("kept", "kept\n"), TreeFolder("a folder"),
                        TreeFile("present", "present\n")});
    BuildTree(local_, {TreeFile("vanished", "old local vanished\n"),
                       TreeFile("a folder", "old local folder\n")});
    const std::set<std::string> before = Entries(local_);
    const struct
    {
        SftpGet job;
        std::string names;
        const char* why;
    } failing[] = {
        // Listed, then removed before the get.
        {GetOf(served_, local_, "vanished"), served_ + "/vanished", "SSH_FX_NO_SUCH_FILE"},
        {GetOf(served_, local_, "a folder"), served_ + "/a folder", "SSH_FX_FAILURE"},
        {GetOf(served_, local_ + "/no such folder", "present"), local_ + "/no such folder/present",
         "Unable to open local file"},
    };
    std::vector<SftpGet> jobs;
    for (const auto& f : failing)
        jobs.push_back(f.job);
    jobs.push_back(GetOf(served_, local_, "kept"));
    const auto outcomes = Connect().Get(jobs, {}, {});

    for (std::size_t i = 0; i < std::size(failing); ++i) {
        SCOPED_TRACE(failing[i].names);
        EXPECT_FALSE(outcomes[i].done);
        EXPECT_NE(outcomes[i].failure.find(failing[i].names), std::string::npos)
            << outcomes[i].failure;
        EXPECT_NE(outcomes[i].failure.find(failing[i].why), std::string::npos)
            << outcomes[i].failure;
    }
    EXPECT_TRUE(outcomes.back().done) << outcomes.back().failure;
    std::set<std::string> after = before;
    after.insert("kept");
    EXPECT_EQ(Entries(local_), after);
    EXPECT_EQ(TempDir::ReadFile(local_ + "/vanished"), "old local vanished\n");
    EXPECT_EQ(TempDir::ReadFile(local_ + "/a folder"), "old local folder\n");
    EXPECT_TRUE(pipeline_->Usable());
}

// A file-size limit in a child stands for a full disk: the big file fails by name,
// its old copy stays, the small one still comes down.
TEST_F(SftpPipelineGet, AFullLocalDiskFailsThatFileByNameAndKeepsItsOldCopy)
{
    BuildTree(served_, {TreeFile("big", std::string(600 * 1024, 'B')), TreeFile("small", "s\n")});
    BuildTree(local_, {TreeFile("big", "old big\n")});
    const std::string report = dir_.File("report");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200 * 1024, 200 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SftpServerPipe pipe(served_);
        orv::SftpPipeline pipeline(pipe);
        std::string failure;
        if (!pipeline.Start(failure))
            ::_exit(2);
        const auto outcomes =
            pipeline.Get({GetOf(served_, local_, "big"), GetOf(served_, local_, "small")}, {}, {});
        TempDir::WriteFile(report, outcomes[0].failure);
        ::_exit(!outcomes[0].done && outcomes[1].done ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TempDir::ReadFile(report);
    const std::string failure = TempDir::ReadFile(report);
    EXPECT_NE(failure.find("Unable to write local file: " + local_ + "/big"), std::string::npos)
        << failure;
    EXPECT_NE(failure.find("too large"), std::string::npos) << failure;
    EXPECT_EQ(TempDir::ReadFile(local_ + "/big"), "old big\n");
    EXPECT_EQ(TempDir::ReadFile(local_ + "/small"), "s\n");
    EXPECT_EQ(Entries(local_), (std::set<std::string>{"big", "small"}));
}

TEST_F(SftpPipelineGet, AStopMidwayLeavesEachLocalFileOldOrWholeNewAndNoTemporaryFile)
{
    std::vector<TreeEntry> tree, old;
    for (int i = 0; i < 120; ++i) {
        const std::string name = "f" + std::to_string(i);
        tree.push_back(TreeFile(name, std::string(100000, char('A' + i % 26))));
        if (i % 2)
            old.push_back(TreeFile(name, "old " + name));
    }
    BuildTree(served_, tree);
    BuildTree(local_, old);
    std::vector<SftpGet> jobs;
    for (const TreeEntry& entry : tree)
        jobs.push_back(GetOf(served_, local_, entry.path));
    std::uint64_t moved = 0;
    const auto outcomes = Connect().Get(
        jobs, [&] { return moved > 3 * 1000 * 1000; }, [&](std::uint64_t bytes) { moved = bytes; });

    std::size_t done = 0, stopped = 0;
    std::set<std::string> expected;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(jobs[i].localPath);
        if (outcomes[i].done) {
            ++done;
            expected.insert(tree[i].path);
            EXPECT_TRUE(TempDir::ReadFile(jobs[i].localPath) == tree[i].data);
            continue;
        }
        ++stopped;
        EXPECT_EQ(outcomes[i].failure, "Stopped before it was downloaded.");
        if (i % 2) {
            expected.insert(tree[i].path);
            EXPECT_EQ(TempDir::ReadFile(jobs[i].localPath), old[i / 2].data);
        }
    }
    EXPECT_GT(done, 0u);
    EXPECT_GT(stopped, 0u);
    EXPECT_EQ(Entries(local_), expected);
    EXPECT_TRUE(pipeline_->Usable());
}

} // namespace
