// Printing is not there yet: every print, preview and print set-up command of the
// menus says so, in 2-way and 3-way sessions alike, and leaves the session's files
// and folder as they were. The File menu's items and the main toolbar's tools are
// offered by one rule: all of them where the panes hold lines to print, none where
// they do not.
#include "SessionCommandFixture.h"

#include "menus/wx/ToolbarManager.h"

#include <wx/aui/auibar.h>
#include <wx/dir.h>

namespace {

using PrintCommands = SessionCommands;

wxArrayString FolderEntries(const std::string& folder)
{
    wxArrayString entries;
    wxDir::GetAllFiles(wxString::FromUTF8(folder), &entries);
    entries.Sort();
    return entries;
}

TEST_F(PrintCommands, EveryPrintAndPreviewCommandSaysItIsNotAvailableYet)
{
    const struct
    {
        int mode;
        std::vector<int> ids;
    } cases[] = {
        {3, {30009, 30010, 30011, 30012, 30013, 30014, 30015}},
        {4, {30009, 30011, 30012, 30013, 30014, 30015, 30157, 30158}},
    };
    for (const auto& c : cases) {
        zdxSessionPage& page = Open(c.mode, {"one\ntwo\n", "one\n2\n", "one\nthree\n"});
        const wxArrayString before = FolderEntries(files.Path());
        for (int id : c.ids) {
            SCOPED_TRACE(id);
            prompts.boxes.clear();
            prompts.AnswerBox(zdxANSWER_OK);
            Command(id);
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text, "This command is not available yet.");
        }
        EXPECT_EQ(FolderEntries(files.Path()), before);
        EXPECT_FALSE(page.IsCompareRunning());
        paths.clear();
    }
}

TEST_F(PrintCommands, MenuItemsAndToolsAreOfferedAlikeWhereThereIsSomethingToPrint)
{
    const int kMenuItems[] = {30012, 30013, 30014, 30015};
    const int kTools[] = {30009, 30011};
    wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Main");
    ASSERT_NE(toolbar, nullptr);
    const auto offered = [&](int id) {
        wxMenuBar* bar = frame->GetMenuBar();
        bar->UpdateMenus();
        toolbar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE); // as every idle pass does
        if (wxMenuItem* item = bar->FindItem(id))
            return item->IsEnabled();
        EXPECT_NE(toolbar->FindTool(id), nullptr) << id;
        return toolbar->GetToolEnabled(id);
    };
    frame->CloseAllButFirstSession();
    ASSERT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 3);
    for (int id : kMenuItems)
        EXPECT_FALSE(offered(id)) << "no files, menu item " << id;
    for (int id : kTools)
        EXPECT_FALSE(offered(id)) << "no files, tool " << id;

    Open(3, {"one\ntwo\n", "one\n2\n"});
    for (int id : kMenuItems) {
        ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << id;
        EXPECT_TRUE(offered(id)) << "menu item " << id;
    }
    for (int id : kTools)
        EXPECT_TRUE(offered(id)) << "tool " << id;
    prompts.AnswerBox(zdxANSWER_OK);
    wxCommandEvent click(wxEVT_TOOL, 30009);
    click.SetEventObject(toolbar);
    toolbar->ProcessWindowEvent(click);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "This command is not available yet.");
}

} // namespace
