// The View, option, pane, toolbar, theme and saved-session commands of the main window
// used as a person uses them, through menu clicks on files the test writes: the column
// ranges checked against what GNU diff lists on the columns that count, the display
// options against what the panes show, and the seams that say what is not there yet.
#include "SessionCommandFixture.h"

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/WidgetSnapshot.h"
#include "aui/zdAuiPaneNames.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "endtoend/ColumnRangeDialog.h"
#include "endtoend/GnuDiff.h"
#include "mainframe/CCTextCompIgnoreDlg.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// Records whether a column-range dialog came up and closes it.
void CancelColumnDialogIfShown(bool& shown)
{
    // The callback waits for the event loop, and a modal dialog runs that loop itself, so a dialog
    // put up by the next command is met here. The caller's flag is held by reference and has to
    // outlive the queued call.
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto dialog = dynamic_cast<CCTextCompIgnoreDlg*>(window);
                dialog && dialog->IsModal()) {
                // EndModal may be called only on a dialog that is running modally, hence the
                // IsModal test above. Cancel closes it without taking any ranges.
                shown = true;
                dialog->EndModal(wxID_CANCEL);
            }
    });
}

// A table of records as a program writes them: an id, a two-letter code in columns 3-4
// and a value. Some codes, some values and some ids differ in the second file.
std::string Records(bool second)
{
    // The value grows by ten from row to row, so all 40 lines of a file are distinct and a changed
    // line cannot pair with another row. Between the two files 17 lines differ, in 11 runs; with
    // columns 3-4 taken out, 9 lines differ in 8 runs.
    std::string text;
    for (int i = 0; i < 40; ++i) {
        // The id moves on by one letter in rows 4, 13, 22 and 31: row 4 has "e" in the first file
        // and "f" in the second. The remainder by 26 starts the alphabet again at row 26.
        const char id = static_cast<char>('a' + (second && i % 9 == 4 ? (i + 1) % 26 : i % 26));
        const char* code = second && i % 4 == 1 ? "ZZ" : "AB";
        // Rows 3, 10, 17, 24, 31 and 38 get a value one higher, such as 31 for 30 in row 3. Row 17
        // also has the other code and row 31 the other id, so the kinds of change overlap.
        const int value = second && i % 7 == 3 ? i * 10 + 1 : i * 10;
        text += std::string(1, id) + "-" + code + " value " + std::to_string(value) + "\n";
    }
    return text;
}

// The text with each line's bytes kept or dropped by column (1-based).
std::string Columns(const std::string& text, const std::function<bool(int)>& keep)
{
    std::string out;
    int column = 1;
    for (char c : text) {
        // Line ends are kept whatever the rule says and start the count again at 1. Dropping one
        // would join two lines and change the line counts that diff reports.
        if (c == '\n') {
            out += c;
            column = 1;
            continue;
        }
        // The rule is asked about the present column before the count moves on. Leaving out 3-4
        // turns "a-AB value 0" into "a- value 0". Columns are bytes here, which suits the plain
        // ASCII records.
        if (keep(column++))
            out += c;
    }
    return out;
}

// Checks the counts a session shows against GNU diff as an independent judge. Column rules have no
// diff option in these tests, so the texts are cut down with Columns first and diff compares what
// is left.
class ViewCommandsGui : public SessionCommands
{
protected:
    DiffCounts Shown(zdxSessionPage& page)
    {
        // These are the totals of the last finished comparison, so a test that changes a rule
        // calls Go before it reads them again.
        return {page.Session().blocks, static_cast<int>(page.Session().linesA),
                static_cast<int>(page.Session().linesB)};
    }
    DiffCounts GnuDiffOf(const std::string& first, const std::string& second,
                         const std::vector<std::string>& options = {})
    {
        // Both files are written anew on each call under the same names, so the counts are
        // returned by value and nothing refers to the files afterwards.
        const std::string a = files.File("oracle-a.txt");
        const std::string b = files.File("oracle-b.txt");
        TempDir::WriteFile(a, first);
        TempDir::WriteFile(b, second);
        return CountsOf(GnuDiffHunks(a, b, options));
    }
    void Go(zdxSessionPage& page)
    {
        // The command has to be enabled as well as work, as a person could not click it otherwise.
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns void.
        ASSERT_TRUE(Enabled(30046));
        Command(30046);
        ASSERT_TRUE(Finished(page));
    }
    static void ExpectCounts(const DiffCounts& shown, const DiffCounts& expected, const char* what)
    {
        // Three separate expectations, so one failure still reports the other two numbers; the
        // label tells which step of a longer test went wrong.
        EXPECT_EQ(shown.blocks, expected.blocks) << what;
        EXPECT_EQ(shown.linesA, expected.linesA) << what;
        EXPECT_EQ(shown.linesB, expected.linesB) << what;
    }
};

