// Saved sessions in the real main window: saved from the Session menu, kept over a
// restart (the window closed by its close handler and built again from the same
// files), opened again from the tree, and the sessions open at close in "Last Sessions".
#include "MainFrameFixture.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "binary/CBinaryNavigation.h"
#include "common/SimpleLogger.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "endtoend/GnuDiff.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "mainframe/zdxSessionPage.h"
#include "sessions/PropertiesDialogDriver.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionIdentity.h"
#include "sessions/wx/zdxSessionTreeCtrl.h"
#include "support/Cmp.h"
#include "support/TempDir.h"
#include "support/ToolkitKeyPress.h"

#include <wx/aui/auibook.h>
#include <wx/filename.h>

#include <unistd.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class SavedSessions : public MainFrame
{
protected:
    void TearDown() override
    {
        if (frame)
            MainFrame::TearDown();
    }
    // The window closed as the user closes it, the settings read again from their
    // files, and the window built again.
    void Restart()
    {
        ASSERT_TRUE(frame->Close());
        wxTheApp->ProcessIdle();
        zdConfig::Cleanup();
        zdConfig::SetupPaths(wxString(), wxString());
        SetPromptsClosing(false); // as in a program started again
        frame = ZandolinXFrame::GetInstance(true, false, false);
        ASSERT_NE(frame, nullptr);
    }
    // Session > Save Active Session; what its one box said, answered and dropped from
    // the boxes asked.
    wxString SaveActive()
    {
        const size_t asked = prompts.boxes.size();
        prompts.PressEnter();
        Command(30065);
        if (prompts.boxes.size() != asked + 1) {
            ADD_FAILURE() << "Save Active Session showed " << prompts.boxes.size() - asked
                          << " boxes";
            return wxString();
        }
        const wxString said = prompts.boxes.back().text;
        prompts.boxes.pop_back();
        return said;
    }
    zdxSessionTreeCtrl& Tree() { return *frame->SavedSessionTree(); }
    void TreeCommand(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&Tree());
        Tree().ProcessWindowEvent(event);
    }
    const zdxSessionNode* TopNode(size_t at) { return Tree().Model().TopLevel().at(at).get(); }
    std::string File(const std::string& name, const std::string& text)
    {
        const std::string path = files.File(name);
        TempDir::WriteFile(path, text);
        return path;
    }
    TempDir files;
};

// Every field but the UUID, one by one, so a failure names it.
void ExpectSameFieldsButUuid(const wxString& a, const wxString& b)
{
    const std::vector<wxString> fa = SplitSessionFields(a), fb = SplitSessionFields(b);
    ASSERT_EQ(fa.size(), fb.size()) << a << "\n" << b;
    for (size_t i = 1; i < fa.size(); ++i)
        EXPECT_EQ(fa[i], fb[i]) << "field " << i + 1;
}

TEST_F(SavedSessions, TheSessionPageShowsTheTreeWithItsPlaceholder)
{
    ASSERT_NE(frame->SavedSessionTree(), nullptr);
    EXPECT_EQ(Tree().GetId(), 8000);
    ASSERT_EQ(frame->Workspace()->GetPageCount(), 3u);
    EXPECT_EQ(frame->Workspace()->GetPageText(0), "Places");
    EXPECT_EQ(frame->Workspace()->GetPageText(1), "Session");
    EXPECT_EQ(frame->Workspace()->GetPageText(2), "Remote");
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = Tree().GetFirstChild(Tree().GetRootItem(), cookie);
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(Tree().GetItemText(first), "No saved sessions");
    EXPECT_TRUE(Tree().PrepareContextMenu(first).empty());
}

struct SavedCase
{
    const char* name;
    int mode;
    const char* first;
    const char* second;
};

const SavedCase kSavedCases[] = {
    {"Text", 3, "a\nb\nc\n", "a\nB\nc\nd\n"},
    {"BinaryFast", 5, "abcdef", "abXdef"},
    {"BinarySmart", 6, "abcdef", "abcXdef"},
};

class SavedSessionsPerMode : public SavedSessions, public ::testing::WithParamInterface<SavedCase>
{
protected:
    void ExpectComparedAsSaved(zdxSessionPage& page, int mode, const std::string& one,
                               const std::string& two);
};

