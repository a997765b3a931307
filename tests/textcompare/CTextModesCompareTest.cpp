// Comparisons started by the text-mode controller, run to the end through the real
// compare worker thread and the stage handshake on a console event loop.
#include "textcompare/CTextModes.h"
#include "textcompare/TextCompareTaskHostFake.h"

#include "encoding/TextEncodings.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxCompareOwnerFake.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxResult.h"
#include "services/zdxTaskHost.h"
#include "services/zdxThread.h"
#include "support/ConsoleEventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/TextModesHostFake.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The values stand in the order in which a finished comparison goes through the stages; the tests
// compare them with the recorded list.
enum Stage
{
    kInitAll,
    kEnableButtons,
    kTextRefresh,
    kSync
};

// A test calls Build first, then Pane for the panes it needs, then RunCompare: Pane writes into
// the host and the controller that Build creates, and the comparison reads the file objects that
// Pane makes. What happened is then read from result, stages and the host fake.
class CTextModesCompareTest : public ::testing::Test
{
protected:
    void Build(int threeWay)
    {
        host = std::make_unique<TextModesHostFake>(threeWay ? 4 : 3, wxString(dir.Path()));
        window = std::make_unique<FakeCompareWindow>(threeWay ? 4 : 3);
        // The host gets its task host and window link before the controller is constructed on it.
        // The link is a raw pointer, so the window has to live as long as the host uses it.
        host->taskHost = &tasks;
        host->windowLink = window.get();
        modes = std::make_unique<CTextModes>(host.get(), threeWay);
        BindStage(zdxEVT_INIT_ALL, kInitAll);
        BindStage(zdxEVT_ENABLE_BUT, kEnableButtons);
        BindStage(zdxEVT_TEXT_REFRESH, kTextRefresh);
        BindStage(zdxEVT_ON_SYNC, kSync);
        // This handler is the fixture's way out of the event loop. A result of -2 means that the
        // event carried no data, while -1, the starting value, means that no completion was
        // handled.
        window->handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [this](orvCommandEvent& event) {
            auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
            result = completion ? completion->m_nInt1 : -2;
            runner.Exit();
        });
    }
    // Plays the window's part in the handshake: the handler records the stage, does the work of
    // the init stage, and reports the stage as done so that the worker can go on to the next one.
    void BindStage(const wxEventTypeTag<orvCommandEvent>& type, Stage stage)
    {
        window->handler.Bind(type, [this, stage](orvCommandEvent&) {
            // Recorded before the hold is looked at, so a held stage still shows up as the last
            // entry.
            stages.push_back(stage);
            if (stage == kInitAll)
                modes->InitAll(nullptr);
            // Returning without MarkStageDone leaves the worker waiting, and the stop request is
            // what has to end that wait. The default holdStage of -1 equals no Stage value, as
            // these count from 0, so nothing is held unless a test asks for it.
            if (stage == holdStage) {
                host->stopRequested = true;
                return;
            }
            modes->MarkStageDone();
        });
    }
    // Pane 1 to 3 shows content, or (null content) an object without a path.
    void Pane(int pane, const char* content)
    {
        // With null content the path stays empty and the pane's flags keep their values, but a
        // CTextFile is made all the same: Compare does not start without a third file object, even
        // in a 2-way session.
        std::string path;
        if (content) {
            path = dir.File("pane" + std::to_string(pane) + ".txt");
            TempDir::WriteFile(path, content);
            // Panes count from 1, the host's array from 0. The host's entry and the controller's
            // flag describe the same file and have to be set together.
            host->panes[pane - 1].hasFile = true;
            host->panes[pane - 1].path = wxString(path);
            (pane == 1   ? modes->m_bHasFile1
             : pane == 2 ? modes->m_bHasFile2
                         : modes->m_bHasFile3) = 1;
        }
        const wxString wide(path);
        // The controller's member takes the raw pointer and the fixture does not delete it. A test
        // therefore calls Pane once for a pane; a second call would overwrite the pointer to the
        // first object.
        auto* file = new CTextFile(host.get(), static_cast<unsigned char>(pane), wide.wc_str(), 1);
        (pane == 1 ? modes->m_pFile1 : pane == 2 ? modes->m_pFile2 : modes->m_pFile3) = file;
    }
    // Starts a comparison inside a console event loop and runs it to its end.
    void RunCompare()
    {
        // Compare is called from inside the loop, because the worker's events are handled there. A
        // failing ASSERT leaves this helper but not the test, so the tests check result themselves
        // as well.
        ASSERT_TRUE(runner.Run([this] { modes->Compare(0, 0, false, false); }));
        EXPECT_FALSE(host->compareRunning);
    }

    TempDir dir;
    ScriptedPrompts prompts;
    TextCompareTaskHostFake tasks;
    std::unique_ptr<TextModesHostFake> host;
    std::unique_ptr<FakeCompareWindow> window;
    // Members are destroyed in reverse order, so the controller goes before the window and before
    // the host it was given a pointer to.
    std::unique_ptr<CTextModes> modes;
    ConsoleEventLoopRunner runner;
    std::vector<int> stages;
    int holdStage = -1; // this stage is never marked done; a stop is requested instead
    int result = -1;
};

