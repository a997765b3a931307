/*
 * Drives the Places pane of a real main window and checks where the paths handed to it end up. The
 * tests open a session or let the pane open one, give it a path from a temporary folder, and read
 * the outcome back through ActivePanePath and the session page. The session's compare mode decides
 * what is accepted: a text session refuses a folder, and a folder session refuses a file. Refusals
 * and failures raise dialogs, so their answers have to be set up before the load that causes them.
 */
#include "MainFrameFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderpane/zdxDirAddressBar.h"
#include "mainframe/FramePlaces.h"
#include "mainframe/zdxSessionPage.h"
#include "places/model/PaneLoading.h"
#include "places/placeListCtrl.h"
#include "places/zdxDirCtrl.h"
#include "support/FileErrorDialogAnswer.h"
#include "support/TempDir.h"

#include <wx/aui/auibook.h>
#include <wx/splitter.h>

#include <sys/stat.h>

namespace {

class PlacesPane : public MainFrame
{
protected:
    // Dereferences the frame's pointer; the first test asserts that it is set.
    FramePlaces& Places() { return *frame->Places(); }
    TempDir dir;
};

TEST_F(PlacesPane, ThePaneHoldsPlacesSessionAndRemoteWithTheSplitFollowingTheSetting)
{
    ASSERT_NE(frame->Places(), nullptr);
    // The splitter sits directly on the first notebook page's level, so its parent is the notebook
    // that holds the three tabs.
    auto* notebook = dynamic_cast<wxAuiNotebook*>(Places().Splitter()->GetParent());
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 3u);
    EXPECT_EQ(notebook->GetPageText(0), "Places");
    EXPECT_EQ(notebook->GetPageText(1), "Session");
    EXPECT_EQ(notebook->GetPageText(2), "Remote");
    EXPECT_FALSE(Places().Splitter()->IsSplit()); // "PlacesSplit" is off at first
    wxCommandEvent click(wxEVT_BUTTON);
    // The handler is called directly with a bare event. One call splits the pane and puts the
    // places list in the second half, the next call joins it again.
    Places().Explorer()->OnButtonClicked(click);
    EXPECT_TRUE(Places().Splitter()->IsSplit());
    EXPECT_EQ(Places().Splitter()->GetWindow2(), Places().PlacesList());
    Places().Explorer()->OnButtonClicked(click);
    EXPECT_FALSE(Places().Splitter()->IsSplit());
}

TEST_F(PlacesPane, AFileLoadsIntoATextPaneAndAFolderIsRefusedThere)
{
    TempDir::WriteFile(dir.File("a b.txt"), "one\n");
    ::mkdir(dir.File("sub").c_str(), 0755);
    zdxSessionPage* page = frame->NewSession(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Places().ActiveCompareMode(), 3);
    EXPECT_TRUE(LoadIntoFirstFrame(Places(), dir.File("a b.txt")));
    EXPECT_EQ(page->GetTextFile(1), dir.File("a b.txt"));
    EXPECT_EQ(Places().ActivePanePath(1), dir.File("a b.txt"));
    // The first-frame load fills side 1 and must leave side 2 alone.
    EXPECT_EQ(Places().ActivePanePath(2), "");
    // Queued before the load, because the warning comes up inside the call and needs its answer
    // there.
    prompts.AnswerBox(wxOK);
    Places().LoadFileToFrame(2, dir.File("sub"), "", -1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith(
        "Warning: You are trying to load folder into non Folder mode session."));
    EXPECT_EQ(Places().ActivePanePath(2), "");
}

TEST_F(PlacesPane, AFolderLoadsIntoAFolderSessionWholeAndAFileIsRefused)
{
    // A path of more than 782 characters: a cut one would name a folder above it.
    std::string deep = dir.Path();
    // Each level adds a slash and 199 letters, so five levels add 1000 characters to the temporary
    // folder's own path. A single name stays below the usual limit of 255.
    for (int level = 0; level < 5; ++level) {
        deep += "/" + std::string(199, 'a' + level);
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
    }
    ASSERT_GT(deep.size(), 1000u);
    zdxSessionPage* page = frame->NewSession(1);
    ASSERT_NE(page, nullptr);
    Places().LoadFileToFrame(1, deep, "", -1);
    EXPECT_EQ(Places().ActivePanePath(1), deep);
    // Loaded through the side's pane: the session holds it and the bar can close it.
    EXPECT_EQ(page->FolderSession()->GetSidePath(1), deep + "/");
    EXPECT_TRUE(page->FolderBar(1)->IsCloseEnabled());
    TempDir::WriteFile(dir.File("plain.txt"), "x");
    prompts.AnswerBox(wxOK);
    Places().LoadFileToFrame(2, dir.File("plain.txt"), "", -1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith(
        "Warning: You are trying to load file into Folder mode session."));
    EXPECT_EQ(Places().ActivePanePath(2), "");
}

TEST_F(PlacesPane, NewSessionsTakeTheModeOfThePath)
{
    ::mkdir(dir.File("sub").c_str(), 0755);
    TempDir::WriteFile(dir.File("t.txt"), "text\n");
    // The flag tells folder from file. A folder opens mode 1, or mode 2 in a three-way session; a
    // text file in a three-way session opens mode 4.
    Places().LoadFileToNewSession(dir.File("sub"), true, "");
    ASSERT_NE(frame->ActiveSessionPage(), nullptr);
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 1);
    EXPECT_EQ(Places().ActivePanePath(1), dir.File("sub"));
    Places().LoadFileToNew3WaySession(dir.File("t.txt"), false, "");
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 4);
    EXPECT_EQ(Places().ActivePanePath(1), dir.File("t.txt"));
    Places().LoadFileToNew3WaySession(dir.File("sub"), true, "");
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 2);
}

TEST_F(PlacesPane, AFailedBinaryLoadIsFalse)
{
    zdxSessionPage* page = frame->NewSession(5);
    ASSERT_NE(page, nullptr);
    prompts.AnswerBox(wxOK);
    // Must exist before the load, since the error dialog opens during it. It also records what was
    // shown, which the last checks read.
    FileErrorDialogAnswer dialogs;
    EXPECT_FALSE(LoadIntoFirstFrame(Places(), dir.File("missing.bin")));
    EXPECT_EQ(Places().ActivePanePath(1), "");
    // The file that is not there is said.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].kind, zdxFileErrorDialog::KIND_FILE);
}

TEST_F(PlacesPane, TheExplorerSelectsAndTheListsCommandsReachIt)
{
    ::mkdir(dir.File("a").c_str(), 0755);
    // Goes through the entry point the lists use, not through the explorer itself, and the
    // explorer must follow.
    Places().SelectDirCtrlCmd(1, dir.File("a"));
    EXPECT_EQ(Places().Explorer()->GetPath(), dir.File("a"));
    // Closing stores the explorer's place.
    Places().SaveSettings();
    // Read from the settings object: SaveSettings has to copy both the folder and the filter into
    // it.
    EXPECT_EQ(zdConfig::Instance()->m_explorerPath, dir.File("a"));
    EXPECT_EQ(zdConfig::Instance()->m_explorerFilter, "All files (*)|*");
}

} // namespace