// Compared, the window counts as GNU diff does with the saved options (ignoring case),
// or (byte for byte) finds cmp's first differing byte.
void SavedSessionsPerMode::ExpectComparedAsSaved(zdxSessionPage& page, int mode,
                                                 const std::string& one, const std::string& two)
{
    ASSERT_TRUE(Finished(page));
    if (mode == 3) {
        const DiffCounts counts = CountsOf(GnuDiffHunks(one, two, {"-i"}));
        EXPECT_EQ(page.DifferenceSummary(),
                  wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff",
                                   counts.blocks, counts.linesA, counts.linesB));
    } else if (mode == 5) {
        const std::int64_t first = CmpFirstDifference(one, two);
        ASSERT_GE(first, 0);
        ASSERT_NE(page.BinarySession(), nullptr);
        EXPECT_EQ(page.BinarySession()->GetNavigator()->DiffPosA(), first);
    }
}

// Saved through the Session menu, the window closed and started again: the node opens a
// window whose session string equals the saved one field by field.
TEST_P(SavedSessionsPerMode, SavedThenReopenedAfterARestart)
{
    const SavedCase& c = GetParam();
    zdSessionDetails details;
    details.m_nCompareMode = c.mode;
    details.m_stIgnore.m_ignoreCase = true;
    details.m_nShowMode = 1;
    details.m_bVertical = false;
    details.m_strName = wxString::FromUTF8("na;me^caf\xC3\xA9");
    const std::string one = File("one;^\\", c.first);
    const std::string two = File("two", c.second);
    details.SetSidePath(1, wxString::FromUTF8(one));
    details.SetSidePath(2, wxString::FromUTF8(two));
    zdxSessionPage* page = Compared(details);
    ASSERT_NE(page, nullptr);
    const wxString saved = page->GetSettings(false);
    SaveActive();
    ASSERT_EQ(Tree().Model().TopLevel().size(), 1u);
    EXPECT_EQ(TopNode(0)->m_nodeProp.settings, saved);

    Restart();
    // Its window came back from "Open Files List", compared at once with the saved
    // options, and "Last Sessions" holds it too.
    ASSERT_FALSE(frame->Sessions().empty());
    ExpectComparedAsSaved(*frame->Sessions().back(), c.mode, one, two);
    ASSERT_EQ(Tree().Model().TopLevel().size(), 2u);
    EXPECT_EQ(TopNode(1)->label, "Last Sessions");
    const zdxSessionNode* node = TopNode(0);
    EXPECT_EQ(node->label, details.m_strName);
    ExpectSameFieldsButUuid(node->m_nodeProp.settings, saved);

    const size_t before = frame->Sessions().size();
    ASSERT_FALSE(Tree().PrepareContextMenu(Tree().ItemOf(node)).empty());
    TreeCommand(kMenuLoadSession);
    ASSERT_EQ(frame->Sessions().size(), before + 1);
    zdxSessionPage* reopened = frame->Sessions().back();
    ExpectSameFieldsButUuid(reopened->GetSettings(false), saved);
    // Another window holds the saved UUID: the reopened one has its own.
    EXPECT_NE(SessionUuid(reopened->GetSettings(false)), SessionUuid(saved));
    EXPECT_EQ(SessionUuid(node->m_nodeProp.settings), SessionUuid(reopened->GetSettings(false)));
    EXPECT_TRUE(prompts.boxes.empty());

    reopened->StartComparison();
    ExpectComparedAsSaved(*reopened, c.mode, one, two);
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedSessionsPerMode, ::testing::ValuesIn(kSavedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved session lands on a page that may be hidden, so the command says where it
// went; with no session open it says so instead of doing nothing.
TEST_F(SavedSessions, SaveActiveSessionSaysWhereTheSessionWentOrThatNoneIsOpen)
{
    zdSessionDetails details;
    details.m_strName = wxString::FromUTF8("na;me^caf\xC3\xA9");
    details.SetSidePath(1, wxString::FromUTF8(File("s1", "a\n")));
    details.SetSidePath(2, wxString::FromUTF8(File("s2", "b\n")));
    ASSERT_NE(frame->NewSession(details), nullptr);
    EXPECT_EQ(SaveActive(), wxString::FromUTF8("Session \"na;me^caf\xC3\xA9\" saved to the Session "
                                               "page of Places & Sessions."));
    ASSERT_EQ(Tree().Model().TopLevel().size(), 1u);
    EXPECT_EQ(TopNode(0)->label, details.m_strName);

    ASSERT_TRUE(frame->CloseAllSessionPages());
    EXPECT_EQ(SaveActive(), "No session is open: there is no session to save.");
    EXPECT_EQ(Tree().Model().TopLevel().size(), 1u);
}

TEST_F(SavedSessions, TheSessionsOpenAtCloseComeBackInLastSessionsInTabOrder)
{
    zdSessionDetails a;
    a.m_strName = "first";
    a.SetSidePath(1, wxString::FromUTF8(File("a1", "x\n")));
    a.SetSidePath(2, wxString::FromUTF8(File("a2", "y\n")));
    zdSessionDetails b = a;
    b.m_strName = "second";
    ASSERT_NE(frame->NewSession(a), nullptr);
    ASSERT_NE(frame->NewSession(b), nullptr);
    std::vector<wxString> open;
    for (zdxSessionPage* page : frame->Sessions())
        if (!page->GetSettings(false).empty())
            open.push_back(page->GetSettings(false));
    Restart();
    const auto& top = Tree().Model().TopLevel();
    ASSERT_FALSE(top.empty());
    const zdxSessionNode& last = *top.back();
    EXPECT_EQ(last.label, "Last Sessions");
    EXPECT_EQ(last.image, kSessionImageGroup);
    ASSERT_EQ(last.m_sessions.size(), open.size());
    for (size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(last.m_sessions[i].settings, open[i]);

    // Replaced at the next close, not added again.
    Restart();
    size_t lastGroups = 0;
    for (const auto& node : Tree().Model().TopLevel())
        lastGroups += node->label == "Last Sessions";
    EXPECT_EQ(lastGroups, 1u);
}

// Folder sessions are saved and opened again with their options, their folders on the
// folder window's sides.
TEST_F(SavedSessions, AFolderSessionKeepsItsOptionsOverARestart)
{
    for (int mode : {1, 2, 7}) {
        SCOPED_TRACE(mode);
        zdSessionDetails details;
        details.m_nCompareMode = mode;
        std::vector<std::string> folders;
        for (int side = 1; side <= (mode == 2 ? 3 : 2); ++side) {
            folders.push_back(files.File("dir" + std::to_string(mode) + std::to_string(side)));
            ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folders.back())));
            details.SetSidePath(side, wxString::FromUTF8(folders.back()));
        }
        zdxSessionPage* page = frame->NewSession(details);
        ASSERT_NE(page, nullptr);
        stSessionSettings& options = page->Settings();
        options.folderCompareMethod = 2;
        options.recursive = 0;
        options.ignoreFilter = "*.o;*.tmp";
        options.hideFilter = 5;
        options.ignoreTimestamps = 1;
        const wxString saved = page->GetSettings(false);
        SaveActive();
        ASSERT_TRUE(frame->CloseAllSessionPages());
        Restart();
        const zdxSessionNode* node = TopNode(0);
        ExpectSameFieldsButUuid(node->m_nodeProp.settings, saved);
        Tree().PrepareContextMenu(Tree().ItemOf(node));
        TreeCommand(kMenuLoadSession);
        zdxSessionPage* reopened = frame->Sessions().back();
        EXPECT_EQ(reopened->GetCompareMode(), mode);
        ExpectSameFieldsButUuid(reopened->GetSettings(false), saved);
        EXPECT_EQ(reopened->Settings().ignoreFilter, "*.o;*.tmp");
        EXPECT_EQ(reopened->Settings().hideFilter, 5);
        ASSERT_NE(reopened->FolderSession(), nullptr);
        for (int side = 1; side <= static_cast<int>(folders.size()); ++side) {
            wxString path = reopened->FolderSession()->GetSidePath(side);
            if (path.EndsWith("/"))
                path.RemoveLast();
            EXPECT_EQ(path.ToStdString(), folders[side - 1]) << "side " << side;
        }
        Tree().UnselectAll();
        Tree().SelectItem(Tree().ItemOf(node));
        TreeCommand(kMenuDeleteSession);
        ASSERT_TRUE(frame->CloseAllSessionPages());
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// A password typed into an address stays with the open window, never in what is stored.
TEST_F(SavedSessions, NoPasswordReachesTheSettings)
{
    zdSessionDetails details;
    details.SetSidePath(1, "http://user:secret@localhost/x.txt");
    details.SetSidePath(2, wxString::FromUTF8(File("b.txt", "b\n")));
    ASSERT_NE(frame->NewSession(details), nullptr);
    SaveActive();
    Restart();
    const zdConfig& settings = *zdConfig::Instance();
    wxString stored;
    for (const wxString& text : settings.m_sessionProperty)
        stored += text;
    for (const wxString& text : settings.m_openFilesList)
        stored += text;
    EXPECT_NE(stored.Find("localhost/x.txt"), wxNOT_FOUND) << stored;
    EXPECT_EQ(stored.Find("secret"), wxNOT_FOUND) << stored;
}

// The disk is full at close (a file-size limit, for root too): the settings file stays
// as it was when the last session was saved, the failure is logged, and every saved
// session is there at the next start.
TEST_F(SavedSessions, AFullDiskAtCloseLosesNoSavedSession)
{
    zdSessionDetails details;
    details.m_strName = "kept";
    details.SetSidePath(1, wxString::FromUTF8(File("k1.txt", "a\n")));
    details.SetSidePath(2, wxString::FromUTF8(File("k2.txt", "b\n")));
    ASSERT_NE(frame->NewSession(details), nullptr);
    SaveActive();
    Restart();
    details.m_strName = "added";
    ASSERT_NE(frame->NewSession(details), nullptr);
    SaveActive();
    // Saved is written at once: only what the close writes meets the full disk.
    const std::string before = TempDir::ReadFile(sandbox.MainFile());

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    SimpleLogger::file_.Attach(pipeEnds[1]);
    SimpleLogger::logToFile_ = true;
    bool closed = false;
    {
        // The close and the end of the settings store, as the program ends.
        const FileSizeLimit full(16);
        closed = frame->Close();
        wxTheApp->ProcessIdle();
        zdConfig::Cleanup();
    }
    SimpleLogger::logToFile_ = false;
    SimpleLogger::file_.Close();
    std::string logged(65536, '\0');
    const ssize_t got = ::read(pipeEnds[0], logged.data(), logged.size());
    ::close(pipeEnds[0]);
    logged.resize(got > 0 ? static_cast<size_t>(got) : 0);
    ASSERT_TRUE(closed);

    EXPECT_EQ(TempDir::ReadFile(sandbox.MainFile()), before);
    EXPECT_NE(logged.find("File too large"), std::string::npos) << logged;
    zdConfig::SetupPaths(wxString(), wxString());
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    std::vector<wxString> labels;
    for (const auto& node : Tree().Model().TopLevel())
        labels.push_back(node->label);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "kept"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "added"), labels.end());
}

