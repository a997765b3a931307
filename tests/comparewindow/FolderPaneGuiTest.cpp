// The folder sides' panes and address bars in a compare window, used through their
// tools, boxes and drop places: a side loads, moves up, opens through the dialog,
// closes and takes drops; before comparing, a pane lists its folder plainly.
#include "CompareWindowFixture.h"
#include "support/FileErrorDialogAnswer.h"

#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/model/FolderColumnList.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "support/AuiToolClick.h"

#include <chrono>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <wx/listctrl.h>

namespace {

class FolderPaneGuiTest : public CompareWindowFixture
{
protected:
    void SetUp() override
    {
        CompareWindowFixture::SetUp();
        for (const char* folder : {"A", "A/sub", "A/.hidden", "B"})
            ::mkdir(dir.File(folder).c_str(), 0755);
        TempDir::WriteFile(dir.File("A/main.c"), std::string(1500, 'x'));
        TempDir::WriteFile(dir.File("A/sub/data.bin"), "12345");
        TempDir::WriteFile(dir.File("A/.hidden/h"), "h");
        TempDir::WriteFile(dir.File("B/main.c"), "y");
    }
    zdxFolderCompareWindow& Folders() { return *window->FolderSession(); }
    zdxDirAddressBar& Bar(int side) { return *window->FolderBar(side); }
    void Type(int side, const std::string& path)
    {
        window->FolderBox(side)->SetValue(wxString::FromUTF8(path));
        window->FolderBox(side)->EnterTyped();
        wxYield();
    }
    void Tool(int side, int id)
    {
        ClickAuiTool(Bar(side).GetToolBar(), id);
        wxYield();
    }
    static bool Drop(wxWindow* place, const std::string& path)
    {
        auto* target = dynamic_cast<zdxDropTarget*>(place->GetDropTarget());
        if (!target)
            return false;
        wxArrayString dropped;
        dropped.Add(wxString::FromUTF8(path));
        return target->OnDropFiles(5, 5, dropped);
    }
    // The texts of the view's rows, by row name, in the column with that id.
    static std::map<wxString, wxString> Column(CZDTreeCtrlEx& view, int columnId)
    {
        std::map<wxString, wxString> cells;
        for (wxTreeItemId row = view.GetNext(view.GetRootItem()); row.IsOk();
             row = view.GetNext(row))
            cells[view.GetItemText(row, 0)] = view.GetItemText(row, view.GetColPos(columnId));
        return cells;
    }
    // A size without the locale's grouping.
    static wxString Digits(const wxString& text)
    {
        wxString digits;
        for (const wxUniChar c : text) {
            if (wxIsdigit(c))
                digits += c;
        }
        return digits;
    }
    static int RowCount(CZDTreeCtrlEx& view)
    {
        int rows = 0;
        for (wxTreeItemId row = view.GetNext(view.GetRootItem()); row.IsOk();
             row = view.GetNext(row))
            ++rows;
        return rows;
    }
};

} // namespace