TEST_F(ViewCommandsGui, ColumnRangesCompareAgainAsGnuDiffDoesOnTheColumnsThatCount)
{
    const std::string first = Records(false);
    const std::string second = Records(true);
    zdxSessionPage& page = Open(3, {first, second});
    // The uncut texts give the base counts. They are used again further down, to show that
    // switching a rule off brings back the first result.
    const DiffCounts plain = GnuDiffOf(first, second);
    ExpectCounts(Shown(page), plain, "no column rule");

    // Ignore columns 3-4: the codes no longer count.
    EXPECT_EQ(CheckMark(30093), false);
    // The answer is arranged before the command, because the command is what puts up the dialog
    // that takes it.
    TypeColumnRanges({"3-4"});
    Command(30093);
    EXPECT_EQ(CheckMark(30093), true);
    Go(page);
    const auto withoutCodes = [](int column) { return column < 3 || column > 4; };
    const DiffCounts ignoring =
        GnuDiffOf(Columns(first, withoutCodes), Columns(second, withoutCodes));
    // Guards the test data: if the codes made no difference to the number of blocks, the next
    // check would pass even with the rule ignored.
    ASSERT_LT(ignoring.blocks, plain.blocks);
    ExpectCounts(Shown(page), ignoring, "ignoring columns 3-4");

    // The same command again switches the rule off without asking.
    bool asked = false;
    // Set up in place of a typed answer. Should the command ask after all, the dialog is cancelled
    // and noted instead of holding up the test.
    CancelColumnDialogIfShown(asked);
    Command(30093);
    EXPECT_FALSE(asked);
    EXPECT_EQ(CheckMark(30093), false);
    Go(page);
    ExpectCounts(Shown(page), plain, "rule switched off");

    // Compare only column 1 and columns 3-4, typed as a lone column and a backward range.
    TypeColumnRanges({"1;4-3"});
    Command(30092);
    EXPECT_EQ(CheckMark(30092), true);
    EXPECT_EQ(CheckMark(30093), false);
    Go(page);
    const auto idAndCode = [](int column) { return column == 1 || column == 3 || column == 4; };
    ExpectCounts(Shown(page), GnuDiffOf(Columns(first, idAndCode), Columns(second, idAndCode)),
                 "comparing columns 1 and 3-4");
    // "4-3" is the second range in the typed text, so it lies at index 1, and its lower end has
    // become the start.
    EXPECT_EQ(page.Settings().compareRanges[1].from, 3) << "stored low to high";
}