// The keyboard and the mouse as a person uses them on the tree: the arrow keys (given
// to the toolkit as the display gives them) move the selection one node at a time, and a
// double click on the selected session opens it in a new window.
TEST_F(SavedSessions, ArrowKeysMoveTheSelectionAndADoubleClickOpensTheSession)
{
    for (const char* name : {"first", "second"}) {
        zdSessionDetails details;
        details.m_strName = name;
        details.SetSidePath(1, wxString::FromUTF8(File(std::string(name) + "1", "a\n")));
        details.SetSidePath(2, wxString::FromUTF8(File(std::string(name) + "2", "b\n")));
        ASSERT_NE(frame->NewSession(details), nullptr);
        SaveActive();
    }
    ASSERT_EQ(Tree().Model().TopLevel().size(), 2u);
    ASSERT_TRUE(frame->CloseAllSessionPages());
    frame->Show();
    frame->Workspace()->SetSelection(1);
    // View > Places & Sessions, until the pane is docked (it starts parked at the side).
    for (int command = 0; command < 2 && !Tree().IsShownOnScreen(); ++command) {
        Command(30037);
        for (int pass = 0; pass < 20 && !Tree().IsShownOnScreen(); ++pass)
            wxYield();
    }
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(Tree().IsShownOnScreen());
    const wxTreeItemId first = Tree().ItemOf(TopNode(0));
    const wxTreeItemId second = Tree().ItemOf(TopNode(1));
    Tree().UnselectAll();
    Tree().SelectItem(first);
    Tree().SetFocusedItem(first);
    frame->Raise();
    Tree().SetFocus();
    for (int pass = 0; pass < 20 && wxWindow::FindFocus() != &Tree(); ++pass)
        wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), &Tree());
    const auto selected = [this] {
        wxArrayTreeItemIds items;
        Tree().GetSelections(items);
        return items.size() == 1 ? items[0] : wxTreeItemId();
    };
    constexpr unsigned kDown = 0xff54, kUp = 0xff52; // GDK_KEY_Down, GDK_KEY_Up
    toolkitKeys::Press(*frame, kDown);
    wxYield();
    EXPECT_EQ(selected(), second);
    toolkitKeys::Press(*frame, kUp);
    wxYield();
    ASSERT_EQ(selected(), first);

    const size_t before = frame->Sessions().size();
    wxRect rect;
    ASSERT_TRUE(Tree().GetBoundingRect(first, rect, true));
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    click.SetLeftDown(true);
    click.SetEventObject(&Tree());
    Tree().GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(frame->Sessions().size(), before + 1);
    EXPECT_EQ(SessionName(frame->Sessions().back()->GetSettings(false)), "first");
    EXPECT_TRUE(prompts.boxes.empty());
}

