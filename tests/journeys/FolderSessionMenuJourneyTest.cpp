// The File and Session menus' commands in a folder window as a person uses them: Open
// First and Open Second (Ctrl+L, Ctrl+O) ask for that side's folder in the toolkit's
// folder dialog, a path typed there and Go compare the new folders; New Folder Sync
// Session, put in the Session menu's New Session list, turns the folder comparison into a
// synchronisation in its own window. Read off the screen.
#include "FolderWindowScreen.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The Go button between the path boxes of the maximised window.
constexpr int kFolderGoX = 699, kFolderGoY = 130;

class FolderSessionMenu : public FolderWindow
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        BuildTree(left, {TreeFile("changed.txt", "left, newer\n", kTreeTime + 3600),
                         TreeFile("COPYING", kLicence)});
        BuildTree(right, {TreeFile("changed.txt", "right\n"), TreeFile("COPYING", kLicence)});
    }

    // The folder dialog the key opens, answered with a typed path; false when none
    // opened or it stays open.
    bool ChooseFolder(const std::string& key, const std::string& folder)
    {
        desktop.Keys({key});
        if (!desktop.WaitForWindowCount(2) || !desktop.WaitForDialog("Select a directory"))
            return false;
        desktop.Type(folder);
        desktop.Keys({"Return"});
        return desktop.WaitForFocusedWindows(1);
    }
};

TEST_F(FolderSessionMenu, OpenFirstAndOpenSecondAskForTheSidesFolders)
{
    const std::string first = desktop.Home() + "/release one";
    const std::string second = desktop.Home() + "/-release two";
    BuildTree(first, {TreeFile("notes one.txt", "1\n")});
    BuildTree(second, {TreeFile("notes two.txt", "2\n")});
    Open({});
    ASSERT_NE(Rows(kLeftPaneLeft).find("changed.txt"), std::string::npos) << Rows(kLeftPaneLeft);

    // A cancelled dialog leaves the side as it was.
    desktop.Keys({"ctrl+l"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no folder dialog";
    ASSERT_TRUE(desktop.WaitForDialog("Select a directory")) << desktop.ActiveTitle();
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    desktop.Click(kFolderGoX, kFolderGoY);
    // The side is to stay: the program is let end the comparison Go starts.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(Rows(kLeftPaneLeft).find("changed.txt"), std::string::npos) << Rows(kLeftPaneLeft);

    ASSERT_TRUE(ChooseFolder("ctrl+l", first)) << "Open First";
    ASSERT_TRUE(ChooseFolder("ctrl+o", second)) << "Open Second";
    desktop.Click(kFolderGoX, kFolderGoY);
    std::string rows;
    WaitUntilReads([&] { return Rows(kLeftPaneLeft); }, "one.txt", rows);
    EXPECT_NE(rows.find("one.txt"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("changed.txt"), std::string::npos) << rows;
    // The second pane may still be painting its new rows on a busy machine.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return Rows(kRightPaneLeft).find("two.txt") != std::string::npos; },
        std::chrono::seconds(10)))
        << Rows(kRightPaneLeft);
}

// The settings and menus the program writes on its first run, with New Folder Sync
// Session put last in the New Session list, as a person customises the menus.
void AddFolderSyncToNewSession(DesktopProgram& desktop)
{
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    const std::string menus = desktop.OwnFolder() + "/MenuConfig.xml";
    std::string menu = TempDir::ReadFile(menus);
    const std::string last = "<CommandItem IDName =\"ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY\" />";
    const size_t at = menu.find(last);
    ASSERT_NE(at, std::string::npos) << menu;
    menu.insert(at + last.size(),
                "\n      <CommandItem IDName =\"ID_SESSION_NEW_SESSION_FOLDER_SYNC\" />");
    TempDir::WriteFile(menus, menu);
}

TEST_F(FolderSessionMenu, NewFolderSyncSessionSynchronisesTheFoldersShownInTheirWindow)
{
    ASSERT_NO_FATAL_FAILURE(AddFolderSyncToNewSession(desktop));
    Open({});
    ASSERT_EQ(Header(kLeftPaneLeft).find("Action"), std::string::npos) << Header(kLeftPaneLeft);
    // Session > New Session > Folder Sync, the list's last item.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+s")) << "no Session menu";
    ASSERT_TRUE(desktop.OpenSubmenu({"Right"})) << "no New Session menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"End", "Return"}));
    std::string header;
    WaitUntilReads([&] { return Header(kLeftPaneLeft); }, "Action", header);
    EXPECT_NE(Header(kLeftPaneLeft).find("Action"), std::string::npos) << Header(kLeftPaneLeft);
    const std::string rows = Rows(kLeftPaneLeft);
    EXPECT_NE(LineWith(rows, "changed.txt").find("Copy-->"), std::string::npos) << rows;
}

} // namespace
