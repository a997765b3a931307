/*
 * Builds the toolbar manager inside a test host and checks that its toolbar data, its wxAUI panes
 * and the stored file agree after showing, hiding, resizing and editing. Settings and the toolbar
 * file belong to the fixture, so a manager starts without a file and writes the defaults. Changes
 * such as a new image size rebuild the toolbars, which is why tests ask for them by name again
 * afterwards. The tests at the end check the image lists that supply the tool pictures.
 */
#include "menus/wx/ToolbarManager.h"

#include "Config/SettingsSandbox.h"
#include "Generated/Commands.h"
#include "menus/MenuTestHost.h"
#include "menus/PicturePixels.h"
#include "menus/ToolbarCfgFile.h"
#include "menus/wx/CommandImages.h"
#include "support/TempDir.h"

#include <wx/image.h>

#include <gtest/gtest.h>

namespace {

class ToolbarManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommandStrings();
        commands_.InitToolbarAndMenuCommandTables();
        // Just the path is set here; the manager creates the file when it finds none.
        path_ = dir_.File("ToolConfig.xml");
    }
    CToolbarManager& Make() { return host_.MakeToolbars(path_, commands_); }
    // wxAuiManager hands back its null pane for an unknown name, so a misspelt name does not fail
    // at this point.
    wxAuiPaneInfo& Pane(const wxString& name) { return host_.DockingManager()->GetPane(name); }

    static wxBitmap Picture(wxAuiToolBar& toolbar, int id)
    {
        // FindTool returns null for an id that the toolbar does not hold, so pass ids known to be
        // on it.
        return toolbar.FindTool(id)->GetBitmapBundle().GetBitmap(wxDefaultSize);
    }
    // The picture a tool shows, as an image.
    static wxImage ToolImage(wxAuiToolBar& toolbar, int id)
    {
        return Picture(toolbar, id).ConvertToImage();
    }

    // Declared first and thus destroyed last, so the settings outlive the manager that uses them.
    SettingsSandbox sandbox_;
    TempDir dir_;
    zdxCommandMaps commands_;
    std::string path_;
    // Declared last and thus destroyed first, while the command tables and the path it was given
    // still exist.
    MenuTestHost host_;
};

TEST_F(ToolbarManagerTest, TheDefaultToolbarsDockAsPanes)
{
    CToolbarManager& manager = Make();
    EXPECT_TRUE(manager.DefaultsRegenerated());
    EXPECT_TRUE(TempDir::Exists(path_));
    ASSERT_NE(host_.mainToolbar, nullptr);
    EXPECT_EQ(host_.mainToolbar, manager.GetwxToolbarObj("Main"));
    EXPECT_EQ(manager.GetwxToolbarObj(""), nullptr);
    EXPECT_TRUE(Pane("Main").IsShown());
    EXPECT_TRUE(Pane("Main").IsDocked());
    // Hidden toolbars have a pane too, so showing one later does not need to create it.
    EXPECT_FALSE(Pane("Merge").IsShown());
    EXPECT_FALSE(Pane("Display").IsShown());
    EXPECT_TRUE(Pane("Merge").IsToolbar());
    EXPECT_EQ(host_.mainToolbar->GetToolCount(), 16u);
    wxAuiToolBarItem* all = host_.mainToolbar->FindTool(30032);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetKind(), wxITEM_CHECK);
    // The command decides the kind of tool: 30032 is a check tool, 30197 a plain button.
    EXPECT_EQ(host_.mainToolbar->FindTool(30197)->GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(Picture(*host_.mainToolbar, 30032).GetHeight(), 24);
}

