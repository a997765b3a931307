#include "binary/BinaryCompareWorker.h"
#include "binary/BinaryRemoteFetch.h"
#include "binary/CBinaryCompareDriver.h"
#include "lcs/LcsTestSupport.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class BinaryCompare : public ::testing::Test
{
protected:
    // Runs a whole comparison of two files with the given contents.
    int Run(const std::string& first, const std::string& second, bool loadOnly = false)
    {
        TempDir::WriteFile(dir.File("one"), first);
        TempDir::WriteFile(dir.File("two"), second);
        return RunPaths(dir.File("one"), dir.File("two"), loadOnly);
    }
    int RunPaths(const std::string& one, const std::string& two, bool loadOnly = false)
    {
        host.session.paths[0] = wxString::FromUTF8(one);
        host.session.paths[1] = wxString::FromUTF8(two);
        host.session.summary.clear();
        driver = std::make_unique<CBinaryCompareDriver>(&host);
        const int ran = BinaryCompareThread(&host, driver.get(), loadOnly);
        driver->WriteOutputString();
        return ran;
    }
    std::string Records() const { return DescribeRecords(*host.session.result); }
    std::string LastLine() const
    {
        const wxString text = host.output;
        return text.AfterLast('\n').ToStdString();
    }

    TempDir dir;
    FakeBinaryHost host{5};
    std::unique_ptr<CBinaryCompareDriver> driver;
};

TEST_F(BinaryCompare, FastComparisonSummaries)
{
    struct Case
    {
        const char* name;
        std::string first, second;
        const char* records;
        bool identical;
    };
    const std::string base(1000, 'q');
    auto changed = [&](std::size_t at) {
        std::string s = base;
        s[at] = 'X';
        return s;
    };
    const Case cases[] = {
        {"identical", base, base, "$", true},
        {"first byte", base, changed(0), "c 1..1/1..1 $", false},
        {"middle byte", base, changed(500), "c 501..501/501..501 $", false},
        {"last byte", base, changed(999), "c 1000..1000/1000..1000 $", false},
        {"longer second", base, base + "zz", "a 0..0/1001..1002 $", false},
        {"longer first", base + "zz", base, "d 1001..1002/0..0 $", false},
        {"both empty", "", "", "$", true},
        {"one empty", "", "ab", "a 0..0/1..2 $", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.first, c.second), 1);
        EXPECT_EQ(Records(), c.records);
        EXPECT_EQ(host.session.identical, c.identical);
        EXPECT_FALSE(host.session.failed);
        EXPECT_EQ(driver->GetEngineUsed(), BinaryEngine::kWide);
        if (c.identical) {
            EXPECT_TRUE(host.output.EndsWith("\nThe files are identical \n")) << host.output;
        } else {
            EXPECT_TRUE(host.output.Contains("Byte(s) diff")) << host.output;
            EXPECT_TRUE(host.next);
        }
    }
}

TEST_F(BinaryCompare, SummaryOfADifference)
{
    ASSERT_EQ(Run("abcdef", "abXYef!"), 1);
    EXPECT_EQ(host.output, "First file name: " + dir.File("one") +
                               "\nSecond file name: " + dir.File("two") +
                               "\n2 : 3 Byte(s) diff\n4 Byte(s) match\n6 : 7 Byte(s) total");
    EXPECT_EQ(host.rowCounts[1], 1);
    EXPECT_EQ(host.announced[2], wxString::FromUTF8(dir.File("two")));
    // An empty file is a loaded side of no bytes: its total is 0, not left out.
    ASSERT_EQ(Run("", "ab"), 1);
    EXPECT_TRUE(host.output.EndsWith("\n0 : 2 Byte(s) total")) << host.output;
}

// A side that vanished is not compared as an empty file.
TEST_F(BinaryCompare, VanishedFileIsAnErrorNeverIdentical)
{
    TempDir::WriteFile(dir.File("one"), "abc");
    EXPECT_EQ(RunPaths(dir.File("one"), dir.File("gone")), 0);
    EXPECT_TRUE(host.session.failed);
    EXPECT_FALSE(host.session.identical);
    EXPECT_EQ(LastLine(), "Nothing to compare");
    EXPECT_TRUE(host.addressBars);
    EXPECT_EQ(host.clears, 1);
}

