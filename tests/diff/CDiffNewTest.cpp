// The large-table engine and the huge-file engine against the in-memory engine: the
// same files decoded by both stores give the same change list, across window
// blocks, with long lines, unterminated last lines, ignore options and random
// inputs; the huge-file engine leaves no work file behind, also when its per-line
// arrays hold so few cells in memory that nearly every access goes to their files.
#include "diff/CDiffNew.h"
#include "diff/CDiffNewLarge.h"
#include "diff/CDiffTestSupport.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <memory>
#include <random>
#include <sstream>

namespace {

// Two lists are compared as text, so that a mismatch shows both in full in the test's output. A
// record reads "c 500-530 500-502 [] []": kind, range on each side, then the listed lines of each
// side. Tests below compare against such strings literally, so a change of format has to be made
// there too.
std::string DescribeChanges(const std::vector<change_info>& records)
{
    std::ostringstream out;
    for (const change_info& r : records) {
        out << r.m_kind << ' ' << r.m_first0 << '-' << r.m_last0 << ' ' << r.m_first1 << '-'
            << r.m_last1 << " [";
        for (int k = 0; k < r.m_count0; ++k)
            out << r.m_lines0[k] << ',';
        out << "] [";
        for (int k = 0; k < r.m_count1; ++k)
            out << r.m_lines1[k] << ',';
        out << "]\n";
    }
    return out.str();
}

DiffRun Collect(CDiff& diff, zdxResult& list, unsigned char slot1, unsigned char slot2)
{
    DiffRun run;
    // The list has to be attached before the run that fills it, and rewound after it, before the
    // records are read from the start.
    diff.SetResult(&list);
    run.code = diff.TestFiles(slot1, slot2);
    list.Reset();
    for (change_info record; list.GetNextResult(record);)
        run.records.push_back(record);
    return run;
}

// Both engines on the two texts, each through its own store.
class TwoEngines
{
public:
    // blockCells: cells per held block of the huge engine's arrays (0: its default).
    explicit TwoEngines(bool huge = false, std::size_t blockCells = 0)
        : huge(huge), blockCells(blockCells)
    {
    }

    // The ASSERT macros return from the function they stand in, which is why this one returns
    // void. A failed decode ends Load but not the test that called it. Text a goes to slot 0 and b
    // to slot 1 in both stores.
    void Load(const std::string& a, const std::string& b, unsigned encoding = 2)
    {
        ASSERT_EQ(store.DecodeMemory(0, a, encoding), 0);
        ASSERT_EQ(store.DecodeMemory(1, b, encoding), 0);
        ASSERT_EQ(store.DecodeLarge(0, a, encoding), 0);
        ASSERT_EQ(store.DecodeLarge(1, b, encoding), 0);
    }

    DiffRun Memory()
    {
        FakeCompareOwner owner(3);
        zdxResult list(&owner);
        CDiff diff(&host, settings);
        LineTableItem* first[2] = {};
        int counts[2] = {};
        for (int s = 0; s < 2; ++s) {
            // The head of the table is not a line itself: the lines start at head->next. A missing
            // table gives a null first line and a count of 0.
            const LineTableItem* head = store.memory.GetLineTable(static_cast<unsigned char>(s));
            first[s] = head ? head->next : nullptr;
            for (const LineTableItem* item = first[s]; item; item = item->next)
                ++counts[s];
        }
        diff.SetLineTables(first[0], first[1]);
        diff.SetLineCounts(counts[0], counts[1]);
        return Collect(diff, list, 0, 1);
    }