TEST_F(FolderPaneGuiTest, BeforeComparingAPaneListsItsFolderWithSizesTypesAndFoldersFirst)
{
    settings.Settings().m_loadFileFolderBeforeComparision = true;
    settings.Settings().m_textFileExtensions = wxArrayString(1, wxString("cpp|C++"));
    Open(1);
    const std::string side = dir.File("A");
    for (int round = 0; round < 2; ++round) {
        Type(1, side);
        DirTreeFrame& pane = *window->GetDirFrm(1);
        CZDTreeCtrlEx& view = *pane.GetView();
        // The folder's own row, then .hidden, h, sub, data.bin, main.c.
        EXPECT_EQ(pane.ListedCount(), 5) << round;
        EXPECT_EQ(RowCount(view), 6) << round;
        wxTreeItemIdValue cookie;
        const wxTreeItemId top = view.GetFirstChild(view.GetRootItem(), cookie);
        EXPECT_EQ(view.GetItemText(top, 0), wxString::FromUTF8(side));
        // Folders first: .hidden and sub in the order the system gives, then main.c.
        std::vector<wxString> below;
        for (wxTreeItemId row = view.GetFirstChild(top, cookie); row.IsOk();
             row = view.GetNextSibling(row))
            below.push_back(view.GetItemText(row, 0));
        ASSERT_EQ(below.size(), 3u);
        EXPECT_EQ(std::set<wxString>(below.begin(), below.begin() + 2),
                  (std::set<wxString>{".hidden", "sub"}));
        EXPECT_EQ(below[2], "main.c");
        std::map<wxString, wxString> sizes = Column(view, ZD_COL_SIZE);
        EXPECT_EQ(Digits(sizes[wxString::FromUTF8(side)]), "1506");
        EXPECT_EQ(Digits(sizes["main.c"]), "1500");
        EXPECT_EQ(Digits(sizes["sub"]), "5");
        const int typeColumn = view.IsColOn(ZD_COL_TYPE) ? ZD_COL_TYPE : ZD_COL_ACTION;
        std::map<wxString, wxString> types = Column(view, typeColumn);
        EXPECT_EQ(types["main.c"], "Text"); // "c" is inside "cpp"
        EXPECT_EQ(types["data.bin"], "Binary");
        EXPECT_EQ(types["sub"], "Directory");
        EXPECT_FALSE(Column(view, ZD_COL_DATE)["main.c"].empty());
        EXPECT_TRUE(pane.ShowsListing());
    }
    // A title click has no comparison to sort: the listing stays.
    CZDTreeCtrlEx& view = *window->GetDirFrm(1)->GetView();
    for (const wxEventType type : {wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK}) {
        wxListEvent click(type, view.GetId());
        click.m_col = 0;
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
        wxYield();
        EXPECT_EQ(RowCount(view), 6);
    }
    // A comparison's rows take the listing's place.
    Type(2, dir.File("B"));
    ClickGo();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((Folders().IsComparing() || Folders().ShownRecords(1).empty()) &&
           std::chrono::steady_clock::now() < end)
        wxYield();
    for (const directory_result_file_data* row : Folders().ShownRecords(1))
        EXPECT_NE(row, nullptr);
    EXPECT_FALSE(window->GetDirFrm(1)->ShowsListing());
}

TEST_F(FolderPaneGuiTest,
       ParentDirectoryMovesUpTakingLongPathsWholeAndRemoteOnesThroughTheSideCheck)
{
    // More than 1,000 characters, so a cut path would name another folder.
    std::string deep = dir.File("A");
    for (int level = 0; level < 6; ++level) {
        deep += "/" + std::string(220, static_cast<char>('a' + level));
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
    }
    const std::string parent = deep.substr(0, deep.rfind('/') + 1);
    ASSERT_GT(parent.size(), 1000u);
    Open(1);
    for (const std::string& start : {deep, deep + "/"}) {
        Type(1, start);
        Tool(1, zdxDirAddressBar::kParentId);
        EXPECT_EQ(window->FolderBox(1)->GetValue(), wxString::FromUTF8(parent));
        EXPECT_EQ(Folders().GetSidePath(1), wxString::FromUTF8(parent));
        EXPECT_TRUE(Bar(1).IsCloseEnabled());
    }

    prompts.AnswerBox(zdxANSWER_OK);
    window->FolderBox(2)->SetValue("ftp://server.invalid/a/b/");
    Tool(2, zdxDirAddressBar::kParentId);
    // The remote parent is loaded as a side; without remote files it is refused, saying
    // why, and the box is emptied as for a local folder that cannot be opened.
    EXPECT_TRUE(window->FolderBox(2)->GetValue().empty());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("remote files cannot be reached"))
        << prompts.boxes[0].text;
    EXPECT_TRUE(Folders().GetSidePath(2).empty());
}

