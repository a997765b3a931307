// A person stops, with the status bar's Stop, the unpack of a large entry copied out of
// an archive side, and the repack of an archive side a large file was copied into. The
// progress field names the work with Stop beside it; after the click nothing is
// half-written: the folder holds what it held, the archive is byte for byte as before,
// nothing was left beside either, and the field or the rows say what came of it. An
// entry the stopped repack was to replace then opens as the archive holds it.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

namespace {

// bzip2 unpacks it and gzip -9 packs it at a few tens of MB a second: seconds of work,
// of which the click leaves most undone.
constexpr size_t kBigBytes = size_t{128} << 20;

// Letters, blanks and line ends in an order no compressor makes short work of.
std::string BigText()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz \n";
    std::string text(kBigBytes, ' ');
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (char& c : text) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = kAlphabet[state % (sizeof kAlphabet - 1)];
    }
    return text;
}

// The tar file squeezed into a .tar.bz2 of several bzip2 streams, made side by side.
const char* const kParallelBzip2 = R"(import bz2, sys
from multiprocessing import Pool
def squeeze(part):
    return bz2.compress(part, 1)
if __name__ == '__main__':
    data = open(sys.argv[1], 'rb').read()
    size = -(-len(data) // 8)
    with Pool(8) as pool:
        parts = pool.map(squeeze, [data[i:i + size] for i in range(0, len(data), size)])
    open(sys.argv[2], 'wb').write(b''.join(parts))
)";

// Yes on the copy question without waiting for the work it starts, then the work's
// first word (work) on the status bar once it shows; words: the status bar then.
::testing::AssertionResult YesAndTheWork(DesktopProgram& desktop, const char* word,
                                         std::vector<ScreenWord>& words, ScreenWord& work)
{
    if (!desktop.WaitForFocusedWindows(2))
        return ::testing::AssertionFailure() << "no question";
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "alt+y"});
    const ScreenWord* found = nullptr;
    const bool shown = DesktopProgram::WaitFor(
        [&] {
            words = StatusWords(desktop);
            found = FindWord(words, word);
            return found != nullptr;
        },
        std::chrono::seconds(60));
    if (!shown)
        return ::testing::AssertionFailure() << "no " << word << ": " << ScreenText(words);
    work = *found;
    return ::testing::AssertionSuccess();
}

struct StopCase
{
    const char* name;
    const char* archive; // in the home folder, on the left beside the folder A
    const char* work;    // the progress text's first word while the work runs
    bool copyOut;        // the large entry is copied out of the archive, else into it
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

const StopCase kCases[] = {
    {"UnpackOfAnEntryCopiedOut", "B.tar.bz2", "Unpacking", true},
    {"RepackAfterACopyIn", "B.tar.gz", "Packing", false},
};

class ArchiveStop : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(ArchiveStop, StopEndsTheRunWithNothingHalfWritten)
{
    const StopCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string home = desktop.Home();
    const std::string folder = home + "/A";
    const std::string source = home + "/src";
    const std::string archive = home + "/" + c.archive;
    const std::string big = BigText();
    if (c.copyOut) {
        BuildTree(source, {TreeFile("big.bin", big)});
        BuildTree(folder, {TreeFile("left.txt", "left\n")});
        const std::string tar = home + "/packed.tar";
        ASSERT_NE(ProgramOutput({"tar", "-cf", tar, "-C", source, "big.bin"}), "<failed>");
        ASSERT_NE(ProgramOutput({"/usr/bin/python3", "-c", kParallelBzip2, tar, archive}),
                  "<failed>");
        ASSERT_EQ(::unlink(tar.c_str()), 0);
    } else {
        BuildTree(source, {TreeFile("inside.txt", "held in the archive\n")});
        BuildTree(folder, {TreeFile("big.bin", big)});
        ASSERT_NE(ProgramOutput({"tar", "-czf", archive, "-C", source, "inside.txt"}), "<failed>");
    }
    const std::string before = TempDir::ReadFile(archive);
    ASSERT_TRUE(desktop.Start({archive, folder}));
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;
    const std::set<std::string> homeNames = TempDir::Names(home);
    const std::set<std::string> folderNames = TempDir::Names(folder);