// Refused texts keep the dialog open with their message and store nothing; the command
// of the kind in force switches it off and keeps the ranges, which come back with OK.
TEST_F(ViewCommandsGui, ColumnRangesAreRefusedSwitchedOffAndOnAgain)
{
    const std::string first = Records(false);
    const std::string second = Records(true);
    zdxSessionPage& page = Open(3, {first, second});
    const DiffCounts plain = Shown(page);
    const auto withoutCodes = [](int column) { return column < 3 || column > 4; };
    const DiffCounts ignoring =
        GnuDiffOf(Columns(first, withoutCodes), Columns(second, withoutCodes));

    // Two of the three texts typed below are refused, and each refusal puts up a box, so two
    // answers are queued before the command runs.
    prompts.AnswerBox(zdxANSWER_OK);
    prompts.AnswerBox(zdxANSWER_OK);
    ColumnRangeDialogSeen seen;
    // The texts are tried in turn in the one dialog: the first two are refused and "4-3" is taken,
    // which then has to act as columns 3 to 4.
    TypeColumnRanges({"0-7", "1-1234567", "4-3"}, &seen);
    Command(30093);
    EXPECT_EQ(seen.title, "Ignore Column Ranges");
    // Four empty places are what the dialog shows while no range of this kind is stored.
    EXPECT_EQ(seen.text, "#-#;#-#;#-#;#-#;");
    // Fatal on a wrong count, since the lines below index both boxes.
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text,
              "0 - inadmissible value. Please enter a different value for the range");
    EXPECT_EQ(prompts.boxes[1].text, "You have entered an incorrect value");
    EXPECT_EQ(CheckMark(30093), true);
    Go(page);
    ExpectCounts(Shown(page), ignoring, "ignoring columns 3-4");

    // Switched off: the ranges stay and show again; OK puts them back in force.
    Command(30093);
    EXPECT_EQ(CheckMark(30093), false);
    // Switching off changes which rule is in force and leaves the numbers alone; they are the
    // source of the "3-4" the dialog shows further down.
    EXPECT_EQ(page.Settings().ignoreRanges[0].to, 4);
    Go(page);
    ExpectCounts(Shown(page), plain, "switched off");
    // With no text to type the dialog is cancelled, after its title and text have been noted in
    // the record.
    TypeColumnRanges({}, &seen);
    Command(30093);
    EXPECT_EQ(seen.text, "3-4;#-#;#-#;#-#;");
    EXPECT_EQ(CheckMark(30093), false) << "Cancel leaves the ranges off";
    // The whole text as the dialog shows it, empty places included, is accepted again, so a person
    // can press OK without editing.
    TypeColumnRanges({"3-4;#-#;#-#;#-#;"});
    Command(30093);
    EXPECT_EQ(CheckMark(30093), true);
    Go(page);
    ExpectCounts(Shown(page), ignoring, "on again");

    // A refusal followed by Cancel keeps the stored compare ranges.
    TypeColumnRanges({"1-2"});
    // The first command puts columns 1-2 in force as the compare rule and the second switches it
    // off, so the dialog comes up again at the third.
    Command(30092);
    Command(30092);
    prompts.AnswerBox(zdxANSWER_OK);
    TypeColumnRanges({"1;2;3;4;5"}, &seen);
    Command(30092);
    EXPECT_EQ(seen.title, "Compare Column Ranges");
    // The boxes of the whole test pile up in one list, so the newest is taken from its end.
    EXPECT_EQ(prompts.boxes.back().text, "Enter at most four ranges");
    // The refused text starts with the lone column 1. Had any of it been stored, the first range
    // would end at 1 instead of 2.
    EXPECT_EQ(page.Settings().compareRanges[0].to, 2);
    EXPECT_EQ(page.Settings().columnRangeUse, 0);
}

TEST_F(ViewCommandsGui, ASessionStringKeepsItsColumnRangesAndComparesWithThem)
{
    const std::string first = Records(false);
    const std::string second = Records(true);
    zdxSessionPage& page = Open(3, {first, second});
    TypeColumnRanges({"3-4"});
    Command(30093);
    const wxString saved = page.GetSettings(false);

    zdxSessionPage* reopened = frame->NewSession(saved);
    ASSERT_NE(reopened, nullptr);
    // One setting tells which kind of rule is in force: 2 is the ignore kind, and 0 is no rule, as
    // the test above expects after switching off.
    EXPECT_EQ(reopened->Settings().columnRangeUse, 2);
    // The ranges travel in the string but the result does not, so the reopened session has to
    // compare before its counts mean anything.
    reopened->StartComparison();
    ASSERT_TRUE(Finished(*reopened));
    const auto withoutCodes = [](int column) { return column < 3 || column > 4; };
    ExpectCounts(Shown(*reopened),
                 GnuDiffOf(Columns(first, withoutCodes), Columns(second, withoutCodes)),
                 "the reopened session");
    EXPECT_EQ(CheckMark(30093), true);
}