TEST_F(FolderPaneGuiTest, OpenLoadsTheChosenFolderAndACancelOrAFailureLoadsNothing)
{
    Open(1);
    std::vector<wxString> starts;
    wxString answer;
    bool cancel = true;
    Bar(1).SetFolderChooser([&](const wxString& start, wxString& chosen) {
        starts.push_back(start);
        chosen = answer;
        return !cancel;
    });
    Tool(1, zdxDirAddressBar::kOpenId);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], wxGetHomeDir()); // nothing used yet, the box empty
    EXPECT_TRUE(Folders().GetSidePath(1).empty());
    EXPECT_FALSE(Bar(1).IsCloseEnabled());

    cancel = false;
    answer = wxString::FromUTF8(dir.File("A"));
    Tool(1, zdxDirAddressBar::kOpenId);
    EXPECT_EQ(Folders().GetSidePath(1), answer + "/");
    EXPECT_EQ(window->FolderBox(1)->GetValue(), answer + "/");
    EXPECT_TRUE(Bar(1).IsCloseEnabled());

    // A cancel keeps what the side holds.
    cancel = true;
    Tool(1, zdxDirAddressBar::kOpenId);
    EXPECT_EQ(Folders().GetSidePath(1), answer + "/");
    EXPECT_TRUE(Bar(1).IsCloseEnabled());

    // With "Browse Folder Path to be used" on, the dialog opens at the box's path.
    settings.Settings().m_browseFolderPathToBeUsed = 1;
    cancel = false;
    answer = "/dev/null";
    prompts.AnswerBox(zdxANSWER_OK);
    Tool(1, zdxDirAddressBar::kOpenId);
    EXPECT_EQ(starts.back(), wxString::FromUTF8(dir.File("A")) + "/");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find("cannot be opened"), wxNOT_FOUND);
    EXPECT_TRUE(Folders().GetSidePath(1).empty());
    EXPECT_FALSE(Bar(1).IsCloseEnabled());

    // A folder gone since it was chosen is said by the file error dialog.
    answer = wxString::FromUTF8(dir.File("missing"));
    FileErrorDialogAnswer dialogs;
    Tool(1, zdxDirAddressBar::kOpenId);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].name, answer);
    EXPECT_TRUE(Folders().GetSidePath(1).empty());
}

TEST_F(FolderPaneGuiTest, CloseEmptiesTheSideAndTheClearHistoryEntryLoadsNothing)
{
    settings.Settings().m_loadFileFolderBeforeComparision = true;
    Open(1);
    Type(1, dir.File("A"));
    Type(2, dir.File("B"));
    // Return compared the two, as Go does.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Folders().IsComparing() && std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(Folders().IsComparing());
    ASSERT_GT(RowCount(*window->GetDirFrm(1)->GetView()), 0);

    Tool(1, zdxDirAddressBar::kCloseId);
    EXPECT_TRUE(Folders().GetSidePath(1).empty());
    EXPECT_TRUE(window->FolderBox(1)->GetValue().empty());
    EXPECT_FALSE(Bar(1).IsCloseEnabled());
    EXPECT_FALSE(window->IsButtonGoEnabled());
    EXPECT_EQ(RowCount(*window->GetDirFrm(1)->GetView()), 0);
    EXPECT_EQ(Folders().GetSidePath(2), wxString::FromUTF8(dir.File("B")) + "/");

    // The history keeps A; its clear entry (last) asks and loads nothing either way.
    zdxComboBox& box = *window->FolderBox(1);
    ASSERT_GE(box.GetCount(), 2u);
    for (int answer : {zdxANSWER_NO, zdxANSWER_YES}) {
        prompts.AnswerBox(answer);
        box.ChooseEntry(static_cast<int>(box.GetCount()) - 1);
        wxYield();
        EXPECT_TRUE(Folders().GetSidePath(1).empty()) << answer;
        EXPECT_FALSE(Bar(1).IsCloseEnabled()) << answer;
    }
}

