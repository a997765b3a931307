// A synchronisation as a person runs it: "-s LEFT RIGHT" opens the session, Go compares,
// the bar's "Start Sync" asks once ("Update Left To Right"); No leaves both trees as
// they were, Yes leaves nothing for rsync or diff -r to find, links copied as links and
// modes kept, the gauge at its end. With a file-size limit below one file's size that
// copy fails by name, the old target keeps its bytes and no temporary file is left.
#include "SessionCommandFixture.h"

#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/GlobalRules.h"
#include "FolderSynchronization/SyncRulesEditor.h"
#include "FolderSynchronization/SyncStates.h"
#include "ParsedCommandLine.h"
#include "appgui/PaintedGauge.h"
#include "comparewindow/zdxSyncBar.h"
#include "dialogs/CZD_SyncRulesDlg.h"
#include "dialogs/ModalDriver.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "preferences/Configuration.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "treelist/orvTreeListMainWindow.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/timer.h>

#include <array>
#include <csignal>
#include <sys/resource.h>

namespace {

// Fixture for runs on real files: three folders in the test's own directory, the program's windows
// driven by commands and sent events, and the outcome read back with find, rsync, diff and
// sha256sum rather than with the program's own comparison. The usual order is OpenFromCommandLine,
// StartEnabled, a queued answer, then PressStart.
class SyncEndToEnd : public SessionCommands
{
protected:
    void SetUp() override
    {
        SessionCommands::SetUp();
        // The rules belong to the whole program, and the "Customize Rules" test changes them, so
        // they are loaded from a path in this test's directory before any session opens.
        ApplicationRules().Load(wxString::FromUTF8(files.File("rules.zdr")));
        // The links in LEFT lead here. A copy that followed them would bring this file's text into
        // RIGHT or write through to it.
        BuildTree(outside, {TreeFile("secret", "do not read\n")});
        BuildTrees();
    }
    // Apart from SetUp because the test with several cases removes both trees and builds them
    // again for each one.
    void BuildTrees()
    {
        // Names that a command could take for an option, a pattern, a quote or two lines, and
        // links to a file, to a folder and to nothing. "ro" gets its mode after the file inside
        // it, since a folder without write permission takes no new entries.
        BuildTree(left, {TreeFile("same", "1\n"), TreeFile("-rf", "new contents\n", kTreeTime + 60),
                         TreeFile("a b \"q\" 'x' *?\\", "odd\n"), TreeFile("line\nbreak", "nl\n"),
                         TreeLink("to file", outside + "/secret"), TreeLink("to folder", outside),
                         TreeLink("dangling", "nowhere/at/all"), TreeFile("ro/inside", "r\n"),
                         TreeMode("ro", 0555), TreeFile("deep/er/file", "d\n")});
        // Against LEFT this gives an equal file, an older one (kTreeTime against kTreeTime + 60),
        // one that LEFT lacks, and one that LEFT lacks inside a folder both sides have.
        BuildTree(right, {TreeFile("same", "1\n"), TreeFile("-rf", "old\n", kTreeTime),
                          TreeFile("orphan", "gone\n"), TreeFile("deep/stale", "s\n")});
    }
    void TearDown() override
    {
        // Entries of a 0555 folder can't be deleted by an ordinary user, so write permission comes
        // back before the base class cleans up. RIGHT needs it too, because a run copies the mode
        // of "ro" there.
        ProgramOutput({"chmod", "-R", "u+w", left, right});
        SessionCommands::TearDown();
    }
    // The session the command line opens, compared by content through subfolders.
    // second: the right side's path (an archive) instead of RIGHT.
    zdxSessionPage& OpenFromCommandLine(const std::string& second = std::string())
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        ParsedLine line({"-s", left, second.empty() ? right : second});
        zdxCmdLineProcessor processor([](const wxString&) { return true; });
        // The processor needs the parsed line and its target page before ProcessParameter acts on
        // them. The mode is checked right after, so 7 comes from the command line and not from a
        // later step here.
        processor.ParseToken(line.parser);
        processor.SetTargetWindow(page);
        processor.ProcessParameter();
        EXPECT_EQ(page->GetCompareMode(), 7);
        // Set once the session is open and before Compare, so that the first comparison already
        // uses them.
        page->Settings().folderCompareMethod = 1;
        page->FolderOptions().SetRecursy(1, -1);
        Compare(*page);
        return *page;
    }
    void Compare(zdxSessionPage& page)
    {
        Command(30046);
        // Being idle is not enough, as a session is idle before its comparison starts too. The
        // state has to be 1 as well, and the window is fetched again at each poll because it may
        // be null.
        EXPECT_TRUE(PumpUntil(
            [&] {
                zdxFolderCompareWindow* session = page.FolderSession();
                return session && !session->IsBusy() && session->Modes().GetSyncState() == 1;
            },
            20));
    }
    bool StartEnabled(zdxSessionPage& page)
    {
        wxButton* start = page.SyncBar()->Start();
        // Runs the button's update handler now. Otherwise the enabled state would be the one left
        // by the last idle update.
        start->UpdateWindowUI();
        return start->IsShown() && start->IsEnabled();
    }
    // The answer to the question must be queued before this is called, since the click is handled
    // inside ProcessEvent. An event sent this way reaches the handler even if the button is
    // disabled, which is why the tests check StartEnabled separately. After a No there is no run,
    // and the wait ends at once.
    void PressStart(zdxSessionPage& page)
    {
        wxButton* start = page.SyncBar()->Start();
        wxCommandEvent click(wxEVT_BUTTON, start->GetId());
        click.SetEventObject(start);
        start->GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(PumpUntil([&] { return !page.FolderSession()->IsBusy(); }, 30));
        Finished(page);
    }
    std::string Manifest()
    {
        // Path, type, mode, size, time and link target of every entry, then a checksum of each
        // file. Two equal manifests therefore mean that not even a time or a mode was touched in
        // the three folders.
        return ProgramOutput({"find", left, right, outside, "-printf", "%P %y %m %s %T@ %l\n"}) +
               ProgramOutput(
                   {"find", left, right, outside, "-type", "f", "-exec", "sha256sum", "{}", "+"});
    }
    // What rsync would still change, with modes; empty once the trees agree.
    std::string RsyncChanges()
    {
        // A dry run (-n) that prints one name per difference. -c compares contents instead of size
        // and time, -p adds the modes, and times are not compared as -t is absent. The trailing
        // slashes compare what is in the folders; without one on LEFT, rsync would look for
        // RIGHT/LEFT.
        return ProgramOutput(
            {"rsync", "-rlpcn", "--delete", "--out-format=%n", left + "/", right + "/"});
    }

