#include "places/placeListCtrl.h"

#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "places/model/FakePlacesHost.h"
#include "places/model/PlacesMenus.h"
#include "places/model/TreeManifest.h"
#include "platform/Process.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString W(const std::string& bytes)
{
    return wxString(bytes.c_str(), *wxConvFileName);
}

class PlaceList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        frame = new wxFrame(nullptr, wxID_ANY, "places", wxDefaultPosition, wxSize(500, 400));
        list = new placeListCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        list->SetHost(&host);
        list->SetMenuShower([this](wxWindow&, const PlacesMenu& menu) { shown.push_back(menu); });
        list->SetStarter([this](const std::vector<std::string>& argv, const std::string& folder) {
            started.push_back(argv);
            startedIn.push_back(folder);
            return true;
        });
        list->SetColumn();
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (long row = 0; row < list->GetItemCount(); ++row)
            names.push_back(std::string(list->GetItemText(row).fn_str()));
        return names;
    }
    void Select(std::initializer_list<std::string> names)
    {
        for (long row = 0; row < list->GetItemCount(); ++row)
            list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (const std::string& name : names)
            list->SetItemState(list->FindRow(W(name)), wxLIST_STATE_SELECTED,
                               wxLIST_STATE_SELECTED);
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        list->GetEventHandler()->ProcessEvent(event);
    }
    void RightUp()
    {
        wxMouseEvent up(wxEVT_RIGHT_UP);
        up.SetEventObject(list);
        list->OnRMouseUp(up);
    }
    void Mkdir(const std::string& name) { ASSERT_EQ(::mkdir(dir.File(name).c_str(), 0755), 0); }
    // A label edit ended with text; whether the list let it stand.
    bool EndEdit(const std::string& name, const wxString& label)
    {
        wxListEvent event(wxEVT_LIST_END_LABEL_EDIT, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = list->FindRow(W(name));
        event.m_item.SetId(event.m_itemIndex);
        event.m_item.SetText(label);
        list->OnListctrlEndLabelEdit(event);
        return event.IsAllowed();
    }

    themeTest::LibraryScope themes;
    SettingsSandbox sandbox;
    ScriptedPrompts prompts;
    FakePlacesHost host;
    TempDir dir;
    wxFrame* frame = nullptr;
    placeListCtrl* list = nullptr;
    std::vector<PlacesMenu> shown;
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> startedIn;
};

TEST_F(PlaceList, ShowsTheFolderWithItsHiddenPathColumn)
{
    Mkdir("Zeta");
    Mkdir("alpha");
    TempDir::WriteFile(dir.File("b.txt"), std::string(1536, 'x'));
    TempDir::WriteFile(dir.File("\xff"), "odd");
    list->ListingDirectory(dir.Path(), "", true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"..", "Zeta", "alpha", "b.txt", "\xff"}));
    EXPECT_EQ(list->GetColumnCount(), 5);
    EXPECT_EQ(list->GetColumnWidth(4), 0);
    wxString cell;
    list->GetCellContentsString(3, 3, cell);
    EXPECT_EQ(cell, "1.5 KB");
    // The row of the non-UTF-8 name names those bytes.
    EXPECT_EQ(std::string(list->RowFullPath(4).fn_str()), dir.File("\xff"));
    // A cell that does not exist leaves the text as it was.
    cell = "kept";
    list->GetCellContentsString(99, 0, cell);
    EXPECT_EQ(cell, "kept");
    EXPECT_EQ(list->CurrentFolder(), dir.Path());
    EXPECT_TRUE(list->RefreshesExplorer());
}

TEST_F(PlaceList, AVanishedFolderEmptiesTheListAndKeepsTheCurrentFolder)
{
    Mkdir("gone");
    list->ListingDirectory(dir.Path(), "", false);
    const size_t rows = Names().size();
    list->ListingDirectory("", "", false);
    EXPECT_EQ(Names().size(), rows);
    list->ListingDirectory(dir.File("gone") + "/missing", "", false);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(list->CurrentFolder(), dir.Path());
}

TEST_F(PlaceList, ColumnWidthsComeFromAndGoToTheSetting)
{
    for (const auto& [saved, widths] :
         {std::pair<const char*, std::array<int, 5>>{"100|60|50|70|30", {100, 60, 50, 70, 0}},
          {"100|60", {100, 60, 0, 0, 0}}}) {
        zdConfig::Instance()->m_placesSplitColumnWidth = saved;
        auto* other = new placeListCtrl(frame, wxID_ANY);
        other->SetColumn();
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(other->GetColumnWidth(column), widths[column]) << saved << column;
        other->SetColumnWidth(2, 33);
        other->SaveColumnWidth();
        EXPECT_EQ(zdConfig::Instance()->m_placesSplitColumnWidth,
                  wxString::Format("%d|%d|33|%d|0", widths[0], widths[1], widths[3]));
        other->Destroy();
    }
}

