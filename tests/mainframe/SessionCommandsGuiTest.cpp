// The session commands of the main window used as a person uses them, through menu
// clicks on files the test writes: merges checked against the files GNU cmp and diff
// see, the ignore options against diff's own, the closing commands, the option checks,
// and the refusal of merges into archives that cannot be repacked.
#include "SessionCommandFixture.h"

#include "comparewindow/zdxComboBox.h"
#include "platform/Process.h"
#include "services/zdxThread.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include "menus/wx/ToolbarManager.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/textdlg.h>

namespace {

const char kOld[] = "#include <stdio.h>\n\nint main(void)\n{\n    int total = 0;\n"
                    "    for (int i = 0; i < 10; ++i)\n        total += i;\n"
                    "    printf(\"%d\\n\", total);\n    return 0;\n}\n";
const char kNew[] = "#include <stdio.h>\n#include <stdlib.h>\n\nint main(void)\n{\n"
                    "    long total = 0;\n    for (int i = 0; i < 10; ++i)\n        total += i;\n"
                    "    printf(\"%ld\\n\", total);\n    return EXIT_SUCCESS;\n}\n";

int RunTool(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    EXPECT_TRUE(run.started);
    return run.exitStatus;
}
bool SameBytes(const std::string& a, const std::string& b)
{
    return RunTool({"/usr/bin/cmp", "-s", a, b}) == 0;
}

class SessionCommandsGui : public SessionCommands
{
protected:
    size_t Pages() { return frame->Sessions().size(); }
};

TEST_F(SessionCommandsGui, AcceptAllFromTheLeftMakesTheSecondFileTheFirst)
{
    zdxSessionPage& page = Open(3, {kNew, kOld});
    ASSERT_TRUE(Enabled(30128));
    Command(30128);
    ASSERT_TRUE(Finished(page)); // the panes are compared again with the merge
    SaveChanges(page);
    EXPECT_TRUE(SameBytes(paths[0], paths[1]));
}

TEST_F(SessionCommandsGui, ThreeWayMergeOfTheSecondPairCopiesIntoTheThirdFile)
{
    std::string changed = kOld;
    changed.replace(changed.find("int total"), 3, "long");
    zdxSessionPage& page = Open(4, {kOld, kOld, changed});
    EXPECT_FALSE(Enabled(30114)); // pair 1-2 is active and has no difference
    // A click on the third pane's line that differs makes the pair 2-3 active.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_y = 4 * page.PaneView(3)->RowHeight() + 2;
    page.PaneView(3)->HandleWindowEvent(click);
    ASSERT_EQ(page.TextController()->m_nActivePair, 2);
    ASSERT_TRUE(Enabled(30114));
    Command(30114); // third to second
    ASSERT_TRUE(Finished(page));
    SaveChanges(page);
    EXPECT_TRUE(SameBytes(paths[1], paths[2]));
    EXPECT_EQ(TempDir::ReadFile(paths[0]), kOld);
}

TEST_F(SessionCommandsGui, IgnoreCaseComparesAsDiffDoesWithIt)
{
    const char upper[] = "Alpha\nBETA\ngamma\n";
    const char lower[] = "alpha\nbeta\ngamma\n";
    zdxSessionPage& page = Open(3, {upper, lower});
    EXPECT_GT(page.Session().blocks, 0);
    EXPECT_EQ(CheckMark(30097), false);
    Checked(30097, true);
    EXPECT_EQ(CheckMark(30097), true);
    Command(30045); // refresh
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(RunTool({"/usr/bin/diff", "-i", paths[0], paths[1]}), 0);
    EXPECT_EQ(page.Session().blocks, 0);
}

TEST_F(SessionCommandsGui, PromptOnMergeSwitchesBetweenAskingAndNot)
{
    const struct
    {
        int before;
        int after;
    } cases[] = {{1, 4}, {4, 1}, {3, 4}, {0, 1}};
    for (const auto& c : cases) {
        sandbox.Settings().m_promptOnMerge = c.before;
        EXPECT_EQ(CheckMark(30126), (c.before & 1) != 0);
        Command(30126);
        EXPECT_EQ(sandbox.Settings().m_promptOnMerge, c.after);
    }
}

TEST_F(SessionCommandsGui, CloseAllButThisThenThisOne)
{
    frame->CloseAllButFirstSession();
    Command(30055);
    Command(30057);
    ASSERT_EQ(Pages(), 3u);
    zdxSessionPage* active = frame->ActiveSessionPage();
    EXPECT_TRUE(Enabled(30070));
    Command(30070);
    ASSERT_EQ(Pages(), 1u);
    EXPECT_EQ(frame->ActiveSessionPage(), active);
    EXPECT_FALSE(Enabled(30070)) << "nothing is left to close but this one";
    Command(30069);
    EXPECT_EQ(Pages(), 0u);
    EXPECT_FALSE(Enabled(30068));
}

TEST_F(SessionCommandsGui, LayoutFlipAndTabsAsTheWindowMenuSaysThem)
{
    zdxSessionPage& page = Open(3, {kOld, kNew});
    Command(30136);
    EXPECT_FALSE(page.GetVerticalMode());
    Command(30135);
    EXPECT_TRUE(page.GetVerticalMode());

    Command(30139); // flip frames
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.PaneSession(1).path, paths[1]);
    EXPECT_EQ(page.PaneSession(2).path, paths[0]);