    // The large entry is the first row of its pane.
    ChooseRow(desktop, c.copyOut ? kLeftPaneX : kRightPaneX, 1,
              {c.copyOut ? "alt+Right" : "alt+Left"});
    std::vector<ScreenWord> words;
    ScreenWord work;
    ASSERT_TRUE(YesAndTheWork(desktop, c.work, words, work));
    EXPECT_NE(ScreenText(words).find(c.archive), std::string::npos) << ScreenText(words);
    const ScreenBox line = LineAfter(desktop, work);
    const ScreenBox stop = StopOn(desktop, line);
    ASSERT_TRUE(stop.Found()) << "no Stop beside the progress";
    EXPECT_EQ(ScreenText(ReadScreenWords(desktop, stop.x, stop.y, stop.width, stop.height, true)),
              "Stop");

    desktop.Click(stop.CentreX(), stop.CentreY());
    // The bar says how the run ended once it has.
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return !StopOn(desktop, line).Found(); },
                                        std::chrono::seconds(60)))
        << "the run goes on";
    WaitForStatusWords(desktop, c.copyOut ? "Aborted" : "Stopped:", status);
    EXPECT_FALSE(StopOn(desktop, line).Found()) << "Stop stays";
    ASSERT_TRUE(desktop.Running());
    EXPECT_TRUE(TempDir::ReadFile(archive) == before) << "the archive was written";
    EXPECT_EQ(TempDir::Names(home), homeNames);
    EXPECT_EQ(TempDir::Names(folder), folderNames);
    if (c.copyOut) {
        words = StatusWords(desktop);
        EXPECT_TRUE(FindWord(words, "Aborted")) << ScreenText(words);
    } else {
        EXPECT_TRUE(TempDir::ReadFile(folder + "/big.bin") == big);
        // The sides are compared again: the file is on the folder's side only.
        DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 1, 1) == RowMark::Unmarked; },
                                std::chrono::seconds(20));
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Unmarked));
        // The field says the repack was stopped, not that the work is complete.
        words = StatusWords(desktop);
        EXPECT_TRUE(FindWord(words, "Stopped:")) << ScreenText(words);
        EXPECT_FALSE(FindWord(words, "Complete")) << ScreenText(words);
    }
}

// small.txt of the archive is replaced, with big.bin, by a copy of the folder's whole
// root; the repack is stopped; small.txt opened then compares against the archive's.
TEST(ArchiveStopJourney, AnEntryAStoppedRepackWasToReplaceOpensAsTheArchiveHoldsIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string home = desktop.Home();
    const std::string folder = home + "/A";
    const std::string source = home + "/src";
    const std::string archive = home + "/B.tar.gz";
    BuildTree(source, {TreeFile("small.txt", "the archive's line\n")});
    BuildTree(folder, {TreeFile("big.bin", BigText(), kTreeTime + 600),
                       TreeFile("small.txt", "the folder's line\n", kTreeTime + 600)});
    ASSERT_NE(ProgramOutput({"tar", "-czf", archive, "-C", source, "small.txt"}), "<failed>");
    const std::string before = TempDir::ReadFile(archive);
    ASSERT_TRUE(desktop.Start({archive, folder}));
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;

    ChooseRow(desktop, kRightPaneX, 0, {"alt+Left"}); // the root row: every difference
    std::vector<ScreenWord> words;
    ScreenWord work;
    ASSERT_TRUE(YesAndTheWork(desktop, "Packing", words, work));
    const ScreenBox line = LineAfter(desktop, work);
    const ScreenBox stop = StopOn(desktop, line);
    ASSERT_TRUE(stop.Found()) << "no Stop beside the progress";
    desktop.Click(stop.CentreX(), stop.CentreY());
    // The bar says how the run ended once it has.
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return !StopOn(desktop, line).Found(); },
                                        std::chrono::seconds(60)))
        << "the run goes on";
    WaitForStatusWords(desktop, "Stopped:", status);
    EXPECT_TRUE(TempDir::ReadFile(archive) == before) << "the archive was written";
    words = StatusWords(desktop);
    EXPECT_TRUE(FindWord(words, "Stopped:")) << ScreenText(words);

    // The archive's small.txt (its second row, after the folder's big.bin) opened.
    OpenRow(desktop, kLeftPaneX, 2);
    WaitForStatusWords(desktop, "1 Block", status);
    words = StatusWords(desktop);
    const std::string said = ScreenText(words);
    // The status bar's summary: "1 Block(s) diff".
    EXPECT_NE(said.find("1 Block"), std::string::npos) << said;
    EXPECT_EQ(said.find("0 Block"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(ArchiveStopJourney, ArchiveStop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