    // The base class is constructed before these initialisers run, so its "files" can be used
    // here.
    std::string left = files.File("LEFT");
    std::string right = files.File("RIGHT");
    std::string outside = files.File("outside");
};

TEST_F(SyncEndToEnd, StartSyncAsksOnceAndYesLeavesTheTreesAsRsyncWould)
{
    zdxSessionPage& page = OpenFromCommandLine();
    zdxSyncBar* bar = page.SyncBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Rules()->GetStringSelection(), "Update Left To Right");
    ASSERT_TRUE(StartEnabled(page));
    // The trees have to differ at first, or the empty result after the run would prove nothing.
    ASSERT_NE(RsyncChanges(), "");
    const std::string before = Manifest();

    prompts.AnswerBox(zdxANSWER_NO);
    PressStart(page);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].style & zdxBoxStyle::kNoDefault, 0);
    EXPECT_EQ(Manifest(), before);

    // Manifest also covers RIGHT, which the run may now change, so the folder behind the links
    // gets a listing of its own.
    const std::string outsideBefore =
        ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"});
    prompts.AnswerBox(zdxANSWER_YES);
    PressStart(page);
    // The list keeps the box answered No. Two in all means one more question and no error report
    // after it.
    ASSERT_EQ(prompts.boxes.size(), 2u) << prompts.boxes.back().text;
    EXPECT_EQ(RsyncChanges(), "");
    // The word is printed only if diff succeeds, so a diff that could not run is not taken for
    // agreement. The paths go in as $0 and $1 and need no quoting.
    EXPECT_EQ(ProgramOutput(
                  {"sh", "-c", "diff -r --no-dereference \"$0\" \"$1\" && echo same", left, right}),
              "same\n");
    EXPECT_EQ(ProgramOutput({"readlink", right + "/to folder"}), outside + "\n");
    EXPECT_EQ(ProgramOutput({"stat", "-c", "%a", right + "/ro"}), "555\n");
    EXPECT_EQ(ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"}), outsideBefore);
    EXPECT_EQ(bar->Gauge()->GetValue(), 100);
}