    Command(30057);
    ASSERT_EQ(Pages(), 2u);
    ASSERT_NE(frame->ActiveSessionPage(), &page);
    Command(30142); // next session tab, round to the first
    EXPECT_EQ(frame->ActiveSessionPage(), &page);
    Command(30143);
    EXPECT_NE(frame->ActiveSessionPage(), &page);
}

// The Layout menu and the main toolbar tick the layout the panes have, whichever
// way it was chosen.
TEST_F(SessionCommandsGui, LayoutItemsAndToolsTickTheLayoutOfThePanes)
{
    Open(3, {kOld, kNew});
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Main");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->FindTool(30135), nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    for (const int chosen : {30136, 30135, 30136}) {
        Command(chosen);
        bar->UpdateMenus();
        toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE); // as every idle pass does
        for (const int id : {30135, 30136}) {
            SCOPED_TRACE(testing::Message() << "chose " << chosen << ", item " << id);
            EXPECT_EQ(bar->FindItem(id)->IsChecked(), id == chosen);
            EXPECT_EQ(toolbar->GetToolToggled(id), id == chosen);
        }
    }
}

// Text commands a text session enabled are off in the binary session opened next: the
// menu and the Merge toolbar do not offer what the binary window cannot do.
TEST_F(SessionCommandsGui, TextOnlyCommandsAreOffInTheNextBinarySession)
{
    const int kTextOnly[] = {30020, 30022, 30028, 30035, 30042, 30044, 30097};
    Open(3, {kOld, kNew});
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Merge");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->FindTool(30020), nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    const auto update = [&] {
        bar->UpdateMenus();
        toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    };
    update();
    for (const int id : kTextOnly) {
        ASSERT_NE(bar->FindItem(id), nullptr) << id;
        EXPECT_TRUE(bar->FindItem(id)->IsEnabled()) << id;
    }
    EXPECT_TRUE(toolbar->GetToolEnabled(30020));

    Command(30057); // a new binary (fast) session
    ASSERT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 5);
    update();
    for (const int id : kTextOnly) {
        if (wxMenuItem* item = bar->FindItem(id)) { // binary menus leave some out
            EXPECT_FALSE(item->IsEnabled()) << id;
        }
    }
    EXPECT_FALSE(toolbar->GetToolEnabled(30020));
}

// A binary session saves nothing through the text session's save commands, so a new
// one does not offer them on the Merge toolbar or in the File menu.
TEST_F(SessionCommandsGui, ANewBinarySessionOffersNoTextSaving)
{
    Command(30057);
    ASSERT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 5);
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Merge");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->FindTool(30007), nullptr);
    toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_FALSE(toolbar->GetToolEnabled(30007));
    for (const int id : {30004, 30007})
        EXPECT_FALSE(frame->GetMenuBar()->FindItem(id)->IsEnabled()) << id;
}

// A folder session has no find of its own, so Find is off there rather than doing
// nothing when chosen.
TEST_F(SessionCommandsGui, FindIsOffInAFolderSession)
{
    Open(3, {kOld, kNew});
    wxMenuBar* bar = frame->GetMenuBar();
    bar->UpdateMenus();
    ASSERT_NE(bar->FindItem(30021), nullptr);
    EXPECT_TRUE(bar->FindItem(30021)->IsEnabled());

    for (const int mode : {1, 2}) {
        zdSessionDetails folders;
        folders.m_nCompareMode = mode;
        for (int side = 1; side <= mode + 1; ++side) {
            const std::string dir = files.File("side" + std::to_string(side));
            ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            TempDir::WriteFile(dir + "/a.txt", side == 1 ? kOld : kNew);
            folders.SetSidePath(side, dir);
        }
        ASSERT_NE(frame->NewSession(folders), nullptr);
        ASSERT_EQ(frame->ActiveSessionPage()->GetCompareMode(), mode);
        bar->UpdateMenus();
        wxMenuItem* item = bar->FindItem(30021);
        ASSERT_NE(item, nullptr) << mode;
        EXPECT_FALSE(item->IsEnabled()) << mode;
    }
}

