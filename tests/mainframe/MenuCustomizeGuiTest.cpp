// The menu configuration dialog in the real main window, as the preferences page's
// "Customize &Menus" opens it: edits reach the rebuilt menu bar and survive a restart;
// Cancel and Defaults leave the files byte for byte; a failed write keeps the dialog
// open with its edits.
#include "ListDriving.h"
#include "MainFrameFixture.h"

#include "Generated/CommandsXMLWriter.h"
#include "dialogs/MenuBarCfg.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/RestoreDefaultsPrompt.h"
#include "mainframe/zdxMenuCustomization.h"
#include "support/ModalDialogOf.h"
#include "support/TempDir.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>

namespace {

// Python's reading of the commands file: one line per element, its attributes sorted.
std::vector<std::string> PythonCommands(const std::string& path, const std::string& folder)
{
    // Sorting the attributes lets two dumps be compared line by line even if the writer puts the
    // attributes in another order. The loop visits the root's direct children only.
    TempDir::WriteFile(folder + "/dump.py", "import sys, xml.etree.ElementTree as E\n"
                                            "for c in E.parse(sys.argv[1]).getroot():\n"
                                            "  print(c.tag, sorted(c.attrib.items()))\n");
    std::vector<std::string> lines;
    // Both paths stand in single quotes for the shell, so neither may contain one.
    // PYTHONIOENCODING keeps non-ASCII labels independent of the locale. If the pipe or the script
    // fails, the result is an empty list, not an error.
    if (FILE* pipe = ::popen(
            ("PYTHONIOENCODING=utf-8 python3 '" + folder + "/dump.py' '" + path + "'").c_str(),
            "r")) {
        char buffer[4096];
        // fgets keeps the newline and cuts a line at 4095 characters, so a longer element would
        // take up several entries.
        while (std::fgets(buffer, sizeof buffer, pipe))
            lines.emplace_back(buffer);
        ::pclose(pipe);
    }
    return lines;
}

// Fixture whose helpers drive the dialog through its own controls. Each test hands Customize a
// function that runs while the dialog is modal; that function uses the static helpers and
// MakeTools, and must close the dialog with OK or Cancel. ToolsMenu and the file paths then show
// what came of it.
class MenuCustomizeGui : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        // The tests hash or parse the commands file before they open the dialog, so it has to be
        // on disk by now. A failure here keeps the test body from running.
        ASSERT_TRUE(zdxCommandsXMLWriter::WriteXMLFromStructs());
    }
    std::string MenuFile() const { return GetMenuConfigXmlPath().utf8_string(); }
    std::string CommandsFile() const { return GetCommandsXmlPath().utf8_string(); }

    // Opens the dialog; act runs inside its modal loop. The result of CustomizeMenus.
    bool Customize(const std::function<void(MenuBarCfg&)>& act)
    {
        // Queued before the dialog exists: CustomizeMenus blocks in the modal loop, and that loop
        // runs the pending call. The capture by reference relies on Customize still waiting at
        // that point.
        wxTheApp->CallAfter([&] {
            auto* dialog = ModalDialogOf<MenuBarCfg>();
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // A failed ASSERT in act returns from act alone and can leave the dialog open. Ending
            // it here keeps the test from hanging in the modal loop.
            if (dialog->IsModal())
                dialog->EndModal(kTimedOut);
        });
        return CustomizeMenus(*frame);
    }
    static wxTreeCtrl& Tree(MenuBarCfg& d)
    {
        return *static_cast<wxTreeCtrl*>(d.FindWindow(MenuBarCfg::ID_MENU_TREE));
    }
    static wxListCtrl& List(MenuBarCfg& d, int id)
    {
        // The cast is unchecked, so id must be that of one of the dialog's list controls.
        return *static_cast<wxListCtrl*>(d.FindWindow(id));
    }
    // Types a label into the open tree edit and ends it.
    static void TypeTreeLabel(MenuBarCfg& d, const wxString& text)
    {
        wxTreeCtrl& tree = Tree(d);
        wxTextCtrl* edit = tree.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue(text);
        // False means that the typed text is kept, not discarded. Pending events are then run so
        // that the caller reads the tree after any queued handling of the new label.
        tree.EndEditLabel(tree.GetSelection(), false);
        wxTheApp->ProcessPendingEvents();
    }
    static void AddCommand(MenuBarCfg& d, const wxString& label)
    {
        wxListCtrl& commands = List(d, MenuBarCfg::ID_COMMAND_LIST);
        const long row = RowOf(commands, label);
        ASSERT_GE(row, 0) << label;
        // The move button acts on the selected rows, so any earlier selection has to go or other
        // commands would be added as well.
        SelectOnly(commands, {row});
        Click(d, MenuBarCfg::ID_MOVE_LEFT);
    }
    // Runs the Defaults prompt with the boxes ticked as given, answered OK.
    static void Defaults(MenuBarCfg& d, bool restore, bool deleteUser)
    {
        // Queued ahead of the click on Defaults below, because that click does not return until
        // the prompt has closed. A box is clicked only if it is to be ticked, so both must start
        // out unticked.
        wxTheApp->CallAfter([=] {
            auto* prompt = ModalDialogOf<ResDefMenubars>();
            ASSERT_NE(prompt, nullptr);
            if (restore)
                Click(*prompt, ResDefMenubars::ID_RESTORE_CHECK);
            if (deleteUser)
                Click(*prompt, ResDefMenubars::ID_DELETE_USER_CHECK);
            Click(*prompt, wxID_OK);
        });
        Click(d, MenuBarCfg::ID_DEFAULTS);
    }
    // The "Tools" menu: a custom label, a separator, a submenu.
    void MakeTools(MenuBarCfg& d)
    {
        wxTreeCtrl& tree = Tree(d);
        // With the root selected, the new menu becomes a top-level one. Adding it also selects it
        // and opens its label for editing, which TypeTreeLabel depends on.
        tree.SelectItem(tree.GetRootItem());
        Click(d, MenuBarCfg::ID_ADD_MENU);
        TypeTreeLabel(d, "&Tools");
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "&Tools");
        wxListCtrl& entries = List(d, MenuBarCfg::ID_MENU_LIST);
        AddCommand(d, "New Session");
        // With no entry selected the next command lands at the end of the menu, which gives the
        // order asserted below.
        SelectOnly(entries, {});
        AddCommand(d, "Word Wrap");
        SelectOnly(entries, {});
        // The trailing blank belongs to the command list's spelling; the same entry reads
        // "Separator" in the menu's list.
        AddCommand(d, "Separator ");
        SelectOnly(entries, {});
        AddCommand(d, "Vertical Layout");
        // "&Tools" is still the selected tree item, so this menu is created inside it.
        Click(d, MenuBarCfg::ID_ADD_MENU);
        TypeTreeLabel(d, "Inner");
        // Every change refills the tree: the parent of the new submenu is found again.
        tree.SelectItem(tree.GetItemParent(tree.GetSelection()));
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "&Tools");
        ASSERT_EQ(Rows(entries), (std::vector<wxString>{"New Session", "Toggle Word Wrap",
                                                        "Separator", "Vertical Layout", "Inner"}));
        // Take Word Wrap out, move Vertical Layout above the separator, relabel.
        SelectOnly(entries, {1});
        Click(d, MenuBarCfg::ID_MOVE_RIGHT);
        // With row 1 gone the rows are New Session, Separator, Vertical Layout, Inner. Vertical
        // Layout is therefore row 2 now, and moving it up swaps it with the separator.
        SelectOnly(entries, {2});
        Click(d, MenuBarCfg::ID_MOVE_UP);
        SelectOnly(entries, {0});
        Click(d, MenuBarCfg::ID_RENAME_COMMAND);
        wxTextCtrl* edit = entries.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue("Fresh &Session");
        entries.EndEditLabel(false);
        wxTheApp->ProcessPendingEvents();
        // The list shows the label without its mnemonic mark, while "Fresh &Session" is what goes
        // into the commands file.
        EXPECT_EQ(Rows(entries), (std::vector<wxString>{"Fresh Session", "Vertical Layout",
                                                        "Separator", "Inner"}));
    }
    // The labels of the menu bar's "Tools" menu, "-" for a separator, "> " for submenus.
    std::vector<wxString> ToolsMenu() const
    {
        std::vector<wxString> items;
        wxMenuBar* bar = frame->GetMenuBar();
        // FindMenu ignores the mnemonic mark, so "Tools" finds "&Tools". Without a menu bar or
        // such a menu the result is empty, which the Cancel test uses as its proof that nothing
        // was added.
        const int index = bar ? bar->FindMenu("Tools") : wxNOT_FOUND;
        if (index == wxNOT_FOUND)
            return items;
        for (const wxMenuItem* item : bar->GetMenu(index)->GetMenuItems())
            items.push_back(item->IsSeparator() ? wxString("-")
                            : item->IsSubMenu() ? "> " + item->GetItemLabelText()
                                                : item->GetItemLabelText());
        return items;
    }
};