// The file of one side was deleted since: that side opens empty after the message, the
// other side and the options load.
TEST_F(SavedSessions, ADeletedFileIsToldAndOnlyItsSideCleared)
{
    zdSessionDetails details;
    details.m_stIgnore.m_ignoreCase = true;
    const std::string gone = File("gone.txt", "a\n");
    const std::string kept = File("kept.txt", "b\n");
    details.SetSidePath(1, wxString::FromUTF8(gone));
    details.SetSidePath(2, wxString::FromUTF8(kept));
    ASSERT_NE(Compared(details), nullptr);
    SaveActive();
    ASSERT_TRUE(frame->CloseAllSessionPages());
    Restart();
    ASSERT_EQ(::unlink(gone.c_str()), 0);
    Tree().PrepareContextMenu(Tree().ItemOf(TopNode(0)));
    prompts.AnswerBox(zdxANSWER_OK);
    TreeCommand(kMenuLoadSession);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, wxString::FromUTF8(gone) + "\n\nis not a valid path.");
    zdxSessionPage* page = frame->Sessions().back();
    EXPECT_TRUE(page->Settings().panes[0].path.empty());
    EXPECT_EQ(page->Settings().panes[1].path, wxString::FromUTF8(kept));
    EXPECT_TRUE(page->Settings().ignore.m_ignoreCase);
}

