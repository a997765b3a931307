// The enable and check states of the view, option, toolbar, theme and saved-session
// commands, one row per (window state, command): what applies to text and binary
// sessions, what waits for the folder views, and what is left to the other rules.
#include "mainframe/ViewCommandRules.h"

#include "CommandStateExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ViewContext = zdxViewCommandContext;

// Builds the state that a row with a non-zero mode starts from. As the rows label them, modes 1
// and 2 are the 2-way and 3-way folder sessions, 3 and 4 the 2-way and 3-way text sessions, 5 and
// 6 binary sessions, and 7 a folder synchronisation. The mode is stored unchecked, and 0 would
// still give a context that has a window, so the test does not call this for mode 0.
ViewContext ViewWindow(int mode)
{
    ViewContext c;
    c.hasWindow = true;
    c.mode = mode;
    // Derived from the mode so that the two cannot disagree: 3 and 4 give true, 5 gives false. A
    // further text mode has to be added here too, or its rows would run with hasText false.
    c.hasText = mode == 3 || mode == 4;
    // Files count as loaded unless a row takes that away. Command 30199 is expected enabled in
    // mode 6 with this value, and disabled in the mode 3 row that sets it back to false.
    c.anyLoaded = true;
    return c;
}

// One expectation of the table. The rows fill it by position, so the order of the fields is the
// format of the table: id, enabled and checked are all int, and swapping two of them in a row
// would still compile.
struct ViewRow
{
    // Tells the rows apart for a reader. The struct has no stream operator, so GoogleTest by
    // itself can print a row only as raw bytes.
    const char* what;
    int mode; // 0: no window
    // Runs on the finished base state, so it may override anything set there. It is called without
    // a test for empty, and an empty std::function would throw, so a row with nothing to change
    // passes ViewNone.
    std::function<void(ViewContext&)> change;
    int id;
    // 1 is enabled and 0 disabled. Each row that has -1 here has -1 for the check state as well.
    int enabled; // -1: left to the other rules
    // Independent of the enable state: line numbers in a folder session are expected disabled yet
    // checked (0, 1), while word wrap without a window is disabled with no check state set (0,
    // -1).
    int checked; // -1: not set
};

void ViewNone(ViewContext&) {}
// Adds a running comparison to whatever mode the row names. In mode 3 it turns stop (30183) on and
// word wrap (30042) off.
void ViewRunning(ViewContext& c)
{
    c.running = true;
}
// Serves as a row's whole change or as the first step of a longer one. Both fields matter to the
// show-all commands: with no manager 30208 is left to the other rules (-1, -1), and with a manager
// but no count set it is disabled and unchecked (0, 0).
void Toolbars(ViewContext& c)
{
    c.hasToolbarManager = true;
    c.toolbarCount = 3;
}

