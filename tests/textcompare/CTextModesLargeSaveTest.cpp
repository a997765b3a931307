// Saving a pane compared in large mode through the controller: merged blocks next to
// the seams of the store's 512-line windows save what GNU diff's hunks give, a save
// that cannot be made says which file and why, and an unedited pane saves its own
// bytes in each encoding the store reads.
#include "endtoend/GnuDiff.h"
#include "services/zdxCompareOwnerFake.h"
#include "support/Cmp.h"
#include "support/Iconv.h"
#include "support/PackageLog.h"
#include "textcompare/CTextModesLoadFakes.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <set>
#include <sys/stat.h>

namespace {

constexpr int kStoreWindow = static_cast<int>(CTextResultWrapperNew::kBlock);

// A budget of this many bytes a line keeps the engine's tables in memory within large
// mode, as 64 MiB does for two files of 200,000 lines: a merge then lays out only the
// rows around it, reading the windows on both sides of a seam it is near.
constexpr std::uint64_t kEngineTablesInMemoryPerLine = 300;
// Below every file's size: large mode with the engine's tables on disk.
constexpr std::uint64_t kEngineTablesOnDisk = 64 * 1024;

std::string PackageLogText(int lines, const std::set<int>& changed = {})
{
    std::string text;
    for (int n = 0; n < lines; ++n)
        text += PackageLogLine(n, changed.count(n + 1) != 0);
    return text;
}

class CTextModesLargeSave : public CTextModesMergeFixture
{
protected:
    // Merges the blocks numbered in taken (counted from 0, each one row) from pane 2
    // into pane 1; false when a merge did not show its result.
    bool MergeBlocksIntoFirst(const std::set<size_t>& taken)
    {
        size_t block = 0;
        const int rows = modes->m_pTextWrapper->GetAllCount(1);
        for (int row = 0; row < rows; ++row) {
            Activate(1, 2, row);
            if (!modes->GetUpdateMergeEnabled(0))
                continue;
            if (taken.count(block++) &&
                !RunCommand([&] { modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0); }))
                return false;
        }
        return block > 0;
    }
    // Saves pane 1 over its own file, as the save command does: 1 when saved.
    int SaveFirstPane(int* answer = nullptr)
    {
        int status = 0;
        int given = 0;
        const int saved = modes->SaveFileAs(host->panes[0].path, host->panes[0].path, 1, status,
                                            &given, true, false, false);
        if (answer)
            *answer = given;
        return saved;
    }
};

struct WindowSeamSave
{
    const char* name;
    std::set<int> changed; // lines of the second file unlike the first's
    std::uint64_t perLine; // budget per line; 0: kEngineTablesOnDisk
};

void PrintTo(const WindowSeamSave& c, std::ostream* os)
{
    *os << c.name;
}

class CTextModesLargeSaveSeams : public CTextModesLargeSave,
                                 public ::testing::WithParamInterface<WindowSeamSave>
{
};

