// A single compressed file (.gz, .bz2) as the right side of a folder comparison. A
// merge into it (Alt+Right) is refused: the archive kind does not support merging. A
// synchronisation writes into it as a person runs one: the folder's newer file of the
// same name copied across by Start Sync and the question's Yes. The file becomes the
// compression of the copied file (zcat and bzcat read it back) and takes its time, as a
// file copied into a folder does. A file of another name is left out, the question
// naming the one file the side holds; a write that fails (a full disk, a read-only
// folder) leaves the old file as it was and says so.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>

namespace {

struct CompressionCase
{
    const char* name;
    const char* suffix;
    const char* compress; // compresses its file argument in place, adding the suffix
    const char* cat;      // writes a compressed file's data to standard output
};

void PrintTo(const CompressionCase& c, std::ostream* os)
{
    *os << c.name;
}

const CompressionCase kCompressions[] = {
    {"Gzip", ".gz", "gzip", "zcat"},
    {"Bzip2", ".bz2", "bzip2", "bzcat"},
};

// Bytes no compressor makes smaller: their compression is a little larger than they are.
std::string Incompressible(size_t size)
{
    std::mt19937 random(20240301);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

class CompressedFileSide : public ::testing::TestWithParam<CompressionCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The folder A with name holding newer, and the compressed file of name holding older
    // in the folder B.
    void MakeSides(const std::string& name, const std::string& older, const std::string& newer)
    {
        folder = desktop.Home() + "/A";
        BuildTree(folder, {TreeFile(name, newer, kTreeTime + 600)});
        const std::string side = desktop.Home() + "/B";
        BuildTree(side, {TreeFile(name, older, kTreeTime)});
        ASSERT_NE(ProgramOutput({GetParam().compress, side + "/" + name}), "<failed>");
        compressed = side + "/" + name + GetParam().suffix;
        before = TempDir::ReadFile(compressed);
    }

    std::string Uncompressed() { return ProgramOutput({GetParam().cat, compressed}); }

    // Start Sync of the synchronisation the program was started on; its question comes.
    void StartSync()
    {
        desktop.Click(kStartSyncX, kStartSyncY);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        ASSERT_TRUE(desktop.WaitForDialog("ZandolinX"));
    }

    // Yes to the synchronisation's question; a box says the compressed file was not
    // written.
    void ExpectNotWrittenSaid()
    {
        StartSync();
        desktop.Keys({"alt+y"});
        // The failure's box comes after the question, under the same title.
        std::string said;
        WaitUntilReads([&] { return FrontBoxText(desktop); }, "was not written", said);
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the failure is not said";
        EXPECT_NE(said.find("was not written"), std::string::npos) << said;
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
        // Nothing is to change after the box: the program is let end what it does.
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    std::string folder;
    std::string compressed;
    std::string before;
};

TEST_P(CompressedFileSide, ASynchronisedCopyIsWrittenBackCompressed)
{
    MakeSides("notes.txt", "old notes\n", "the newer notes\nwith a second line\n");
    ASSERT_TRUE(desktop.Start({"-s", folder, compressed}));
    StartSync();
    ASSERT_TRUE(AnswerYes(desktop));
    DesktopProgram::WaitFor(
        [&] { return Uncompressed() == "the newer notes\nwith a second line\n"; },
        std::chrono::seconds(20));
    // No box is to follow, and the file's time is set after its bytes.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(Uncompressed(), "the newer notes\nwith a second line\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/notes.txt"), "the newer notes\nwith a second line\n");
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_EQ(ProgramOutput({"stat", "-c", "%Y", compressed}),
              std::to_string(kTreeTime + 600) + "\n");
}

// The merge commands do not write into a compressed file, before anything is asked.
TEST_P(CompressedFileSide, AMergeIntoItIsRefused)
{
    MakeSides("notes.txt", "old notes\n", "newer\n");
    ASSERT_TRUE(desktop.Start({folder, compressed}));
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing is said";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX"));
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); },
                   "Target archive does not support merging.", said);
    EXPECT_NE(said.find("Target archive does not support merging."), std::string::npos) << said;
    EXPECT_EQ(said.find("Do you really"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // Nothing is to change: the program is let end what it does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(compressed), before);
}

// A file of another name has no place in a compressed file of one file: the question
// names what is left out, and No leaves the file as it was.
TEST_P(CompressedFileSide, AFileOfAnotherNameIsLeftOut)
{
    MakeSides("notes.txt", "old notes\n", "newer\n");
    TempDir::WriteFile(folder + "/other.txt", "another file\n");
    ASSERT_TRUE(desktop.Start({"-s", folder, compressed}));
    StartSync();
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); },
                   "other.txt: a compressed file holds its one file", said);
    EXPECT_NE(said.find("other.txt: a compressed file holds its one file"), std::string::npos)
        << said;
    desktop.Keys({"alt+n"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // Nothing is to change: the program is let end what it does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(compressed), before);
}

// The new compression does not fit under the file-size limit: the old file stays whole.
TEST_P(CompressedFileSide, AFullDiskLeavesTheOldFile)
{
    constexpr size_t kSize = 100000;
    MakeSides("blob.bin", Incompressible(kSize), Incompressible(kSize - 1));
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_TRUE(desktop.Start({"-s", folder, compressed}));
    std::signal(SIGXFSZ, previous);
    // The copies of the file fit; its compression, a little larger, does not.
    ASSERT_TRUE(desktop.LimitFileSize(kSize + 16));
    ExpectNotWrittenSaid();
    EXPECT_EQ(TempDir::ReadFile(compressed), before) << "the old file was changed";
    EXPECT_EQ(Uncompressed(), Incompressible(kSize));
}

// The folder holding the compressed file cannot be written: nothing of it changes.
TEST_P(CompressedFileSide, AReadOnlyFolderLeavesTheOldFile)
{
    MakeSides("notes.txt", "old notes\n", "newer\n");
    const std::string side = desktop.Home() + "/B";
    ASSERT_EQ(::chmod(side.c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({"-s", folder, compressed}));
    ExpectNotWrittenSaid();
    ::chmod(side.c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(compressed), before);
    EXPECT_EQ(TempDir::Names(side),
              std::set<std::string>{"notes.txt" + std::string(GetParam().suffix)});
}

INSTANTIATE_TEST_SUITE_P(CompressedFileSideJourney, CompressedFileSide,
                         ::testing::ValuesIn(kCompressions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