// In both cases the last line differs for real, so the switch has to remove the other differences
// and leave one. The case row goes from three changed lines to one; the space row also has three,
// two of them adjacent, and goes to one.
TEST_F(ViewCommandsGui, IgnoreSwitchesOfTheMenuCountAsGnuDiffWithItsOption)
{
    const struct
    {
        int id;
        std::string second;
        std::vector<std::string> diffOption;
    } cases[] = {
        {30097, "Alpha\nbeta\nGAMMA\ndelta\nepsilon changed\n", {"-i"}},
        {30096, "alpha\n\tbeta\ngam ma\ndelta\nepsilon changed\n", {"-w"}},
    };
    const std::string first = "alpha\nbeta\ngamma\ndelta\nepsilon\n";
    for (const auto& c : cases) {
        zdxSessionPage& page = Open(3, {first, c.second});
        ExpectCounts(Shown(page), GnuDiffOf(first, c.second), "before the switch");
        Checked(c.id, true);
        Go(page);
        ExpectCounts(Shown(page), GnuDiffOf(first, c.second, c.diffOption), "with the switch");
        // The new result shows its first difference, the changed last line.
        const std::vector<int> rows = page.PaneView(1)->GetSelectedRows();
        ASSERT_FALSE(rows.empty());
        // Rows count from 0, so this is the fifth line. Had the switch not counted, the selection
        // would stand on row 0 or row 1.
        EXPECT_EQ(rows.front(), 4);
        EXPECT_TRUE(prompts.boxes.empty());
        // Undone so that the next case starts from a plain comparison and tests its own switch
        // alone.
        Checked(c.id, false);
        paths.clear();
    }
}

TEST_F(ViewCommandsGui, DisplayOptionsOfATextSessionAreStoredAndShown)
{
    zdxSessionPage& page = Open(3, {"a\tb\nc\n", "a\tb\nd\n"});
    CListCtrlText3Ex* view = page.PaneView(1);
    // Measured while the line numbers show. The text has to move left without them and come back
    // to exactly this place with them.
    const int textLeft = view->TextLeft();
    Checked(30038, false);
    EXPECT_FALSE(sandbox.Settings().m_showLineNumbers);
    EXPECT_FALSE(page.Session().showLineNumbers);
    EXPECT_EQ(CheckMark(30038), false);
    EXPECT_LT(view->TextLeft(), textLeft); // the line-number column is gone
    Checked(30038, true);
    EXPECT_EQ(view->TextLeft(), textLeft);
    EXPECT_TRUE(page.Session().showLineNumbers);
    EXPECT_EQ(page.Settings().textLineNumbers, 1);

    Checked(30040, true);
    EXPECT_TRUE(sandbox.Settings().m_showTabs);
    EXPECT_EQ(page.Settings().showTabsAndSpaces, 1);
    EXPECT_EQ(CheckMark(30040), true);
    Checked(30260, true);
    EXPECT_EQ(page.Settings().showLineTerminators, 1);
    EXPECT_EQ(CheckMark(30260), true);

    Checked(30043, true);
    EXPECT_TRUE(page.Session().relationLines);
    EXPECT_TRUE(sandbox.Settings().m_relationLinesMode);
    EXPECT_EQ(CheckMark(30043), true);
    Checked(30043, false);
    EXPECT_FALSE(page.Session().relationLines);

    // The active-line panes under the text panes come and go with their setting.
    const auto activeLinePanesShown = [&] {
        int shown = 0;
        // The panes may lie at any depth below the page, so the walk goes through all children. It
        // is a std::function because a lambda cannot call itself by name.
        std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                if (dynamic_cast<CActiveLinePane*>(child) && child->IsShown())
                    ++shown;
                walk(child);
            }
        };
        walk(&page);
        return shown;
    };
    Checked(30039, true);
    EXPECT_TRUE(sandbox.Settings().m_showActiveLineWindow);
    EXPECT_EQ(activeLinePanesShown(), 2);
    EXPECT_EQ(CheckMark(30039), true);
    Checked(30039, false);
    EXPECT_EQ(activeLinePanesShown(), 0);

    // The starting state is read, not assumed. The stored value is the reverse of the session's:
    // starting from true, the session ends at false, the stored value at true and the check is
    // off.
    const bool scaled = page.Session().scaledScroll;
    Command(30178);
    EXPECT_NE(page.Session().scaledScroll, scaled);
    EXPECT_EQ(sandbox.Settings().m_scrollableMap, scaled);
    EXPECT_EQ(CheckMark(30178), !scaled);

    Command(30042);
    EXPECT_TRUE(page.Session().wrapLongLines);
    EXPECT_TRUE(sandbox.Settings().m_wrapLongLines);
    EXPECT_EQ(CheckMark(30042), true);
}

