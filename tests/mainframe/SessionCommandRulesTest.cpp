// The enable states of the session commands, one row per (window state, command):
// what applies to text and binary sessions, and what is left to the other rules.
#include "mainframe/SessionCommandRules.h"

#include "CommandStateExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Context = zdxSessionCommandContext;

// Builds the context of a session at rest: files in its panes and, for text, a finished
// comparison. Each table row starts from this and changes as little as it can, so its expected
// state can be traced to that change. Fields not set here keep the defaults of the context, and
// rows lean on those too: the first row expects 30020 enabled, which toolsEnabled set to false
// would turn off.
Context SessionWindow(int mode)
{
    Context c;
    c.hasWindow = true;
    c.mode = mode;
    // The array counts panes from 0 while activePane, previousPane and the row texts count from 1,
    // so loaded[1] is pane 2. Both flags are set for folder and binary modes as well.
    c.loaded[0] = c.loaded[1] = true;
    // Only 3-way text fills pane 3; the 3-way folder mode 2 leaves it empty. One 2-way row sets
    // this flag by hand and still expects 30274 off, so the mode counts there and not just the
    // flag.
    c.loaded[2] = mode == 4;
    // Binary and folder modes start without a result, so a row that needs one has to use mode 3 or
    // 4.
    c.hasResult = mode == 3 || mode == 4;
    // Entry 0 belongs to the previous command 30019: clearing it turns that one off and leaves
    // 30020 on. A row that clears hasResult later does not clear these two, so its 0 comes from
    // the missing result itself.
    c.diffChars[0] = c.diffChars[1] = c.hasResult;
    return c;
}

// One case of the table. The rows are filled by position, and the last three members are all int,
// so a changed order of members would still compile and silently test something else.
struct Row
{
    const char* what;
    int mode; // 0: no window
    // Takes both plain functions and lambdas. It is called for each row without a check, and an
    // empty std::function would throw, so a row with nothing to change names None.
    std::function<void(Context&)> change;
    int id;
    // 0 and -1 are different answers: 0 means these rules turn the command off, -1 that they do
    // not decide. 30114 without a block in 3-way text is 0, while 30113 in 2-way text is -1.
    int enabled; // -1: left to the other rules
    // Here 0 is an explicit missing tick, as for 30126 with the value 4; the same command without
    // a window expects -1, no statement about a tick at all.
    int checked; // -1: not set
};

void None(Context&) {}
// Leaves the result and the loaded panes as they were, so a command that is on at rest and off
// here is off because of the running comparison alone.
void SessionRunning(Context& c)
{
    c.running = true;
}