TEST_F(PlaceList, TheParentRowInTheSelectionShowsNoMenu)
{
    Mkdir("sub");
    list->ListingDirectory(dir.Path(), "", false);
    Select({"..", "sub"});
    RightUp();
    EXPECT_TRUE(shown.empty());
    Select({"sub"});
    host.mode = 2;
    RightUp();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].front().id, PlaceListCommand::kLoadFirst);
    EXPECT_EQ(list->SelectedPaths(), wxArrayString(1, &(const wxString&)W(dir.File("sub"))));
}

TEST_F(PlaceList, DoubleClickOpensFoldersAndLoadsFilesIntoTheFirstFreePane)
{
    Mkdir("sub");
    TempDir::WriteFile(dir.File("f.txt"), "x");
    list->ListingDirectory(dir.Path(), "", true);
    host.mode = 4;
    host.panes = {"/one", "/two", ""};
    Select({"f.txt"});
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    list->OnListDblClick(activate);
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"pane", 3, W(dir.File("f.txt"))}));
    host.calls.clear();
    host.mode = 3;
    list->OnListDblClick(activate);
    EXPECT_TRUE(host.calls.empty()); // both panes hold files
    Select({"sub"});
    list->OnListDblClick(activate);
    EXPECT_EQ(list->CurrentFolder(), dir.File("sub"));
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"select", 1, W(dir.File("sub"))}));
    Select({".."});
    list->OnListDblClick(activate);
    EXPECT_EQ(list->CurrentFolder(), dir.Path());
    // The root's ".." does nothing at all.
    list->ListingDirectory("/", "", false);
    host.calls.clear();
    Select({".."});
    list->OnListDblClick(activate);
    EXPECT_EQ(list->CurrentFolder(), "/");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PlaceList, LoadAndSessionCommandsTakeTheFirstRecordedPath)
{
    Mkdir("a");
    Mkdir("b");
    list->ListingDirectory(dir.Path(), "", false);
    host.mode = 1;
    Select({"a", "b"});
    RightUp();
    Command(PlaceListCommand::kLoadFirst);
    Command(PlaceListCommand::kNew3WaySession);
    const std::vector<FakePlacesHost::Call> expected = {{"frame", 1, W(dir.File("a"))},
                                                        {"new3", 1, W(dir.File("a"))}};
    EXPECT_EQ(host.calls, expected);
    Command(PlaceListCommand::kTerminal);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"x-terminal-emulator"}));
    EXPECT_EQ(startedIn[0], dir.File("a"));
}

TEST_F(PlaceList, OpenFilesStartsTheOpenerOncePerFile)
{
    TempDir::WriteFile(dir.File("-rf"), "x");
    TempDir::WriteFile(dir.File("a b"), "x");
    list->ListingDirectory(dir.Path(), "", false);
    Select({"-rf", "a b"});
    RightUp();
    Command(PlaceListCommand::kOpenFiles);
    const std::vector<std::vector<std::string>> expected = {{"xdg-open", dir.File("-rf")},
                                                            {"xdg-open", dir.File("a b")}};
    EXPECT_EQ(started, expected);
}

TEST_F(PlaceList, DeletingAsksFirstAndAnythingButYesKeepsEverything)
{
    TempDir::WriteFile(dir.File("a"), "x");
    TempDir::WriteFile(dir.File("b"), "x");
    list->ListingDirectory(dir.Path(), "", false);
    Select({"a", "b"});
    RightUp();
    TempDir::WriteFile(dir.File("later"), "x"); // a new listing would show it
    prompts.AnswerBox(wxNO);
    Command(PlaceListCommand::kDelete);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Do you really want to delete these (2) items?");
    EXPECT_TRUE(prompts.boxes[0].style & wxNO_DEFAULT);
    EXPECT_EQ(Names(), (std::vector<std::string>{"..", "a", "b"}));
    EXPECT_TRUE(TempDir::Exists(dir.File("a")));
    prompts.AnswerBox(wxYES);
    Command(PlaceListCommand::kDelete);
    EXPECT_EQ(Names(), (std::vector<std::string>{"..", "later"}));
}