    DiffRun Large()
    {
        FakeCompareOwner owner(3);
        zdxResult list(&owner);
        // The engine is declared after the list it writes to, so it is destroyed first. Both kinds
        // are held through the base pointer, which lets the counts, the run and the checks be
        // shared.
        std::unique_ptr<CDiffNew> diff;
        if (huge) {
            auto large = std::make_unique<CDiffNewLarge>(
                &host, &store.large, wxString::FromUTF8(engineDir.Path()), settings);
            if (blockCells)
                large->SetWorkArrayBlocks(blockCells, 2);
            diff = std::move(large);
        } else {
            diff = std::make_unique<CDiffNew>(&host, &store.large, settings);
        }
        diff->SetLineCounts(static_cast<int>(store.large.GetRealCount(0)),
                            static_cast<int>(store.large.GetRealCount(1)));
        DiffRun run = Collect(*diff, list, 0, 1);
        // The engine object still exists here, so its work files have to be gone when TestFiles
        // returns and not only once it is destroyed. This also covers runs that are stopped. For
        // the plain engine, which is never given the folder, the check holds trivially.
        EXPECT_TRUE(EngineFolderEmpty());
        return run;
    }

    // Both runs use the same host and settings, so options must be set before this call. The
    // in-memory engine has to succeed and its list is the yardstick: a case passes when the two
    // lists agree, whatever the list says about the files.
    void ExpectSame(const std::string& context)
    {
        const DiffRun memory = Memory();
        const DiffRun large = Large();
        EXPECT_EQ(memory.code, 0) << context;
        EXPECT_EQ(large.code, memory.code) << context;
        EXPECT_EQ(DescribeChanges(large.records), DescribeChanges(memory.records)) << context;
        EXPECT_TRUE(large.records.size() > 0 || memory.records.empty()) << context;
    }

    bool EngineFolderEmpty() const
    {
        DIR* folder = ::opendir(engineDir.Path().c_str());
        int count = 0;
        // A folder that did not open skips the loop and counts as empty.
        while (const dirent* entry = folder ? ::readdir(folder) : nullptr)
            count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
        if (folder)
            ::closedir(folder);
        return count == 0;
    }

    bool huge;
    std::size_t blockCells;
    LargeStoreFixture store;
    TempDir engineDir; // the huge-file engine's work files
    FakeDiffHost host;
    CDiffSettings settings;
};

std::string Numbered(int count, const char* end, int changeEvery = 0)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text +=
            "line " + std::to_string(n) + (changeEvery && n % changeEvery == 0 ? " x" : "") + end;
    return text;
}

// Distinct lines in another order: more classes than the 256 low hash bytes.
std::string Permuted(int count, int step)
{
    std::string text;
    // The step must share no factor with count, or lines repeat: 600 with step 7 gives l0, l7, l14
    // and so on, and after l595 wraps to l2, meeting each number once. With step 2 only 300
    // different lines would come out.
    for (int k = 0; k < count; ++k)
        text += "l" + std::to_string(k * step % count) + "\n";
    return text;
}

struct FixedCase
{
    // The name becomes part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char* name;
    std::string a;
    std::string b;
};

class CDiffNewFixed : public ::testing::TestWithParam<FixedCase>
{
};

TEST_P(CDiffNewFixed, GivesTheInMemoryChangeList)
{
    for (bool huge : {false, true}) {
        TwoEngines engines(huge);
        engines.Load(GetParam().a, GetParam().b);
        engines.ExpectSame(std::string(GetParam().name) + (huge ? " huge" : ""));
    }
    // Three cells a block force the arrays to swap blocks even on inputs of a few lines, which the
    // default size would hardly do.
    TwoEngines tiny(true, 3);
    tiny.Load(GetParam().a, GetParam().b);
    tiny.ExpectSame(std::string(GetParam().name) + " huge, 3-cell blocks");
}

// At 200 KiB a line, the last lines of the LongLines case agree up to their final x or y, so a
// comparison that stops at a prefix would call them equal.
const std::string kLong(200 * 1024, 'q');

