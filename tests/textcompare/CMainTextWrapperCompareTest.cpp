// Large mode through the text-mode controller: with the session's large-mode flag set
// (small files forced into large mode) a 2-way and a 3-way comparison run through the
// real compare worker give the change lists and rows of the in-memory path.
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/TextCompareTaskHostFake.h"

#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxResult.h"
#include "services/zdxTaskHost.h"
#include "services/zdxThread.h"
#include "support/ConsoleEventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textcompare/CTextModes.h"
#include "textcompare/TextModesHostFake.h"
#include "textmodel/CTextFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Block = std::tuple<char, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
// Real line, row type, letter and text of one row.
using OutcomeRow = std::tuple<int, int, int, std::string>;

// Holds plain copies of what one run produced, so two runs can be compared by value. The result
// starts at -1, which stays if no completion event arrives; the handler below stores -2 for an
// event without parameters, so neither case passes for 0.
struct Outcome
{
    int result = -1;
    std::vector<Block> pair1;
    std::vector<Block> pair2;
    std::vector<OutcomeRow> rows[4];
    int lines[3] = {};
    int same[2] = {};
    wxString summary;
};

// Walks the linked change list into value tuples, because comparing the lists themselves would
// compare pointers. A null list and a list without a first node both give an empty vector.
std::vector<Block> Blocks(const zdxResult* list)
{
    std::vector<Block> blocks;
    for (const change_info* c = list ? list->GetList(0) : nullptr; c; c = c->m_next)
        blocks.emplace_back(c->m_kind, c->m_first0, c->m_last0, c->m_first1, c->m_last1);
    return blocks;
}

// One compare window running one comparison of the given pane contents.
class ControllerRun
{
public:
    ControllerRun(int threeWay, bool large, bool onDisk)
        : host(threeWay ? 4 : 3, wxString(dir.Path())), window(threeWay ? 4 : 3),
          modes(&host, threeWay)
    {
        host.taskHost = &tasks;
        host.windowLink = &window;
        host.session.largeMode = large;
        host.session.largeOnDisk = onDisk;
        // One handler serves four events, so each lambda captures its own copy of type to know
        // which event it answers. InitAll has to run before the stage is marked done; the other
        // three are only acknowledged.
        for (const auto* type :
             {&zdxEVT_INIT_ALL, &zdxEVT_ENABLE_BUT, &zdxEVT_TEXT_REFRESH, &zdxEVT_ON_SYNC})
            window.handler.Bind(*type, [this, type](orvCommandEvent&) {
                if (type == &zdxEVT_INIT_ALL)
                    modes.InitAll(nullptr);
                modes.MarkStageDone();
            });
        // Exit ends the event loop that Run is waiting in, so the result must be stored before it.
        window.handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [this](orvCommandEvent& event) {
            auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
            outcome.result = completion ? completion->m_nInt1 : -2;
            runner.Exit();
        });
    }

    // Panes count from 1 while the host's arrays count from 0, hence pane - 1. The content is
    // written to a real file, and the host, the controller's flag and its file object must all be
    // set before Run starts the comparison.
    void Pane(int pane, const std::string& content)
    {
        const std::string path = dir.File("pane" + std::to_string(pane) + ".txt");
        TempDir::WriteFile(path, content);
        host.panes[pane - 1].hasFile = true;
        host.panes[pane - 1].path = wxString(path);
        host.rowHost.files[pane - 1] = true; // the layout lays out the pairs of loaded panes
        (pane == 1 ? modes.m_bHasFile1 : pane == 2 ? modes.m_bHasFile2 : modes.m_bHasFile3) = 1;
        auto* file =
            new CTextFile(&host, static_cast<unsigned char>(pane), wxString(path).wc_str(), 1);
        (pane == 1 ? modes.m_pFile1 : pane == 2 ? modes.m_pFile2 : modes.m_pFile3) = file;
    }
    // A 2-way run still gets a third file object, with an empty path, while the pane's has-file
    // flag is left as it was.
    void NoThirdPane() { modes.m_pFile3 = new CTextFile(&host, 3, L"", 1); }

    // Starts the comparison inside the event loop and reads the results once the completion
    // handler has left it. Rows are appended, so a caller that runs the same object twice must
    // reset outcome in between.
    Outcome Run()
    {
        EXPECT_TRUE(runner.Run([this] { modes.Compare(0, 0, false, false); }));
        CMainTextWrapper& access = *modes.m_pTextWrapper;
        outcome.pair1 = Blocks(modes.m_pResult12);
        outcome.pair2 = Blocks(modes.m_pResult23);
        // Slot 2 (the middle file of pair 2-3) and slot 3 are in use in 3-way only.
        for (unsigned char slot = 0; slot < (modes.m_b3Way ? 4 : 2); ++slot)
            for (int r = 1; r <= access.GetAllCount(slot); ++r) {
                const char* text = access.GetLine(slot, r, 0);
                outcome.rows[slot].emplace_back(
                    access.GetRealLineNum(slot, r), access.GetDiff(slot, r, 0),
                    access.GetSymb(slot, r, 0),
                    text ? std::string(text, static_cast<std::size_t>(access.GetLength(slot, r, 0)))
                         : std::string("<none>"));
            }
        outcome.lines[0] = modes.m_nLines1;
        outcome.lines[1] = modes.m_nLines2;
        outcome.lines[2] = modes.m_nLines3;
        outcome.same[0] = modes.m_bSame12;
        outcome.same[1] = modes.m_bSame23;
        outcome.summary = host.summary;
        // Kept outside Outcome because it differs between the modes by design; the tests check it
        // separately.
        large = access.IsLarge();
        return outcome;
    }

    // The order of these members matters: host is built from dir's path and modes from host's
    // address. Destruction runs backwards, so modes goes before the host, the tasks and the
    // folder.
    TempDir dir;
    ScriptedPrompts prompts;
    TextCompareTaskHostFake tasks;
    TextModesHostFake host;
    FakeCompareWindow window;
    CTextModes modes;
    ConsoleEventLoopRunner runner;
    Outcome outcome;
    int large = -1;
};

