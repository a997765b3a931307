// Line ends, empty tables, the prefix with its begin count and alignment, the end
// count, markers of ignored lines, and how stops and failed appends end a run.
#include "diff/CDiffTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One record cut down to its kind and two line ranges, so that an expected list can be written in
// braces and compared whole. Ranges are inclusive and count lines from 1. On the side that has no
// lines of its own, an 'a' or 'd' block names the line before the gap, which is 0 at the start of
// the file.
struct Block
{
    char kind;
    std::int64_t first0, last0, first1, last1;
};

// Keeps the order of the records, so comparing two results also checks their number and order. The
// record's own number is dropped; CDiffRun checks that one.
std::vector<Block> Blocks(const DiffRun& run)
{
    std::vector<Block> blocks;
    for (const change_info& r : run.records)
        blocks.push_back({r.m_kind, r.m_first0, r.m_last0, r.m_first1, r.m_last1});
    return blocks;
}

// std::vector's comparison needs this to compare lists of blocks in EXPECT_EQ.
bool operator==(const Block& x, const Block& y)
{
    return x.kind == y.kind && x.first0 == y.first0 && x.last0 == y.last0 && x.first1 == y.first1 &&
           x.last1 == y.last1;
}

// GoogleTest prints blocks through this when a check fails: {'c', 2, 2, 2, 2} reads c2-2/2-2.
std::ostream& operator<<(std::ostream& out, const Block& b)
{
    return out << b.kind << b.first0 << "-" << b.last0 << "/" << b.first1 << "-" << b.last1;
}

// Numbering starts at 1, so the number in a text is also its line number while the lines stand at
// the start of a table.
LineTexts NumberedLines(const char* stem, int count)
{
    LineTexts lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(std::string(stem) + std::to_string(i) + "\n");
    return lines;
}

struct LineEndCase
{
    const char* name;
    LineTexts a;
    LineTexts b;
    // Expected with no option set, where "b" and "b\n" are different lines.
    std::vector<Block> plain;
    // Expected for the same tables once line terminators are ignored; an empty list means the
    // sides compare equal.
    std::vector<Block> ignoringTerminators;
};

class CDiffLineEndTest : public ::testing::TestWithParam<LineEndCase>
{
};

TEST_P(CDiffLineEndTest, LineEndsCountUnlessIgnored)
{
    const TestTable a(GetParam().a), b(GetParam().b);
    FakeDiffHost host;
    const DiffRun plain = RunDiff(host, a, b);
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(Blocks(plain), GetParam().plain);
    // Host and tables stay the same for the second run, so this option alone accounts for a
    // different result.
    host.options.m_ignoreLineTerminators = 1;
    const DiffRun ignoring = RunDiff(host, a, b);
    EXPECT_EQ(ignoring.code, 0);
    EXPECT_EQ(Blocks(ignoring), GetParam().ignoringTerminators);
}