TEST_F(ViewCommandsGui, BinarySessionsShowLineNumbersAndOffsetsAsTheirOptionsSay)
{
    zdxSessionPage& page = Open(5, {"0123456789abcdef0123", "0123456789abcdeX0123"});
    ASSERT_NE(page.BinarySession(), nullptr);
    EXPECT_TRUE(page.BinarySession()->ShowLineNumbers());
    Checked(30038, false);
    EXPECT_FALSE(page.BinarySession()->ShowLineNumbers());
    EXPECT_EQ(CheckMark(30038), false);
    EXPECT_EQ(page.BinarySession()->OffsetRadix(), 16);
    Checked(30099, true);
    EXPECT_EQ(page.BinarySession()->OffsetRadix(), 10);
    // Rows shown are checked only: a binary session shows every row.
    Command(30033);
    EXPECT_EQ(CheckMark(30033), true);
    EXPECT_EQ(CheckMark(30032), false);
}

TEST_F(ViewCommandsGui, DockedPanesFollowTheirCommands)
{
    // References and not copies, so the checks after each command read the manager's present state
    // of the pane.
    const wxAuiPaneInfo& output = frame->DockManager().GetPane(zdAui::paneOutputWindow);
    const wxAuiPaneInfo& places = frame->DockManager().GetPane(zdAui::panePlacesSessions);
    Checked(30036, false);
    EXPECT_FALSE(output.IsShown());
    EXPECT_FALSE(sandbox.Settings().m_alwaysDisplayOutputWindow);
    EXPECT_EQ(CheckMark(30036), false);
    Checked(30036, true);
    EXPECT_TRUE(output.IsShown());
    EXPECT_TRUE(sandbox.Settings().m_alwaysDisplayOutputWindow);
    // Places and Sessions toggles whatever the check says.
    const bool shown = places.IsShown();
    // The same check value is sent twice and the pane goes and comes back. If the value were
    // obeyed, the second command would change nothing.
    Checked(30037, !shown);
    EXPECT_NE(places.IsShown(), shown);
    Checked(30037, !shown);
    EXPECT_EQ(places.IsShown(), shown);
    EXPECT_EQ(CheckMark(30037), shown);
}

TEST_F(ViewCommandsGui, MaximisingAPaneAgainRestoresTheSplit)
{
    zdxSessionPage& page = Open(3, {"a\nb\n", "a\nc\n"});
    const auto width = [&](int pane) { return page.PaneView(pane)->GetSize().GetWidth(); };
    // Measured afresh at each call, as the commands move the split. The even width is kept from
    // before the first command.
    const int even = width(1);
    Command(30184);
    EXPECT_GT(width(1), width(2));
    Command(30185); // the second pane takes over from the first
    EXPECT_GT(width(2), width(1));
    Command(30185);
    // Two pixels of play allow for a width that does not divide evenly between the panes.
    EXPECT_NEAR(width(1), even, 2);
    EXPECT_NEAR(width(2), even, 2);
}

TEST_F(ViewCommandsGui, WorkingValuesFollowTheirCheckItems)
{
    const struct
    {
        int id;
        bool zdConfig::*value;
    } items[] = {
        {30176, &zdConfig::m_mergeButtonsOnSplitter},
        {30177, &zdConfig::m_createABackupCopyOfFile},
        {30189, &zdConfig::m_saveResultinUnicode},
        {30190, &zdConfig::m_showProgressWhileComparingFiles},
    };
    Open(3, {"a\n", "b\n"});
    for (const auto& item : items) {
        // Off first and then on, so both directions are seen whatever value the setting starts
        // with.
        Checked(item.id, false);
        EXPECT_FALSE(sandbox.Settings().*item.value) << item.id;
        EXPECT_EQ(CheckMark(item.id), false) << item.id;
        Checked(item.id, true);
        EXPECT_TRUE(sandbox.Settings().*item.value) << item.id;
    }
}

TEST_F(ViewCommandsGui, RenameTakesAnyNameIntoTheTabAndTheSessionString)
{
    zdxSessionPage& page = Open(3, {"a\n", "b\n"});
    TypeIntoNextEntry("Release notes");
    Command(30071);
    EXPECT_EQ(page.TabCaption(), "Release notes");
    EXPECT_EQ(page.Settings().name, "Release notes");
    EXPECT_NE(page.GetSettings(false).Find("Release notes"), wxNOT_FOUND);
    // An empty name is accepted too and empties the caption, with no fallback to a default.
    TypeIntoNextEntry("");
    Command(30071);
    EXPECT_EQ(page.TabCaption(), "");
}