// Checks only the large run's result code, so callers assert the in-memory one first. In 2-way,
// slots 2 and 3 are empty on both sides and compare equal.
void ExpectSame(const Outcome& memory, const Outcome& large, const char* label)
{
    EXPECT_EQ(0, large.result) << label;
    EXPECT_EQ(memory.pair1, large.pair1) << label;
    EXPECT_EQ(memory.pair2, large.pair2) << label;
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(memory.rows[slot], large.rows[slot]) << label << " slot " << slot;
    for (int pane = 0; pane < 3; ++pane)
        EXPECT_EQ(memory.lines[pane], large.lines[pane]) << label;
    EXPECT_EQ(memory.same[0], large.same[0]) << label;
    EXPECT_EQ(memory.same[1], large.same[1]) << label;
    EXPECT_EQ(memory.summary, large.summary) << label;
}

// Builds "row 1" to "row count" and adds the tag to each changeEvery-th line: Numbered(1300, 101,
// " L") tags rows 101, 202 and so on up to 1212. A changeEvery of 0 tags nothing and skips the
// division.
std::string Numbered(int count, int changeEvery, const char* tag)
{
    std::string out;
    for (int k = 1; k <= count; ++k)
        out += "row " + std::to_string(k) + (changeEvery && k % changeEvery == 0 ? tag : "") + "\n";
    return out;
}

struct LargeMode
{
    const char* label;
    bool large;
    bool onDisk;
};
const LargeMode kLargeModes[] = {{"large", true, false}, {"large on disk", true, true}};