const LineEndCase kLineEndCases[] = {
    {"UnterminatedLastLine", {"a\n", "b"}, {"a\n", "b\n"}, {{'c', 2, 2, 2, 2}}, {}},
    {"BothUnterminated", {"a\n", "b"}, {"a\n", "b"}, {}, {}},
    {"BothEmpty", {}, {}, {}, {}},
    {"FirstEmpty", {}, {"a\n", "b"}, {{'a', 0, 0, 1, 2}}, {{'a', 0, 0, 1, 2}}},
    {"SecondEmpty", {"a\n", "b\n"}, {}, {{'d', 1, 2, 0, 0}}, {{'d', 1, 2, 0, 0}}},
    {"AllEqualButLineEnds",
     {"a\r\n", "b\r\n", "c\r\n"},
     {"a\n", "b\n", "c\n"},
     {{'c', 1, 3, 1, 3}},
     {}},
    {"LoneCrAgainstCrLf", {"a\r", "b\r"}, {"a\r\n", "b\r\n"}, {{'c', 1, 2, 1, 2}}, {}},
    {"LoneCrAgainstLoneCr", {"a\r", "b\r"}, {"a\r", "b\r"}, {}, {}},
    // The empty line after a final line end is no line of the file.
    {"EmptyLastLineOnOneSide", {"a\n", "b\n", ""}, {"a\n", "b"}, {{'c', 2, 2, 2, 2}}, {}},
    // As a merge can leave it: an unterminated line is still the file's last.
    {"EmptyLineAfterAnUnterminatedLine", {"a\n", "b", ""}, {"a\n", "b"}, {}, {}},
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, CDiffLineEndTest, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CDiffPrefix, BeginCountHidesTheFirstLines)
{
    const TestTable a(LineTexts{"1\n", "2\n", "3\n", "4\n", "5\n"});
    const TestTable b(LineTexts{"x\n", "y\n", "z\n", "4\n", "6\n"});
    FakeDiffHost host;
    host.options.m_ignoreFirstLines = 3;
    EXPECT_EQ(Blocks(RunDiff(host, a, b)), (std::vector<Block>{{'c', 5, 5, 5, 5}}));
}

TEST(CDiffPrefix, EndCountHidesTheLastLines)
{
    const TestTable a(LineTexts{"1\n", "2\n", "3\n"});
    const TestTable b(LineTexts{"0\n", "2\n", "4\n"});
    FakeDiffHost host;
    host.options.m_ignoreLastLines = 1;
    EXPECT_EQ(Blocks(RunDiff(host, a, b)), (std::vector<Block>{{'c', 1, 1, 1, 1}}));
}

TEST(CDiffPrefix, ManualAlignmentComparesTheAlignedLinesFirst)
{
    LineTexts a = NumberedLines("left ", 9), b = NumberedLines("right ", 19);
    for (LineTexts* lines : {&a, &b})
        lines->insert(lines->end(), {"same\n", "tail\n"});
    b.push_back("extra\n");
    const TestTable ta(a), tb(b);
    FakeDiffHost host;
    host.alignment[1] = 10;
    host.alignment[2] = 20;
    EXPECT_EQ(Blocks(RunDiff(host, ta, tb)), (std::vector<Block>{{'a', 11, 11, 22, 22}}));
    // One point alone does not align.
    host.alignment[1] = 0;
    EXPECT_EQ(RunDiff(host, ta, tb).records.front().m_first0, 1);
}

TEST(CDiffPrefix, AlignmentOfPairTwoUsesPanesTwoAndThree)
{
    const TestTable third(LineTexts{"x\n", "same\n"}), middle(LineTexts{"same\n"});
    FakeDiffHost host;
    host.alignment[3] = 2;
    host.alignment[2] = 1;
    EXPECT_TRUE(RunDiff(host, third, middle, false, CDiffSettings(), 3, 2).records.empty());
}

TEST(CDiffMarkers, BlankLineOppositeAChangedLineBelongsToTheChange)
{
    const TestTable a(LineTexts{"a\n", "\n", "c\n"}), b(LineTexts{"a\n", "B\n", "c\n"});
    FakeDiffHost host;
    host.options.m_ignoreBlankLines = 1;
    EXPECT_EQ(Blocks(RunDiff(host, a, b)), (std::vector<Block>{{'c', 2, 2, 2, 2}}));
}