// Each row becomes a test of its own, named by its position from 0, so a row put in the middle
// renumbers the tests after it. Neighbouring rows often differ in one input to pin down one
// condition: for 30092 in text, columnRule 1 expects a check and 2 expects none, while binary
// leaves the command alone.
const ViewRow kViewRows[] = {
    // Rows shown.
    {"just differences of a binary session", 5, [](ViewContext& c) { c.showMode = 1; }, 30033, 1,
     1},
    {"all rows of a binary session while comparing", 6, &ViewRunning, 30032, 0, 1},
    {"just differences of a text session", 3, &ViewNone, 30033, -1, -1},
    {"all rows of a folder session", 1, &ViewNone, 30032, 1, 1},
    {"just matching of a 3-way folder session", 2, &ViewNone, 30034, 1, 0},
    {"just differences of a folder synchronisation", 7, [](ViewContext& c) { c.showMode = 1; },
     30033, 1, 1},
    {"refresh of a binary session with Go enabled", 5, [](ViewContext& c) { c.goEnabled = true; },
     30045, 1, -1},
    {"refresh of a text session", 3, &ViewNone, 30045, -1, -1},
    {"all rows without a window", 0, &ViewNone, 30032, 0, -1},
    {"just matching without a window", 0, &ViewNone, 30034, 0, -1},
    {"refresh without a window", 0, &ViewNone, 30045, 0, -1},
    {"expand all without a window", 0, &ViewNone, 30222, 0, -1},
    {"collapse all in a folder session", 1, &ViewNone, 30223, -1, -1},
    {"expand all in a text session", 3, &ViewNone, 30222, 0, -1},
    {"collapse all in a binary session", 5, &ViewNone, 30223, 0, -1},
    // Docked panes.
    {"output window shown without a window", 0, [](ViewContext& c) { c.paneShown[0] = true; },
     30036, 1, 1},
    {"places and sessions hidden", 3, &ViewNone, 30037, 1, 0},
    {"file preview shown", 5, [](ViewContext& c) { c.paneShown[2] = true; }, 30041, 1, 1},
    // Display options.
    {"line numbers as the context says", 5, [](ViewContext& c) { c.lineNumbers = true; }, 30038, 1,
     1},
    {"tabs and spaces off", 3, &ViewNone, 30040, 1, 0},
    {"line terminators without a window", 0, [](ViewContext& c) { c.showTerminators = true; },
     30260, 0, -1},
    {"line terminators shown", 3, [](ViewContext& c) { c.showTerminators = true; }, 30260, 1, 1},
    {"line terminators in binary", 5, &ViewNone, 30260, 0, 0},
    {"line numbers in a folder session", 1, [](ViewContext& c) { c.lineNumbers = true; }, 30038,
     0, 1},
    {"tabs and spaces in a folder session", 2, &ViewNone, 30040, 0, 0},
    {"active line window in binary", 6, &ViewNone, 30039, 0, 0},
    {"line numbers without a window", 0, [](ViewContext& c) { c.lineNumbers = true; }, 30038, 0,
     -1},
    {"active line window", 4, [](ViewContext& c) { c.activeLineWindow = true; }, 30039, 1, 1},
    {"word wrap in text", 3, [](ViewContext& c) { c.wordWrap = true; }, 30042, 1, 1},
    {"word wrap while comparing", 3, &ViewRunning, 30042, 0, 0},
    {"word wrap in binary", 5, &ViewNone, 30042, 0, 0},
    {"relational lines in a folder session", 1, &ViewNone, 30043, 0, 0},
    {"word wrap without a window", 0, &ViewNone, 30042, 0, -1},
    {"relational lines without a window", 0, &ViewNone, 30043, 0, -1},
    {"relational lines in 3-way text", 4, [](ViewContext& c) { c.relationalLines = true; }, 30043,
     1, 1},
    {"relational lines while the window closes", 3, [](ViewContext& c) { c.closing = true; }, 30043,
     -1, -1},
    // Compare options.
    {"compare column ranges in force", 3, [](ViewContext& c) { c.columnRule = 1; }, 30092, 1, 1},
    {"compare column ranges while ignoring ranges", 3, [](ViewContext& c) { c.columnRule = 2; },
     30092, 1, 0},
    {"ignore column ranges while comparing", 4, &ViewRunning, 30093, 0, 0},
    {"column ranges in binary", 5, &ViewNone, 30092, -1, -1},
    {"preferences without a window", 0, &ViewNone, 5022, 1, -1},
    {"extension lists", 5, &ViewNone, 30094, 1, -1},
    {"extension lists without a window", 0, &ViewNone, 30094, 0, -1},
    {"folder filter in text", 3, &ViewNone, 30091, 0, -1},
    {"folder filter in a folder session", 1, &ViewNone, 30091, -1, -1},
    {"hide same files in binary", 6, &ViewNone, 30100, 0, -1},
    {"hide unique folders without a window", 0, &ViewNone, 30107, 0, -1},
    {"ignore time stamps in text", 4, &ViewNone, 30108, 0, -1},
    {"mark in a folder session", 2, &ViewNone, 30164, -1, -1},
    {"show hidden in text", 3, &ViewNone, 30167, 0, -1},
    // Working values, panes and folders.
    {"merge buttons on splitter", 3, [](ViewContext& c) { c.mergeButtons = true; }, 30176, 1, 1},
    {"merge buttons without a window", 0, [](ViewContext& c) { c.mergeButtons = true; }, 30176, 0,
     -1},
    {"backup copies off", 3, &ViewNone, 30177, 1, 0},
    {"scaled maps of a text session", 4, [](ViewContext& c) { c.scaledMaps = true; }, 30178, 1, 1},
    {"scaled maps in binary", 5, &ViewNone, 30178, -1, -1},
    {"results in Unicode", 5, [](ViewContext& c) { c.unicodeResults = true; }, 30189, 1, 1},
    {"show progress", 4, [](ViewContext& c) { c.showProgress = true; }, 30190, 1, 1},
    {"show progress without a window", 0, [](ViewContext& c) { c.showProgress = true; }, 30190, 0,
     -1},
    {"parent folder in text", 3, &ViewNone, 30182, 0, -1},
    {"recursive compare in binary", 5, &ViewNone, 30187, 0, 0},
    {"recursive compare without a window", 0, &ViewNone, 30187, 0, 0},
    {"recursive compare in a folder session", 1, &ViewNone, 30187, -1, -1},
    {"stop while comparing", 3, &ViewRunning, 30183, 1, -1},
    {"stop with nothing running", 5, &ViewNone, 30183, 0, -1},
    {"stop without a window", 0, &ViewNone, 30183, 0, -1},
    // The maximise tools are pressed for the pane that has the room, and only for it.
    {"maximise pane 2 of a binary session", 5, &ViewNone, 30185, 1, 0},
    {"maximise pane 3 of 2-way text", 3, &ViewNone, 30186, 0, -1},
    {"maximise pane 3 of 3-way text", 4, &ViewNone, 30186, 1, 0},
    {"maximise pane 1 of a folder session", 1, &ViewNone, 30184, 1, 0},
    {"maximise pane 3 of a 2-way folder session", 1, &ViewNone, 30186, 0, -1},
    {"maximise pane 3 of a 3-way folder session", 2, &ViewNone, 30186, 1, 0},
    {"pane 1 maximised", 3, [](ViewContext& c) { c.maximisedPane = 1; }, 30184, 1, 1},
    {"pane 2 after pane 1 maximised", 3, [](ViewContext& c) { c.maximisedPane = 1; }, 30185, 1,
     0},
    {"pane 1 after pane 2 maximised", 5, [](ViewContext& c) { c.maximisedPane = 2; }, 30184, 1,
     0},
    {"pane 3 maximised in 3-way text", 4, [](ViewContext& c) { c.maximisedPane = 3; }, 30186, 1,
     1},
    {"maximise pane 1 without a window", 0, &ViewNone, 30184, 0, -1},
    {"reset column widths of a synchronisation session", 7, &ViewNone, 30188, 1, -1},
    {"reset column widths while comparing", 3, &ViewRunning, 30188, 0, -1},
    {"edit in the text editor with no file", 3, [](ViewContext& c) { c.anyLoaded = false; }, 30199,
     0, -1},
    {"edit in the text editor", 6, &ViewNone, 30199, 1, -1},
    // Toolbars and themes.
    {"show all toolbars, all shown", 0,
     [](ViewContext& c) {
         // A row holds a single change function, so a state needing the toolbars and something
         // more is composed inside a lambda.
         Toolbars(c);
         // This flag decides the check: the next row uses Toolbars alone and expects show-all
         // enabled but unchecked.
         c.allToolbarsShown = true;
     },
     30208, 1, 1},
    {"show all toolbars, one hidden", 3, &Toolbars, 30770, 1, 0},
    {"show all toolbars with none", 3, [](ViewContext& c) { c.hasToolbarManager = true; }, 30208, 0,
     0},
    {"show all toolbars without a manager", 3, &ViewNone, 30208, -1, -1},
    {"small icons", 0, &Toolbars, 30771, 1, 1},
    {"large icons", 0,
     [](ViewContext& c) {
         Toolbars(c);
         // Moves the check to the large icons, 30773. The row before leaves the size at its
         // default and expects 30771, the small icons, to be checked.
         c.imageSize = 1;
     },
     30773, 1, 1},
    {"icons and text", 0, &ViewNone, 30283, 1, 1},
    {"icons only", 0, [](ViewContext& c) { c.toolbarStyle = 1; }, 30284, 1, 1},
    {"text only, not chosen", 0, &ViewNone, 30285, 1, 0},
    {"the fourth theme is current", 0,
     [](ViewContext& c) {
         c.themeCount = 5;
         // The index counts from 0, so 3 is the fourth theme, item 30290. It has to stay below
         // themeCount, here 5; an item beyond the themes, as 30300 is with a count of 2, is
         // expected disabled and unchecked.
         c.currentTheme = 3;
     },
     30290, 1, 1},
    {"another theme", 3,
     [](ViewContext& c) {
         // The same library and current theme as in the row above, asked about another item: 30287
         // stays enabled but loses the check.
         c.themeCount = 5;
         c.currentTheme = 3;
     },
     30287, 1, 0},
    {"a theme item past the library", 0, [](ViewContext& c) { c.themeCount = 2; }, 30300, 0, 0},
    // Remote commands and the lock.
    {"remote browse", 0, &ViewNone, 30777, 1, -1},
    {"remote browse locked", 3, [](ViewContext& c) { c.ftpLocked = true; }, 30777, 0, -1},
    {"remote accounts locked", 0, [](ViewContext& c) { c.ftpLocked = true; }, 30196, 0, -1},
    {"remote open with a session", 5, &ViewNone, 30194, 1, -1},
    {"remote open without a window", 0, &ViewNone, 30194, 0, -1},
    {"remote save of all-local panes", 3, [](ViewContext& c) { c.toolsEnabled = true; }, 30195, 0,
     -1},
    {"remote save of a remote pane", 4,
     [](ViewContext& c) {
         // Remote save needs both flags. The neighbouring rows set just one of them and expect
         // 30195 disabled, and the locked row sets both and still expects it disabled because of
         // ftpLocked.
         c.toolsEnabled = true;
         c.remotePane = true;
     },
     30195, 1, -1},
    {"remote save while comparing", 3, [](ViewContext& c) { c.remotePane = true; }, 30195, 0, -1},
    {"remote save locked", 3,
     [](ViewContext& c) { c.toolsEnabled = c.remotePane = c.ftpLocked = true; }, 30195, 0, -1},
    {"upload dialog of a folder session with a server side", 1,
     [](ViewContext& c) { c.toolsEnabled = c.remotePane = true; }, 30195, 1, -1},
    {"upload dialog of a local folder session", 7, [](ViewContext& c) { c.toolsEnabled = true; },
     30195, 0, -1},
    {"upload dialog of a binary session", 5,
     [](ViewContext& c) { c.toolsEnabled = c.remotePane = true; }, 30195, 0, -1},
    // Folder synchronisation pop-ups.
    {"synchronisation pop-up checked in mode 7", 7, &ViewNone, 30050, 1, 1},
    {"synchronisation pop-up in text", 3, &ViewNone, 30050, 1, 0},
    {"sync 1-2 of a 2-way folder", 1,
     [](ViewContext& c) { c.folderBoxFilled[0] = c.folderBoxFilled[1] = true; }, 30784, 1, -1},
    {"sync 1-3 of a 2-way folder", 1,
     [](ViewContext& c) { c.folderBoxFilled[0] = c.folderBoxFilled[2] = true; }, 30785, 0, -1},
    {"sync 2-3 of a 3-way folder", 2,
     [](ViewContext& c) { c.folderBoxFilled[1] = c.folderBoxFilled[2] = true; }, 30789, 1, -1},
    {"sync 2-1 with an empty box", 2, [](ViewContext& c) { c.folderBoxFilled[0] = true; }, 30786, 0,
     -1},
    {"sync 1-2 in text", 3, &ViewNone, 30784, 0, -1},
    {"sync 1-2 without a window", 0, &ViewNone, 30784, -1, -1},
    // Saved sessions.
    {"define a text session without a window", 0, &ViewNone, 30061, 1, -1},
    {"save the active session", 5, &ViewNone, 30065, 1, -1},
    {"session properties of an idle session", 3, &ViewNone, 30067, 1, -1},
    {"session properties while the session compares", 3, &ViewRunning, 30067, 0, -1},
    {"session properties while a folder session compares", 1, &ViewRunning, 30067, 0, -1},
    {"rename without a window", 0, &ViewNone, 30071, 0, -1},
    {"an id of other rules", 3, &ViewNone, 30111, -1, -1},
};