TEST_F(MenuCustomizeGui, EditsReachTheMenuBarAndSurviveARestart)
{
    const std::vector<std::string> before = PythonCommands(CommandsFile(), sandbox.Root().Path());
    // A failed Python run would give an empty list; this stops the test before that is taken for a
    // real reading.
    ASSERT_GT(before.size(), 100u);
    EXPECT_TRUE(Customize([&](MenuBarCfg& d) {
        MakeTools(d);
        Click(d, MenuBarCfg::ID_OK);
    }));
    const std::vector<wxString> expected = {"Fresh Session", "Vertical Layout", "-", "> Inner"};
    EXPECT_EQ(ToolsMenu(), expected);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(TempDir::ReadFile(MenuFile()).find("~"), std::string::npos);
    // Only the relabelled command's custom label changed in the commands file.
    const std::vector<std::string> after = PythonCommands(CommandsFile(), sandbox.Root().Path());
    // Equal sizes are needed before the loop, which uses the same index in both lists.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed.push_back(after[i]);
    // Word Wrap was added and taken out again, and Vertical Layout was only placed in a menu, so
    // neither may count as changed.
    ASSERT_EQ(changed.size(), 1u);
    // This is how Python prints an attribute pair. The parser has already turned the file's
    // escaped ampersand back into a plain one.
    EXPECT_NE(changed[0].find("('CustomLabel', 'Fresh &Session')"), std::string::npos)
        << changed[0];
    EXPECT_NE(changed[0].find("ID_NEW_SESSION"), std::string::npos);

    frame->Destroy();
    // Destroy only schedules a top-level window for deletion; idle processing carries it out. The
    // old frame is thus gone before the next one is made, and ToolsMenu reads the new one through
    // the reassigned pointer.
    wxTheApp->ProcessIdle();
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ToolsMenu(), expected);
}