TEST(CDiffMarkers, IgnoredLineSplitsAChange)
{
    const TestTable a(LineTexts{"a\n", "x\n", "\n", "y\n", "b\n"}),
        b(LineTexts{"a\n", "z\n", "b\n"});
    FakeDiffHost host;
    host.options.m_ignoreBlankLines = 1;
    const std::vector<Block> blocks = Blocks(RunDiff(host, a, b));
    ASSERT_FALSE(blocks.empty());
    // Either x or y may be paired with z: c2-2/2-2 then d4-4, or d2-2 then c4-4/2-2, around the
    // marker. The test therefore adds up lines instead of fixing one list of records; both ways
    // give 2 and 1.
    int markers = 0, shown0 = 0, shown1 = 0;
    for (const Block& block : blocks) {
        if (block.kind == 'f') {
            ++markers;
            EXPECT_EQ(block.first0, 3); // the blank line itself
            continue;
        }
        // An 'a' block's first range only names a position, and so does a 'd' block's second
        // range. Counting them would add lines that did not change.
        if (block.kind != 'a')
            shown0 += int(block.last0 - block.first0 + 1);
        if (block.kind != 'd')
            shown1 += int(block.last1 - block.first1 + 1);
    }
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(shown0, 2); // x and y, never the blank line
    EXPECT_EQ(shown1, 1);
}

// Where a stop lands decides the code; no stop may read as "identical".
struct StopCase
{
    // Text of the progress phase in which the fake host stops the run. It has to match the
    // engine's message exactly, or the stop would not take place there.
    const char* phase;
    int code;
};

class CDiffStopTest : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(CDiffStopTest, StopEndsTheRunWithItsCode)
{
    // The sides differ between equal first and last lines, so a run left alone would give records;
    // an empty list below shows that the stop left none behind.
    const TestTable a(LineTexts{"same\n", "one\n", "two\n", "same\n"});
    const TestTable b(LineTexts{"same\n", "three\n", "four\n", "five\n", "same\n"});
    FakeDiffHost host;
    host.stopInPhase = GetParam().phase;
    const DiffRun run = RunDiff(host, a, b);
    EXPECT_EQ(run.code, GetParam().code);
    EXPECT_TRUE(run.records.empty());
    EXPECT_FALSE(host.progress.abortions.empty());
}

// A stop while lines are hashed or unique lines are marked gives 88; from the comparison onwards
// it gives -1.
INSTANTIATE_TEST_SUITE_P(Phases, CDiffStopTest,
                         ::testing::Values(StopCase{"Build hash table for left file.", 88},
                                           StopCase{"Build hash table for right file.", 88},
                                           StopCase{"Marking unique lines", 88},
                                           StopCase{"Comparing files, please wait...", -1},
                                           StopCase{"Bounds correction", -1},
                                           StopCase{"Creating result, please wait...", -1},
                                           StopCase{"Comparing line", -1}));

// Each phase's reporter, with how often the phase asked it to step.
struct PhaseSteps
{
    wxString message;
    // Stays 0 for a phase started without a total, which is how the test tells the two sorts
    // apart.
    std::uint64_t total = 0;
    int steps = 0;
};

class PhaseCountingHost : public FakeDiffHost
{
public:
    // Each reporter writes to the host's one list, so phases from several reporters end up
    // together in the order they began. The reporter holds a reference, so the host must outlive
    // it.
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        class Reporter : public zdxProgressReporter
        {
        public:
            explicit Reporter(std::vector<PhaseSteps>& phases) : m_phases(phases) {}
            void SetInitData(std::uint64_t total, const wxString& message, int, bool) override
            {
                m_phases.push_back({message, total, 0});
            }
            void SetInitDataReqursive(const wxString& message, int, int, int, bool) override
            {
                m_phases.push_back({message, 0, 0});
            }
            // A step counts for the phase begun last; one that comes before any phase is dropped.
            bool setIncrement(std::uint64_t) override
            {
                if (!m_phases.empty())
                    ++m_phases.back().steps;
                return true;
            }
            void SetComplete(unsigned) override {}
            void SetAborted(unsigned) override {}

        private:
            std::vector<PhaseSteps>& m_phases;
        };
        return std::make_unique<Reporter>(phases);
    }

    std::vector<PhaseSteps> phases;
};