// Rows do not depend on each other or on their order, as each gets a fresh context. Neighbouring
// rows for one id often differ in a single condition, which shows what decides. For 30126 the tick
// follows the lowest bit of the setting: 3 is odd and checked, 4 is even and not.
const Row
    kRows
        [] =
            {
                {"next difference characters", 3, &None, 30020, 1, -1},
                {"previous difference characters, running", 3, &SessionRunning, 30019, 0, -1},
                {"difference characters without result", 3, [](Context& c) { c.hasResult = false; },
                 30020, 0, -1},
                {"difference characters in binary", 5, &None, 30020, 0, -1},
                {"difference characters with the differing rows shown", 3,
                 [](Context& c) { c.showMode = 1; }, 30020, 0, -1},
                {"difference characters without highlights", 3,
                 [](Context& c) { c.noCharHighlights = true; }, 30019, 0, -1},
                {"difference characters with the tools off", 3,
                 [](Context& c) { c.toolsEnabled = false; }, 30020, 0, -1},
                {"previous difference characters before the first run", 3,
                 [](Context& c) { c.diffChars[0] = false; }, 30019, 0, -1},
                {"next difference characters before the first run", 3,
                 [](Context& c) { c.diffChars[0] = false; }, 30020, 1, -1},
                {"centre on a difference in binary", 6, &None, 30035, 0, -1},
                {"synchronise in a folder session", 1, &None, 30044, 0, -1},
                {"switch panes in 3-way text", 4, &None, 30268, 1, -1},
                {"switch panes in a folder session", 1, &None, 30268, -1, -1},
                {"switch panes while the window closes", 3, [](Context& c) { c.closing = true; },
                 30268, -1, -1},
                {"add bookmark as the controller says", 3, [](Context& c) { c.bookmarkAdd = true; },
                 30029, 1, -1},
                {"delete bookmark as the controller says", 3, &None, 30030, 0, -1},
                {"second to third in 3-way text", 4, [](Context& c) { c.mergeLeftToRight = true; },
                 30113, 1, -1},
                {"third to second without a block", 4, &None, 30114, 0, -1},
                {"second to third in 2-way text", 3, &None, 30113, -1, -1},
                {"second to third in a 3-way folder", 2, &None, 30113, -1, -1},
                {"accept all", 3, &None, 30128, 1, -1},
                {"accept all with the second pane empty", 3,
                 [](Context& c) { c.loaded[1] = false; }, 30129, 0, -1},
                {"accept all of the pair 2-3 needs pane 3", 4,
                 [](Context& c) {
                     // Pair 2 is panes 2 and 3. Pane 1 is emptied while the other two stay loaded,
                     // and the command must remain on; a rule that always looked at pane 1 would
                     // give 0.
                     c.activePair = 2;
                     c.loaded[0] = false;
                 },
                 30128, 1, -1},
                {"accept all in binary", 5, &None, 30128, 0, -1},
                {"line mode merge checked", 3, [](Context& c) { c.lineModeMerge = true; }, 30110, 1,
                 1},
                {"line mode merge in binary", 6, &None, 30110, 0, 0},
                {"prompt on merge, value 3", 3, [](Context& c) { c.promptOnMerge = 3; }, 30126, 1,
                 1},
                {"prompt on merge without a window", 0, [](Context& c) { c.promptOnMerge = 3; },
                 30126, 0, -1},
                {"prompt on merge, value 4", 3, [](Context& c) { c.promptOnMerge = 4; }, 30126, 1,
                 0},
                {"ignore case checked", 3, [](Context& c) { c.ignore[2] = true; }, 30097, 1, 1},
                {"ignore blank lines while running", 3, &SessionRunning, 30095, 0, 0},
                {"ignore white space in folders", 1, &None, 30096, 0, 0},
                {"ignore case in binary", 5, &None, 30097, 0, 0},
                {"decimal offset of a binary session", 5,
                 [](Context& c) { c.decimalOffset = true; }, 30099, 1, 1},
                {"decimal offset without a window", 0, [](Context& c) { c.decimalOffset = true; },
                 30099, 0, -1},
                {"decimal offset of a text session", 3, &None, 30099, 0, 0},
                {"decimal offset of a folder session", 1,
                 [](Context& c) { c.decimalOffset = true; }, 30099, 0, 1},
                {"close all files of a binary session", 5, &None, 30005, 1, -1},
                {"close all files while comparing", 3, &SessionRunning, 30005, 0, -1},
                {"close all files of a folder session", 1, &None, 30005, 1, -1},
                {"close all files of a closing folder session", 2,
                 [](Context& c) { c.closing = true; }, 30005, 0, -1},
                {"close active session", 7, &None, 30068, 1, -1},
                {"close all sessions without one", 0, &None, 30069, 0, -1},
                {"go with the button enabled", 5, [](Context& c) { c.goEnabled = true; }, 30046, 1,
                 -1},
                {"go with the button disabled", 3, &None, 30046, 0, -1},
                {"go in a folder session", 1, &None, 30046, -1, -1},
                {"horizontal layout of a binary session", 6, &None, 30136, 1, 0},
                {"vertical layout of side-by-side panes is checked", 3, &None, 30135, 1, 1},
                {"horizontal layout of panes one above the other is checked", 5,
                 [](Context& c) { c.vertical = false; }, 30136, 1, 1},
                {"horizontal layout of a folder session", 1, &None, 30136, 0, 0},
                {"vertical layout of a folder session is checked", 2, &None, 30135, 1, 1},
                {"vertical layout of panes one above the other", 4,
                 [](Context& c) { c.vertical = false; }, 30135, 1, 0},
                {"flip frames in 2-way text", 3, &None, 30139, 1, -1},
                {"flip frames with one pane empty", 5, [](Context& c) { c.loaded[1] = false; },
                 30139, 0, -1},
                {"flip frames in 3-way text before a pane was clicked", 4, &None, 30139, 0, -1},
                {"flip frames in 3-way text after clicks on panes 3 and 1", 4,
                 [](Context& c) {
                     // Two different panes, both loaded, are what the flip needs in 3-way text.
                     // Without the clicks the same session expects 0, and so does one where both
                     // numbers are 2.
                     c.previousPane = 3;
                     c.activePane = 1;
                 },
                 30139, 1, -1},
                {"flip frames in 3-way text, the active pane clicked again", 4,
                 [](Context& c) { c.previousPane = c.activePane = 2; }, 30139, 0, -1},
                {"flip frames in 3-way text with the other pane empty", 4,
                 [](Context& c) {
                     // Panes 3 and 2 are a valid choice for the flip, so the empty pane 3 below is
                     // the only reason for the 0. It is the pane clicked before, not the active
                     // one.
                     c.previousPane = 3;
                     c.activePane = 2;
                     c.loaded[2] = false;
                 },
                 30139, 0, -1},
                {"flip frames in 3-way text while comparing", 4,
                 [](Context& c) {
                     // Panes 1 and 2 are distinct and loaded, which would allow the flip; only the
                     // running comparison forbids it.
                     c.previousPane = 1;
                     c.activePane = 2;
                     c.running = true;
                 },
                 30139, 0, -1},
                {"flip frames in a folder session", 1, &None, 30139, -1, -1},
                {"vertical scroll synchronised", 1, [](Context& c) { c.scrollSync[0] = true; },
                 30145, 1, 1},
                {"vertical scroll without a window", 0, [](Context& c) { c.scrollSync[0] = true; },
                 30145, 0, -1},
                {"bottom scroll in binary", 5, [](Context& c) { c.scrollSync[2] = true; }, 30147, 0,
                 0},
                {"bottom scroll in text", 3, [](Context& c) { c.scrollSync[2] = true; }, 30147, 1,
                 1},
                {"the window's mode is checked", 5, &None, 30077, 1, 1},
                {"another mode is not", 5, &None, 30078, 1, 0},
                {"mode switch without a window", 0, &None, 30075, 0, -1},
                {"delete a line the controller allows", 3,
                 [](Context& c) { c.canDeleteLine = true; }, 30027, 1, -1},
                {"delete a line on no line", 3, &None, 30027, 0, -1},
                {"close this file of an empty pane", 3,
                 [](Context& c) {
                     // The emptied pane has to be the active one, since the command acts on the
                     // active pane; pane 1 still has its file.
                     c.activePane = 2;
                     c.loaded[1] = false;
                 },
                 30159, 0, -1},
                {"close this file in binary", 5, &None, 30159, -1, -1},
                {"align manually while comparing", 3, &SessionRunning, 30600, 0, -1},
                {"go to a line of a result", 4, &None, 30022, 1, -1},
                {"go to a line without a result", 3, [](Context& c) { c.hasResult = false; }, 30022,
                 0, -1},
                {"reset alignment without a point", 3, &None, 30601, 0, -1},
                {"reset alignment with pane 2's point", 3, [](Context& c) { c.alignment[1] = 4; },
                 30601, 1, -1},
                {"reset alignment with pane 2's point at line 0", 3,
                 [](Context& c) {
                     // Pane 1 has a point, yet the reset stays off: in 2-way text pane 2 decides,
                     // and its value 0 does not count as a point, whereas 4 does in the row
                     // before.
                     c.alignment[0] = 3;
                     c.alignment[1] = 0;
                 },
                 30601, 0, -1},
                {"reset alignment with points in panes 1 and 3", 4,
                 [](Context& c) {
                     // Pane 2 gets no point here. Together with pane 1, the point in pane 3 is
                     // enough in 3-way text; the next row drops it, keeps pane 1 at 2 and expects
                     // 0.
                     c.alignment[0] = 2;
                     c.alignment[2] = 5;
                 },
                 30601, 1, -1},
                {"reset alignment with a point in pane 1 only", 4,
                 [](Context& c) { c.alignment[0] = 2; }, 30601, 0, -1},
                {"reset alignment in binary", 5, &None, 30601, -1, -1},
                {"find in a compared text session", 3, &None, 30021, 1, -1},
                {"find while comparing", 4, &SessionRunning, 30021, 0, -1},
                {"find in a binary session", 6, &None, 30021, 1, -1},
                {"find in a binary session without files", 5,
                 [](Context& c) { c.loaded[0] = c.loaded[1] = false; }, 30021, 0, -1},
                {"find in a folder session", 1, &None, 30021, 0, -1},
                {"find in a 3-way folder session", 2, &None, 30021, 0, -1},
                {"find in a folder synchronisation", 7, &None, 30021, 0, -1},
                {"select all in a binary session", 5, &None, 30031, 1, -1},
                {"bookmark dialog without a result", 3, [](Context& c) { c.hasResult = false; },
                 30028, 0, -1},
                {"bookmark dialog in binary", 5, &None, 30028, 0, -1},
                {"add a bookmark in binary", 5, &None, 30029, 0, -1},
                {"go to a line in binary", 5, &None, 30022, 0, -1},
                {"delete a line in binary", 6, [](Context& c) { c.canDeleteLine = true; }, 30027, 0,
                 -1},
                {"delete a line while the window closes", 3,
                 [](Context& c) {
                     // Set so that the line itself would allow the deletion, as it does in an open
                     // window; the closing window must win over it.
                     c.canDeleteLine = true;
                     c.closing = true;
                 },
                 30027, 0, -1},
                {"browser view pop-up of a text session", 3, &None, 30278, 1, -1},
                {"browser view pop-up with no file", 3,
                 [](Context& c) { c.loaded[0] = c.loaded[1] = false; }, 30278, 0, -1},
                {"browser view pop-up in binary", 5, &None, 30278, 0, -1},
                {"browser view of pane 3 in 2-way", 3, [](Context& c) { c.loaded[2] = true; },
                 30274, 0, 0},
                {"browser view of pane 3 in 3-way, shown", 4,
                 [](Context& c) { c.browserView[2] = true; }, 30274, 1, 1},
                {"browser view of pane 1 in binary", 5, &None, 30272, 0, 0},
                {"browser view of pane 1 while the active pane 2 shows its page", 3,
                 [](Context& c) {
                     // The tick of 30272 tells whether pane 1 shows its page, not whether the
                     // active pane does. With only pane 2 showing one, the command is on but
                     // unchecked.
                     c.activePane = 2;
                     c.browserView[1] = true;
                 },
                 30272, 1, 0},
                {"browser view of pane 2 shown while pane 1 is active", 3,
                 [](Context& c) { c.browserView[1] = true; }, 30273, 1, 1},
                {"browser view of pane 2 without its file", 3,
                 [](Context& c) { c.loaded[1] = false; }, 30273, 0, 0},
                {"browser view of pane 1 without a window", 0, &None, 30272, 0, -1},
                {"browser view of the active pane", 3, [](Context& c) { c.activePane = 2; }, 30144,
                 1, 0},
                {"pane 2 in the web browser, binary", 6, &None, 30276, 1, -1},
                {"pane 2 in the web browser, folder", 1, &None, 30276, 0, -1},
                {"pane 3 in the web browser, 2-way", 3, &None, 30277, 0, -1},
                {"pane 1 in the web browser without a window", 0, &None, 30275, 0, -1},
                {"close all but this with two sessions", 3, [](Context& c) { c.sessions = 2; },
                 30070, 1, -1},
                {"close all but this with the only session", 1, [](Context& c) { c.sessions = 1; },
                 30070, 0, -1},
                {"an id of other rules", 3, &None, 30111, -1, -1},
};

