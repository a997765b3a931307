// A block merged from a file of one line-end convention into a file of the other, as a
// person merges it (Alt+Left, Yes, Ctrl+S, the save dialog's OK), with the tables in
// memory and in large mode: the saved file keeps its own convention throughout, as
// `file` says and byte for byte (cmp) against GNU diff's hunk merged by hand.
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"
#include "support/Cmp.h"
#include "support/ProgramOutput.h"

#include <filesystem>

namespace {

std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

struct LineEndCase
{
    const char* name;
    bool targetCrLf;   // the first file's lines end in CR LF, the second's in LF; or the
                       // other way round
    const char* limit; // ZANDOLIN_MEMORY_LIMIT, empty for the machine's memory
};

void PrintTo(const LineEndCase& c, std::ostream* os)
{
    *os << c.name;
}

// The program's work files of the large store below folder.
bool HoldsLargeWorkFiles(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.path().filename().string().rfind("ZDX-", 0) == 0)
            return true;
    return false;
}

class MergedLineEndsJourney : public TextJourney, public ::testing::WithParamInterface<LineEndCase>
{
};

TEST_P(MergedLineEndsJourney, AMergedBlockTakesTheLineEndsOfTheFileItGoesInto)
{
    const LineEndCase& c = GetParam();
    const std::string olderLf =
        TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/frame-old.cpp");
    const std::string newerLf =
        TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/frame-new.cpp");
    const std::string first = desktop.Home() + "/first.cpp";
    const std::string second = desktop.Home() + "/second.cpp";
    TempDir::WriteFile(first, c.targetCrLf ? WithCrLf(olderLf) : olderLf);
    TempDir::WriteFile(second, c.targetCrLf ? newerLf : WithCrLf(newerLf));
    const std::string secondBytes = TempDir::ReadFile(second);
    // Line ends are ignored by default: the blocks are those of diff --strip-trailing-cr.
    const std::vector<DiffHunk> hunks = GnuDiffHunks(first, second, {"--strip-trailing-cr"});
    ASSERT_FALSE(hunks.empty());
    const std::string merged = MergeHunksIntoSecond(newerLf, olderLf, Swapped(hunks), {0});
    const std::string expected = desktop.Home() + "/expected.cpp";
    TempDir::WriteFile(expected, c.targetCrLf ? WithCrLf(merged) : merged);

    std::vector<std::string> env;
    if (*c.limit)
        env.push_back(std::string("ZANDOLIN_MEMORY_LIMIT=") + c.limit);
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    ASSERT_TRUE(desktop.Start({first, second}, env)) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff")) << StatusSummary(desktop);
    EXPECT_EQ(*c.limit != 0, HoldsLargeWorkFiles(desktop.TempFolder())) << "the store";

    // The comparison starts at the first difference.
    Merge("alt+Left");
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    // The file is written, and a box, had the save failed, would be up by then.
    DesktopProgram::WaitFor([&] { return CmpFirstDifference(expected, first) == -1; },
                            std::chrono::seconds(30));
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();

    // file(1) names mixed line ends "with CRLF, LF line terminators".
    const std::string kind = ProgramOutput({"file", "-b", first});
    if (c.targetCrLf)
        EXPECT_NE(kind.find("with CRLF line terminators"), std::string::npos) << kind;
    else
        EXPECT_EQ(kind.find("line terminators"), std::string::npos) << kind;
    EXPECT_EQ(-1, CmpFirstDifference(expected, first));
    EXPECT_EQ(secondBytes, TempDir::ReadFile(second));
}

const LineEndCase kLineEndCases[] = {
    {"LfBlockIntoCrLfFile", true, ""},
    {"CrLfBlockIntoLfFile", false, ""},
    {"LfBlockIntoCrLfFileInLargeMode", true, "4096"},
    {"CrLfBlockIntoLfFileInLargeMode", false, "4096"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MergedLineEndsJourney, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