TEST(CMainTextWrapperCompareTest, TwoWayLargeModeGivesTheInMemoryResult)
{
    // The tagged rows never coincide, since 101 and 87 first meet at 8787. The right side also has
    // a line on top, which shifts the rest by one, and lacks rows 1291 to 1300. Both end in "tail"
    // without a line end.
    const std::string left = Numbered(1300, 101, " L") + "tail";
    const std::string right = "new first\n" + Numbered(1290, 87, " R") + "tail";
    ControllerRun memory(0, false, false);
    memory.Pane(1, left);
    memory.Pane(2, right);
    memory.NoThirdPane();
    const Outcome expected = memory.Run();
    ASSERT_EQ(0, expected.result);
    // The reference must come from the in-memory store and hold changes, or the loop below would
    // compare large mode with itself or empty lists with each other.
    ASSERT_EQ(0, memory.large);
    ASSERT_FALSE(expected.pair1.empty());
    for (const LargeMode& mode : kLargeModes) {
        ControllerRun run(0, mode.large, mode.onDisk);
        run.Pane(1, left);
        run.Pane(2, right);
        run.NoThirdPane();
        ExpectSame(expected, run.Run(), mode.label);
        EXPECT_EQ(1, run.large) << mode.label;
    }
}

TEST(CMainTextWrapperCompareTest, ThreeWayLargeModeGivesTheInMemoryResult)
{
    const std::string first = "a\nb\nc\nd\n";
    const std::string middle = "a\nB\nc\nd\ne\n";
    const std::string third = "a\nB\nc\n";
    ControllerRun memory(1, false, false);
    memory.Pane(1, first);
    memory.Pane(2, middle);
    memory.Pane(3, third);
    const Outcome expected = memory.Run();
    ASSERT_EQ(0, expected.result);
    ASSERT_FALSE(expected.pair2.empty());
    for (const LargeMode& mode : kLargeModes) {
        ControllerRun run(1, mode.large, mode.onDisk);
        run.Pane(1, first);
        run.Pane(2, middle);
        run.Pane(3, third);
        ExpectSame(expected, run.Run(), mode.label);
    }
}

// The empty line the table keeps after the first file's final line end is no
// difference and no row: the rows show the files' lines as GNU diff counts them.
TEST(CMainTextWrapperCompareTest, TheEmptyLineAfterAFinalLineEndIsNeitherShownNorADifference)
{
    const LargeMode modes[] = {{"memory", false, false}, kLargeModes[0], kLargeModes[1]};
    for (const LargeMode& mode : modes) {
        ControllerRun run(0, mode.large, mode.onDisk);
        run.Pane(1, "a\nb\n");
        run.Pane(2, "a\nb");
        run.NoThirdPane();
        const Outcome outcome = run.Run();
        ASSERT_EQ(0, outcome.result) << mode.label;
        EXPECT_EQ((std::vector<Block>{{'c', 2, 2, 2, 2}}), outcome.pair1) << mode.label;
        const std::vector<int> lines[2] = {{1, 2}, {1, 2}};
        for (int slot = 0; slot < 2; ++slot) {
            std::vector<int> shown;
            for (const OutcomeRow& row : outcome.rows[slot])
                if (std::get<0>(row) > 0)
                    shown.push_back(std::get<0>(row));
            EXPECT_EQ(lines[slot], shown) << mode.label << " slot " << slot;
        }
    }
}

TEST(CMainTextWrapperCompareTest, TheStoreFollowsTheSessionsMemoryModeFromOneRunToTheNext)
{
    ControllerRun run(0, true, false);
    run.Pane(1, "a\nb\n");
    run.Pane(2, "a\nc\n");
    run.NoThirdPane();
    EXPECT_EQ(0, run.Run().result);
    EXPECT_EQ(1, run.large);
    const std::vector<Block> inLarge = run.outcome.pair1;
    run.host.session.largeMode = false;
    // Run appends rows to outcome, so without this the second run's rows would follow the first's,
    // and a result left at 0 could hide a completion that did not come.
    run.outcome = Outcome();
    EXPECT_EQ(0, run.Run().result);
    EXPECT_EQ(0, run.large);
    EXPECT_EQ(inLarge, run.outcome.pair1);
}

} // namespace