// Holds no state; it exists to give the parameterised test its Row through GetParam.
class SessionCommandRules : public ::testing::TestWithParam<Row>
{
};

// Runs once per row as a test of its own, so one failing row does not keep the others from
// running.
TEST_P(SessionCommandRules, EnableStateOfTheWindowState)
{
    const Row& row = GetParam();
    // Mode 0 bypasses SessionWindow, which would set hasWindow whatever the mode. The default
    // context stands for the main window with no session, and settings such as promptOnMerge can
    // still be changed in it.
    Context c = row.mode ? SessionWindow(row.mode) : Context();
    // Comes after the basic state is built so that the row has the last word, for instance when it
    // empties a pane that SessionWindow has loaded.
    row.change(c);
    ExpectCommandState(GetSessionCommandState(row.id, c), row.enabled, row.checked, row.what);
}

// The instances are numbered by their place in the table, so a row inserted in the middle shifts
// the numbers of those after it; the row's text is the lasting way to identify a case.
INSTANTIATE_TEST_SUITE_P(Table, SessionCommandRules, ::testing::ValuesIn(kRows));

// Guards the list of ids these rules report against naming a command twice.
TEST(SessionCommandIds, AreDistinct)
{
    std::vector<int> ids = SessionCommandIds();
    // adjacent_find compares neighbours only, so equal ids must first be brought together: 30020,
    // 30005, 30020 becomes 30005, 30020, 30020, and the pair is found.
    std::sort(ids.begin(), ids.end());
    // Reaching the end means that no two neighbours are equal; otherwise the iterator points at
    // the first of a repeated pair.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

} // namespace