TEST_F(FolderPaneGuiTest, OpenFromFTPFollowsTheLockAndAsksTheProgramsOpenFromFTP)
{
    Open(1);
    zdxAuiToolBar& tools = *Bar(1).GetToolBar();
    for (bool locked : {true, false}) {
        settings.Settings().m_locksFtp = locked;
        wxTheApp->ProcessIdle(); // the tools' update events come with idle time
        EXPECT_EQ(tools.GetToolEnabled(zdxDirAddressBar::kRemoteId), !locked);
    }
    // The tool hands over to the program's Open from FTP command.
    wxWindow* top = wxGetTopLevelParent(&Bar(1));
    int asked = 0;
    auto count = [&asked](wxCommandEvent&) { ++asked; };
    top->Bind(wxEVT_MENU, count, 30194);
    Tool(1, zdxDirAddressBar::kRemoteId);
    wxTheApp->ProcessPendingEvents();
    top->Unbind(wxEVT_MENU, count, 30194);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FolderPaneGuiTest, AFolderDroppedOnThePaneItsViewOrItsBarLoadsIntoThatSide)
{
    Open(2);
    const std::string folders[] = {dir.File("A"), dir.File("B"), dir.File("A/sub")};
    for (int side = 1; side <= 3; ++side) {
        DirTreeFrame* pane = window->GetDirFrm(side);
        ASSERT_NE(pane, nullptr);
        wxWindow* places[] = {pane, pane->GetView(), &Bar(side), window->FolderBox(side)};
        for (wxWindow* place : places) {
            Tool(side, zdxDirAddressBar::kCloseId);
            ASSERT_TRUE(Drop(place, folders[side - 1])) << side;
            EXPECT_EQ(Folders().GetSidePath(side), wxString::FromUTF8(folders[side - 1]) + "/");
            EXPECT_TRUE(Bar(side).IsCloseEnabled());
        }
    }
    // Another mode makes new views; the panes take them.
    window->SwitchCompareMode(1);
    wxYield();
    EXPECT_EQ(window->GetDirFrm(3), nullptr);
    EXPECT_FALSE(Bar(3).IsShown());
    ASSERT_NE(window->GetDirFrm(2)->GetView(), nullptr);
    EXPECT_EQ(window->GetDirFrm(2)->GetView(), Folders().View(2));
    window->SwitchCompareMode(2);
    wxYield();
    EXPECT_EQ(window->GetDirFrm(3)->GetView(), Folders().View(3));
}

// A file's box completes a typed folder with its last file's name; a folder's box
// must not, or "B/" after "A" would load "B/A".
TEST_F(FolderPaneGuiTest, AFolderTypedWithATrailingSlashIsTakenAsTyped)
{
    ::mkdir(dir.File("B/A").c_str(), 0755);
    Open(1);
    Type(1, dir.File("A"));
    Type(1, dir.File("B") + "/");
    EXPECT_EQ(Folders().GetSidePath(1), wxString::FromUTF8(dir.File("B")) + "/");
    EXPECT_EQ(window->FolderBox(1)->GetValue(), wxString::FromUTF8(dir.File("B")) + "/");
}

// Before the view's first column layout a resize leaves the widths alone; after it
// the columns are laid out again for the new width.
TEST_F(FolderPaneGuiTest, AResizeLaysTheColumnsOutOnlyOnceTheyWereLaidOut)
{
    Open(1);
    DirTreeFrame& pane = *window->GetDirFrm(1);
    CZDTreeCtrlEx& view = *pane.GetView();
    auto widths = [&] {
        std::vector<int> all;
        for (int column = 0; column < view.GetColumnCount(); ++column)
            all.push_back(view.GetColumnWidth(column));
        return all;
    };
    const std::vector<int> before = widths();
    pane.SetSize(wxSize(pane.GetSize().x / 2, pane.GetSize().y));
    wxYield();
    EXPECT_FALSE(view.LaidOut());
    EXPECT_EQ(widths(), before);

    view.FMSSetColumnWidthForAll(-1);
    ASSERT_TRUE(view.LaidOut());
    const std::vector<int> laidOut = widths();
    pane.SetSize(wxSize(pane.GetSize().x * 3, pane.GetSize().y));
    wxYield();
    EXPECT_NE(widths(), laidOut);
}

// Sides given when the window opens, or kept through a mode switch, can be closed.
TEST_F(FolderPaneGuiTest, SidesTheWindowOpensWithCanBeClosed)
{
    Open(1, dir.File("A"), dir.File("B"));
    EXPECT_TRUE(Bar(1).IsCloseEnabled());
    EXPECT_TRUE(Bar(2).IsCloseEnabled());
    window->SwitchCompareMode(2);
    wxYield();
    EXPECT_TRUE(Bar(1).IsCloseEnabled());
    EXPECT_FALSE(Bar(3).IsCloseEnabled());
    Tool(2, zdxDirAddressBar::kCloseId);
    EXPECT_TRUE(Folders().GetSidePath(2).empty());
    EXPECT_FALSE(Bar(2).IsCloseEnabled());
}