TEST_F(ToolbarManagerTest, ShowingHidingAndToggling)
{
    CToolbarManager& manager = Make();
    EXPECT_TRUE(manager.ShowToolbar("Merge", true));
    EXPECT_TRUE(Pane("Merge").IsShown());
    // Showing a pane also updates the flag in the toolbar data, so pane and data stay in step.
    EXPECT_FALSE(manager.Toolbars()[1].m_hidden);
    EXPECT_TRUE(manager.ToggleHideShowToolbar("Merge"));
    EXPECT_FALSE(Pane("Merge").IsShown());
    // An unknown or empty name returns false and is not treated as a toolbar to create.
    EXPECT_FALSE(manager.ShowToolbar("Nope", true));
    EXPECT_FALSE(manager.ToggleHideShowToolbar(""));
    EXPECT_TRUE(manager.ShowAllToolbars(false));
    for (const wxString name : {"Main", "Merge", "Display"})
        EXPECT_FALSE(Pane(name).IsShown()) << name;
    for (const auto& [number, toolbar] : manager.Toolbars())
        EXPECT_TRUE(toolbar.m_hidden);
    EXPECT_TRUE(manager.ShowAllToolbars(true));
    EXPECT_TRUE(Pane("Display").IsShown());
}

TEST_F(ToolbarManagerTest, LargeImagesRebuildTheToolbars)
{
    CToolbarManager& manager = Make();
    EXPECT_TRUE(manager.ChangeDisplayImageSize(kImageSize32, false));
    EXPECT_EQ(sandbox_.Settings().m_toolbarMode, 1);
    // The menu follows the new size through one update, not one for each toolbar.
    EXPECT_EQ(host_.toolbarMenuUpdates, 1);
    wxAuiToolBar* main = manager.GetwxToolbarObj("Main");
    ASSERT_NE(main, nullptr);
    // The host keeps its own pointer to the main toolbar. It has to be set again after the
    // rebuild, or it would refer to the toolbar that was replaced.
    EXPECT_EQ(host_.mainToolbar, main);
    EXPECT_EQ(Picture(*main, 30032).GetHeight(), 32);
    EXPECT_TRUE(manager.ChangeDisplayImageSize(kImageSize24, false));
    EXPECT_EQ(sandbox_.Settings().m_toolbarMode, 0);
    EXPECT_EQ(Picture(*manager.GetwxToolbarObj("Main"), 30032).GetHeight(), 24);
}

TEST_F(ToolbarManagerTest, TextOnlyMainToolbarShowsBlankImages)
{
    // Set before Make(), so that the first build of the toolbars already uses the text-only state.
    sandbox_.Settings().m_mainToolbarState = 2;
    CToolbarManager& manager = Make();
    wxAuiToolBar* main = manager.GetwxToolbarObj("Main");
    EXPECT_TRUE(main->HasFlag(wxAUI_TB_TEXT));
    // The text mode belongs to the main toolbar: its pictures shrink to a width of one pixel,
    // while "Merge" keeps its pictures at 24.
    EXPECT_EQ(Picture(*main, 30032).GetWidth(), 1);
    EXPECT_EQ(Picture(*manager.GetwxToolbarObj("Merge"), 30111).GetHeight(), 24);
}

TEST_F(ToolbarManagerTest, ToggledPicturesSurviveARebuild)
{
    CToolbarManager& manager = Make();
    wxAuiToolBar* display = manager.GetwxToolbarObj("Display");
    const wxImage normal = ToolImage(*display, 30038);
    manager.SetToggledBitmap(30038, true); // "Merge" has no such tool: the one on "Display"
    const wxImage toggled = ToolImage(*display, 30038);
    ASSERT_TRUE(toggled.IsOk());
    // wxImage stores three bytes per pixel, so a picture of 24 by 24 has 1728 bytes. The
    // comparison covers the colours, not the alpha channel, and depends on the image size still
    // being 24.
    EXPECT_NE(std::vector<unsigned char>(toggled.GetData(), toggled.GetData() + 24 * 24 * 3),
              std::vector<unsigned char>(normal.GetData(), normal.GetData() + 24 * 24 * 3));
    manager.SetToggledBitmap(12345, true); // on no toolbar: kept, nothing changes
    // The rebuild starts from the normal pictures, so the manager has to remember which commands
    // are toggled and set their pictures again.
    EXPECT_TRUE(manager.RefreshAllToolbars());
    const wxImage rebuilt = ToolImage(*manager.GetwxToolbarObj("Display"), 30038);
    EXPECT_EQ(std::vector<unsigned char>(rebuilt.GetData(), rebuilt.GetData() + 24 * 24 * 3),
              std::vector<unsigned char>(toggled.GetData(), toggled.GetData() + 24 * 24 * 3));
}

