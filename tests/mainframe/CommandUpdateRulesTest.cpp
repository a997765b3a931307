// The central update handler's rules over update contexts of each mode.
#include "mainframe/zdxCommandUpdateRules.h"

#include "MergeCommandIds.h"

#include <gtest/gtest.h>

namespace {

zdxUpdateContext Window(int mode)
{
    zdxUpdateContext context;
    context.hasWindow = true;
    context.mode = mode;
    context.objectCount = mode == 2 || mode == 4 ? 3 : 2;
    context.commandsOn = true;
    // The window shows rows to print unless a case says otherwise.
    for (bool& rows : context.printRows)
        rows = true;
    return context;
}

bool Enabled(int id, const zdxUpdateContext& context)
{
    const auto state = GetCommandState(id, context);
    EXPECT_TRUE(state) << id;
    return state && state->enabled;
}

constexpr int kPrintFirst = 30014, kPrintSecond = 30015, kPrintThird = 30158;

} // namespace

TEST(CommandUpdateRules, WithoutACompareWindowOnlyThePrintSetUpAndExitAreEnabled)
{
    const zdxUpdateContext none;
    EXPECT_TRUE(Enabled(30010, none));
    EXPECT_TRUE(Enabled(30016, none));
    for (int id : {30001, kPrintFirst, kPrintThird, kMergeFirstToThird, 30170})
        EXPECT_FALSE(Enabled(id, none)) << id;
    EXPECT_FALSE(GetCommandState(29999, none));
}

// A 2-way text session has no third pane to print, however far its results are.
TEST(CommandUpdateRules, PrintThirdNeedsAThreeWayTextSession)
{
    zdxUpdateContext twoWay = Window(3);
    twoWay.resultsShown = true;
    for (bool& allowed : twoWay.textPrint)
        allowed = true;
    EXPECT_FALSE(Enabled(kPrintThird, twoWay));
    EXPECT_TRUE(Enabled(kPrintFirst, twoWay));
    zdxUpdateContext threeWay = Window(4);
    threeWay.textPrint[2] = true;
    EXPECT_FALSE(Enabled(kPrintThird, threeWay));
    threeWay.resultsShown = true;
    EXPECT_TRUE(Enabled(kPrintThird, threeWay));
}

TEST(CommandUpdateRules, PrintSecondOfAThreeWaySessionFollowsTheControllerBeforeResults)
{
    zdxUpdateContext threeWay = Window(4);
    threeWay.textPrint[0] = threeWay.textPrint[1] = true;
    EXPECT_TRUE(Enabled(kPrintSecond, threeWay));
    EXPECT_FALSE(Enabled(kPrintFirst, threeWay));
    zdxUpdateContext binary = Window(5);
    binary.loaded[0] = true;
    EXPECT_TRUE(Enabled(kPrintFirst, binary));
    EXPECT_FALSE(Enabled(kPrintSecond, binary));
    // A pane that shows no rows prints none.
    binary.printRows[1] = false;
    EXPECT_FALSE(Enabled(kPrintFirst, binary));
    EXPECT_FALSE(Enabled(30012, binary));
}

// Preview First and Second in 3-way text follow the controller, results shown or not.
TEST(CommandUpdateRules, PreviewFirstAndSecondOfAThreeWaySessionFollowTheController)
{
    constexpr int kPreviewFirst = 30012, kPreviewSecond = 30013;
    zdxUpdateContext threeWay = Window(4);
    EXPECT_FALSE(Enabled(kPreviewFirst, threeWay));
    threeWay.textPreview[0] = true;
    EXPECT_TRUE(Enabled(kPreviewFirst, threeWay));
    EXPECT_FALSE(Enabled(kPreviewSecond, threeWay));
    threeWay.textPreview[1] = true;
    EXPECT_TRUE(Enabled(kPreviewSecond, threeWay));
    threeWay.commandsOn = false;
    EXPECT_FALSE(Enabled(kPreviewFirst, threeWay));
}

// Merging between the first and third sides is a folder command: enabled in a folder
// session with both sides, never in a text session or a closing window.
TEST(CommandUpdateRules, FirstAndThirdSideMergesBelongToFolderSessions)
{
    zdxUpdateContext folder = Window(2);
    folder.loaded[0] = folder.loaded[2] = true;
    folder.folderItemOnSide[0] = folder.folderItemOnSide[2] = true;
    EXPECT_TRUE(Enabled(kMergeFirstToThird, folder));
    EXPECT_TRUE(Enabled(kMergeThirdToFirst, folder));
    folder.closing = true;
    EXPECT_FALSE(Enabled(kMergeFirstToThird, folder));
    zdxUpdateContext text = Window(4);
    text.loaded[0] = text.loaded[1] = text.loaded[2] = true;
    text.folderItemOnSide[0] = text.folderItemOnSide[2] = true;
    EXPECT_FALSE(Enabled(kMergeFirstToThird, text));
    EXPECT_FALSE(Enabled(kMergeThirdToFirst, text));
    text.closing = true;
    EXPECT_FALSE(Enabled(kMergeFirstToThird, text));
}

TEST(CommandUpdateRules, OptionChecksAreSetOnlyWhenTheOptionIsOn)
{
    zdxUpdateContext folder = Window(1);
    auto state = GetCommandState(30125, folder);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->enabled);
    EXPECT_FALSE(state->checked);
    folder.promptOnNewer = true;
    EXPECT_EQ(GetCommandState(30125, folder)->checked, std::optional<bool>(true));
    EXPECT_FALSE(Enabled(30125, Window(3)));
}