TEST_F(SavedSessions, DoubleClickingWithTenWindowsOpenTellsTheLimit)
{
    SaveActive();
    while (frame->Sessions().size() < 10)
        ASSERT_NE(frame->NewSession(3), nullptr);
    const wxTreeItemId item = Tree().ItemOf(TopNode(0));
    ASSERT_TRUE(item.IsOk());
    Tree().PrepareContextMenu(item);
    prompts.AnswerBox(zdxANSWER_OK);
    TreeCommand(kMenuLoadSession);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "You have reached the maximum session count.");
    EXPECT_EQ(frame->Sessions().size(), 10u);
}

TEST_F(SavedSessions, RenamingInPlaceRetitlesTheOpenWindowAndSurvivesARestart)
{
    SaveActive();
    const wxTreeItemId item = Tree().ItemOf(TopNode(0));
    wxTreeEvent edit(wxEVT_TREE_END_LABEL_EDIT, &Tree(), item);
    edit.SetLabel("new;name^");
    Tree().ProcessWindowEvent(edit);
    EXPECT_TRUE(edit.IsAllowed());
    EXPECT_EQ(frame->ActiveSessionPage()->Settings().name, "new;name^");
    wxTreeEvent empty(wxEVT_TREE_END_LABEL_EDIT, &Tree(), item);
    empty.SetLabel("");
    Tree().ProcessWindowEvent(empty);
    EXPECT_FALSE(empty.IsAllowed());
    Restart();
    EXPECT_EQ(TopNode(0)->label, "new;name^");
}