TEST_F(ViewCommandsGui, ChoosingAThemeMakesItCurrentAndStoresItsName)
{
    orvThemes::ThemeLibrary& themes = orvThemes::ThemeLibrary::Get();
    const int count = static_cast<int>(std::distance(themes.begin(), themes.end()));
    ASSERT_GE(count, 2);
    // Theme commands are numbered from 30287 in the library's order: with three themes the last is
    // 30289, and 30290 stands for none. At least two are required so that the last is not also the
    // first.
    const int last = 30287 + count - 1;
    Command(last);
    EXPECT_EQ(themes.GetCurrentIterator(), std::prev(themes.end()));
    EXPECT_EQ(sandbox.Settings().m_selectedTheme,
              wxString::FromUTF8((*std::prev(themes.end()))->name_));
    EXPECT_EQ(CheckMark(last), true);
    EXPECT_EQ(CheckMark(30287), false);
    Command(30287 + count); // past the last theme: nothing
    EXPECT_EQ(themes.GetCurrentIterator(), std::prev(themes.end()));
}

TEST_F(ViewCommandsGui, ToolbarsAreShownHiddenAndStyledFromTheViewMenu)
{
    CToolbarManager* toolbars = frame->ToolbarManager();
    ASSERT_NE(toolbars, nullptr);
    ASSERT_FALSE(toolbars->Toolbars().empty());
    const wxString name = toolbars->Toolbars().begin()->second.m_name;
    const wxAuiPaneInfo& pane = frame->DockManager().GetPane(name);
    ASSERT_TRUE(pane.IsOk());
    // The first toolbar item of the Toolbars submenu is labelled with its name.
    wxMenuItem* item = frame->GetMenuBar()->FindItem(30790);
    ASSERT_NE(item, nullptr);
    // Ties the menu item to the pane watched here; otherwise the command could switch a different
    // toolbar.
    ASSERT_EQ(item->GetItemLabelText(), name);
    const bool shown = pane.IsShown();
    Command(30790);
    EXPECT_NE(pane.IsShown(), shown);
    EXPECT_EQ(CheckMark(30790), !shown);
    // With this toolbar hidden the show-all item is not ticked; running it brings the toolbar back
    // and ticks it.
    EXPECT_EQ(CheckMark(30208), false);
    Command(30208);
    EXPECT_TRUE(pane.IsShown());
    EXPECT_EQ(CheckMark(30208), true);

    Command(30284);
    EXPECT_EQ(sandbox.Settings().m_mainToolbarState, 1);
    EXPECT_EQ(CheckMark(30284), true);
    EXPECT_EQ(CheckMark(30283), false);
    Command(30773);
    EXPECT_EQ(toolbars->DisplayMode(), kTBDisplayLarge);
    EXPECT_EQ(CheckMark(30773), true);
    Command(30771);
    EXPECT_EQ(toolbars->DisplayMode(), kTBDisplaySmall);
}

TEST_F(ViewCommandsGui, TheToolbarMenuHidesTheToolbarRightClicked)
{
    CToolbarManager* toolbars = frame->ToolbarManager();
    ASSERT_NE(toolbars, nullptr);
    ASSERT_FALSE(toolbars->Toolbars().empty());
    const wxString name = toolbars->Toolbars().begin()->second.m_name;
    wxAuiToolBar* window = toolbars->GetwxToolbarObj(name);
    ASSERT_NE(window, nullptr);
    const wxAuiPaneInfo& pane = frame->DockManager().GetPane(name);
    // The toolbar has to be visible at the start, or finding it hidden at the end would prove
    // nothing.
    ASSERT_TRUE(pane.IsShown());
    // The menu is read while it is up, and its hide item is clicked.
    std::vector<wxString> labels;
    bool smallChecked = false;
    // Takes the place of the real popup, which would wait for a person. Labels and check are
    // copied out here, while the menu exists, and the click goes to the owner as a menu event.
    SetContextMenuPopper([&](wxWindow& owner, wxMenu& menu, const wxPoint&) {
        for (wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator())
                labels.push_back(item->GetItemLabelText());
        smallChecked = menu.IsChecked(30765);
        wxCommandEvent click(wxEVT_MENU, 30769);
        click.SetEventObject(&menu);
        owner.ProcessWindowEvent(click);
    });
    wxAuiToolBarEvent rightClick(wxEVT_AUITOOLBAR_RIGHT_CLICK, window->GetId());
    rightClick.SetEventObject(window);
    window->ProcessWindowEvent(rightClick);
    wxTheApp->ProcessPendingEvents(); // the menu opens after the click
    const std::vector<wxString> expected = {"Customize Toolbar...", "Small Icons", "Large Icons",
                                            "Hide Toolbar - " + name, "Show All"};
    EXPECT_EQ(labels, expected);
    // Compared with the toolbars' own mode, so the test does not depend on the icon size it starts
    // with.
    EXPECT_EQ(smallChecked, toolbars->DisplayMode() == kTBDisplaySmall);
    EXPECT_FALSE(pane.IsShown());
    Command(30770); // Show All
    EXPECT_TRUE(pane.IsShown());
}