TEST(CommandUpdateRules, OpenThirdNeedsAThreeObjectSession)
{
    EXPECT_FALSE(Enabled(30003, Window(3)));
    EXPECT_TRUE(Enabled(30003, Window(4)));
    EXPECT_TRUE(Enabled(30001, Window(5)));
}

// The text sessions' own rows decide these; what reaches the central rules is a session
// without them, or no session, and finds them disabled rather than left as they were.
TEST(CommandUpdateRules, TextMergeAndSaveCommandsAreDisabledOutsideTextSessions)
{
    for (const zdxUpdateContext& context : {zdxUpdateContext(), Window(1), Window(5), Window(6)})
        for (int id : {30004, 30007, 30110, 30115, 30116, 30117, 30118, 30123, 30124, 30128, 30129})
            EXPECT_FALSE(Enabled(id, context)) << id << " in mode " << context.mode;
}

// Next and Previous Difference follow the window's flags only where its result holds
// a difference: flags a former result left set enable nothing on an identical pair.
// Folder windows keep their flags with their rows.
TEST(CommandUpdateRules, DifferenceStepsNeedADifference)
{
    constexpr int kNext = 30017, kPrevious = 30018;
    const struct
    {
        int mode;
        bool busy, differences, gotoNext, gotoPrev;
        bool next, previous;
    } cases[] = {
        {3, false, true, true, false, true, false},
        {3, false, true, false, true, false, true},
        {3, false, false, true, true, false, false},
        {3, true, true, true, true, false, false},
        {4, false, false, true, true, false, false},
        {4, false, true, true, true, true, true},
        {5, false, false, true, true, false, false},
        {6, false, true, true, false, true, false},
        // A folder window's flags say whether its rows shown hold a difference; a run,
        // a nested one too, disables both.
        {1, false, false, false, false, false, false},
        {1, false, false, true, false, true, false},
        {2, true, false, true, true, false, false},
        {7, false, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        zdxUpdateContext context = Window(c.mode);
        context.busy = c.busy;
        context.differences = c.differences;
        context.gotoNext = c.gotoNext;
        context.gotoPrev = c.gotoPrev;
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " busy " << c.busy
                                        << " differences " << c.differences);
        EXPECT_EQ(Enabled(kNext, context), c.next);
        EXPECT_EQ(Enabled(kPrevious, context), c.previous);
    }
    EXPECT_FALSE(Enabled(kNext, zdxUpdateContext()));
}

// Preview and print of the whole result: text sessions by the pair the controller
// can print, binary sessions only where the files differ, folder sessions by their
// loaded sides; never while busy or with the window's commands off.
TEST(CommandUpdateRules, PrintResultFollowsWhatThereIsToPrint)
{
    const struct
    {
        const char* what;
        int mode;
        void (*change)(zdxUpdateContext&);
        bool enabled;
    } cases[] = {
        {"text pair 1 printable", 3,
         [](zdxUpdateContext& c) { c.textPrint[0] = c.textPrint[1] = true; }, true},
        {"text pane 2 without lines", 3, [](zdxUpdateContext& c) { c.textPrint[0] = true; }, false},
        {"text, busy", 3,
         [](zdxUpdateContext& c) {
             c.textPrint[0] = c.textPrint[1] = true;
             c.busy = true;
         },
         false},
        {"text, commands off", 3,
         [](zdxUpdateContext& c) {
             c.textPrint[0] = c.textPrint[1] = true;
             c.commandsOn = false;
         },
         false},
        {"3-way, pair 2 printable", 4,
         [](zdxUpdateContext& c) {
             c.activePair = 2;
             c.textPrint[1] = c.textPrint[2] = true;
         },
         true},
        {"3-way, pair 2 without pane 3", 4,
         [](zdxUpdateContext& c) {
             c.activePair = 2;
             c.textPrint[0] = c.textPrint[1] = true;
         },
         false},
        {"binary files that differ", 5,
         [](zdxUpdateContext& c) {
             c.loaded[0] = c.loaded[1] = true;
             c.differences = true;
         },
         true},
        {"identical binary files", 6, [](zdxUpdateContext& c) { c.loaded[0] = c.loaded[1] = true; },
         false},
        {"folders on both sides", 1, [](zdxUpdateContext& c) { c.loaded[0] = c.loaded[1] = true; },
         true},
        {"one folder", 7, [](zdxUpdateContext& c) { c.loaded[0] = true; }, false},
        {"two of three folders", 2, [](zdxUpdateContext& c) { c.loaded[0] = c.loaded[2] = true; },
         true},
        // What the session held before a mode switch is not what the window shows.
        {"text pair printable by the controller, panes empty", 3,
         [](zdxUpdateContext& c) {
             c.textPrint[0] = c.textPrint[1] = true;
             c.printRows[0] = false;
         },
         false},
        {"folder sides given, no rows", 1,
         [](zdxUpdateContext& c) {
             c.loaded[0] = c.loaded[1] = true;
             c.printRows[0] = false;
         },
         false},
        {"binary files that differ, no rows", 5,
         [](zdxUpdateContext& c) {
             c.loaded[0] = c.loaded[1] = true;
             c.differences = true;
             c.printRows[0] = false;
         },
         false},
    };
    for (const auto& c : cases) {
        zdxUpdateContext context = Window(c.mode);
        c.change(context);
        for (int id : {30009, 30011})
            EXPECT_EQ(Enabled(id, context), c.enabled) << c.what << ", " << id;
    }
}