TEST_F(SyncEndToEnd, StartSyncIntoAZipSideWritesTheArchiveRsyncWouldMirror)
{
    // Archives hold no links or modes: plain trees on both sides.
    ProgramOutput({"rm", "-rf", left, right});
    BuildTree(left, {TreeFile("same", "1\n"), TreeFile("-rf", "new contents\n", kTreeTime + 60),
                     TreeFile("a b \"q\" 'x' *?", "odd\n"), TreeFile("deep/er/file", "d\n")});
    BuildTree(right, {TreeFile("same", "1\n"), TreeFile("-rf", "old\n", kTreeTime),
                      TreeFile("orphan", "gone\n"), TreeFile("deep/stale", "s\n")});
    const std::string zip = files.File("RIGHT.zip");
    // Folders are written as entries of their own (subs+names), and names are relative to RIGHT,
    // so the archive starts out with the same tree as the folder.
    ProgramOutput({"python3", "-c",
                   "import os,sys,zipfile\n"
                   "with zipfile.ZipFile(sys.argv[2],'w') as z:\n"
                   "  for d,subs,names in os.walk(sys.argv[1]):\n"
                   "    for n in sorted(subs+names):\n"
                   "      p=os.path.join(d,n); z.write(p,os.path.relpath(p,sys.argv[1]))\n",
                   right, zip});
    // The expected result: a copy of RIGHT, mirrored from LEFT by rsync. The archive is later
    // extracted and compared with it, so nothing here relies on the program reading back its own
    // zip.
    const std::string intended = files.File("intended");
    ProgramOutput({"cp", "-a", right, intended});
    ProgramOutput({"rsync", "-rlc", "--delete", left + "/", intended + "/"});
    zdxSessionPage& page = OpenFromCommandLine(zip);
    ASSERT_TRUE(StartEnabled(page));
    prompts.AnswerBox(zdxANSWER_YES);
    PressStart(page);
    ASSERT_EQ(prompts.boxes.size(), 1u) << prompts.boxes.back().text;
    const std::string extracted = files.File("extracted");
    ProgramOutput({"python3", "-m", "zipfile", "-e", zip, extracted});
    EXPECT_EQ(ProgramOutput({"sh", "-c", "diff -r --no-dereference \"$0\" \"$1\" && echo same",
                             intended, extracted}),
              "same\n");
    EXPECT_EQ(TempDir::ReadFile(left + "/-rf"), "new contents\n") << "the source is only read";
}

TEST_F(SyncEndToEnd, AnActionChosenFromTheMenuIsWhatStartDoes)
{
    zdxSessionPage& page = OpenFromCommandLine();
    zdxFolderCompareWindow& session = *page.FolderSession();
    // "orphan" exists in RIGHT alone, so its row is clicked on side 2.
    ClickRow(session, 2, "orphan");
    ASSERT_EQ(session.ClickedSide(), 2);
    ASSERT_TRUE(Enabled(31226));
    Command(31226); // None
    prompts.AnswerBox(zdxANSWER_YES);
    PressStart(page);
    EXPECT_EQ(TempDir::ReadFile(right + "/orphan"), "gone\n");
    // The other differences are gone, and the one left is the deletion that the rules would have
    // carried out.
    EXPECT_EQ(RsyncChanges(), "deleting orphan\n");
}

