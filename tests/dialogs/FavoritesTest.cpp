// The favourites dialog run as a person uses it, over a faked compare window: adding
// the panes' paths, a typed and a browsed one, deleting, deleting all after the
// question, opening a favourite in a pane, and OK and Cancel against the stored lists.
#include "ModalDriver.h"

#include "Config/SettingsSandbox.h"
#include "dialogs/Favorites.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <map>

namespace {

enum
{
    kAddFirst = 10133,
    kAddSecond = 10134,
    kAddThird = 10135,
    kDelete = 10136,
    kDeleteAll = 10137,
    kOpenFirst = 13138,
    kOpenThird = 13140,
    kAdd = 13141,
    kBrowseFavorite = 13142
};

class FakeTarget : public zdxFavoritesTarget
{
public:
    wxString PanePath(int pane) const override
    {
        auto found = paths.find(pane);
        return found == paths.end() ? wxString() : found->second;
    }
    bool OpenInPane(int pane, const wxString& path) override
    {
        opened.push_back({pane, path});
        paths[pane] = path;
        return true;
    }
    std::map<int, wxString> paths;
    std::vector<std::pair<int, wxString>> opened;
};

class FavoritesDialog : public ::testing::Test
{
protected:
    void TearDown() override { Favorites::SetChooser({}); }
    static void Select(Favorites& dialog, long row)
    {
        dialog.PathList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    static void Type(Favorites& dialog, const wxString& text)
    {
        dialog.PathField()->SetValue(text);
    }
    static bool IsEnabled(Favorites& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
    static bool IsShown(Favorites& dialog, int id) { return dialog.FindWindow(id)->IsShown(); }

    SettingsSandbox sandbox;
    ScriptedPrompts prompts;
    FakeTarget target;
};

TEST_F(FavoritesDialog, RowsAreAddedDeletedAndStoredInOrderOnOk)
{
    target.paths = {{1, "/first.txt"}, {2, "/second.txt"}};
    Favorites::SetChooser([](bool folders, const wxString&) {
        return folders ? wxString("/chosen-folder") : wxString("/chosen.txt");
    });
    Favorites dialog(nullptr, 3, &target);
    EXPECT_EQ(dialog.GetTitle(), "Favorite Files");
    EXPECT_FALSE(IsShown(dialog, kAddThird));
    EXPECT_FALSE(IsEnabled(dialog, kDelete));
    EXPECT_FALSE(IsEnabled(dialog, kDeleteAll));
    EXPECT_FALSE(IsEnabled(dialog, kOpenFirst));
    const int result = RunModal(dialog, [&] {
        Click(dialog, kAddFirst);
        Click(dialog, kAddSecond);
        Click(dialog, kAddFirst); // a duplicate is kept
        EXPECT_TRUE(IsEnabled(dialog, kDeleteAll));
        Type(dialog, "ftp://anna:S3cr3t@host.example/typed.txt");
        EXPECT_TRUE(IsEnabled(dialog, kAdd));
        Click(dialog, kAdd);
        EXPECT_EQ(dialog.PathField()->GetValue(), "");
        Click(dialog, kBrowseFavorite);
        EXPECT_EQ(dialog.PathField()->GetValue(), "/chosen.txt");
        Click(dialog, kAdd);
        Select(dialog, 1);
        EXPECT_TRUE(IsEnabled(dialog, kDelete));
        Click(dialog, kDelete);
        PressKey(dialog, WXK_RETURN);
    });
    EXPECT_EQ(result, wxID_OK);
    const std::vector<wxString> stored(sandbox.Settings().m_favoriteFilePaths.begin(),
                                       sandbox.Settings().m_favoriteFilePaths.end());
    EXPECT_EQ(stored, (std::vector<wxString>{"/first.txt", "/first.txt",
                                             "ftp://anna@host.example/typed.txt", "/chosen.txt"}));
    EXPECT_TRUE(sandbox.Settings().m_favoriteDirectoryPaths.empty());
}

TEST_F(FavoritesDialog, DeleteAllAsksAndCancelRestoresTheList)
{
    sandbox.Settings().m_favoriteDirectoryPaths.push_back("/kept");
    sandbox.Settings().m_favoriteDirectoryPaths.push_back("/also");
    Favorites dialog(nullptr, 1, &target);
    EXPECT_EQ(dialog.GetTitle(), "Favorite Directories");
    EXPECT_FALSE(IsEnabled(dialog, kAddFirst)); // the pane shows no folder
    prompts.AnswerBox(zdxANSWER_NO);
    prompts.AnswerBox(zdxANSWER_YES);
    const int result = RunModal(dialog, [&] {
        Click(dialog, kDeleteAll);
        EXPECT_EQ(dialog.Rows().size(), 2u);
        Click(dialog, kDeleteAll);
        EXPECT_TRUE(dialog.Rows().empty());
        EXPECT_FALSE(IsEnabled(dialog, kDeleteAll));
        PressKey(dialog, WXK_ESCAPE);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "All records will be deleted.\nDo you wish to continue?");
    const std::vector<wxString> stored(sandbox.Settings().m_favoriteDirectoryPaths.begin(),
                                       sandbox.Settings().m_favoriteDirectoryPaths.end());
    EXPECT_EQ(stored, (std::vector<wxString>{"/kept", "/also"}));
}

TEST_F(FavoritesDialog, OpenAsPutsTheLowestSelectedRowOrTheTypedPathIntoThePane)
{
    sandbox.Settings().m_favoriteFilePaths.push_back("/one.txt");
    sandbox.Settings().m_favoriteFilePaths.push_back("/two.txt");
    Favorites dialog(nullptr, 4, &target);
    EXPECT_TRUE(IsShown(dialog, kAddThird));
    EXPECT_FALSE(IsEnabled(dialog, kAddThird));
    RunModal(dialog, [&] {
        Click(dialog, kOpenFirst); // nothing chosen: nothing opened
        Select(dialog, 1);
        Select(dialog, 0);
        Click(dialog, kOpenThird);
        EXPECT_TRUE(IsEnabled(dialog, kAddThird));
        dialog.PathList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        dialog.PathList()->SetItemState(1, 0, wxLIST_STATE_SELECTED);
        Type(dialog, "/typed.txt");
        Click(dialog, kOpenFirst);
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(target.opened,
              (std::vector<std::pair<int, wxString>>{{3, "/one.txt"}, {1, "/typed.txt"}}));
}

} // namespace