// Two file contents and what comparing them must give; linesA counts the differing lines of pane
// 1, linesB those of pane 2. For a b c d against a X c d e f the blocks are b/X with 1 : 1 lines
// and the added e and f with 0 : 2, in sum 2 blocks and 1 : 3 lines.
struct TwoWayCase
{
    const char* name;
    const char* left;
    const char* right;
    int blocks;
    int linesA;
    int linesB;
    int same;
    int trivial;
    const char* summary;
};

class CTextModesTwoWayTest : public CTextModesCompareTest,
                             public ::testing::WithParamInterface<TwoWayCase>
{
};

TEST_P(CTextModesTwoWayTest, ComparesFilesOnDiskToAFinishedResult)
{
    const TwoWayCase& c = GetParam();
    Build(0);
    Pane(1, c.left);
    Pane(2, c.right);
    Pane(3, nullptr);
    RunCompare();
    EXPECT_EQ(0, result);
    // Comparing the whole list checks that each stage came exactly once and in this order.
    EXPECT_EQ((std::vector<int>{kInitAll, kEnableButtons, kTextRefresh, kSync}), stages);
    EXPECT_EQ(c.blocks, host->session.blocks);
    EXPECT_EQ(c.linesA, host->session.linesA);
    EXPECT_EQ(c.linesB, host->session.linesB);
    EXPECT_EQ(c.same, modes->m_bSame12);
    EXPECT_EQ(c.trivial, modes->m_bTrivial12);
    EXPECT_EQ(wxString(c.summary), host->summary);
    EXPECT_FALSE(host->session.noResult);
    EXPECT_FALSE(host->session.incomplete);
    // The real count includes the empty line after the last line end, so a file of a, b, c and d
    // counts 5.
    EXPECT_EQ(static_cast<int>(modes->m_pTextWrapper->GetRealCount(0)), modes->m_nLines1);
    EXPECT_EQ(modes->m_pTextWrapper->GetAllCount(0), host->lists[0].count);
    EXPECT_EQ(modes->m_pTextWrapper->GetAllCount(1), host->lists[1].count);
    // The busy cursor was on while the worker ran, and off at its end.
    EXPECT_EQ((std::vector<int>{1, 0}), host->cursorStates);
}

// In the case with an empty file, pane 1 holds a, b and an empty last line, pane 2 just an empty
// line. The empty lines match, which leaves a and b as one block of 2 : 0 lines. The summaries are
// compared exactly, spacing included.
const TwoWayCase kTwoWayCases[] = {
    {"Differences", "a\nb\nc\nd\n", "a\nX\nc\nd\ne\nf\n", 2, 1, 3, 0, 0,
     "Pair [ 1 - 2 ] - 2 Block(s) diff   1 : 3 Line(s) diff"},
    {"Identical", "a\nb\n", "a\nb\n", 0, 0, 0, 1, 0,
     "Pair [ 1 - 2 ] - 0 Block(s) diff   0 : 0 Line(s) diff"},
    // An empty file holds one empty line, so the pair is not trivial.
    {"OneEmptyFile", "a\nb\n", "", 1, 2, 0, 0, 0,
     "Pair [ 1 - 2 ] - 1 Block(s) diff   2 : 0 Line(s) diff"},
};