// The folder notice the user turned off in the preferences stays off in a session opened
// afterwards: a folder's new action reaches its contents without it.
TEST_F(SyncEndToEnd, AFolderNoticeTurnedOffInThePreferencesIsNotShown)
{
    Command(5022);
    Configuration* preferences = nullptr;
    // The command returns with the preferences window still open, so it can be found among the
    // frame's children and clicked like any other window.
    for (wxWindow* child : frame->GetChildren())
        if (!preferences)
            preferences = dynamic_cast<Configuration*>(child);
    ASSERT_NE(preferences, nullptr);
    Click(*preferences, 11032); // "Warn when changing a folder's action..." off
    Click(*preferences, wxID_OK);
    ASSERT_EQ(sandbox.Settings().m_syncChildrenPrompt, 8);

    zdxSessionPage& page = OpenFromCommandLine();
    zdxFolderCompareWindow& session = *page.FolderSession();
    ClickRow(session, 1, "deep");
    ASSERT_TRUE(Enabled(31226));
    Command(31226); // None
    // These boxes are recorded apart from prompts.boxes. None may have appeared by the time the
    // new action is set.
    EXPECT_TRUE(prompts.boxesEx.empty());
    prompts.AnswerBox(zdxANSWER_YES);
    PressStart(page);
    // Everything but the folder was synchronised; inside it nothing moved.
    EXPECT_EQ(TempDir::ReadFile(right + "/deep/stale"), "s\n");
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(right + "/deep/er/file")));
    EXPECT_EQ(TempDir::ReadFile(right + "/-rf"), "new contents\n");
}

TEST_F(SyncEndToEnd, CancelSyncStopsTheRunAndSaysSo)
{
    std::vector<TreeEntry> many;
    // Enough files that the run still has work left when the cancel click comes.
    for (int i = 0; i < 400; ++i)
        many.push_back(TreeFile("many/" + std::to_string(i), "x"));
    BuildTree(left, many);
    zdxSessionPage& page = OpenFromCommandLine();
    zdxSyncBar& bar = *page.SyncBar();
    // Two answers, in the order they are needed: Yes to the question, OK to the report of the
    // cancelled run.
    prompts.AnswerBox(zdxANSWER_YES);
    prompts.AnswerBox(zdxANSWER_OK);
    // PressStart would wait for the end of the run. Here the click is sent alone, and no events
    // are pumped before Cancel is clicked.
    wxCommandEvent start(wxEVT_BUTTON, bar.Start()->GetId());
    bar.Start()->GetEventHandler()->ProcessEvent(start);
    ASSERT_TRUE(page.FolderSession()->IsJobRunning());
    bar.Cancel()->UpdateWindowUI();
    ASSERT_TRUE(bar.Cancel()->IsEnabled());
    wxCommandEvent cancel(wxEVT_BUTTON, bar.Cancel()->GetId());
    bar.Cancel()->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_TRUE(PumpUntil([&] { return prompts.boxes.size() >= 2; }, 30));
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_NE(prompts.boxes[1].text.Find("canceled"), wxNOT_FOUND) << prompts.boxes[1].text;
    EXPECT_TRUE(PumpUntil([&] { return !page.FolderSession()->IsBusy(); }, 30));
    // If the run stopped before it made the folder, ls prints no names and the count is 0, which
    // passes as well.
    EXPECT_LT(std::stoi(ProgramOutput({"sh", "-c", "ls \"$0\" | wc -l", right + "/many"})), 400);
}

