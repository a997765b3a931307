// Manage Themes from the main window's menu: the theme manager opens over the main
// window, comes to the front when asked again, is made again when hidden, and its
// theme-menu rebuild refills the View menu's themes.
#include "MainFrameFixture.h"

#include "ORVThemes/ThemeStartup.h"
#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"
#include "menus/PerModeTables.h"
#include "platform/UserFolders.h"

#include <wx/menu.h>

namespace {

// Sends the menu command to a real main window and judges the result by the manager pointer the
// frame hands out, the top-level windows and the menu bar's items. The fixture prepares the theme
// folders first; its item count lets a test compare the theme menu before and after a rebuild.
constexpr int kManageThemes = 30286;

class ManageThemes : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        // Both folders exist before a test body sends its first command.
        for (const wxString& folder : {orvThemes::ThemeStartup::GetDefaultThemeDir(),
                                       orvThemes::ThemeStartup::GetCustomThemeDir()})
            zdPlatform::CreatePrivateFolders(std::string(folder.fn_str()));
    }
    // Counts the ids, both ends included, that the menu bar has an item for; an id without one
    // adds nothing.
    int ThemeItems()
    {
        int items = 0;
        for (int id = kFirstThemeItemId; id <= kLastThemeItemId; ++id)
            items += frame->GetMenuBar()->FindItem(id) ? 1 : 0;
        return items;
    }
};

} // namespace

TEST_F(ManageThemes, OpensTheManagerOverTheMainWindowAndRaisesItAgain)
{
    EXPECT_EQ(frame->ThemeManager(), nullptr);
    Command(kManageThemes);
    orvThemes::xeManageThemesFrameZDX* manager = frame->ThemeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_EQ(manager->GetParent(), frame);
    EXPECT_EQ(manager->GetTitle(), "Manage Themes");
    Command(kManageThemes);
    // The same pointer shows that the second command reused the open window.
    EXPECT_EQ(frame->ThemeManager(), manager);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_TRUE(prompts.boxes.empty()); // not the "not available yet" box
}

TEST_F(ManageThemes, AHiddenManagerIsMadeAgainAndShown)
{
    Command(kManageThemes);
    ASSERT_NE(frame->ThemeManager(), nullptr);
    frame->ThemeManager()->Hide();
    Command(kManageThemes);
    ASSERT_NE(frame->ThemeManager(), nullptr);
    EXPECT_TRUE(frame->ThemeManager()->IsShown());
    // Counting shown windows also catches an older manager left visible beside the new one, which
    // the frame's pointer alone would not reveal.
    int shown = 0;
    for (wxWindow* window : wxTopLevelWindows)
        shown += dynamic_cast<orvThemes::xeManageThemesFrameZDX*>(window) && window->IsShown();
    EXPECT_EQ(shown, 1);
}

TEST_F(ManageThemes, TheManagersMenuRebuildRefillsTheThemeMenu)
{
    const int themes = ThemeItems();
    ASSERT_GT(themes, 1);
    Command(kManageThemes);
    ASSERT_NE(frame->ThemeManager(), nullptr);
    wxMenuItem* first = frame->GetMenuBar()->FindItem(kFirstThemeItemId);
    ASSERT_NE(first, nullptr);
    // Destroy deletes the item as well as removing it, so the pointer must not be used afterwards.
    first->GetMenu()->Destroy(first);
    ASSERT_EQ(ThemeItems(), themes - 1);
    frame->ThemeManager()->AddThemesToMenuBar();
    EXPECT_EQ(ThemeItems(), themes);
}