// A reporter told no total shows the same text at each step it is given: on a
// million lines that was thousands of identical texts per phase for the window.
TEST(CDiffProgress, PhasesWithoutATotalAreNotSteppedAndCountedOnesAboutOncePer256)
{
    // Every 40th line is edited, 150 of the 6000, so the run has both long matches and many
    // changes to work through.
    LineTexts first = NumberedLines("line ", 6000), second = first;
    for (std::size_t i = 0; i < second.size(); i += 40)
        second[i] = "edited " + second[i];
    PhaseCountingHost host;
    const DiffRun run = RunDiff(host, TestTable(first), TestTable(second));
    ASSERT_EQ(run.code, 0);
    ASSERT_FALSE(run.records.empty());
    // Without this the loop would also pass if no phase ever stepped.
    bool counted = false;
    for (const PhaseSteps& phase : host.phases) {
        SCOPED_TRACE(phase.message.ToStdString());
        if (phase.total == 0) {
            EXPECT_EQ(phase.steps, 0);
        } else {
            counted = counted || phase.steps > 0;
            // A total of 6000 allows 6000 / 256 + 1 = 24 steps; the 1 leaves room for one step
            // beyond the full groups.
            EXPECT_LE(phase.steps, int(phase.total / 256) + 1);
        }
    }
    EXPECT_TRUE(counted);
}

TEST(CDiffStop, StopWhileTheScriptIsBuiltIsNotAnEmptyResult)
{
    const TestTable a(LineTexts{"a\n"}), b(LineTexts{"b\n"});
    FakeDiffHost host;
    host.stopInPhase = "Creating result, please wait...";
    const DiffRun run = RunDiff(host, a, b);
    EXPECT_NE(run.code, 0);
    EXPECT_TRUE(run.records.empty());
}

// A global because the record factory is a plain function pointer and can carry no state of its
// own.
int g_recordsLeft = 0;

change_info* RationedRecord()
{
    // With 1 left, the first call returns a record and the second nullptr, as does each call after
    // it until the count is set again.
    return g_recordsLeft-- > 0 ? new change_info() : nullptr;
}

TEST(CDiffAppend, FailedAppendIsAnErrorAndLeavesNoPartialList)
{
    const TestTable a(LineTexts{"a\n", "b\n", "c\n", "d\n"}),
        b(LineTexts{"x\n", "b\n", "y\n", "d\n"});
    FakeDiffHost host;
    g_recordsLeft = 1;
    zdxResult::SetRecordFactory(&RationedRecord);
    const DiffRun run = RunDiff(host, a, b);
    // The factory is not tied to one list, so it is reset before the checks; otherwise later tests
    // in the process would draw on the spent ration.
    zdxResult::SetRecordFactory(nullptr);
    EXPECT_EQ(run.code, 88);
    EXPECT_TRUE(run.records.empty());
}

TEST(CDiffRun, RecordsAreNumberedAndTheCursorIsOnTheFirst)
{
    const TestTable a(LineTexts{"a\n", "b\n", "c\n", "d\n"}),
        b(LineTexts{"x\n", "b\n", "y\n", "d\n"});
    FakeDiffHost host;
    FakeCompareOwner owner(3);
    // Works on the list and the engine directly, since RunDiff hands back only copied records and
    // a code, not the list's cursor. The result list, tables and counts are all set before
    // TestFiles runs.
    zdxResult list(&owner);
    CDiff diff(&host, CDiffSettings());
    diff.SetResult(&list);
    diff.SetLineTables(a.First(), b.First());
    diff.SetLineCounts(a.Count(), b.Count());
    ASSERT_EQ(diff.TestFiles(0, 1), 0);
    // Stops the test here if there is no current record, as the next checks dereference it.
    ASSERT_NE(list.GetCurrent(), nullptr);
    EXPECT_EQ(list.GetCurrent()->m_number, 1);
    EXPECT_EQ(list.GetCurrent()->m_first0, 1);
    EXPECT_EQ(list.GetCounter(), 2);
}

} // namespace