TEST_F(SavedSessions, MenusPerCaseAndCopyingIntoAGroup)
{
    SaveActive();
    Tree().PrepareContextMenu(wxTreeItemId());
    TreeCommand(kMenuAddNewGroup);
    ASSERT_EQ(Tree().Model().Groups().size(), 1u);
    zdxSessionNode* group = Tree().Model().Groups()[0];
    const std::vector<zdxSessionMenuEntry> menu =
        Tree().PrepareContextMenu(Tree().ItemOf(TopNode(0)));
    ASSERT_GE(menu.size(), 4u);
    ASSERT_EQ(menu[3].submenu.size(), 1u);
    EXPECT_EQ(menu[3].submenu[0].label, group->label);
    TreeCommand(kMenuAddToGroupFirst);
    ASSERT_EQ(group->m_sessions.size(), 1u);
    EXPECT_NE(SessionUuid(group->m_sessions[0].settings),
              SessionUuid(TopNode(0)->m_nodeProp.settings));
    // The member's menu lists no group: its own is the only one.
    const auto memberMenu = Tree().PrepareContextMenu(Tree().ItemOf(group->children[0].get()));
    for (const zdxSessionMenuEntry& entry : memberMenu)
        EXPECT_TRUE(entry.submenu.empty());
    // The member's properties show its group; OK renames the node and its record in
    // the group's stored element.
    wxString shownGroup;
    propertiesDriver::WhenShown([&](zdxSessionProperties& dialog) {
        shownGroup = dialog.GroupBox()->GetValue();
        propertiesDriver::Type(dialog, dialog.NameBox()->GetId(), "Member renamed");
        propertiesDriver::Click(dialog, 10032);
    });
    TreeCommand(kMenuSessionProperties);
    EXPECT_EQ(shownGroup, group->label);
    EXPECT_EQ(group->children[0]->label, "Member renamed");
    EXPECT_EQ(SessionName(group->m_sessions[0].settings), "Member renamed");
    EXPECT_TRUE(prompts.boxes.empty());
    // Deleting the group and its selected member together.
    Tree().UnselectAll();
    Tree().SelectItem(Tree().ItemOf(group));
    Tree().SelectItem(Tree().ItemOf(group->children[0].get()));
    Tree().PrepareContextMenu(Tree().ItemOf(TopNode(0)));
    TreeCommand(kMenuDeleteSelected);
    wxTreeItemIdValue cookie;
    EXPECT_EQ(Tree().GetItemText(Tree().GetFirstChild(Tree().GetRootItem(), cookie)),
              "No saved sessions");
}

// A new text session defined through its dialog joins the tree, opens, and keeps what
// was typed over a restart; its properties then show the stored values.
TEST_F(SavedSessions, ANewSessionFromItsDialogSurvivesARestart)
{
    const std::string a = File("left.txt", "one\ntwo\nthree\n");
    const std::string b = File("right.txt", "one\n2\nthree\n");
    const size_t windows = frame->Sessions().size();
    wxString offered;
    propertiesDriver::WhenShown([&](zdxSessionProperties& dialog) {
        offered = dialog.Model().Values().guid;
        propertiesDriver::Type(dialog, 10293, "Review;week 3");
        propertiesDriver::Type(dialog, 10300, wxString::FromUTF8(a));
        propertiesDriver::Type(dialog, 10303, wxString::FromUTF8(b));
        propertiesDriver::Type(dialog, 10418, "6");
        propertiesDriver::Click(dialog, 10316);
        propertiesDriver::Click(dialog, 10383);
    });
    Command(30061);
    EXPECT_EQ(offered.length(), 36u);
    EXPECT_EQ(offered, offered.Upper());
    ASSERT_EQ(Tree().Model().TopLevel().size(), 1u);
    EXPECT_EQ(TopNode(0)->label, "Review;week 3");
    EXPECT_EQ(TopNode(0)->image, 3);
    ASSERT_EQ(frame->Sessions().size(), windows + 1);

    Restart();
    const zdxSessionNode* node = TopNode(0);
    EXPECT_EQ(node->label, "Review;week 3");
    ASSERT_FALSE(Tree().PrepareContextMenu(Tree().ItemOf(node)).empty());
    stPropertiesBoxes shown;
    int ignoreCase = -1;
    propertiesDriver::WhenShown([&](zdxSessionProperties& dialog) {
        shown = dialog.Model().Boxes();
        ignoreCase = dialog.Model().Values().ignore.m_ignoreCase;
        propertiesDriver::Click(dialog, 10030);
    });
    TreeCommand(kMenuSessionProperties);
    EXPECT_EQ(shown.name, "Review;week 3");
    EXPECT_EQ(shown.paths[0], wxString::FromUTF8(a));
    EXPECT_EQ(shown.paths[1], wxString::FromUTF8(b));
    EXPECT_EQ(shown.tabStop, "6");
    EXPECT_EQ(ignoreCase, 1);
    EXPECT_EQ(TopNode(0)->label, "Review;week 3"); // Cancel changed nothing
}

TEST_F(SavedSessions, CancellingANewSessionAddsNothing)
{
    const size_t windows = frame->Sessions().size();
    for (int id : {30061, 30064, 30162}) {
        propertiesDriver::WhenShown(
            [](zdxSessionProperties& dialog) { propertiesDriver::Click(dialog, 10030); });
        Command(id);
    }
    propertiesDriver::WhenShown(
        [](zdxSessionProperties& dialog) { propertiesDriver::Escape(dialog); });
    Command(30062);
    EXPECT_EQ(Tree().Model().TopLevel().size(), 1u); // the placeholder
    EXPECT_EQ(frame->Sessions().size(), windows);
}

} // namespace
