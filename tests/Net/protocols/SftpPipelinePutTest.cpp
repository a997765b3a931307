// Batches of uploads through the pipeline to sftp-server, judged on the served
// folder's disk.
#include "Net/protocols/SftpPipelineArea.h"

#include "support/Unprivileged.h"

#include <algorithm>

namespace {

using orv::SftpOutcome;
using orv::SftpPut;

// The staging name the tests give a file: hidden, beside its target.
std::string StagingOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".part";
}

SftpPut PutOf(const std::string& localRoot, const std::string& servedRoot, const std::string& rel,
              bool staged = true)
{
    SftpPut put;
    put.localPath = localRoot + "/" + rel;
    put.remotePath = servedRoot + "/" + rel;
    if (staged)
        put.stagingPath = StagingOf(put.remotePath);
    return put;
}

bool AnyStaging(const std::set<std::string>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
        return entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".part") == 0;
    });
}

std::string Failures(const std::vector<SftpOutcome>& outcomes)
{
    std::string text;
    for (const SftpOutcome& outcome : outcomes)
        if (!outcome.done)
            text += outcome.failure + "\n";
    return text;
}

class SftpPipelinePut : public SftpPipelineArea
{
};

TEST_F(SftpPipelinePut, ATreeOfHostileNamesAndSizesArrivesWholeWithProgressToTheLastByte)
{
    std::vector<TreeEntry> tree = {
        TreeFile("-leading-dash", "dash\n"),
        TreeFile("name with  blanks", "blanks\n"),
        TreeFile("new\nline", "newline\n"),
        TreeFile("quote's \"double\" `back`", "quotes\n"),
        TreeFile("latin-1 \xe9\xff\xfe", "not utf-8\n"),
        TreeFile("empty", ""),
        TreeFile("sub/one chunk and a byte", std::string(32 * 1024 + 1, 'c')),
        TreeFile("sub/mebibyte", std::string(1024 * 1024, '\x7f')),
    };
    // More files than are open at once, so the window turns over.
    for (int i = 0; i < 150; ++i)
        tree.push_back(
            TreeFile("many/" + std::to_string(i), std::string(i * 97, char('a' + i % 26))));
    BuildTree(local_, tree);
    ::mkdir((served_ + "/sub").c_str(), 0755);
    ::mkdir((served_ + "/many").c_str(), 0755);

    std::vector<SftpPut> jobs;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        // Half of them written straight under their names.
        jobs.push_back(PutOf(local_, served_, tree[i].path, i % 2 == 0));
        total += tree[i].data.size();
    }
    std::vector<std::uint64_t> progress;
    const auto outcomes =
        Connect().Put(jobs, {}, [&](std::uint64_t bytes) { progress.push_back(bytes); });

    ASSERT_EQ(outcomes.size(), jobs.size());
    EXPECT_EQ(Failures(outcomes), "");
    for (std::size_t i = 0; i < tree.size(); ++i)
        EXPECT_EQ(outcomes[i].bytes, tree[i].data.size()) << tree[i].path;
    EXPECT_EQ(Differences(local_, served_), "");
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), total);
    EXPECT_TRUE(pipeline_->Usable());
}

// With posix-rename a replacement is one step; without it the old file goes first.
TEST_F(SftpPipelinePut, AFileOverAnOldOneReplacesItWithOrWithoutTheServersAtomicRename)
{
    struct Case
    {
        const char* name;
        bool hideExtensions;
        bool staged;
    } const cases[] = {
        {"posix-rename", false, true},
        {"plain rename", true, true},
        {"unstaged", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildTree(local_, {TreeFile("report.txt", std::string(70000, 'n'))});
        BuildTree(served_, {TreeFile("report.txt", "the old and longer contents\n")});
        SftpServerPipe::Options options;
        options.hideExtensions = c.hideExtensions;
        const auto outcomes =
            Connect(options).Put({PutOf(local_, served_, "report.txt", c.staged)}, {}, {});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].done) << outcomes[0].failure;
        EXPECT_EQ(Differences(local_, served_), "");
        EXPECT_EQ(Entries(served_), std::set<std::string>{"report.txt"});
    }
}

