// The toolbar customisation dialog opened from the toolbar context menu's command in
// the real main window: edits reach the docked toolbars, the View menu and the toolbar
// file, and survive a restart; Cancel and a failed write keep the file as it was.
#include "ListDriving.h"
#include "MainFrameFixture.h"

#include "dialogs/ModalDriver.h"
#include "dialogs/ToolBarConfig.h"
#include "menus/CommandGroups.h"
#include "menus/ToolbarCfgFile.h"
#include "support/ModalDialogOf.h"
#include "support/TempDir.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <functional>

namespace {

// Drives the toolbar dialog from inside its own modal loop, then checks the outcome outside it, on
// the docked toolbars, the menu bar and the toolbar file. Customize opens the dialog and returns
// once it has closed, so the checks after it see the finished state. MakeMine is the edit the
// tests share, and kMine is the same toolbar written as Tools reads it back from the frame. The
// tests differ in how the dialog ends and in what stands at the file's path.
class ToolbarCustomizeGui : public MainFrame
{
protected:
    std::string ToolFile() const { return GetToolConfigXmlPath().utf8_string(); }

    // Opens the dialog through the toolbar context menu's command; act runs inside its
    // modal loop and ends it.
    void Customize(const std::function<void(ToolBarConfig&)>& act)
    {
        bool ran = false;
        // Queued before the command is sent, because Command does not return while the dialog is
        // modal. The modal loop runs the callback, and ran shows that it found the dialog.
        wxTheApp->CallAfter([&] {
            auto* dialog = ModalDialogOf<ToolBarConfig>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
            // An ASSERT that fails inside act only returns from act, leaving the dialog open.
            // Ending it here lets Command return instead of hanging the test.
            if (dialog->IsModal())
                dialog->EndModal(kTimedOut);
        });
        Command(15350);
        EXPECT_TRUE(ran);
    }
    static wxListCtrl& List(ToolBarConfig& dialog, int id)
    {
        return *static_cast<wxListCtrl*>(dialog.FindWindow(id));
    }
    // The tool ids of a docked toolbar, 0 for a separator.
    std::vector<int> Tools(const wxString& name) const
    {
        std::vector<int> ids;
        wxAuiToolBar* bar = frame->ToolbarManager()->GetwxToolbarObj(name);
        // A name with no docked toolbar gives an empty list, which the tests read as the toolbar
        // being absent.
        for (size_t i = 0; bar && i < bar->GetToolCount(); ++i) {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            ids.push_back(tool->GetKind() == wxITEM_SEPARATOR ? 0 : tool->GetId());
        }
        return ids;
    }
    // "Mine" with Print Result, a separator, New Session and Vertical Layout, in that order.
    void MakeMine(ToolBarConfig& dialog)
    {
        static_cast<wxTextCtrl*>(dialog.FindWindow(ToolBarConfig::ID_NEW_TOOLBAR_TEXT))
            ->ChangeValue("Mine");
        Click(dialog, ToolBarConfig::ID_ADD_TOOLBAR);
        wxListCtrl& commands = List(dialog, ToolBarConfig::ID_COMMAND_LIST);
        wxListCtrl& items = List(dialog, ToolBarConfig::ID_TOOLBAR_ITEMS);
        // With no item selected, each command lands at the top of the list, so they are added last
        // to first: Vertical Layout goes in first and ends at the bottom.
        for (const char* label : {"Vertical Layout", "New Session", "Print Result", "Separator"}) {
            const long row = RowOf(commands, label);
            ASSERT_GE(row, 0) << label;
            SelectOnly(commands, {row});
            SelectOnly(items, {});
            Click(dialog, ToolBarConfig::ID_MOVE_LEFT);
        }
        // Separator, Print Result, New Session, Vertical Layout: the separator goes down one.
        ASSERT_EQ(Rows(items), (std::vector<wxString>{"Separator", "Print Result", "New Session",
                                                      "Vertical Layout"}));
        SelectOnly(items, {0});
        Click(dialog, ToolBarConfig::ID_MOVE_DOWN);
        EXPECT_EQ(Rows(items), (std::vector<wxString>{"Print Result", "Separator", "New Session",
                                                      "Vertical Layout"}));
    }
    // The order MakeMine ends with; the 0 is the separator, as Tools reports it.
    const std::vector<int> kMine = {CommandIdOf("ID_FILE_PRINT_RESULT"), 0,
                                    CommandIdOf("ID_NEW_SESSION"),
                                    CommandIdOf("ID_WINDOW_VERTICAL_LAYOUT")};
};

TEST_F(ToolbarCustomizeGui, ANewToolbarIsDockedListedWrittenAndKeptAfterARestart)
{
    Customize([&](ToolBarConfig& dialog) {
        MakeMine(dialog);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(Tools("Mine"), kMine);
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_NE(frame->GetMenuBar()->FindMenuItem("View", "Mine"), wxNOT_FOUND);
    zdxToolbarMap written;
    // Read back from disk into a fresh map, so the check does not rest on what the frame holds in
    // memory. Three toolbars were there before, so the new one is the fourth, under key 3.
    CToolbarCfgFile(GetToolConfigXmlPath(), frame->MenuCommands()).LoadToolbarsFromFile(written);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written.at(3).m_name, "Mine");
    EXPECT_TRUE(prompts.boxes.empty());

    frame->Destroy();
    // Destroy only schedules a top-level window for deletion; idle processing deletes it, so the
    // next frame starts after the old one is gone.
    wxTheApp->ProcessIdle();
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Tools("Mine"), kMine);
    EXPECT_NE(frame->GetMenuBar()->FindMenuItem("View", "Mine"), wxNOT_FOUND);
}

TEST_F(ToolbarCustomizeGui, CancelAfterEditsLeavesTheToolbarsAndTheFile)
{
    const std::string before = Sha256(ToolFile());
    // A SHA-256 digest is 64 hex digits; without this check, two failed reads could compare equal
    // below.
    ASSERT_EQ(before.size(), 64u);
    Customize([&](ToolBarConfig& dialog) {
        MakeMine(dialog);
        Click(dialog, ToolBarConfig::ID_DEFAULTS);
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_TRUE(Tools("Mine").empty());
    EXPECT_EQ(frame->ToolbarManager()->Toolbars().size(), 3u);
    EXPECT_EQ(Sha256(ToolFile()), before);
}

TEST_F(ToolbarCustomizeGui, DefaultsThenOkGivesTheThreeDefaultToolbars)
{
    Customize([&](ToolBarConfig& dialog) {
        MakeMine(dialog);
        Click(dialog, wxID_OK);
    });
    // Mine must really be there first, or its absence after Defaults would prove nothing.
    ASSERT_EQ(frame->ToolbarManager()->Toolbars().size(), 4u);
    Customize([&](ToolBarConfig& dialog) {
        Click(dialog, ToolBarConfig::ID_DEFAULTS);
        auto* groups = static_cast<wxChoice*>(dialog.FindWindow(ToolBarConfig::ID_GROUP_CHOICE));
        EXPECT_EQ(groups->GetString(0), "All Commands");
        // One entry for each command group, plus "All Commands" at the top.
        EXPECT_EQ(groups->GetCount(), CommandGroupNames(frame->MenuCommands()).size() + 1);
        Click(dialog, wxID_OK);
    });
    const zdxToolbarMap& toolbars = frame->ToolbarManager()->Toolbars();
    ASSERT_EQ(toolbars.size(), 3u);
    EXPECT_EQ(toolbars.at(0).m_id, kMainToolbarId);
    EXPECT_EQ(toolbars.at(2).m_id, kDisplayToolbarId);
    EXPECT_TRUE(Tools("Mine").empty());
    EXPECT_EQ(TempDir::ReadFile(ToolFile()).find("Mine"), std::string::npos);
}

TEST_F(ToolbarCustomizeGui, AFailedWriteIsToldAndTheChangeLastsForThisRunOnly)
{
    // A folder in the file's place: the replacement cannot be renamed over it, even
    // for root.
    const std::string path = ToolFile();
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    // Makes the folder non-empty, so a plain rmdir cannot clear the way either; the last check
    // finds this file untouched.
    TempDir::WriteFile(path + "/keep", "x");
    // Queued beforehand, because the message box comes up while the dialog's OK is being handled.
    prompts.AnswerBox(zdxANSWER_OK);
    Customize([&](ToolBarConfig& dialog) {
        MakeMine(dialog);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(Tools("Mine"), kMine);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find(GetToolConfigXmlPath()), wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_NE(prompts.boxes[0].text.Find("lasts for this run only"), wxNOT_FOUND);
    EXPECT_EQ(TempDir::ReadFile(path + "/keep"), "x");
}

} // namespace