// The rules dialog from "Customize Rules": its OK gives the session, and the program's
// list, the changed set; the rows take its actions at once.
TEST_F(SyncEndToEnd, CustomizeRulesChangesTheActionsOfTheRows)
{
    zdxSessionPage& page = OpenFromCommandLine();
    zdxFolderCompareWindow& session = *page.FolderSession();
    // The action of a row by its name, read from side 1; null entries are passed over. A name not
    // found gives 0, typed uint8_t because both returns of a lambda must have the same type.
    const auto action = [&](const char* name) {
        for (directory_result_file_data* row : session.ShownRecords(1))
            if (row && wxString(row->name) == name)
                return row->sync_action[0];
        return uint8_t{0};
    };
    ASSERT_EQ(action("-rf"), ZD_SYNC_COPY_RIGHT);
    // Finds the dialog row for state 1, the one "-rf" is in. The choice ids go up by two per row,
    // so row 3 would have kFirstActionId + 6. The table must contain state 1, as the loop has no
    // other end.
    int newerRow = 0;
    while (SyncRulesEditor::kRowStates[newerRow] != 1)
        ++newerRow;
    bool acted = false;
    wxTimer timer;
    // The dialog is modal, so the click that opens it does not return until it closes. The timer
    // fires inside the dialog's own event loop and works it from there; "acted" keeps later ticks
    // from doing it again.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CZD_SyncRulesDlg*>(window);
                dialog && dialog->IsModal() && !acted) {
                acted = true;
                auto* box = dynamic_cast<wxChoice*>(
                    dialog->FindWindow(CZD_SyncRulesDlg::kFirstActionId + 2 * newerRow));
                ASSERT_NE(box, nullptr);
                // SetSelection sends no event, so the choice is reported to the dialog by hand.
                box->SetSelection(box->FindString("None"));
                wxCommandEvent chosen(wxEVT_CHOICE, box->GetId());
                chosen.SetInt(box->GetSelection());
                chosen.SetEventObject(box);
                box->GetEventHandler()->ProcessEvent(chosen);
                wxCommandEvent ok(wxEVT_BUTTON, CZD_SyncRulesDlg::kOkId);
                ok.SetEventObject(dialog->FindWindow(CZD_SyncRulesDlg::kOkId));
                dialog->FindWindow(CZD_SyncRulesDlg::kOkId)->GetEventHandler()->ProcessEvent(ok);
            }
    });
    timer.Start(20);
    wxButton* customize = dynamic_cast<wxButton*>(page.FindWindow(zdxSyncBar::kCustomizeId));
    ASSERT_NE(customize, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, customize->GetId());
    click.SetEventObject(customize);
    // Returns after the timer's handler has pressed OK, so the checks below see the new rules.
    customize->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(acted);
    EXPECT_EQ(action("-rf"), ZD_SYNC_NONE);
    __zdxNode node = nullptr;
    const stRules* program =
        CZD_RulesList::FindRulesByName(ApplicationRules().List(), L"Update Left To Right", node);
    ASSERT_NE(program, nullptr);
    for (const stRule* rule = program->rules; rule; rule = rule->next)
        if (rule->state == 1 && rule->left_path.empty())
            EXPECT_EQ(rule->left_action, ZD_SYNC_NONE);
}

// The toolbar's synchronisation commands turn the folder session itself into the
// synchronisation of two of its sides, ready for Go; the toolbar button turns it back.
TEST_F(SyncEndToEnd, TheSynchronisationCommandsTurnTheFolderSessionItself)
{
    const struct
    {
        const char* what;
        int id;
        std::string first, second; // the sides afterwards
    } cases[] = {
        {"Synchronize 1 to 2", 30784, left, right},
        {"Synchronize 2 to 1", 30786, right, left},
        {"Folder Sync Compare", 30163, left, right},
        {"the toolbar's synchronisation button", 30050, left, right},
    };
    frame->CloseAllButFirstSession();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left the page in mode 7, perhaps with its sides swapped, so each case
        // starts again from a folder comparison of LEFT and RIGHT.
        page.SwitchCompareMode(1);
        page.SetPanePath(1, left);
        page.SetPanePath(2, right);
        ASSERT_TRUE(Enabled(c.id));
        Command(c.id);
        ASSERT_TRUE(PumpUntil([&] { return page.GetCompareMode() == 7; }));
        // Still one session: the page was turned, not joined by a second.
        EXPECT_EQ(frame->Sessions().size(), 1u);
        ASSERT_NE(page.FolderSession(), nullptr);
        // The sides as given, a folder's trailing "/" aside.
        for (int side = 1; side <= 2; ++side) {
            wxString path = page.FolderSession()->GetSidePath(side);
            if (path.EndsWith("/"))
                path.RemoveLast();
            EXPECT_EQ(path.ToStdString(), side == 1 ? c.first : c.second);
        }
        EXPECT_TRUE(page.EnableGoState());
        EXPECT_TRUE(page.SyncBar()->Start()->IsShown());
    }
    // The last case left the page in mode 7, so the same button now leads back to mode 1.
    Command(30050);
    EXPECT_TRUE(PumpUntil([&] { return page.GetCompareMode() == 1; }));
    // Elsewhere the button opens a new synchronisation session.
    page.SwitchCompareMode(3);
    Command(30050);
    ASSERT_TRUE(PumpUntil([&] { return frame->Sessions().size() == 2; }));
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 7);
    EXPECT_EQ(page.GetCompareMode(), 3);
}

// SetValue changes the box without sending an event. The event is sent by hand and carries the new
// state, as a real click does.
void ClickCheckBox(wxCheckBox* box, bool on)
{
    box->SetValue(on);
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetInt(on ? 1 : 0);
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
}