// Carries no state of its own; it ties the row type to the suite, so that GetParam returns a
// ViewRow.
class ViewCommandRules : public ::testing::TestWithParam<ViewRow>
{
};

TEST_P(ViewCommandRules, EnableStateOfTheWindowState)
{
    const ViewRow& row = GetParam();
    // Mode 0 takes a default context in place of ViewWindow(0), which would set hasWindow and
    // anyLoaded and so test the wrong state.
    ViewContext c = row.mode ? ViewWindow(row.mode) : ViewContext();
    // Must follow the base state: with the order reversed, the assignment would wipe out what the
    // row had set.
    row.change(c);
    // A trace: "word wrap while comparing" starts in mode 3, gets running set, asks for 30042 and
    // expects 0 and 0. Expectations of -1 are passed on as well, not skipped here.
    ExpectCommandState(GetViewCommandState(row.id, c), row.enabled, row.checked, row.what);
}

// Without this line the rows would never run, as TEST_P only defines the pattern.
INSTANTIATE_TEST_SUITE_P(Table, ViewCommandRules, ::testing::ValuesIn(kViewRows));

// A plain test over the whole id list, independent of the table. Its suite needs a name of its
// own, because GoogleTest does not let TEST and TEST_P share one.
TEST(ViewCommandIds, AreDistinct)
{
    std::vector<int> ids = ViewCommandIds();
    // adjacent_find compares neighbours only, so the ids must be sorted first: 30032, 30033, 30032
    // would pass unsorted, but sorting puts the two equal ids side by side.
    std::sort(ids.begin(), ids.end());
    // Getting end back means that no equal pair was found, which also holds for an empty list.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

} // namespace