// Large Icons from the menu of a right-clicked toolbar remakes every toolbar, the
// clicked one too: the click ends in the old toolbar before the menu opens.
TEST_F(ViewCommandsGui, LargeIconsFromARightClickedToolbarRemakeTheToolbars)
{
    CToolbarManager* toolbars = frame->ToolbarManager();
    ASSERT_NE(toolbars, nullptr);
    ASSERT_EQ(toolbars->DisplayMode(), kTBDisplaySmall);
    wxAuiToolBar* window = toolbars->GetwxToolbarObj("Main");
    ASSERT_NE(window, nullptr);
    int menus = 0;
    SetContextMenuPopper([&](wxWindow& owner, wxMenu& menu, const wxPoint&) {
        ++menus;
        wxCommandEvent click(wxEVT_MENU, 30767);
        click.SetEventObject(&menu);
        owner.ProcessWindowEvent(click);
    });
    // A right button pressed and let go over the first tool.
    const wxPoint at =
        window->GetToolRect(window->FindToolByIndex(0)->GetId()).GetPosition() + wxPoint(4, 4);
    for (const wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
        wxMouseEvent mouse(type);
        mouse.SetPosition(at);
        mouse.SetEventObject(window);
        window->HandleWindowEvent(mouse);
    }
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(toolbars->DisplayMode(), kTBDisplayLarge);
    // Looked up again by name, because the pointer taken before the click may belong to a toolbar
    // that has been replaced.
    wxAuiToolBar* remade = toolbars->GetwxToolbarObj("Main");
    ASSERT_NE(remade, nullptr);
    EXPECT_TRUE(frame->DockManager().GetPane(remade).IsShown());
}

// A show switch clicked in a folder session switches its rows, and the tools tick the
// rows the session now shows.
TEST_F(ViewCommandsGui, AShowSwitchOfAFolderSessionTicksTheRowsItShows)
{
    zdSessionDetails folders;
    folders.m_nCompareMode = 1;
    for (int side = 1; side <= 2; ++side) {
        const std::string dir = files.File("side" + std::to_string(side));
        // Both sides are real but empty folders, enough for a folder session whose show switches
        // can be clicked.
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        folders.SetSidePath(side, dir);
    }
    ASSERT_NE(frame->NewSession(folders), nullptr);
    frame->Show(); // the click takes the mouse
    themeTest::Settle();
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Main");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->FindTool(30033), nullptr);
    // Runs the update handlers as idle time would, so the tools reflect the new folder session
    // before one is clicked.
    toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    const wxRect tool = toolbar->GetToolRect(30033);
    // A tool that is not laid out has an empty rectangle, and the click would miss it.
    ASSERT_FALSE(tool.IsEmpty());
    const wxPoint at = tool.GetPosition() + wxPoint(4, 4);
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent mouse(type);
        mouse.SetPosition(at);
        mouse.SetEventObject(toolbar);
        toolbar->HandleWindowEvent(mouse);
    }
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(prompts.boxes.empty());
    // The ticks are set by the update handlers, so these have to run again before the ticks are
    // read.
    toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_FALSE(toolbar->GetToolToggled(30032));
    EXPECT_TRUE(toolbar->GetToolToggled(30033));
    EXPECT_FALSE(toolbar->GetToolToggled(30034));
    ASSERT_NE(frame->ActiveSessionPage()->FolderSession(), nullptr);
    // Checks the session itself as well as the tools: the clicked switch, the one now ticked,
    // corresponds to filter 1.
    EXPECT_EQ(frame->ActiveSessionPage()->FolderSession()->ShowFilter(), 1);
}

} // namespace