// The " Sync Folders" box turns the session's own record to the other mode too, and
// the result it showed comes back, compared in that mode.
TEST_F(SyncEndToEnd, TheSyncFoldersBoxTurnsTheSessionAndKeepsItsRows)
{
    frame->CloseAllButFirstSession();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    page.SwitchCompareMode(1);
    page.SetPanePath(1, left);
    page.SetPanePath(2, right);
    // Nothing compared yet: the box compares nothing.
    ClickCheckBox(page.SyncCheckBox(), true);
    EXPECT_EQ(page.GetCompareMode(), 7);
    EXPECT_FALSE(page.FolderSession()->IsBusy());
    EXPECT_TRUE(page.FolderSession()->ShownRecords(1).empty());
    ClickCheckBox(page.SyncCheckBox(), false);
    Command(30046);
    ASSERT_TRUE(PumpUntil([&] { return !page.FolderSession()->IsBusy(); }));
    // On, off and on again, so that both directions start from a session that already shows a
    // result.
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        ClickCheckBox(page.SyncCheckBox(), on);
        const int mode = on ? 7 : 1;
        EXPECT_EQ(page.GetCompareMode(), mode);
        EXPECT_EQ(page.Details().m_nCompareMode, mode);
        ASSERT_NE(page.FolderSession(), nullptr);
        EXPECT_TRUE(PumpUntil([&] {
            // Fetched at each poll, so that a window replaced by the switch is not used after it
            // is gone.
            zdxFolderCompareWindow* session = page.FolderSession();
            return !session->IsBusy() && !session->ShownRecords(1).empty();
        })) << "the rows are gone";
    }
}