INSTANTIATE_TEST_SUITE_P(Files, CTextModesTwoWayTest, ::testing::ValuesIn(kTwoWayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesCompareTest, ThreeWayComparisonSetsUpBothPairs)
{
    Build(1);
    Pane(1, "a\nb\nc\n");
    Pane(2, "a\nB\nc\n");
    Pane(3, "a\nB\nc\nd\ne\n");
    RunCompare();
    EXPECT_EQ(0, result);
    // Four stages, as in a 2-way comparison: the second pair adds none.
    EXPECT_EQ(4u, stages.size());
    EXPECT_EQ(wxString("Pair [ 1 - 2 ] - 1 Block(s) diff   1 : 1 Line(s) diff"), host->summary);
    EXPECT_EQ(0, modes->m_bSame12);
    EXPECT_EQ(0, modes->m_bSame23);
    // Each table ends with the empty line after the last line end.
    EXPECT_EQ(4, modes->m_nLines1);
    EXPECT_EQ(4, modes->m_nLines2);
    EXPECT_EQ(6, modes->m_nLines3);
    // Pair 2-3 is kept with the middle file on side 1.
    ASSERT_NE(nullptr, modes->m_pResult23);
    const change_info* block = modes->m_pResult23->GetList(0);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ('a', block->m_kind);
    EXPECT_EQ(4, block->m_first1);
    EXPECT_EQ(5, block->m_last1);

    // CountBlocks3Mode makes the summary again for the active pair, without another comparison.
    // The text for pair 2-3 has two spaces before the block count, unlike the one for pair 1-2.
    modes->m_nActivePair = 2;
    modes->CountBlocks3Mode();
    EXPECT_EQ(wxString("Pair [ 2 - 3 ] -  1 Block(s) diff   0 : 2 Line(s) diff"), host->summary);
}

TEST_F(CTextModesCompareTest, AStopDuringTheComparisonEndsAsStoppedNeverAsIdentical)
{
    Build(0);
    Pane(1, "a\nb\n");
    Pane(2, "a\nc\n");
    Pane(3, nullptr);
    host->diffHost.stopInPhase = "Comparing files, please wait...";
    // The flag starts as "same". Checking this first gives the later check its meaning: the
    // stopped comparison has to clear the flag, or unread differences would pass as identical
    // files.
    ASSERT_EQ(1, modes->m_bSame12);
    RunCompare();
    EXPECT_EQ(ZDX_COMPARE_CANCELLED, result);
    // The stop takes effect before the first stage, so the window is never asked to set anything
    // up.
    EXPECT_TRUE(stages.empty());
    EXPECT_EQ(0, modes->m_bSame12);
    EXPECT_EQ(nullptr, modes->m_pResult12);
    EXPECT_TRUE(host->session.noResult);
    EXPECT_TRUE(host->summary.empty());
    EXPECT_EQ((std::vector<int>{1, 0}), host->cursorStates) << "a stopped worker leaves it busy";
}

struct DecodeFailureCase
{
    const char* name;
    bool firstFails, secondFails;
};

class CTextModesDecodeFailureTest : public CTextModesCompareTest,
                                    public ::testing::WithParamInterface<DecodeFailureCase>
{
};

// The first file is decoded beside the others: whichever side fails, the comparison
// has no result, and the side that did decode holds all of its lines.
TEST_P(CTextModesDecodeFailureTest, AFileThatCannotBeDecodedOnEitherSideLeavesNoResult)
{
    const DecodeFailureCase& c = GetParam();
    Build(0);
    // UTF-16 of an odd number of bytes cannot be decoded.
    Pane(1, c.firstFails ? "five\n" : "a\nb\nc\n");
    Pane(2, c.secondFails ? "five\n" : "a\nB\nc\nd\n");
    Pane(3, nullptr);
    // The encodings are set after Pane, which creates the file objects, and before RunCompare,
    // which decodes them.
    modes->m_pFile1->m_nEncoding = c.firstFails ? ENC_UNICODE : 0;
    modes->m_pFile2->m_nEncoding = c.secondFails ? ENC_UNICODE_MAC : 0;
    RunCompare();
    EXPECT_EQ(ZDX_COMPARE_CANCELLED, result);
    EXPECT_TRUE(stages.empty());
    EXPECT_EQ(nullptr, modes->m_pResult12);
    EXPECT_TRUE(host->session.noResult);
    // Three lines and the empty one after the last line end make 4. The text of pane 2 has one
    // line more and so gives 5.
    if (!c.firstFails)
        EXPECT_EQ(4u, modes->m_pTextWrapper->GetRealCount(0));
    if (!c.secondFails)
        EXPECT_EQ(5u, modes->m_pTextWrapper->GetRealCount(1));
}

const DecodeFailureCase kDecodeFailureCases[] = {
    {"First", true, false}, {"Second", false, true}, {"Both", true, true}};

INSTANTIATE_TEST_SUITE_P(Sides, CTextModesDecodeFailureTest,
                         ::testing::ValuesIn(kDecodeFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesCompareTest, AStopWhileAStageIsHandledEndsTheWait)
{
    Build(0);
    Pane(1, "a\n");
    Pane(2, "b\n");
    Pane(3, nullptr);
    // The handler still runs InitAll for the held stage but does not mark it done, so the worker
    // meets the stop while it waits for the window.
    holdStage = kInitAll;
    RunCompare();
    EXPECT_EQ(ZDX_COMPARE_CANCELLED, result);
    EXPECT_EQ(std::vector<int>{kInitAll}, stages);
}

TEST_F(CTextModesCompareTest, NothingStartsWhileAComparisonRunsOrWithoutAllFiles)
{
    Build(0);
    Pane(1, "a\n");
    Pane(2, "b\n");
    // The 7 is a marker: it tells a call that clears the session's counts from one that returns
    // before touching them.
    host->session.blocks = 7;
    modes->Compare(0, 0, false, false); // the third file object is missing
    EXPECT_EQ(0, host->session.blocks);
    EXPECT_FALSE(host->compareRunning);
    Pane(3, nullptr);
    // Set by hand, with no worker behind it. Compare must leave the flag alone, as clearing it
    // would let a second comparison start beside the first.
    host->compareRunning = true;
    modes->Compare(0, 0, false, false);
    EXPECT_TRUE(host->compareRunning);
    EXPECT_TRUE(host->session.noResult);
    host->compareRunning = false;
    // A closing host is turned away earlier than a missing file: here the marker 7 survives, while
    // above it was cleared to 0.
    host->closing = true;
    host->session.blocks = 7;
    modes->Compare(0, 0, false, false);
    EXPECT_EQ(7, host->session.blocks);
}

TEST_F(CTextModesCompareTest, CountsOnlyRealBlocksAndShowsNAWithoutTheMiddleFile)
{
    Build(1);
    Pane(1, "a\n");
    Pane(2, nullptr);
    Pane(3, "a\n");
    modes->m_pResult12 = new zdxResult(host.get());
    // Records of these two kinds stand in the list but are not counted, so the block count stays 0
    // although the list has two entries.
    for (char kind : {'f', 'g'}) {
        change_info record;
        record.m_kind = kind;
        record.m_first0 = record.m_last0 = record.m_first1 = record.m_last1 = 1;
        ASSERT_TRUE(modes->m_pResult12->AddNodeToCurrent(&record));
    }
    modes->CountBlocks3Mode();
    EXPECT_EQ(0, host->session.blocks);
    EXPECT_EQ(wxString("Pair [ 1 - 2 ] - N/A Block(s) diff   0 : N/A Line(s) diff"), host->summary);
    // Pane set this flag for pane 3. Once it is cleared, the summary becomes empty instead of
    // showing N/A.
    modes->m_bHasFile3 = 0;
    modes->CountBlocks3Mode();
    EXPECT_TRUE(host->summary.empty());
}

TEST_F(CTextModesCompareTest, APairWithoutASecondFileIsTrivialAndAnUnreadableOneIsMarked)
{
    Build(0);
    Pane(1, "a\n");
    Pane(2, nullptr);
    // Both flags start with the opposite of what is expected, so the checks pass only if the
    // calculation sets them.
    modes->m_bSame12 = modes->m_bTrivial12 = 0;
    modes->m_nLines1 = 2;
    modes->Calculate_m_bSame12_etc();
    EXPECT_EQ(1, modes->m_bSame12);
    EXPECT_EQ(1, modes->m_bTrivial12);
    EXPECT_EQ(0, modes->m_bUnreadable12);
    // Present but never read, with an unknown row count.
    modes->m_nLines1 = -1;
    modes->Calculate_m_bSame12_etc();
    EXPECT_EQ(1, modes->m_bUnreadable12);
}

// Before the tables are read the memory budget decides the store: two files that
// together need more memory than is available are compared in large mode, to the
// same result.
class CTextModesMemoryBudgetTest : public CTextModesCompareTest,
                                   public ::testing::WithParamInterface<bool>
{
};

TEST_P(CTextModesMemoryBudgetTest, FilesAboveTheBudgetAreComparedInLargeMode)
{
    const bool lowBudget = GetParam();
    // Takes effect before the files are read, and has to stay in scope until the comparison has
    // ended. The files come to 18,890 and 18,889 bytes, together less than 64 KiB, so the low
    // budget is exceeded by what the tables need and not by the size on disk.
    ScopedMemoryInfo memory(lowBudget ? 64 * 1024 : 8ull << 30, 8ull << 30);
    std::string left;
    std::string right;
    for (int i = 0; i < 2000; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        left += line;
        // Row 700 is the one difference, which gives one block of 1 : 1 lines in either mode.
        right += i == 700 ? "changed\n" : line;
    }
    Build(0);
    Pane(1, left.c_str());
    Pane(2, right.c_str());
    Pane(3, nullptr);
    RunCompare();
    EXPECT_EQ(0, result);
    EXPECT_EQ(lowBudget, host->session.largeMode);
    EXPECT_EQ(lowBudget ? 1 : 0, modes->m_pTextWrapper->IsLarge());
    EXPECT_EQ(1, host->session.blocks);
    EXPECT_EQ(1, host->session.linesA);
    EXPECT_EQ(1, host->session.linesB);
    EXPECT_EQ(0, modes->m_bSame12);
    // The 2000 lines and the empty one after the last line end.
    EXPECT_EQ(2001, static_cast<int>(modes->m_pTextWrapper->GetRealCount(0)));
}

INSTANTIATE_TEST_SUITE_P(Budgets, CTextModesMemoryBudgetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Low" : "High"; });

} // namespace