TEST_F(MenuCustomizeGui, CancelAndDefaultsLeaveTheFilesByteForByte)
{
    const std::string menus = Sha256(MenuFile());
    const std::string commands = Sha256(CommandsFile());
    // A SHA-256 digest is 64 hex digits. Without this check, two failed readings could compare as
    // equal.
    ASSERT_EQ(menus.size(), 64u);
    // Round 0 only cancels, round 1 runs Defaults once with just the restore box, and round 2 runs
    // it again with both boxes ticked.
    for (int defaults = 0; defaults <= 2; ++defaults) {
        EXPECT_FALSE(Customize([&](MenuBarCfg& d) {
            MakeTools(d);
            for (int i = 0; i < defaults; ++i)
                Defaults(d, true, i == 1);
            Click(d, MenuBarCfg::ID_CANCEL);
        }));
        EXPECT_EQ(Sha256(MenuFile()), menus);
        EXPECT_EQ(Sha256(CommandsFile()), commands);
        EXPECT_TRUE(ToolsMenu().empty());
    }
    EXPECT_FALSE(TempDir::Exists(MenuFile() + "~Temp"));
    EXPECT_FALSE(TempDir::Exists(MenuFile() + "~Tmp0"));
}

TEST_F(MenuCustomizeGui, DefaultsActOnEachCombinationOfTheBoxes)
{
    struct Case
    {
        bool restore, deleteUser;
        // Top-level menus expected after the prompt: nine from the files, ten while "Tools" is
        // still among them.
        std::size_t menus;
    };
    // Neither box keeps the dialog's "Tools"; the others read the files, which lack it.
    for (const Case& c : {Case{false, false, 10}, Case{true, false, 9}, Case{false, true, 9},
                          Case{true, true, 9}}) {
        // Each combination gets a dialog of its own, and Cancel drops its edits, so the next one
        // starts without a "Tools" menu.
        Customize([&](MenuBarCfg& d) {
            MakeTools(d);
            Defaults(d, c.restore, c.deleteUser);
            EXPECT_EQ(d.Model().Root().children.size(), c.menus) << c.restore << c.deleteUser;
            // False counts direct children only, so submenus such as "Inner" do not add to the
            // number. The tree has to agree with the model.
            EXPECT_EQ(Tree(d).GetChildrenCount(Tree(d).GetRootItem(), false), c.menus);
            Click(d, MenuBarCfg::ID_CANCEL);
        });
    }
}