// A server as the comparison's fetch sees it: each address's bytes, or a refusal.
class ServedRemoteFiles : public BinaryRemoteFetch
{
public:
    bool Fetch(const wxString& address, const wxString& localPath, wxString& error,
               const std::function<bool()>& stop) override
    {
        copies.push_back(localPath.ToStdString());
        if (stopWhileFetching)
            *stopWhileFetching = true;
        if (stop()) {
            error = "Stopped";
            return false;
        }
        const auto file = files.find(address.ToStdString());
        if (file == files.end()) {
            error = refusal;
            return false;
        }
        TempDir::WriteFile(localPath.ToStdString(), file->second);
        return true;
    }

    std::map<std::string, std::string> files;
    std::string refusal = "550 No such file";
    bool* stopWhileFetching = nullptr;
    std::vector<std::string> copies;
};

class RemoteBinaryCompare : public BinaryCompare
{
protected:
    void SetUp() override
    {
        host.lcs.folder = dir.Path();
        host.remoteFetch = &server;
        TempDir::WriteFile(dir.File("local"), "abcdefgh");
    }
    int RunRemote(const std::string& address) { return RunPaths(dir.File("local"), address); }

    ServedRemoteFiles server;
};

// Each run downloads the side again into the same private copy and compares that.
TEST_F(RemoteBinaryCompare, RemoteSideIsComparedThroughItsDownloadedCopy)
{
    const std::string address = "sftp://me@127.0.0.1:2222/srv/data.bin";
    server.files[address] = "abXdefgh";
    ASSERT_EQ(RunRemote(address), 1);
    EXPECT_EQ(Records(), "c 3..3/3..3 $");
    EXPECT_EQ(host.announced[2], wxString(address));
    EXPECT_TRUE(host.output.Contains("Second file name: " + address)) << host.output;
    ASSERT_EQ(server.copies.size(), 1u);
    const std::string copy = server.copies[0];
    EXPECT_EQ(copy.rfind(dir.Path(), 0), 0u) << "the copy is the session's own file";
    EXPECT_EQ(host.session.File(2)->GetPath(), wxString(copy));

    server.files[address] = "abcdefgh";
    ASSERT_EQ(RunRemote(address), 1);
    EXPECT_TRUE(host.session.identical) << host.output;
    EXPECT_EQ(server.copies, (std::vector<std::string>{copy, copy}));
}

// A side that could not be fetched is never compared as a missing or empty file: the
// run fails with the reason, and an address's password never shows.
TEST_F(RemoteBinaryCompare, FailedDownloadsSayWhy)
{
    struct Case
    {
        const char* name;
        std::string address;
        bool reachable;
        bool stop;
        std::string lastLine;
    } const cases[] = {
        {"refused", "ftp://127.0.0.1:2121/gone.bin", true, false,
         "ftp://127.0.0.1:2121/gone.bin could not be downloaded: 550 No such file"},
        {"password in the address", "ftps://me:s3cret@127.0.0.1:990/gone.bin", true, false,
         "ftps://127.0.0.1:990/gone.bin could not be downloaded: 550 No such file"},
        {"no remote files", "sftp://127.0.0.1:2222/a.bin", false, false,
         "sftp://127.0.0.1:2222/a.bin could not be downloaded: remote files cannot be reached "
         "from this window"},
        {"stopped by the user", "FTP::ftp://127.0.0.1:2121/a.bin", true, true,
         "Comparison interrupted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.lcs.stopRequested = false;
        host.clears = 0;
        host.remoteFetch = c.reachable ? &server : nullptr;
        server.stopWhileFetching = c.stop ? &host.lcs.stopRequested : nullptr;
        EXPECT_EQ(RunRemote(c.address), 0);
        EXPECT_TRUE(host.session.failed);
        EXPECT_FALSE(host.session.identical);
        EXPECT_EQ(LastLine(), c.lastLine);
        EXPECT_TRUE(host.addressBars);
        EXPECT_EQ(host.clears, 1);
    }
}

TEST_F(BinaryCompare, UnreadableFileIsAnError)
{
    TempDir::WriteFile(dir.File("one"), "abc");
    TempDir::WriteFile(dir.File("two"), "abc");
    ASSERT_EQ(::chmod(dir.File("two").c_str(), 0), 0);
    const std::string one = dir.File("one"), two = dir.File("two");
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            FakeBinaryHost child(5);
            child.session.paths[0] = wxString::FromUTF8(one);
            child.session.paths[1] = wxString::FromUTF8(two);
            CBinaryCompareDriver childDriver(&child);
            const int ran = BinaryCompareThread(&child, &childDriver, false);
            childDriver.WriteOutputString();
            return ran == 0 && child.session.failed && !child.session.identical &&
                   child.output.EndsWith("Nothing to compare");
        },
        dir.Path()));
}