TEST_F(PlaceList, DeletingRemovesLinksAsLinksAndHostileNamesExactly)
{
    TempDir outside;
    ::mkdir(outside.File("tree").c_str(), 0755);
    TempDir::WriteFile(outside.File("tree/f"), "precious");
    const auto before = TreeManifest(outside.Path());
    ::symlink(outside.File("tree").c_str(), dir.File("link").c_str());
    for (const char* name : {"-rf", "line\nfeed", "\xff", "..x"})
        TempDir::WriteFile(dir.File(name), "x");
    TempDir::WriteFile(dir.File("keep"), "x");
    list->ListingDirectory(dir.Path(), "", true);
    // "..x" is a dot name the list does not show; the others go one by one.
    for (const char* name : {"link", "-rf", "line\nfeed", "\xff"}) {
        Select({name});
        RightUp();
        prompts.AnswerBox(wxYES);
        Command(PlaceListCommand::kDelete);
        EXPECT_FALSE(TempDir::Exists(dir.File(name))) << name;
    }
    EXPECT_EQ(TempDir::Names(dir.Path()), (std::set<std::string>{"..x", "keep"}));
    EXPECT_EQ(TreeManifest(outside.Path()), before);
    // Only the deleted link to a folder refreshed the explorer's current folder.
    EXPECT_EQ(host.calls, (std::vector<FakePlacesHost::Call>{{"select", 2, W(dir.Path())}}));
}

TEST_F(PlaceList, AFailedDeletionIsReportedAndTheEntryStays)
{
    // The home folder is refused.
    Mkdir("home-here");
    ::setenv("HOME", dir.File("home-here").c_str(), 1);
    TempDir::WriteFile(dir.File("other"), "x");
    list->ListingDirectory(dir.Path(), "", false);
    Select({"home-here", "other"});
    RightUp();
    prompts.AnswerBox(wxYES);
    prompts.AnswerBox(wxOK);
    Command(PlaceListCommand::kDelete);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_TRUE(prompts.boxes[1].text.StartsWith("Error while deleting directory " +
                                                 W(dir.File("home-here"))));
    EXPECT_EQ(Names(), (std::vector<std::string>{"..", "home-here"}));
}

TEST_F(PlaceList, RenamingTakesTheLabelAsANameAndNeverReplaces)
{
    Mkdir("sub");
    TempDir::WriteFile(dir.File("a"), "a");
    TempDir::WriteFile(dir.File("b"), "b");
    list->ListingDirectory(dir.Path(), "", false);
    for (const wxString bad : {wxString("../x"), wxString("sub/x"), wxString(".."), wxString("")}) {
        prompts.AnswerBox(wxOK);
        EXPECT_FALSE(EndEdit("a", bad)) << bad;
    }
    EXPECT_EQ(prompts.boxes.size(), 4u);
    EXPECT_FALSE(EndEdit("a", "b"));
    EXPECT_EQ(TempDir::ReadFile(dir.File("b")), "b");
    EXPECT_EQ(TempDir::Names(dir.Path()), (std::set<std::string>{"a", "b", "sub"}));
    EXPECT_TRUE(EndEdit("a", "-c d"));
    EXPECT_EQ(TempDir::ReadFile(dir.File("-c d")), "a");
    // The row shows the new name, and its path follows it.
    EXPECT_EQ(list->FindRow("a"), -1);
    EXPECT_EQ(list->RowFullPath(list->FindRow("-c d")), W(dir.File("-c d")));
    // The parent row's label cannot be edited.
    wxListEvent begin(wxEVT_LIST_BEGIN_LABEL_EDIT, list->GetId());
    begin.m_itemIndex = list->FindRow("..");
    list->OnListctrlBeginLabelEdit(begin);
    EXPECT_FALSE(begin.IsAllowed());
}

TEST_F(PlaceList, ANewFolderTakesTheNextFreeNameAndItsLabelIsEdited)
{
    Mkdir("New Folder");
    Mkdir("New Folder0");
    list->ListingDirectory(dir.Path(), "", false);
    Command(PlaceListCommand::kNewFolder);
    EXPECT_TRUE(TempDir::Exists(dir.File("New Folder1")));
    EXPECT_NE(list->GetEditControl(), nullptr);
    list->EndEditLabel(true);
    Command(PlaceListCommand::kNewFile);
    EXPECT_EQ(TempDir::ReadFile(dir.File("New File")), "");
}

TEST_F(PlaceList, DragRuleFollowsTheSessionMode)
{
    Mkdir("sub");
    TempDir::WriteFile(dir.File("a.tgz"), "x");
    TempDir::WriteFile(dir.File("a.txt"), "x");
    list->ListingDirectory(dir.Path(), "", false);
    wxString path;
    Select({"sub"});
    EXPECT_FALSE(list->MayDragSelection(path)); // no compare window
    host.mode = 6;
    EXPECT_TRUE(list->MayDragSelection(path));
    EXPECT_EQ(path, W(dir.File("sub")));
    host.mode = 3;
    EXPECT_FALSE(list->MayDragSelection(path));
    host.mode = 1;
    Select({"a.tgz"});
    EXPECT_TRUE(list->MayDragSelection(path));
    Select({"a.txt"});
    EXPECT_FALSE(list->MayDragSelection(path));
}

} // namespace