INSTANTIATE_TEST_SUITE_P(
    Cases, CDiffNewFixed,
    ::testing::Values(FixedCase{"Empty", "", ""}, FixedCase{"OneSideEmpty", "", "a\nb\n"},
                      FixedCase{"Identical", Numbered(1500, "\n"), Numbered(1500, "\n")},
                      // A changed block across the boundary of the first two window blocks.
                      FixedCase{"BlockAcrossWindows", Numbered(1500, "\n"),
                                Numbered(499, "\n") + "new a\nnew b\n" +
                                    Numbered(1500, "\n").substr(Numbered(531, "\n").size())},
                      FixedCase{"ScatteredChanges", Numbered(2100, "\n"), Numbered(2100, "\n", 97)},
                      FixedCase{"LongLines", "a\n" + kLong + "\nb\n" + kLong + "x\n",
                                "a\n" + kLong + "\nc\n" + kLong + "y\n"},
                      FixedCase{"UnterminatedLast", "a\nb\nc", "a\nb\nc\n"},
                      FixedCase{"BothUnterminated", "a\nb\nc", "a\nx\nc"},
                      FixedCase{"EmptyLinesAndCrLf", "a\r\n\r\nb\r\n\n", "a\r\n\nb\r\n\r\n"},
                      FixedCase{"LowHashBytesShared", Permuted(600, 1), Permuted(600, 7)},
                      FixedCase{"Repeats", Numbered(700, "\n") + Numbered(700, "\n"),
                                Numbered(700, "\n", 3) + Numbered(700, "\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CDiffNew, PairsABlockAcrossWindowBlocks)
{
    TwoEngines engines;
    std::string b = Numbered(1500, "\n");
    b.replace(Numbered(499, "\n").size(), Numbered(530, "\n").size() - Numbered(499, "\n").size(),
              "line 500 x\nnew\nline 530 x\n");
    engines.Load(Numbered(1500, "\n"), b);
    const DiffRun run = engines.Large();
    // The fatal check protects the index into records further down.
    ASSERT_EQ(run.records.size(), 1u);
    EXPECT_EQ(DescribeChanges(run.records), DescribeChanges(engines.Memory().records));
    EXPECT_EQ(run.records[0].m_kind, 'c');
    EXPECT_EQ(run.records[0].m_first0, 500);
    EXPECT_EQ(run.records[0].m_last0, 530);
    EXPECT_EQ(run.records[0].m_last1, 502);
}

// The empty line the text model keeps after a final line end is no line of the
// file: each side's count of changed lines is GNU diff's, in every engine and
// line-end family.
struct EndCase
{
    const char* name;
    std::string a;
    std::string b;
    // Changed lines expected on the first and on the second side. A changed line counts on both,
    // an added one only on its own side.
    int first;
    int second;
};

class CDiffEmptyLastLine : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(CDiffEmptyLastLine, TakesPartInNoComparison)
{
    const EndCase& c = GetParam();
    // The numbers in the table are first held against GNU diff's own, so a wrong entry fails here
    // and is not blamed on an engine.
    const GnuDiffCount gnu = GnuDiffListed(c.a, c.b, false);
    ASSERT_EQ(gnu.first, c.first);
    ASSERT_EQ(gnu.second, c.second);
    for (unsigned encoding : {2u, 5u}) {
        for (bool huge : {false, true}) {
            TwoEngines engines(huge);
            engines.Load(c.a, c.b, encoding);
            const DiffRun runs[2] = {engines.Memory(), engines.Large()};
            for (const DiffRun& run : runs) {
                // The address tells the two runs apart, which works only because the loop takes
                // run by reference. A copy would have another address and be labelled large both
                // times.
                SCOPED_TRACE(testing::Message() << "encoding " << encoding << " huge " << huge
                                                << (&run == runs ? " memory" : " large"));
                EXPECT_EQ(run.code, 0);
                EXPECT_EQ(ChangedLinesOf(run.records, 0), c.first);
                EXPECT_EQ(ChangedLinesOf(run.records, 1), c.second);
            }
        }
    }
}

// "a\n" against "a\nb" expects 0 and 1: counting the empty line kept after the first file's end
// would give 1 and 1. "a\nb\n\n" against "a\nb" expects 2 and 1, because the blank line there is
// real and b differs in its line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, CDiffEmptyLastLine,
    ::testing::Values(EndCase{"OnlyFirstEndsInALineEnd", "a\nb\n", "a\nb", 1, 1},
                      EndCase{"OnlySecondEndsInALineEnd", "a\nb", "a\nb\n", 1, 1},
                      EndCase{"CrLfEnd", "a\r\nb\r\n", "a\r\nb", 1, 1},
                      EndCase{"RealBlankLineAtTheEnd", "a\nb\n\n", "a\nb", 2, 1},
                      EndCase{"LineAfterTheLastLineEnd", "a\n", "a\nb", 0, 1},
                      EndCase{"EmptyFile", "", "a\n", 0, 1},
                      EndCase{"BothEndInLineEnds", "a\nb\n", "a\nc\n", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CDiffEmptyLastLine, TheEndCountStartsAtTheLastLineOfTheFile)
{
    for (bool huge : {false, true}) {
        TwoEngines engines(huge);
        // One line is ignored at the end, which must be c on one side and d on the other. If the
        // kept empty line after "c\n" used up the count, c against d would be reported.
        engines.host.options.m_ignoreLastLines = 1;
        engines.Load("a\nb\nc\n", "a\nb\nd");
        EXPECT_TRUE(engines.Memory().records.empty());
        EXPECT_TRUE(engines.Large().records.empty());
    }
}

// A line of nothing but line-end bytes is blank in both families, also the CR LF
// of a Mac-family file, which is held as CR LF LF.
TEST(CDiffBlankLines, ALineOfLineEndBytesIsBlankInEveryFamily)
{
    for (unsigned encoding : {2u, 5u}) {
        for (bool huge : {false, true}) {
            TwoEngines engines(huge);
            engines.host.options.m_ignoreBlankLines = 1;
            engines.Load("a\n\r\nb\n", "a\nb\n", encoding);
            // This pins the bytes held for the second line, so that encoding 5 really tests a
            // blank line of three line-end bytes and not of two.
            ASSERT_EQ(engines.store.MemoryLines(0).at(1).text, encoding == 5 ? "\r\n\n" : "\r\n");
            const std::string context = "encoding " + std::to_string(encoding);
            EXPECT_EQ(DescribeChanges(engines.Memory().records), "f 2-2 1-1 [] []\n") << context;
            EXPECT_EQ(DescribeChanges(engines.Large().records), "f 2-2 1-1 [] []\n") << context;
        }
    }
}

TEST(CDiffNew, EditedLinesFoundClassesFromTheirEditedText)
{
    for (bool huge : {false, true}) {
        TwoEngines engines(huge);
        LargeStoreFixture& store = engines.store;
        // Only the large store is filled, as the in-memory engine takes no part in this test.
        ASSERT_EQ(store.DecodeLarge(0, "x\nzz\nr\n", 2), 0);
        ASSERT_EQ(store.DecodeLarge(1, "y\nq\nr\n", 2), 0);
        ASSERT_EQ(store.large.InstallRows(0, store.PlainRows(store.large.GetRealCount(0))), 0);
        ASSERT_EQ(store.large.GetRealCount(0), store.large.GetRealCount(1));
        store.large.E_SetEditedLine(0, 2, 1, 0, "q\n", 2);
        const DiffRun run = engines.Large();
        ASSERT_EQ(run.code, 0);
        EXPECT_EQ(DescribeChanges(run.records), "c 1-1 1-1 [] []\n") << huge;
    }
}

TEST(CDiffNew, FollowsTheIgnoreOptionsAndAlignment)
{
    // The texts differ in a way for most of the options: letter case, spaces around foo, the lines
    // with SKIP, the place of the blank line, the end of bar, and the first and last lines. Every
    // seventh numbered line differs too, so changes remain across a longer file.
    const std::string a = "Begin\n  Foo\nkeep 1\nSKIP one\n\nbar\r\n" + Numbered(600, "\n") + "z";
    const std::string b = "begin\nfoo  \nkeep 2\nSKIP two\nbar\n\n" + Numbered(600, "\n", 7) + "Z";
    struct Option
    {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so an option can act on
        // nothing but the host it is handed.
        void (*set)(FakeDiffHost&);
    };
    const Option options[] = {
        {"none", [](FakeDiffHost&) {}},
        {"case", [](FakeDiffHost& h) { h.options.m_ignoreCase = 1; }},
        {"space",
         [](FakeDiffHost& h) { h.options.m_ignoreWhiteSpace = h.options.m_ignoreTabs = 1; }},
        {"blank", [](FakeDiffHost& h) { h.options.m_ignoreBlankLines = 1; }},
        {"terminators", [](FakeDiffHost& h) { h.options.m_ignoreLineTerminators = 1; }},
        {"rules", [](FakeDiffHost& h) { h.options.m_linesStartingWith = "SKIP"; }},
        {"block",
         [](FakeDiffHost& h) {
             h.options.m_ignoreFromText = "keep";
             h.options.m_ignoreToText = "bar";
         }},
        {"firstLast",
         [](FakeDiffHost& h) {
             h.options.m_ignoreFirstLines = 2;
             h.options.m_ignoreLastLines = 3;
         }},
        {"columns",
         [](FakeDiffHost& h) {
             h.ignoredColumns = {0, 1};
         }},
        {"alignment",
         [](FakeDiffHost& h) {
             h.alignment[1] = 300;
             h.alignment[2] = 305;
         }},
    };
    // Mode 0 is the plain large-table engine, mode 1 the huge-file engine with its default blocks,
    // and mode 2 the same with four cells a block.
    for (int mode = 0; mode < 3; ++mode) {
        for (const Option& option : options) {
            TwoEngines engines(mode > 0, mode == 2 ? 4 : 0);
            option.set(engines.host);
            engines.Load(a, b);
            engines.ExpectSame(std::string(option.name) + " engine " + std::to_string(mode));
        }
    }
}

TEST(CDiffNew, LoneCrLinesCompareAsTheirOwnEnds)
{
    for (bool huge : {false, true}) {
        TwoEngines engines(huge);
        // Only b has the same end on both sides. The others set CR against CR LF, CR LF against
        // CR, and no end against CR.
        engines.Load("a\rb\rc\r\nd", "a\r\nb\rc\rd\r", 3);
        engines.ExpectSame(huge ? "cr huge" : "cr");
    }
}

TEST(CDiffNew, AStopWhileHashingAnswersMinusOne)
{
    for (bool huge : {false, true}) {
        TwoEngines engines(huge);
        engines.Load(Numbered(50, "\n"), Numbered(50, "\n", 5));
        // The phase is named by its translated message, so the text must match the engine's word
        // for word or the stop never comes. Large also checks that the stopped run left its folder
        // empty.
        engines.host.stopInPhase = _("Build hash table for right file.");
        EXPECT_EQ(engines.Large().code, -1);
    }
}

TEST(CDiffNew, RandomInputsGiveTheInMemoryChangeList)
{
    const char* pieces[] = {"a\n", "b\n", "c\n", "a\n", "\n", "dd\r\n", "  a\n", "B\n", "xyz\n"};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The generator's sequence is fixed by the C++ standard, and plain modulo is used in place
        // of a library distribution, whose results may vary. A seed therefore stands for the same
        // input on each platform.
        std::mt19937 random(seed);
        const int lines = seed % 25 == 0 ? 1400 : 40;
        std::string a, b;
        for (int n = random() % lines; n > 0; --n)
            a += pieces[random() % std::size(pieces)];
        // About a third of these lines are q, which the first file never holds, so the second has
        // lines without a partner.
        for (int n = random() % lines; n > 0; --n)
            b += random() % 3 ? pieces[random() % std::size(pieces)] : "q\n";
        if (seed % 4 == 0)
            a += "tail";
        if (seed % 6 == 0)
            b += "tail";
        // Odd seeds take the plain engine and even ones the huge-file engine, with five-cell
        // blocks when the seed divides by 4. Seed 6 thus runs with default blocks, seed 8 with
        // small ones.
        TwoEngines engines(seed % 2 == 0, seed % 4 == 0 ? 5 : 0);
        engines.host.options.m_ignoreWhiteSpace = engines.host.options.m_ignoreTabs = seed % 5 == 0;
        engines.host.options.m_ignoreCase = seed % 7 == 0;
        engines.Load(a, b);
        engines.ExpectSame("seed " + std::to_string(seed));
        // A failed EXPECT does not end the test, so without this return later seeds would pile
        // their output on the first one that failed.
        if (HasFailure())
            return;
    }
}

} // namespace