TEST_F(MenuCustomizeGui, AFailedWriteIsToldAndTheDialogKeepsItsEdits)
{
    const std::string path = MenuFile();
    const std::string before = TempDir::ReadFile(path);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(Customize([&](MenuBarCfg& d) {
        MakeTools(d);
        // A folder in the file's place: the replacement cannot be renamed over it.
        ASSERT_EQ(std::remove(path.c_str()), 0);
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        // A folder with a file in it can be neither replaced by a rename nor removed by a plain
        // remove, so the write fails either way.
        TempDir::WriteFile(path + "/keep", "x");
        Click(d, MenuBarCfg::ID_OK);
        EXPECT_TRUE(d.IsModal());
        EXPECT_EQ(d.Model().Root().children.back().label, "&Tools");
        // The four rows are Fresh Session, Vertical Layout, Separator and Inner, just as MakeTools
        // left them.
        EXPECT_EQ(Rows(List(d, MenuBarCfg::ID_MENU_LIST)).size(), 4u);
        Click(d, MenuBarCfg::ID_CANCEL);
    }));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find(GetMenuConfigXmlPath()), wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_EQ(TempDir::ReadFile(path + "/keep"), "x");
    // rmdir takes only an empty folder, so the file goes first; after that the path is free for
    // the original contents.
    std::remove((path + "/keep").c_str());
    ::rmdir(path.c_str());
    TempDir::WriteFile(path, before);
}

TEST_F(MenuCustomizeGui, MenuButtonsAndThePopUpMoveAddAndDeleteMenus)
{
    // The answers are used in the order given: No for the first Delete, Yes for the second.
    prompts.AnswerBox(zdxANSWER_NO);
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(Customize([&](MenuBarCfg& d) {
        wxTreeCtrl& tree = Tree(d);
        wxTreeItemIdValue cookie;
        tree.SelectItem(tree.GetFirstChild(tree.GetRootItem(), cookie)); // File
        Click(d, MenuBarCfg::ID_MENU_DOWN);
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "File");
        EXPECT_TRUE(tree.IsBold(tree.GetSelection()));
        EXPECT_EQ(tree.GetItemText(tree.GetFirstChild(tree.GetRootItem(), cookie)), "Edit");
        // Entries down with the last row selected: nothing moves.
        wxListCtrl& entries = List(d, MenuBarCfg::ID_MENU_LIST);
        const std::vector<wxString> rows = Rows(entries);
        SelectOnly(entries, {entries.GetItemCount() - 1});
        Click(d, MenuBarCfg::ID_MOVE_DOWN);
        EXPECT_EQ(Rows(entries), rows);
        // The pop-up's Add New under File, then Delete answered No and Yes.
        wxCommandEvent add(wxEVT_MENU, MenuBarCfg::ID_POPUP_ADD);
        // ProcessEvent runs the handler at once, so the new menu's label is already being edited
        // when TypeTreeLabel looks for the edit control.
        d.GetEventHandler()->ProcessEvent(add);
        TypeTreeLabel(d, "Extra");
        EXPECT_EQ(Rows(entries).size(), 0u);
        Click(d, MenuBarCfg::ID_DELETE_MENU);
        // After No, "Extra" is still there and still selected, so the second click asks about the
        // same menu.
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Extra");
        Click(d, MenuBarCfg::ID_DELETE_MENU);
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "FTP")
            << "the previous sibling is selected";
        Click(d, MenuBarCfg::ID_OK);
    }));
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuLabelText(0), "Edit");
    EXPECT_EQ(bar->GetMenuLabelText(1), "File");
    EXPECT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Are you sure you want to delete the menu item?");
}