TEST_F(ToolbarManagerTest, EditedToolbarsAreWrittenAndShown)
{
    CToolbarManager& manager = Make();
    // Edits go to a copy and reach the manager with the save below.
    zdxToolbarMap edited = manager.Toolbars();
    edited[0].RemoveItem(0);
    // operator[] creates the toolbar under the next free key; it is not hidden by default and is
    // therefore shown after the reload.
    edited[3].m_name = "Mine";
    edited[3].m_items.emplace_back(
        StringToCommandObject(commands_.ToolbarCommands().at("ID_VIEW_GO")));
    ASSERT_TRUE(manager.SaveToolbarChangesAndReload(edited));
    EXPECT_EQ(manager.GetwxToolbarObj("Main")->GetToolCount(), 15u);
    ASSERT_NE(manager.GetwxToolbarObj("Mine"), nullptr);
    EXPECT_TRUE(Pane("Mine").IsShown());
    zdxToolbarMap read;
    // Read through a separate file object, so this proves the file on disk and not the manager's
    // memory.
    ASSERT_TRUE(CToolbarCfgFile(path_, commands_.ToolbarCommands()).LoadToolbarsFromFile(read));
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(read[3].m_name, "Mine");
}

TEST_F(ToolbarManagerTest, PlacesSurviveAnImageSizeChange)
{
    CToolbarManager& manager = Make();
    manager.ShowToolbar("Merge", true);
    manager.ShowToolbar("Display", true);
    // Changes the pane's data directly. The place has to be read back into before from there,
    // since the resize destroys and rebuilds the toolbars.
    Pane("Display").Row(2).Position(3);
    zdxToolbarPositions before;
    manager.SaveToolbarPositions(before);
    ASSERT_TRUE(manager.ChangeDisplayImageSize(kImageSize32, false));
    zdxToolbarPositions after;
    manager.SaveToolbarPositions(after);
    EXPECT_EQ(after["Display"].row, before["Display"].row);
    EXPECT_EQ(after["Display"].direction, before["Display"].direction);
    manager.SetToolbarsBestSize();
    EXPECT_EQ(Pane("Main").best_size, manager.GetwxToolbarObj("Main")->GetSize());
}

TEST_F(ToolbarManagerTest, AToolbarShownTheFirstTimeGoesBehindItsRow)
{
    CToolbarManager& manager = Make();
    manager.ShowToolbar("Merge", true);
    wxAuiPaneInfo& merge = Pane("Merge");
    wxAuiPaneInfo& display = Pane("Display");
    display.rect = wxRect(); // hidden since the layout was restored: never laid out
    // Puts "Display" into the same row as "Merge", so that the two compete for one place.
    display.Row(merge.dock_row).Direction(merge.dock_direction).Layer(merge.dock_layer);
    // "Merge" has to be laid out already; with a width of 0 the bounds below would prove nothing.
    ASSERT_GT(merge.rect.width, 0);
    // Copied, because merge is a reference and showing the second toolbar lays out the panes
    // again.
    const int width = merge.rect.width;
    manager.ShowToolbar("Display", true);
    // The layout keeps it behind the first, past the sash between them.
    EXPECT_GE(Pane("Display").dock_pos, width);
    EXPECT_LE(Pane("Display").dock_pos, width + 8);
    EXPECT_GE(Pane("Display").rect.x, Pane("Merge").rect.GetRight());
}