// A stop during the comparison ends it as interrupted, not as identical files.
TEST_F(BinaryCompare, StoppedRunIsInterruptedNeverIdentical)
{
    host.lcs.stopRequested = true;
    EXPECT_EQ(Run("same", "same"), 1);
    EXPECT_TRUE(host.session.failed);
    EXPECT_FALSE(host.session.identical);
    EXPECT_EQ(LastLine(), "Comparison interrupted");
    EXPECT_EQ(host.clears, 1);
}

// The fast comparison asks for a stop once per 1 MiB block: a stop after two
// blocks ends it there, and the rows of the earlier result are not rebuilt.
TEST_F(BinaryCompare, StopAfterTwoBlocksIsInterrupted)
{
    const std::string big(5 << 20, 'z');
    host.stopAtCheck = 3;
    EXPECT_EQ(Run(big, big), 1);
    EXPECT_EQ(host.stopChecks, 4) << "three block checks, then the driver's";
    EXPECT_TRUE(host.session.failed);
    EXPECT_EQ(LastLine(), "Comparison interrupted");
    EXPECT_EQ(host.session.rows, nullptr);
}

// Positions beyond 32 bits, through the whole comparison: two sparse files of
// 4 GiB + 1 byte that differ in their last byte.
TEST_F(BinaryCompare, FilesBeyondFourGiB)
{
    constexpr off_t kSize = (off_t{1} << 32) + 1;
    for (const char* name : {"one", "two"}) {
        const int fd = ::open(dir.File(name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        if (name[1] == 'w') {
            ASSERT_EQ(::pwrite(fd, "x", 1, kSize - 1), 1);
        }
        ::close(fd);
    }
    EXPECT_EQ(RunPaths(dir.File("one"), dir.File("two")), 1);
    EXPECT_EQ(Records(), "c 4294967297..4294967297/4294967297..4294967297 $");
    EXPECT_EQ(host.rowCounts[1], 268435457);
    EXPECT_TRUE(host.output.EndsWith("\n1 : 1 Byte(s) diff\n4294967296 Byte(s) match\n"
                                     "4294967297 : 4294967297 Byte(s) total"))
        << host.output;
    EXPECT_EQ(wxString(host.session.rows->GetHexString(268435456, 1)), "78 ");
}

// Once one side needs a window, fast mode reads both sides through one.
TEST_F(BinaryCompare, ALargeSecondFileMakesBothSidesWindowed)
{
    TempDir::WriteFile(dir.File("one"), "small");
    const int fd = ::open(dir.File("two").c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{201} << 20), 0);
    ::close(fd);
    EXPECT_EQ(RunPaths(dir.File("one"), dir.File("two")), 1);
    EXPECT_EQ(host.session.windowed, 1);
    EXPECT_FALSE(host.session.File(1)->IsEntirelyMapped());
    EXPECT_FALSE(host.session.File(2)->IsEntirelyMapped());
    EXPECT_EQ(Records(), "c 1..5/1..210763776 $") << "the run reaches the longer tail";
    EXPECT_EQ(host.rowCounts[2], (std::int64_t{201} << 20) / 16);
}

TEST(BinaryEngineChoice, BySizeAndMode)
{
    struct Case
    {
        int mode;
        std::uint64_t size1, size2;
        BinaryEngine engine;
        bool asks;
    };
    const Case cases[] = {
        {6, 76800, 76800, BinaryEngine::kInMemory, false},
        {6, 76801, 10, BinaryEngine::kWide, false},
        {6, 87040, 87040, BinaryEngine::kWide, false},
        {6, 87041, 1, BinaryEngine::kSpilledLinks, true},
        {6, 1, 87041, BinaryEngine::kSpilledLinks, true},
        {5, 87041, 1 << 30, BinaryEngine::kWide, false},
        {5, 0, 0, BinaryEngine::kWide, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.size1 << " " << c.size2);
        EXPECT_EQ(ChooseBinaryEngine(c.mode, c.size1, c.size2), c.engine);
        EXPECT_EQ(AsksSmartConfirmation(c.mode, c.size1, c.size2, false), c.asks);
        EXPECT_FALSE(AsksSmartConfirmation(c.mode, c.size1, c.size2, true));
    }
}

class SmartCompare : public BinaryCompare
{
protected:
    SmartCompare() { host.lcs.mode = 6; }
};

// Inserted and deleted runs are aligned instead of marking every later byte.
TEST_F(SmartCompare, InsertedAndDeletedRunsAreAligned)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* records;
    };
    const Case cases[] = {
        {"abcdefgh", "abcXdefgh", "a 0..0/4..4 $"},   {"abcXdefgh", "abcdefgh", "d 4..4/0..0 $"},
        {"abcdefgh", "XYabcdefgh", "a 0..0/1..2 $"},  {"abcdefgh", "abcdefghXY", "a 0..0/9..10 $"},
        {"abcdefgh", "abcdXYZefgh", "a 0..0/5..7 $"}, {"abcdefgh", "abcZefgh", "c 4..4/4..4 $"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(Run(c.first, c.second), 1);
        EXPECT_EQ(Records(), c.records);
        EXPECT_EQ(driver->GetEngineUsed(), BinaryEngine::kInMemory);
    }
}