TEST_F(MenuCustomizeGui, FindTextAndCategoriesFillTheCommandList)
{
    Customize([&](MenuBarCfg& d) {
        wxTreeCtrl& tree = Tree(d);
        wxTreeItemIdValue cookie;
        tree.SelectItem(tree.GetFirstChild(tree.GetRootItem(), cookie)); // File
        wxListCtrl& commands = List(d, MenuBarCfg::ID_COMMAND_LIST);
        auto* categories = static_cast<wxChoice*>(d.FindWindow(MenuBarCfg::ID_CATEGORY));
        EXPECT_EQ(categories->GetString(0), "All Commands");
        EXPECT_NE(categories->FindString("InternalUseOnly", true), wxNOT_FOUND);
        EXPECT_EQ(categories->GetCount(), CommandGroupNames(frame->MenuCommands()).size() + 2);
        EXPECT_EQ(commands.GetItemText(0), "Separator ");
        EXPECT_EQ(commands.GetItemText(0, 2), "Separator-");
        // The menu's own commands are left out until a find text lists them.
        EXPECT_EQ(RowOf(commands, "Open First"), -1);
        auto* find = static_cast<wxTextCtrl*>(d.FindWindow(MenuBarCfg::ID_FIND_TEXT));
        // SetValue sends the text event itself, so the list is refilled before the next line reads
        // it. The capitals show that case does not matter.
        find->SetValue("OPEN F");
        const std::vector<wxString> found = Rows(commands);
        ASSERT_GT(found.size(), 1u);
        // Row 0 is the separator, which stays in the list whatever the find text is. For the same
        // reason one row is left when nothing matches.
        for (std::size_t row = 1; row < found.size(); ++row)
            EXPECT_NE(found[row].Lower().Find("open f"), wxNOT_FOUND) << found[row];
        EXPECT_NE(RowOf(commands, "Open First"), -1);
        find->SetValue("no such command");
        EXPECT_EQ(commands.GetItemCount(), 1);
        // A separator row takes no custom label.
        wxListCtrl& entries = List(d, MenuBarCfg::ID_MENU_LIST);
        const long separator = RowOf(entries, "Separator");
        ASSERT_GE(separator, 0);
        SelectOnly(entries, {separator});
        Click(d, MenuBarCfg::ID_RENAME_COMMAND);
        EXPECT_EQ(entries.GetEditControl(), nullptr);
        // Selecting, searching and the refused rename must not count as edits.
        EXPECT_FALSE(d.Model().Modified());
        Click(d, MenuBarCfg::ID_CANCEL);
    });
}

TEST_F(MenuCustomizeGui, AnUnreadableMenuFileOpensOnTheBuiltInMenus)
{
    // An unclosed tag is not well-formed XML, so reading the file has to fail.
    TempDir::WriteFile(MenuFile(), "<broken");
    prompts.AnswerBox(zdxANSWER_OK);
    Customize([&](MenuBarCfg& d) {
        EXPECT_EQ(d.Model().Root().children.size(), 9u);
        Click(d, MenuBarCfg::ID_CANCEL);
    });
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find("built-in menus"), wxNOT_FOUND);
    // Falling back to other menus must not overwrite the user's file; after Cancel it still holds
    // the broken text.
    EXPECT_EQ(TempDir::ReadFile(MenuFile()), "<broken");
}

} // namespace