// The other directions, and a selected folder row's folders, open a new session that
// synchronises them; Start Sync there leaves nothing for rsync or diff -r to find.
TEST_F(SyncEndToEnd, SynchronizeCommandsOpenANewSessionOfTheChosenFolders)
{
    const struct
    {
        const char* what;
        int id;          // 0: the folder row menu's "Sync Folders..."
        const char* row; // selected first, on side 1; null: none
        std::string from, to;
    } cases[] = {
        {"Synchronize 1 to 2", 31205, nullptr, left, right},
        {"Synchronize 2 to 1", 31206, nullptr, right, left},
        {"Sync Folders... of a folder row", 0, "deep", left + "/deep", right + "/deep"},
        {"Synchronize 2 to 1 of the selected row", 31218, "deep", right + "/deep", left + "/deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before made the two folders agree, so there would be nothing left to
        // synchronise.
        ProgramOutput({"rm", "-rf", left, right});
        // BuildTrees dates "-rf" kTreeTime + 60 on the left and kTreeTime on the right. When RIGHT
        // is the source, the left file is set back to kTreeTime - 60.
        BuildTrees();
        // The update sets keep a newer target: here the source is the newer.
        SetTreeTime(left + "/-rf", c.from == right ? kTreeTime - 60 : kTreeTime + 60);
        prompts.boxes.clear();
        zdxFolderCompareWindow* session = FolderSessionOf(left, right);
        zdxSessionPage& page = *frame->ActiveSessionPage();
        Command(30046);
        ASSERT_TRUE(Finished(page));
        ASSERT_TRUE(PumpUntil([&] { return !session->IsBusy(); }));
        int id = c.id;
        if (c.row) {
            // With id 0 the last argument is true and asks for the row's menu, where the entry's
            // id is then looked up by its label.
            ClickRow(*session, 1, c.row, !id);
            if (!id) {
                ASSERT_NE(Item("Sync Folders..."), nullptr);
                id = Item("Sync Folders...")->id;
            }
        }
        Command(id);
        ASSERT_TRUE(PumpUntil([&] { return frame->Sessions().size() == 2; }));
        EXPECT_EQ(page.GetCompareMode(), 1); // the session asked stays as it was
        zdxSessionPage& sync = *frame->ActiveSessionPage();
        ASSERT_NE(&sync, &page);
        ASSERT_EQ(sync.GetCompareMode(), 7);
        for (int side = 1; side <= 2; ++side) {
            wxString path = sync.FolderSession()->GetSidePath(side);
            if (path.EndsWith("/"))
                path.RemoveLast();
            EXPECT_EQ(path.ToStdString(), side == 1 ? c.from : c.to);
        }
        // No Go is sent here: the new session has to compare by itself.
        ASSERT_TRUE(PumpUntil(
            [&] {
                return !sync.FolderSession()->IsBusy() &&
                       sync.FolderSession()->Modes().GetSyncState() == 1;
            },
            20));
        ASSERT_TRUE(StartEnabled(sync));
        // The case's own two folders, by content and without modes (no -p), unlike RsyncChanges.
        ASSERT_NE(ProgramOutput(
                      {"rsync", "-rlcn", "--delete", "--out-format=%n", c.from + "/", c.to + "/"}),
                  "");
        prompts.AnswerBox(zdxANSWER_YES);
        PressStart(sync);
        EXPECT_EQ(ProgramOutput(
                      {"rsync", "-rlcn", "--delete", "--out-format=%n", c.from + "/", c.to + "/"}),
                  "");
        EXPECT_EQ(ProgramOutput({"sh", "-c", "diff -r --no-dereference \"$0\" \"$1\" && echo same",
                                 c.from, c.to}),
                  "same\n");
        // Lets the next case's rm remove "ro", whose contents can't be deleted while it is 0555.
        ProgramOutput({"chmod", "-R", "u+w", left, right});
    }
}

// With the selection, a row that one of the two sides lacks opens nothing.
TEST_F(SyncEndToEnd, ASelectedRowMissingOnASideOpensNoSession)
{
    zdxFolderCompareWindow* session = FolderSessionOf(left, right);
    zdxSessionPage& page = *frame->ActiveSessionPage();
    Command(30046);
    ASSERT_TRUE(Finished(page));
    ASSERT_TRUE(PumpUntil([&] { return !session->IsBusy(); }));
    ClickRow(*session, 2, "orphan");
    const std::string before = Manifest();
    Command(31218); // 2 to 1 of the selected row
    Command(31217); // 1 to 2 of the selected row
    // That nothing opens can't be waited for as a condition, so queued events get twenty rounds to
    // open a session or a box.
    for (int i = 0; i < 20; ++i)
        wxYield();
    EXPECT_EQ(frame->Sessions().size(), 1u);
    EXPECT_EQ(Manifest(), before);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SyncEndToEnd, AFullDiskFailsThatCopyByNameAndKeepsTheOldFile)
{
    TempDir::WriteFile(left + "/-rf", std::string(256 * 1024, 'n'));
    // Writing the file gave it the current time; this puts back the age that BuildTrees gave it.
    SetTreeTime(left + "/-rf", kTreeTime + 60);
    zdxSessionPage& page = OpenFromCommandLine();
    const std::string oldSum = ProgramOutput({"sha256sum", right + "/-rf"});
    ASSERT_TRUE(StartEnabled(page));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, so this must come before the limit is set.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 64 KiB against a file of 256 KiB; the other files are a few bytes long and still fit. The
    // hard limit is left alone, so an ordinary user can raise the soft one again.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    prompts.AnswerBox(zdxANSWER_YES);
    prompts.AnswerBox(zdxANSWER_OK);
    PressStart(page);
    // The result is not asserted here: a failed ASSERT would leave the test with the limit still
    // in force.
    PumpUntil([&] { return prompts.boxes.size() >= 2; });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(prompts.boxes.size(), 2u);
    const wxString& said = prompts.boxes[1].text;
    EXPECT_NE(said.Find("finished with 1 error."), wxNOT_FOUND) << said;
    EXPECT_NE(said.Find("-rf"), wxNOT_FOUND) << said;
    EXPECT_EQ(ProgramOutput({"sha256sum", right + "/-rf"}), oldSum);
    // Only what the run was to leave: no temporary file beside the old one.
    EXPECT_EQ(RsyncChanges(), "-rf\n");
    // ls -A counts hidden names too. The name with a line break counts as two lines, but on both
    // sides alike.
    EXPECT_EQ(ProgramOutput({"sh", "-c", "ls -A \"$0\" | wc -l", right}),
              ProgramOutput({"sh", "-c", "ls -A \"$0\" | wc -l", left}));
}

} // namespace