TEST_F(SmartCompare, AsksAboveTheThresholdOnly)
{
    const std::string at(87040, 'a');
    EXPECT_EQ(Run(at, at), 1);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(driver->GetEngineUsed(), BinaryEngine::kWide);
    EXPECT_EQ(Run(at + "b", at), 1);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(driver->GetEngineUsed(), BinaryEngine::kSpilledLinks);
    EXPECT_EQ(Run(at + "b", at, true), 1);
    EXPECT_EQ(host.questions, 1);
}

TEST_F(SmartCompare, CancelledQuestionStopsAndIsRemembered)
{
    const std::string big(87041, 'a');
    host.answer = 2;
    EXPECT_EQ(Run(big, big), 0);
    EXPECT_EQ(LastLine(), "Compare cancelled");
    EXPECT_EQ(host.session.smartConfirm.answer, 0);
    EXPECT_TRUE(host.addressBars);
    host.dontAskAgain = true;
    EXPECT_EQ(Run(big, big), 0);
    EXPECT_EQ(host.questions, 2);
    EXPECT_EQ(Run(big, big), 0);
    EXPECT_EQ(host.questions, 2) << "No was remembered";
    EXPECT_EQ(LastLine(), "Compare cancelled");
}

TEST_F(SmartCompare, StopMidRunIsInterrupted)
{
    std::string first(90000, 'a');
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<char>((i * 7919) % 251);
    std::string second = first;
    for (std::size_t i = 0; i < second.size(); i += 97)
        second[i] = static_cast<char>(second[i] + 1);
    host.lcs.folder = dir.Path();
    // The user's Stop: the progress of the sweep answers no after three rows,
    // and the session's stop data says so.
    host.lcs.stepsBeforeStop = 3;
    host.stopAtCheck = 1;
    EXPECT_EQ(Run(first, second), 1);
    EXPECT_TRUE(host.session.failed);
    EXPECT_EQ(LastLine(), "Comparison interrupted");
    EXPECT_FALSE(host.session.identical);
}

// The smart comparers count in 32 bits: files above 2 GiB are refused, not compared
// wrongly, before the question of a long comparison, and the summary says why and what
// compares them. Either side, 2 GiB and a sparse 3 GiB.
TEST_F(SmartCompare, FilesAboveTwoGiBAreRefusedWithTheReason)
{
    const struct
    {
        off_t first, second;
        const char* named;
    } cases[] = {{off_t{1} << 31, off_t{1} << 31, "one"}, {10, off_t{3} << 30, "two"}};
    for (const auto& c : cases) {
        for (const char* name : {"one", "two"}) {
            const int fd = ::open(dir.File(name).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, name[1] == 'n' ? c.first : c.second), 0);
            ::close(fd);
        }
        EXPECT_EQ(RunPaths(dir.File("one"), dir.File("two")), 0);
        EXPECT_TRUE(host.session.failed);
        EXPECT_FALSE(host.session.identical);
        EXPECT_EQ(host.questions, 0);
        const off_t size = c.named[1] == 'n' ? c.first : c.second;
        EXPECT_EQ(LastLine(), dir.File(c.named) + " has " + std::to_string(size) +
                                  " bytes: the smart binary comparison takes files of up to "
                                  "2147483645 bytes. The fast binary comparison (Mode > Binary "
                                  "(fast) Compare) compares files of any size.");
    }
}

TEST_F(BinaryCompare, LoadOnlyComparesNothing)
{
    EXPECT_EQ(Run("abc", "abd", true), 1);
    EXPECT_FALSE(host.session.failed);
    EXPECT_TRUE(host.session.rows->IsLoadOnly());
    EXPECT_EQ(host.rowCounts[2], 1);
}

} // namespace