// A whole upload takes the time and the bits asked for, over an old file with other bits
// too (also when the server answers out of order), and also the bits a server's umask
// would take away; the file is made with them, so no one else may read it meanwhile.
TEST_F(SftpPipelinePut, AnUploadTakesTheTimeAndTheBitsAskedForWhateverItReplaces)
{
    const struct
    {
        const char* name;
        bool staged;
        bool swapAnswers;
        mode_t oldMode; // 0: no old file
        mode_t mode;    // asked for, and on the server after the upload
    } cases[] = {
        {"private file", true, false, 0, 0600},
        {"script over a narrower one", true, false, 0711, 0755},
        {"private over a public one", true, false, 0644, 0600},
        {"answers swapped", true, true, 0640, 0604},
        {"written in place", false, false, 0604, 0640},
        {"past the umask", true, false, 0, 0666},
    };
    const ::mode_t mask = ::umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".txt";
        BuildTree(local_, {TreeFile(name, "the new contents\n")});
        if (c.oldMode)
            BuildTree(served_, {TreeFile(name, "old\n"), TreeMode(name, c.oldMode)});
        SftpServerPipe::Options options;
        options.swapAnswers = c.swapAnswers;
        SftpPut put = PutOf(local_, served_, name, c.staged);
        put.mode = c.mode;
        put.setTimes = true;
        put.mtime = 1600000037;
        put.atime = 1600000099;
        const auto outcomes = Connect(options).Put({put}, {}, {});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].done) << outcomes[0].failure;
        EXPECT_EQ(outcomes[0].unkept, "");
        struct stat info;
        ASSERT_EQ(::stat((served_ + "/" + name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(info.st_mtime, 1600000037);
        EXPECT_EQ(TempDir::ReadFile(served_ + "/" + name), "the new contents\n");
    }
    ::umask(mask);
    EXPECT_FALSE(AnyStaging(Entries(served_)));
}

TEST_F(SftpPipelinePut, RefusedJobsFailByNameLeavingNothingAndTheOthersAreDone)
{
    BuildTree(local_, {TreeFile("a", "a\n"), TreeLink("link", "a"), TreeFifo("fifo"),
                       TreeFile("z", "z\n"), TreeFile("lost", "lost\n")});
    const std::vector<SftpPut> jobs = {
        PutOf(local_, served_, "a"),
        PutOf(local_, served_, "link"),
        PutOf(local_, served_, "fifo"),
        PutOf(local_, served_, "missing local file"),
        PutOf(local_, served_ + "/no such folder", "lost"),
        PutOf(local_, served_ + "/no such folder", "lost", false),
        PutOf(local_, served_, "z"),
    };
    const auto outcomes = Connect().Put(jobs, {}, {});

    ASSERT_EQ(outcomes.size(), jobs.size());
    EXPECT_TRUE(outcomes[0].done) << outcomes[0].failure;
    EXPECT_TRUE(outcomes[6].done) << outcomes[6].failure;
    const struct
    {
        std::size_t job;
        std::string names;
        const char* why;
    } expected[] = {
        {1, jobs[1].localPath, "link"},
        {2, jobs[2].localPath, "not a file"},
        {3, jobs[3].localPath, "No such file"},
        {4, jobs[4].remotePath, "SSH_FX_NO_SUCH_FILE"},
        {5, jobs[5].remotePath, "SSH_FX_NO_SUCH_FILE"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.job);
        EXPECT_FALSE(outcomes[e.job].done);
        EXPECT_NE(outcomes[e.job].failure.find(e.names), std::string::npos)
            << outcomes[e.job].failure;
        EXPECT_NE(outcomes[e.job].failure.find(e.why), std::string::npos)
            << outcomes[e.job].failure;
    }
    EXPECT_EQ(Entries(served_), (std::set<std::string>{"a", "z"}));
    EXPECT_TRUE(pipeline_->Usable());
}

// The server's user may not write one folder: its jobs fail, the others go up, and
// a file whole in its staging name whose rename was refused stays there, named.
TEST_F(SftpPipelinePut, AFolderTheServersUserMayNotWriteFailsItsJobsOnly)
{
    BuildTree(local_, {TreeFile("a", "a\n"), TreeFile("b", std::string(50000, 'b'))});
    BuildTree(served_, {TreeFolder("open"), TreeFolder("locked"), TreeFile("locked/b", "old b\n"),
                        TreeMode("locked/b", 0444), TreeMode("locked", 0555)});
    HandOverToUnprivileged(served_);
    SftpServerPipe::Options options;
    options.beforeExec = [] { DropToUnprivileged(); };
    SftpPut renamedIntoLocked = PutOf(local_, served_ + "/locked", "b");
    renamedIntoLocked.stagingPath = served_ + "/open/.b.locked.part";
    const std::vector<SftpPut> jobs = {
        PutOf(local_, served_ + "/open", "a"),          PutOf(local_, served_ + "/locked", "a"),
        PutOf(local_, served_ + "/locked", "b", false), renamedIntoLocked,
        PutOf(local_, served_ + "/open", "b"),
    };
    const auto outcomes = Connect(options).Put(jobs, {}, {});

    ASSERT_EQ(outcomes.size(), jobs.size());
    EXPECT_TRUE(outcomes[0].done) << outcomes[0].failure;
    EXPECT_TRUE(outcomes[4].done) << outcomes[4].failure;
    for (std::size_t job : {1, 2, 3}) {
        EXPECT_FALSE(outcomes[job].done);
        EXPECT_NE(outcomes[job].failure.find("SSH_FX_PERMISSION_DENIED"), std::string::npos)
            << outcomes[job].failure;
    }
    EXPECT_NE(outcomes[3].failure.find("The whole upload is kept on the server as " +
                                       renamedIntoLocked.stagingPath + "."),
              std::string::npos)
        << outcomes[3].failure;
    EXPECT_EQ(Entries(served_),
              (std::set<std::string>{"open/", "open/a", "open/b", "open/.b.locked.part", "locked/",
                                     "locked/b"}));
    EXPECT_EQ(TempDir::ReadFile(served_ + "/locked/b"), "old b\n");
    EXPECT_EQ(Differences(local_ + "/b", served_ + "/open/.b.locked.part"), "");
    EXPECT_EQ(Differences(local_ + "/b", served_ + "/open/b"), "");
}

// Staged, a target is whole new or as it was; written under its own name, a file cut
// off midway goes rather than stay half-written.
TEST_F(SftpPipelinePut, AStopMidwayLeavesNoStagingFileAndNoTargetHalfWritten)
{
    std::vector<TreeEntry> tree, old;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "f" + std::to_string(i);
        tree.push_back(TreeFile(name, std::string(40000, char('A' + i % 26))));
        if (i % 2)
            old.push_back(TreeFile(name, "old " + name));
    }
    BuildTree(local_, tree);
    for (const bool staged : {true, false}) {
        SCOPED_TRACE(staged ? "staged" : "unstaged");
        RunProgram({"rm", "-rf", served_});
        BuildTree(served_, old);
        std::vector<SftpPut> jobs;
        for (const TreeEntry& entry : tree)
            jobs.push_back(PutOf(local_, served_, entry.path, staged));
        std::uint64_t moved = 0;
        const auto outcomes = Connect().Put(
            jobs, [&] { return moved > 3 * 1000 * 1000; },
            [&](std::uint64_t bytes) { moved = bytes; });

        std::size_t done = 0, stopped = 0;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            SCOPED_TRACE(jobs[i].remotePath);
            const bool exists = TempDir::Exists(jobs[i].remotePath);
            if (outcomes[i].done) {
                ++done;
                EXPECT_TRUE(TempDir::ReadFile(jobs[i].remotePath) == tree[i].data);
                continue;
            }
            ++stopped;
            EXPECT_EQ(outcomes[i].failure, "Stopped before it was uploaded.");
            if (i % 2 && (staged || exists))
                EXPECT_EQ(TempDir::ReadFile(jobs[i].remotePath), old[i / 2].data);
            else
                EXPECT_FALSE(exists);
        }
        EXPECT_GT(done, 0u);
        EXPECT_GT(stopped, 0u);
        EXPECT_FALSE(AnyStaging(Entries(served_)));
        // A stop ends only the batch: the pipeline goes on.
        BuildTree(local_, {TreeFile("after", "after\n")});
        EXPECT_TRUE(pipeline_->Put({PutOf(local_, served_, "after")}, {}, {})[0].done);
    }
}

TEST_F(SftpPipelinePut, ALostConnectionFailsEveryJobNotDoneAndEndsThePipeline)
{
    BuildTree(local_, {TreeFile("a", "a\n"), TreeFile("b", "b\n")});
    orv::SftpPipeline& pipeline = Connect();
    pipe_->Kill();
    const auto outcomes =
        pipeline.Put({PutOf(local_, served_, "a"), PutOf(local_, served_, "b")}, {}, {});
    for (const SftpOutcome& outcome : outcomes) {
        EXPECT_FALSE(outcome.done);
        EXPECT_NE(outcome.failure.find("The connection to the server failed"), std::string::npos)
            << outcome.failure;
    }
    EXPECT_FALSE(pipeline.Usable());
}

} // namespace