// Every other block merged, the saved file is the first file with the second file's
// lines in those hunks, byte for byte (cmp), and the pane's rows still show them.
TEST_P(CTextModesLargeSaveSeams, MergedBlocksSaveWhatGnuDiffsHunksGive)
{
    const WindowSeamSave& c = GetParam();
    constexpr int kLines = 4 * kStoreWindow + 40;
    const std::string first = PackageLogText(kLines);
    const std::string second = PackageLogText(kLines, c.changed);
    const std::uint64_t budget = c.perLine ? c.perLine * kLines : kEngineTablesOnDisk;
    ScopedMemoryInfo memory(budget, 8ull << 30);
    Start(first.c_str(), second.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    const std::vector<DiffHunk> hunks = GnuDiffHunks(PanePath(1), PanePath(2));
    ASSERT_EQ(c.changed.size(), hunks.size());

    std::set<size_t> taken;
    for (size_t k = 0; k < hunks.size(); k += 2)
        taken.insert(k);
    ASSERT_TRUE(MergeBlocksIntoFirst(taken));
    const std::string expected = MergeHunksIntoSecond(
        second, first, Swapped(hunks), std::vector<size_t>(taken.begin(), taken.end()));

    int answer = 0;
    ASSERT_EQ(1, SaveFirstPane(&answer)) << (host->errors.empty() ? "" : host->errors[0]);
    EXPECT_NE(zdxANSWER_CANCEL, answer);
    EXPECT_TRUE(host->errors.empty());
    const std::string oracle = dir.File("expected.txt");
    TempDir::WriteFile(oracle, expected);
    EXPECT_EQ(-1, CmpFirstDifference(oracle, PanePath(1)));
    EXPECT_EQ(second, TempDir::ReadFile(PanePath(2)));
}

// Lines counted from 1; the windows hold lines 512 k to 512 k + 511.
const WindowSeamSave kWindowSeamSaves[] = {
    // The merge's rows are laid out into the next window and the walk comes back:
    // the window before the seam must be read and written back by its own rows.
    {"LastLinesOfTheSecondWindow",
     {300, 2 * kStoreWindow - 8, 2 * kStoreWindow - 1},
     kEngineTablesInMemoryPerLine},
    {"BeforeEverySeam",
     {kStoreWindow - 4, 2 * kStoreWindow - 4, 3 * kStoreWindow - 2, 3 * kStoreWindow + 5,
      4 * kStoreWindow - 6},
     kEngineTablesInMemoryPerLine},
    {"OnTheSeams",
     {2 * kStoreWindow, 2 * kStoreWindow + 2, 3 * kStoreWindow, 4 * kStoreWindow + 1},
     kEngineTablesInMemoryPerLine},
    {"TablesOnDisk", {2 * kStoreWindow - 8, 2 * kStoreWindow - 1, 3 * kStoreWindow - 3}, 0},
};

INSTANTIATE_TEST_SUITE_P(Windows, CTextModesLargeSaveSeams, ::testing::ValuesIn(kWindowSeamSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// The store's work files in a folder a test can take away, as a lost or full disk
// would, while the panes' files stay.
class CTextModesLargeSaveWorkFiles : public CTextModesLargeSave
{
protected:
    std::unique_ptr<TextModesHostFake> CreateHost(int compareMode) override
    {
        return std::make_unique<TextModesHostFake>(compareMode, wxString(work));
    }
    void SetUp() override { ASSERT_EQ(0, ::mkdir(work.c_str(), 0700)); }

    TempDir workRoot;
    std::string work = workRoot.File("work");
    std::string gone = workRoot.File("gone");
};

// A save the store cannot write is no quiet cancel: one message names the file and
// the reason, the file stays as it was and the pane keeps its merge.
TEST_F(CTextModesLargeSaveWorkFiles, ASaveThatCannotBeWrittenSaysWhichFileAndWhy)
{
    constexpr int kLines = 2 * kStoreWindow + 40;
    const std::string first = PackageLogText(kLines);
    const std::string second = PackageLogText(kLines, {kStoreWindow - 4});
    ScopedMemoryInfo memory(kEngineTablesInMemoryPerLine * kLines, 8ull << 30);
    Start(first.c_str(), second.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    ASSERT_TRUE(MergeBlocksIntoFirst({0}));
    ASSERT_EQ(0, std::rename(work.c_str(), gone.c_str()));

    int answer = 0;
    EXPECT_EQ(0, SaveFirstPane(&answer));
    EXPECT_EQ(zdxANSWER_CANCEL, answer);
    ASSERT_EQ(1u, host->errors.size());
    EXPECT_EQ("The file " + PanePath(1) +
                  " could not be written (the work files could not be written); it was left as "
                  "it was.",
              host->errors[0].ToStdString());
    EXPECT_EQ(first, TempDir::ReadFile(PanePath(1)));
    EXPECT_EQ(1, modes->m_nMerged1);
    ASSERT_EQ(0, std::rename(gone.c_str(), work.c_str()));
    EXPECT_EQ(second, Saved(0));
}

struct LargeRoundTrip
{
    const char* name;
    const char* iconvName; // the file's encoding
    const char* mark;      // its byte-order mark
    bool tablesOnDisk;
};

void PrintTo(const LargeRoundTrip& c, std::ostream* os)
{
    *os << c.name;
}

class CTextModesLargeRoundTrip : public TextModesLoadFixture,
                                 public ::testing::WithParamInterface<LargeRoundTrip>
{
};

// A file of several windows and read seams, in an encoding the store decodes, saved
// unedited from large mode gives its own bytes (cmp); iconv made it and reads it back.
TEST_P(CTextModesLargeRoundTrip, AnUneditedPaneSavesTheFilesOwnBytes)
{
    const LargeRoundTrip& c = GetParam();
    constexpr int kLines = 6 * kStoreWindow;
    std::string utf8;
    std::string other;
    for (int n = 0; n < kLines; ++n) {
        utf8 += PackageLogLine(n, false, true);
        other += PackageLogLine(n, n % 100 == 50, true);
    }
    const std::string bytes = c.mark + Iconv(utf8, "UTF-8", c.iconvName);
    ASSERT_EQ(std::string::npos, bytes.find("<iconv failed>"));
    ScopedMemoryInfo memory(
        c.tablesOnDisk ? kEngineTablesOnDisk : kEngineTablesInMemoryPerLine * kLines, 8ull << 30);
    Build(0);
    const std::string left = Write("left.txt", bytes);
    ASSERT_EQ(1, Load(1, left));
    ASSERT_EQ(1, Load(2, Write("right.txt", other)));
    Compare();
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());

    const std::string target = dir.File("saved.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer, true,
                                   false, false));
    EXPECT_EQ(-1, CmpFirstDifference(left, target));
    const std::string saved = TempDir::ReadFile(target);
    EXPECT_EQ(utf8, Iconv(saved.substr(std::min(saved.size(), std::string(c.mark).size())),
                          c.iconvName, "UTF-8"));
}

const LargeRoundTrip kLargeRoundTrips[] = {
    {"Utf8", "UTF-8", "", false},
    {"Utf8TablesOnDisk", "UTF-8", "", true},
    {"Utf16le", "UTF-16LE", "\xFF\xFE", false},
    {"Utf16leTablesOnDisk", "UTF-16LE", "\xFF\xFE", true},
    {"Windows1252", "WINDOWS-1252", "", false},
};

INSTANTIATE_TEST_SUITE_P(Encodings, CTextModesLargeRoundTrip, ::testing::ValuesIn(kLargeRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