TEST(CommandImageLists, HoldEveryPictureInEverySizeAndState)
{
    // Three states in four sizes give twelve lists. Each has to hold the same number of pictures,
    // because one position is used for a command in all of them.
    for (const ImageListIconState state : {kIconNormal, kIconDisabled, kIconToggled}) {
        for (const ImageSizeType size : {kImageSize16, kImageSize24, kImageSize32, kImageSize48}) {
            wxImageList* list = wxGetImgList(state, size);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetImageCount(), 174);
            const int pixels = wxResImgLists::SizeTypeToSize(size);
            EXPECT_EQ(list->GetSize(), wxSize(pixels, pixels));
        }
    }
    // Values outside the enumerations give null and not the list of a neighbouring size or state.
    EXPECT_EQ(wxGetImgList(kIconNormal, static_cast<ImageSizeType>(5)), nullptr);
    EXPECT_EQ(wxGetImgList(static_cast<ImageListIconState>(3), kImageSize16), nullptr);
    const int widths[] = {16, 17, 24, 25, 32, 33, 48, 49, 64};
    // A width between two sizes goes up to the next one: 16 gives type 0, while 17 and 24 both
    // give type 1.
    const int types[] = {0, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(wxResImgLists::SizeToSizeType(widths[i]), types[i]) << widths[i];
}

TEST(CommandImageLists, PicturesDifferByCommandAndState)
{
    const auto pixels = PicturePixels;
    const wxBitmap open = zdBmpProvider::GetBmp16(30001, kIconNormal);
    ASSERT_TRUE(open.IsOk());
    EXPECT_EQ(open.GetWidth(), 16);
    EXPECT_NE(pixels(open), pixels(zdBmpProvider::GetBmp16(30008, kIconNormal)));
    EXPECT_NE(pixels(open), pixels(zdBmpProvider::GetBmp16(30001, kIconDisabled)));
    EXPECT_NE(pixels(open), pixels(zdBmpProvider::GetBmp16(30001, kIconToggled)));
    // Disabled pictures are grey.
    const wxImage disabled = zdBmpProvider::GetBmp32(30111, kIconDisabled).ConvertToImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (disabled.GetAlpha(x, y) > 0) {
                // Fully transparent pixels are skipped, since their colour is never seen. A
                // difference of 2 is allowed for rounding.
                ASSERT_LE(std::abs(disabled.GetRed(x, y) - disabled.GetBlue(x, y)), 2);
            }
    EXPECT_TRUE(zdBmpProvider::GetBmp16(5022, kIconNormal).IsOk());
    // Having a bitmap does not mean having an icon: 5022 gives one but not the other, and 5015 has
    // no bitmap either.
    EXPECT_FALSE(zdBmpProvider::GetIcon16(5022, kIconNormal).IsOk());
    EXPECT_FALSE(zdBmpProvider::GetBmp16(5015, kIconNormal).IsOk());
    // An unknown command falls back to position 0 of the list, which is the picture of 30008.
    EXPECT_EQ(pixels(zdGetCmdBitmap(12345, kImageSize16)),
              pixels(zdGetCmdBitmap(30008, kImageSize16)));
}

TEST(CommandImageLists, HighResolutionListsCarryScaleTwo)
{
    // The lists are kept once built, so they have to be released before the flag changes;
    // otherwise a list made at normal resolution would be returned.
    wxResImgLists::Release();
    wxResImgLists::isRetinaDisplayAttached = true;
    wxImageList* list = wxGetImgList(kIconNormal, kImageSize24);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), 174);
    const wxBitmap picture = list->GetBitmap(48);
    EXPECT_EQ(picture.GetScaleFactor(), 2.0);
    // At scale 2 a logical width of 24 is 48 real pixels.
    EXPECT_EQ(picture.GetLogicalWidth(), 24.0);
    // Released again together with resetting the flag, so that later tests do not get the
    // high-resolution lists.
    wxResImgLists::Release();
    wxResImgLists::isRetinaDisplayAttached = false;
}

} // namespace