TEST_F(SessionCommandsGui, ModeSwitchesFromTheMenuAndTheToolbarPopUp)
{
    frame->CloseAllButFirstSession();
    zdxSessionPage* page = frame->ActiveSessionPage();
    page->SwitchCompareMode(3);
    Command(30077);
    EXPECT_EQ(page->GetCompareMode(), 5);
    EXPECT_EQ(CheckMark(30077), true);
    EXPECT_EQ(CheckMark(30075), false);

    Command(30047); // the toolbar's text modes
    ASSERT_NE(Item("3-Way Text"), nullptr);
    ASSERT_NE(Item("Text"), nullptr);
    Command(Item("3-Way Text")->id);
    EXPECT_EQ(page->GetCompareMode(), 4);
    EXPECT_EQ(Pages(), 1u);
}

TEST_F(SessionCommandsGui, ScrollSwitchesToggleTheirSettings)
{
    Open(3, {kOld, kNew});
    bool zdConfig::*const flags[] = {&zdConfig::m_verticalScrollSynch,
                                     &zdConfig::m_horizontalScrollSynch,
                                     &zdConfig::m_bottomScrollSynch};
    for (int i = 0; i < 3; ++i) {
        const bool before = sandbox.Settings().*flags[i];
        EXPECT_EQ(CheckMark(30145 + i), before);
        Command(30145 + i);
        EXPECT_EQ(sandbox.Settings().*flags[i], !before);
        EXPECT_EQ(CheckMark(30145 + i), !before);
        Command(30145 + i);
        EXPECT_EQ(sandbox.Settings().*flags[i], before);
    }
}

TEST_F(SessionCommandsGui, StartComparesAfterAnOptionChanged)
{
    zdxSessionPage& page = Open(3, {"a\n\nb\n", "a\nb\n"});
    EXPECT_GT(page.Session().blocks, 0);
    Checked(30095, true); // ignore blank lines
    ASSERT_TRUE(Enabled(30046));
    Command(30046);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.Session().blocks, 0);
    EXPECT_EQ(RunTool({"/usr/bin/diff", "-B", paths[0], paths[1]}), 0);
}

TEST_F(SessionCommandsGui, GoToLineMovesTheCaretAndKeepsOnlyAcceptedValues)
{
    zdxSessionPage& page = Open(3, {kOld, kNew});
    ASSERT_TRUE(Enabled(30022));
    TypeIntoNextEntry("5");
    Command(30022);
    EXPECT_EQ(sandbox.Settings().m_goToLineColumn, "5");
    const std::vector<int> rows = page.PaneView(1)->GetSelectedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 5); // line 5 is row 5: a padding row stands for the line added

    prompts.AnswerBox(wxOK);
    TypeIntoNextEntry("five");
    Command(30022);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "You have entered an incorrect value");
    EXPECT_EQ(sandbox.Settings().m_goToLineColumn, "5");
}

TEST_F(SessionCommandsGui, CloseAllFilesEmptiesThePanesAndKeepsTheSession)
{
    zdxSessionPage& page = Open(3, {kOld, kNew});
    ASSERT_TRUE(page.PaneSession(1).hasFile);
    Command(30005);
    EXPECT_FALSE(page.PaneSession(1).hasFile);
    EXPECT_FALSE(page.PaneSession(2).hasFile);
    EXPECT_EQ(frame->ActiveSessionPage(), &page);
    EXPECT_FALSE(Enabled(30128));
}

// In a folder session the panes let their folders go: the address bars empty and the
// session names no side any more; the tab keeps its caption.
TEST_F(SessionCommandsGui, CloseAllFilesLetsTheFoldersOfAFolderSessionGo)
{
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        frame->CloseAllButFirstSession();
        zdxSessionPage& page = *frame->ActiveSessionPage();
        page.SwitchCompareMode(mode);
        const int sides = mode == 2 ? 3 : 2;
        for (int side = 1; side <= sides; ++side) {
            const std::string folder = files.File("folder" + std::to_string(side));
            ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder)));
            page.SessionDetails().SetSidePath(side, wxString::FromUTF8(folder));
            page.SetPanePath(side, wxString::FromUTF8(folder));
            ASSERT_EQ(page.FolderBox(side)->GetValue(), wxString::FromUTF8(folder));
        }
        const wxString caption = page.TabCaption();
        ASSERT_TRUE(Enabled(30005));
        Command(30005);
        for (int side = 1; side <= sides; ++side) {
            EXPECT_EQ(page.FolderBox(side)->GetValue(), "") << side;
            EXPECT_FALSE(page.Details().Side(side).pathGiven) << side;
            EXPECT_TRUE(page.Settings().panes[side - 1].path.empty()) << side;
        }
        EXPECT_EQ(page.TabCaption(), caption);
        EXPECT_EQ(frame->ActiveSessionPage(), &page);
        for (int side = 1; side <= sides; ++side)
            wxFileName::Rmdir(wxString::FromUTF8(files.File("folder" + std::to_string(side))));
    }
}

TEST_F(SessionCommandsGui, DecimalOffsetIsStoredAndFlipsTheBinarySession)
{
    frame->CloseAllButFirstSession();
    zdxSessionPage* page = frame->ActiveSessionPage();
    page->SwitchCompareMode(5);
    const unsigned char before = page->Settings().decimalOffsets;
    Checked(30099, true);
    EXPECT_TRUE(sandbox.Settings().m_decimalOffset);
    EXPECT_NE(page->Settings().decimalOffsets, before);
    EXPECT_EQ(CheckMark(30099), true);
}

// The kinds a merge does not write are found by their suffix, whose letter case counts:
// ".TAR.BZ2" goes on to the copy (of no selected row here), which refuses it itself.
TEST_F(SessionCommandsGui, MergesIntoArchivesThatCannotBeRepackedAreRefused)
{
    const struct
    {
        const char* target;
        bool refused;
    } cases[] = {
        {"backup.tar.bz2", true}, {"notes.gz", true},        {"notes.bz2", true},
        {"backup.tbz", true},     {"backup.TAR.BZ2", false}, {"backup.tar.gz", false},
    };
    for (const auto& c : cases) {
        frame->CloseAllButFirstSession();
        zdSessionDetails folders;
        folders.m_nCompareMode = 1;
        folders.SetSidePath(1, files.Path());
        folders.SetSidePath(2, files.File(c.target));
        // An archive of nothing: an empty file is no archive, and no side.
        const bool bzip2 = wxString(c.target).Lower().Contains("bz");
        ASSERT_EQ(zdPlatform::RunProcess({"/usr/bin/tar", bzip2 ? "-cjf" : "-czf",
                                          files.File(c.target), "--files-from", "/dev/null"})
                      .exitStatus,
                  0);
        prompts.boxes.clear();
        ASSERT_NE(frame->NewSession(folders), nullptr);
        EXPECT_TRUE(prompts.boxes.empty()) << c.target; // an archive is a side like a folder
        if (c.refused)
            prompts.AnswerBox(wxOK);
        Command(30111);
        ASSERT_EQ(prompts.boxes.size(), c.refused ? 1u : 0u) << c.target;
        if (c.refused) {
            EXPECT_EQ(prompts.boxes[0].text, "Target archive does not support merging.")
                << c.target;
            EXPECT_TRUE(prompts.boxes[0].style & wxICON_EXCLAMATION) << c.target;
            EXPECT_EQ(prompts.boxes[0].title, "ZandolinX") << c.target;
        }
    }
}

// Closing a session whose comparison runs leaves no worker on the freed window
// (the sanitizer build reports any use after free).
TEST_F(SessionCommandsGui, ClosingASessionWhileItComparesWaitsForItsWorkers)
{
    std::string big1, big2;
    for (int line = 0; line < 60000; ++line) {
        big1 += "line " + std::to_string(line) + " of the first file\n";
        big2 += "line " + std::to_string(line % 7 ? line : line + 1) + " of the second file\n";
    }
    for (int round = 0; round < 4; ++round) {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        if (!page) {
            Command(30055);
            page = frame->ActiveSessionPage();
        }
        const std::string a = files.File("big1.txt"), b = files.File("big2.txt");
        TempDir::WriteFile(a, big1);
        TempDir::WriteFile(b, big2);
        page->SetPanePath(1, a);
        page->SetPanePath(2, b);
        page->StartComparison();
        const zdxCompareWindowLink* link = page;
        Command(30068);
        EXPECT_EQ(Pages(), 0u);
        EXPECT_FALSE(zdxThread::HasWindowTasks(link)); // no worker outlives its window
        for (int pass = 0; pass < 20; ++pass) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
}

} // namespace
