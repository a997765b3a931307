// The Find Duplicates window as a person uses it: folders typed and added, criteria
// ticked on their check images, Start, the groups and their files read back from the
// lists, and the actions of the locations list on throw-away folders.
#include "duplicates/wx/zdxFindDuplicatesDlg.h"

#include "duplicates/wx/ListRowsWindow.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"
#include "duplicates/FindDuplicatesHost.h"
#include "duplicates/FolderBackedRemoteFiles.h"
#include "platform/Process.h"
#include "platform/SiblingApps.h"
#include "support/DesktopTrash.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Dlg = zdxFindDuplicatesDlg;
using PathGroups = std::set<std::set<std::string>>;

// Stands in for the program around the window: it records what the window asks for and reports
// success, so a test can check the request without a comparison or a remote dialog opening.
struct FakeHost : zdxFindDuplicatesHost
{
    bool OpenComparison(int mode, const std::vector<wxString>& paths) override
    {
        comparisons.push_back({mode, paths});
        return true;
    }
    bool ShowRemoteFolder(const wxString& accountId, const wxString& folder) override
    {
        remoteFolders.push_back({accountId, folder});
        return true;
    }
    void FindDuplicatesClosed() override { closed = true; }
    std::vector<std::pair<int, std::vector<wxString>>> comparisons;
    std::vector<std::pair<wxString, wxString>> remoteFolders;
    // Set by the window's closing call and never cleared here. A test that opens a second window
    // has to set it back to false, or TearDown would take the new window for closed and leave it
    // open.
    bool closed = false;
};

// Gives the text as file name bytes, so that a path shown by a control compares equal to the
// std::string path that made the file. Type converts the other way with wxConvFileName.
std::string S(const wxString& text)
{
    return std::string(text.fn_str());
}

// Writes the bytes to a separate file instead of linking, since a hard link is one file with two
// names and would not count as a copy.
void Copy(const std::string& from, const std::string& to)
{
    TempDir::WriteFile(to, TempDir::ReadFile(from));
}

// Drives one window through synthetic events and reads its controls back. Nothing runs a main loop
// here, so the helpers process idle and pending events themselves, and an effect that is posted
// shows after such a pass. Message boxes and started programs are caught by prompts and started;
// the answer to a box is queued before the action that raises it.
class FindDuplicates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is given this folder for its local copies of remote files and archive
        // members, so it must exist before OpenWindow. The assertion ends SetUp if it cannot be
        // made.
        ASSERT_EQ(::mkdir(dir.File("private").c_str(), 0700), 0);
        OpenWindow();
    }
    // Points window at a new dialog without closing the old one, so a test closes the previous
    // window first. The two hooks belong to this dialog alone; one made directly with new has
    // neither.
    void OpenWindow()
    {
        window = new Dlg(nullptr, &host, {}, dir.File("private"));
        // Returning true tells the window that the program has started, while nothing is run.
        window->SetProgramStarter([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        // The labels are copied at once, because the menu is lent by reference for the call.
        // GetItemLabelText drops the mnemonic ampersands, so "&Open" would read "Open", and a
        // separator is recorded as "-".
        window->SetMenuShower([this](wxMenu& menu) {
            std::vector<std::string> labels;
            for (const wxMenuItem* item : menu.GetMenuItems())
                labels.push_back(item->IsSeparator() ? "-" : S(item->GetItemLabelText()));
            menus.push_back(labels);
        });
        Widen();
    }
    // Shown with room enough for the whole paths, which the lists otherwise show
    // shortened.
    void Widen()
    {
        window->Show();
        window->SetSize(3000, 1000);
        Get<wxListCtrl>(Dlg::ID_LOCATIONS)->SetColumnWidth(0, 2000);
        wxTheApp->ProcessIdle();
        wxTheApp->ProcessPendingEvents();
    }
    void TearDown() override
    {
        // A test may have closed its window itself, and then window no longer points at something
        // to close. Otherwise the forced close must happen here, before the members are destroyed,
        // as the window holds the address of host and its hooks capture this.
        if (!host.closed)
            window->Close(true);
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(host.closed);
    }

    // Gives null when no control has the id or the control is of another class, so T must match
    // what the window really created.
    template <typename T> T* Get(int id) { return dynamic_cast<T*>(window->FindWindow(id)); }
    // A click on an enabled button; false when it is disabled.
    bool Click(int id)
    {
        wxButton* button = Get<wxButton>(id);
        // ProcessEvent would reach the handler of a disabled button too; this check makes the
        // click behave like a real one.
        if (!button || !button->IsEnabled())
            return false;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return true;
    }
    // SetValue replaces the whole text and sends wxEVT_TEXT, so the window's handling of typed
    // text runs once for the final string and not once for each key.
    void Type(int id, const std::string& text)
    {
        Get<wxTextCtrl>(id)->SetValue(wxString(text.c_str(), *wxConvFileName));
    }
    // Submits the path with Enter. A refused path raises a box inside this call, so the caller
    // queues an answer first.
    void AddFolder(const std::string& path)
    {
        Type(Dlg::ID_SEARCH_FOLDER, path);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, Dlg::ID_SEARCH_FOLDER);
        enter.SetEventObject(Get<wxTextCtrl>(Dlg::ID_SEARCH_FOLDER));
        Get<wxTextCtrl>(Dlg::ID_SEARCH_FOLDER)->GetEventHandler()->ProcessEvent(enter);
    }
    std::vector<std::string> FolderRows()
    {
        std::vector<std::string> rows;
        for (const wxString& row : Get<wxListBox>(Dlg::ID_FOLDERS)->GetStrings())
            rows.push_back(S(row));
        return rows;
    }
    // A left press on a row's check image (wxLIST_RECT_ICON) or its text, where the rows'
    // window gets it.
    void Press(wxListCtrl* list, long row, int part)
    {
        wxTheApp->ProcessIdle(); // the list lays its rows out, as before any real click
        wxRect rect;
        // A failed assertion leaves this helper alone and the calling test runs on, so callers
        // check the result of RowOf before they pass it in.
        ASSERT_TRUE(list->GetItemRect(row, rect, part));
        wxWindow* rows = ListRowsWindow(*list);
        // A row's check image is its first 16 pixels.
        const int x = part == wxLIST_RECT_ICON ? 8 : rect.width / 2;
        // The row's rectangle counts from the list's corner, but the event must count from the
        // corner of the rows' window, which lies below the header. With a row at (2, 44), 20
        // pixels high, and the rows' window at (0, 24), the check image is pressed at (2 + 8 - 0,
        // 44 + 10 - 24) = (10, 30).
        const wxPoint at = rect.GetPosition() + wxPoint(x, rect.height / 2) - rows->GetPosition();
        Mouse(rows, wxEVT_LEFT_DOWN, at);
        Mouse(rows, wxEVT_LEFT_UP, at);
    }
    // Hands the event straight to the window's handler, so the real pointer neither moves nor has
    // to be over the window. It serves the presses and also the motion of the tooltip test.
    static void Mouse(wxWindow* rows, wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_x = at.x;
        event.m_y = at.y;
        event.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(event);
    }
    // A press flips the tick, so the outcome depends on the state before: two calls for the same
    // criterion cancel out.
    void Tick(int criterion)
    {
        Press(Get<wxListCtrl>(Dlg::ID_CRITERIA), criterion, wxLIST_RECT_ICON);
    }
    // Content alone, as the person unticks Name and ticks Content.
    void ContentOnly()
    {
        // Relies on a window that starts with Name ticked and Content not. The checks below catch
        // another starting state, such as one taken from kept settings, in which these presses
        // would do the reverse.
        Tick(Dlg::kName);
        Tick(Dlg::kContent);
        wxListCtrl* criteria = Get<wxListCtrl>(Dlg::ID_CRITERIA);
        ASSERT_FALSE(window->IsChecked(criteria, Dlg::kName));
        ASSERT_TRUE(window->IsChecked(criteria, Dlg::kContent));
    }
    // Polls until done holds and gives up with false after 60 seconds, so a stuck search fails the
    // test instead of hanging the run. Pending events are processed in the loop because no main
    // loop does it. The steady clock keeps the deadline free of changes to the system time.
    bool WaitUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Handles what was queued between the last pass and the moment done became true, so the
        // lists are up to date when the caller reads them.
        wxTheApp->ProcessPendingEvents();
        return true;
    }
    // The caller must have queued answers for the boxes this search will raise. A failed assertion
    // ends this helper alone, and the test goes on with whatever the lists hold.
    void Search()
    {
        ASSERT_TRUE(Click(Dlg::ID_START));
        ASSERT_TRUE(WaitUntil([this] { return !window->Searching(); }));
    }
    std::vector<std::string> GroupRows()
    {
        std::vector<std::string> rows;
        wxListCtrl* groups = Get<wxListCtrl>(Dlg::ID_GROUPS);
        for (long row = 0; row < groups->GetItemCount(); ++row)
            rows.push_back(S(groups->GetItemText(row)));
        return rows;
    }
    // Pending events are processed after the press so that the locations list holds this group's
    // files on return. Row numbers taken while another group was shown no longer apply then.
    void ChooseGroup(long row)
    {
        Press(Get<wxListCtrl>(Dlg::ID_GROUPS), row, wxLIST_RECT_LABEL);
        wxTheApp->ProcessPendingEvents();
    }
    // Returns the texts as shown, so full paths in column 0 depend on the width set by Widen.
    // RowOf and the tests compare them with complete paths.
    std::vector<std::string> LocationRows(int column = 0)
    {
        std::vector<std::string> rows;
        wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
        for (long row = 0; row < locations->GetItemCount(); ++row)
            rows.push_back(S(locations->GetItemText(row, column)));
        return rows;
    }
    // Presses each group in turn, so the last one is left chosen afterwards. Sets make the
    // comparison independent of the order of the groups and of the files within them.
    PathGroups ShownGroups()
    {
        PathGroups groups;
        for (long row = 0; row < static_cast<long>(GroupRows().size()); ++row) {
            ChooseGroup(row);
            const std::vector<std::string> paths = LocationRows();
            groups.insert(std::set<std::string>(paths.begin(), paths.end()));
        }
        return groups;
    }
    // Clears the old selection first, so the given rows are the whole selection and not an
    // addition to it. The state mask limits the change to the selected flag.
    void SelectLocations(std::initializer_list<long> rows)
    {
        wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
        for (long row = 0; row < locations->GetItemCount(); ++row)
            locations->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (long row : rows)
            locations->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Sends the notification without changing the selection, so a test selects its rows first. The
    // menu that results is recorded in menus.
    void RightClick(long row)
    {
        wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
        wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, Dlg::ID_LOCATIONS);
        click.m_itemIndex = row;
        click.SetEventObject(locations);
        locations->GetEventHandler()->ProcessEvent(click);
    }
    // Delivers a menu command without a menu having been open. It acts on the selection as it
    // stands; the header menu test passes plain column numbers as ids.
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        window->GetEventHandler()->ProcessEvent(command);
    }
    // Two copies of one text and a third file of its size with other bytes.
    void PlantPair(const std::string& folder)
    {
        ::mkdir(folder.c_str(), 0755);
        TempDir::WriteFile(folder + "/one copy", "the same bytes\n");
        // The space and the quotes would come apart if a command were put together as shell text.
        // The test of Open expects this path as a single argument.
        TempDir::WriteFile(folder + "/-second \"copy\"", "the same bytes\n");
        // All three files are 15 bytes long, so size cannot tell this one apart and its bytes
        // alone keep it out of the group.
        TempDir::WriteFile(folder + "/other", "other bytes!!!\n");
    }
    // The planted pair and further copies of it, searched by content, its group shown.
    void FoundGroup(std::initializer_list<const char*> copies = {})
    {
        PlantPair(dir.File("set"));
        // The copies have to be on disk before the search. With {"third"} the group has three
        // files, the planted two and this one; without names it has two.
        for (const char* name : copies)
            Copy(dir.File("set/one copy"), dir.File("set/") + name);
        AddFolder(dir.File("set"));
        ContentOnly();
        Search();
        // The file named other has no equal, so the copies form the one group there is and row 0
        // is the one to choose.
        ChooseGroup(0);
    }
    // Gives -1 when the shown group has no such path. Sorting and renaming can change the rows, so
    // tests look a file up by its path instead of assuming a position.
    long RowOf(const std::string& path)
    {
        const std::vector<std::string> rows = LocationRows();
        const auto at = std::find(rows.begin(), rows.end(), path);
        return at == rows.end() ? -1 : static_cast<long>(at - rows.begin());
    }

    // Members are built in this order and destroyed in reverse, so the settings sandbox and the
    // prompts exist before the folder and the host and outlast them.
    SettingsSandbox sandbox;
    ScriptedPrompts prompts;
    TempDir dir;
    FakeHost host;
    Dlg* window = nullptr;
    // One argument list per start, in the order of the starts, with the program name as element 0.
    std::vector<std::vector<std::string>> started;
    std::vector<std::vector<std::string>> menus;
};

// fdupes -r -q with the window's default ignore options (zero-byte and hidden files).
PathGroups FdupesGroups(const std::string& folder)
{
    const zdPlatform::ProcessOutput out =
        zdPlatform::RunProcess({"/usr/bin/fdupes", "-r", "-q", "-n", "-A", folder});
    EXPECT_TRUE(out.started);
    PathGroups groups;
    std::set<std::string> group;
    // The output has one path per line and a blank line after a group: the lines a, b, blank, c, d
    // become {a, b} and {c, d}. A second blank line in a row adds nothing, because an empty set is
    // not inserted.
    for (const std::string& line : out.out) {
        if (line.empty()) {
            if (!group.empty())
                groups.insert(group);
            group.clear();
        } else {
            group.insert(line);
        }
    }
    // Output that ends without a blank line would otherwise lose its last group.
    if (!group.empty())
        groups.insert(group);
    return groups;
}

TEST_F(FindDuplicates, FoldersAreAddedNormalisedRefusedAndRemoved)
{
    ASSERT_EQ(::mkdir(dir.File("me").c_str(), 0755), 0);
    EXPECT_FALSE(Get<wxButton>(Dlg::ID_REMOVE_FOLDER)->IsEnabled());
    AddFolder(dir.Path() + "//me/");
    EXPECT_EQ(FolderRows(), (std::vector<std::string>{dir.File("me")}));
    EXPECT_TRUE(Get<wxTextCtrl>(Dlg::ID_SEARCH_FOLDER)->IsEmpty());
    EXPECT_TRUE(Get<wxButton>(Dlg::ID_REMOVE_FOLDER)->IsEnabled());

    // The answer is queued ahead because the box is raised and answered inside AddFolder. Each
    // answer serves one box, hence another before the next refusal.
    prompts.AnswerBox(zdxANSWER_OK);
    AddFolder(dir.File("me") + "/");
    prompts.AnswerBox(zdxANSWER_OK);
    AddFolder(dir.File("missing"));
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Duplicate folder path. Please add another path");
    EXPECT_EQ(prompts.boxes[1].text, "Please enter a valid folder path to be added");
    // A refused path stays in the text box to be corrected, while the accepted one above was
    // cleared.
    EXPECT_EQ(S(Get<wxTextCtrl>(Dlg::ID_SEARCH_FOLDER)->GetValue()), dir.File("missing"));

    AddFolder(dir.Path());
    EXPECT_EQ(FolderRows(), (std::vector<std::string>{dir.Path(), dir.File("me")}));
    // Clearing first makes row 1 the whole selection; a list box that allows several selected rows
    // could otherwise keep another row selected, and Remove would take both.
    Get<wxListBox>(Dlg::ID_FOLDERS)->SetSelection(wxNOT_FOUND);
    Get<wxListBox>(Dlg::ID_FOLDERS)->SetSelection(1);
    ASSERT_TRUE(Click(Dlg::ID_REMOVE_FOLDER));
    EXPECT_EQ(FolderRows(), (std::vector<std::string>{dir.Path()}));
    // The test selects nothing here: removing row 1 has moved the selection to the row that is
    // left, and without that the button would have nothing to remove.
    ASSERT_TRUE(Click(Dlg::ID_REMOVE_FOLDER));
    EXPECT_TRUE(FolderRows().empty());
    EXPECT_FALSE(Get<wxButton>(Dlg::ID_REMOVE_FOLDER)->IsEnabled());

    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_START));
    EXPECT_EQ(prompts.boxes.back().text, "Please specify a folder path to search.");
    EXPECT_FALSE(window->Searching());
}

TEST_F(FindDuplicates, RemoteFoldersAreSearchedAndRememberedWithTheirAccounts)
{
    // Without remote files of its own the window has no remote file dialog to show.
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_BROWSE_REMOTE));
    EXPECT_TRUE(prompts.boxes.back().text.StartsWith("Remote files cannot be reached"));
    EXPECT_EQ(prompts.boxes.back().title, "Find Duplicates");

    PlantPair(dir.File("served"));
    auto remote = std::make_shared<FolderBackedRemoteFiles>(dir.Path());
    orv::SetProgramRemoteFiles(remote);
    PlantPair(dir.File("local"));
    AddFolder(dir.File("local"));
    AddFolder("sftp://fake:22/served/");
    AddFolder("ftp://nobody:21/pub/"); // no account serves it: listed, never remembered
    ContentOnly();
    // For the box that reports the address without an account. That failure does not stop the
    // search, which still covers the other two folders.
    prompts.AnswerBox(zdxANSWER_OK);
    Search();
    // A server's file opens through a local copy; its folder shows in the remote dialog.
    ChooseGroup(0);
    const std::vector<std::string> rows = LocationRows();
    const auto served = std::find(rows.begin(), rows.end(), "sftp://fake:22/served/one copy");
    ASSERT_NE(served, rows.end());
    SelectLocations({static_cast<long>(served - rows.begin())});
    Command(Dlg::ID_OPEN);
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started[0].size(), 2u);
    EXPECT_EQ(started[0][0], "xdg-open");
    // A search with rfind from position 0 can match at the start alone, so this checks a prefix:
    // the copy lies in the private folder under a name whose remaining part is left open.
    EXPECT_EQ(started[0][1].rfind(dir.File("private/ZDXFDOpenRemote-"), 0), 0u) << started[0][1];
    EXPECT_EQ(TempDir::ReadFile(started[0][1]), "the same bytes\n");
    Command(Dlg::ID_OPEN_FOLDER);
    ASSERT_EQ(host.remoteFolders.size(), 1u);
    EXPECT_EQ(host.remoteFolders[0].first, "fake");
    EXPECT_EQ(host.remoteFolders[0].second, "/served");
    // The provider is set for the whole program, so it is taken away again before other tests run.
    // The groups already found stay in the lists and are still read below.
    orv::SetProgramRemoteFiles(nullptr);
    // Local and served files share their groups: the four equal files make one, and the two files
    // named other make the second.
    EXPECT_EQ(
        ShownGroups(),
        (PathGroups{{dir.File("local/one copy"), dir.File("local/-second \"copy\""),
                     "sftp://fake:22/served/one copy", "sftp://fake:22/served/-second \"copy\""},
                    {dir.File("local/other"), "sftp://fake:22/served/other"}}));
    EXPECT_EQ(prompts.boxes.back().text,
              "ftp://nobody:21/pub: No remote account serves this address.\n");

    // The folder an account serves is kept with that account for the next window.
    window->Close(true);
    wxTheApp->ProcessIdle();
    host.closed = false;
    const wxArrayString& kept = zdConfig::Instance()->m_fdFtpAccountsList;
    ASSERT_EQ(kept.size(), 1u);
    // The entry joins the address and the account id with a tab. The address that no account
    // serves is absent, which leaves a single entry.
    EXPECT_EQ(S(kept[0]), "sftp://fake:22/served/\tfake");
    // The first window is closed, so TearDown needs another one to close. This one also starts
    // with the kept entry in its settings.
    OpenWindow();
}

// Uses fdupes as an independent measure: both programs search the same tree, and their groups must
// agree except for the name under which a hard-linked file is listed.
TEST_F(FindDuplicates, AContentSearchListsTheGroupsFdupesFinds)
{
    // The project's own sources twice, one copy edited, with planted copies.
    const std::string tree = dir.File("tree");
    ::mkdir(tree.c_str(), 0755);
    for (const char* side : {"/a", "/b"}) {
        ::mkdir((tree + side).c_str(), 0755);
        for (const char* name : {"DuplicateActions.cpp", "DuplicateWalk.cpp", "zdxFDUtils.cpp",
                                 "DuplicateGrouping.cpp"})
            Copy(std::string(ZD_SOURCE_DIR) + "/app/duplicates/" + name, tree + side + "/" + name);
    }
    // From here on the two files named zdxFDUtils.cpp differ, so they must not appear as a pair
    // although their names are equal.
    std::ofstream(tree + "/b/zdxFDUtils.cpp", std::ios::app) << "// edited\n";
    PlantPair(tree + "/planted");
    // Makes a group of three across folders: the same source in /a, /b and /planted.
    Copy(tree + "/a/DuplicateWalk.cpp", tree + "/planted/walk copy.cpp");
    // The two empty files equal each other and .hidden equals the planted pair, yet the default
    // ignore options keep all three out of the groups.
    TempDir::WriteFile(tree + "/empty1", "");
    TempDir::WriteFile(tree + "/empty2", "");
    TempDir::WriteFile(tree + "/.hidden", "the same bytes\n");
    // This is one file under two names. Listed once, it still forms a group with its separate copy
    // in /b.
    ASSERT_EQ(::link((tree + "/a/DuplicateActions.cpp").c_str(), (tree + "/hard link").c_str()), 0);
    ASSERT_EQ(::symlink("a/DuplicateGrouping.cpp", (tree + "/soft link").c_str()), 0);

    AddFolder(tree);
    ContentOnly();
    Search();
    EXPECT_TRUE(Get<wxListCtrl>(Dlg::ID_GROUPS)->IsEnabled());
    EXPECT_TRUE(Get<wxButton>(Dlg::ID_CLEAR_ALL)->IsEnabled());
    EXPECT_EQ(S(Get<wxButton>(Dlg::ID_START)->GetLabel()), "&Start");
    PathGroups shown = ShownGroups();
    // fdupes names both names of a hard link; the window lists each file once.
    PathGroups expected;
    // Drops the extra name when both are in one group, so expected holds that file once, under its
    // name in /a.
    for (std::set<std::string> group : FdupesGroups(tree)) {
        if (group.count(tree + "/hard link") && group.count(tree + "/a/DuplicateActions.cpp"))
            group.erase(tree + "/hard link");
        expected.insert(group);
    }
    // The window may have met either name of the hard-linked file first, so the link's name is
    // turned into the one that expected uses before the groups are compared.
    for (std::set<std::string> group : shown) {
        if (group.count(tree + "/hard link")) {
            group.erase(tree + "/hard link");
            group.insert(tree + "/a/DuplicateActions.cpp");
        }
        EXPECT_EQ(expected.count(group), 1u) << (group.empty() ? "(empty)" : *group.begin());
    }
    // Each shown group was found among the expected ones, so equal counts mean that none is
    // missing. The rows are counted as well, because shown is a set and would merge two rows with
    // the same paths.
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_EQ(GroupRows().size(), expected.size());
}

TEST_F(FindDuplicates, TheGaugeRangeFollowsTheFileCount)
{
    // The files are 1 to 5 bytes long, so no two can be equal and the group list must stay empty.
    for (int i = 0; i < 5; ++i)
        TempDir::WriteFile(dir.File("f" + std::to_string(i)), std::string(i + 1, 'x'));
    AddFolder(dir.Path());
    ContentOnly();
    Search();
    // Five files give a range of 7. It is read after the search, when the gauge is already hidden
    // but still keeps its range.
    EXPECT_EQ(Get<wxGauge>(Dlg::ID_PROGRESS)->GetRange(), 7);
    EXPECT_FALSE(Get<wxGauge>(Dlg::ID_PROGRESS)->IsShown());
    EXPECT_TRUE(GroupRows().empty());
}

TEST_F(FindDuplicates, ACancelledSearchLeavesNothingToActOnAndCloseDuringOneEnds)
{
    PlantPair(dir.File("set"));
    AddFolder(dir.File("set"));
    ContentOnly();
    // One button carries the search through its states: it reads Pause while the search runs and
    // Continue while it is paused. Cancel must then end the paused search at once, without a wait
    // in the test.
    ASSERT_TRUE(Click(Dlg::ID_START));
    EXPECT_EQ(S(Get<wxButton>(Dlg::ID_START)->GetLabel()), "&Pause");
    ASSERT_TRUE(Click(Dlg::ID_START));
    EXPECT_EQ(S(Get<wxButton>(Dlg::ID_START)->GetLabel()), "C&ontinue");
    ASSERT_TRUE(Click(Dlg::ID_CANCEL_SEARCH));
    EXPECT_FALSE(window->Searching());
    EXPECT_EQ(S(Get<wxButton>(Dlg::ID_START)->GetLabel()), "&Start");
    EXPECT_FALSE(Get<wxButton>(Dlg::ID_CANCEL_SEARCH)->IsEnabled());
    // Reports that were posted before the cancel would be delivered now; they must not enable the
    // group list or the buttons again.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(Get<wxListCtrl>(Dlg::ID_GROUPS)->IsEnabled());
    for (int id : {Dlg::ID_CLEAR_ALL, Dlg::ID_REFRESH, Dlg::ID_CHECK_ALL, Dlg::ID_UNCHECK_ALL,
                   Dlg::ID_DELETE_CHECKED})
        EXPECT_FALSE(Get<wxButton>(id)->IsEnabled()) << id;

    // A finished search makes its groups usable again.
    Search();
    EXPECT_EQ(GroupRows(), (std::vector<std::string>{"<Content> Group1 (2)"}));
    // This search is left running for the close that follows. Close(false) would allow the window
    // to refuse, and the test expects that it does not.
    ASSERT_TRUE(Click(Dlg::ID_START));
    window->Close(false); // during the search: no hang, no reports after
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(host.closed);
}

TEST_F(FindDuplicates, TheContextMenuComparesAndOpensWhatIsSelected)
{
    FoundGroup({"third"});
    ASSERT_EQ(GroupRows(), (std::vector<std::string>{"<Content> Group1 (3)"}));
    ASSERT_EQ(LocationRows().size(), 3u);
    // 15 bytes are 15 / 1024 = 0.0146 KB, shown with two decimals as 0.01.
    EXPECT_EQ(LocationRows(1), (std::vector<std::string>(3, "0.01 KB")));

    // One, two and three selected rows give the first three menus checked below. RightClick leaves
    // the selection alone, so the row passed to it is one of those already selected.
    SelectLocations({0});
    RightClick(0);
    SelectLocations({0, 1});
    RightClick(0);
    SelectLocations({0, 1, 2});
    RightClick(1);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{
                            "Open", "-", "Rename", "-", "Open Containing Folder", "-", "Check",
                            "Uncheck", "Delete", "-", "Add Selected to Exclude List",
                            "Exclude All Files with this Extension", "Exclude Containing Folder",
                            "Add Containing Folder to Search"}));
    // With several rows, commands that suit a single file, such as Rename and the exclude entries,
    // drop out and Compare Selected comes first.
    EXPECT_EQ(menus[1], (std::vector<std::string>{"Compare Selected", "-", "Open", "-", "Check",
                                                  "Uncheck", "Delete"}));
    EXPECT_EQ(menus[2].front(), "Compare Selected");
    // With the maker's text editor installed the menu offers it after Open.
    const std::string editor = dir.File("editor");
    TempDir::WriteFile(editor, "#!/bin/sh\n");
    ::chmod(editor.c_str(), 0700);
    // The menu is put together at the right click, so the path has to be in place before that
    // call. The file is a stub, and the test lists its menu entry without choosing it.
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::TextEditor, editor);
    SelectLocations({0, 1});
    RightClick(0);
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::TextEditor, "");
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[3],
              (std::vector<std::string>{"Compare Selected", "-", "Open", "Open in Pellmark", "-",
                                        "Check", "Uncheck", "Delete"}));

    const std::vector<std::string> rows = LocationRows();
    SelectLocations({0, 2});
    Command(Dlg::ID_COMPARE_SELECTED);
    SelectLocations({0, 1, 2});
    Command(Dlg::ID_COMPARE_SELECTED);
    ASSERT_EQ(host.comparisons.size(), 2u);
    // Two files are handed over with mode 3 and three files with mode 4. The paths follow the
    // order of the rows.
    EXPECT_EQ(host.comparisons[0].first, 3);
    EXPECT_EQ(host.comparisons[0].second,
              (std::vector<wxString>{wxString(rows[0].c_str(), *wxConvFileName),
                                     wxString(rows[2].c_str(), *wxConvFileName)}));
    EXPECT_EQ(host.comparisons[1].first, 4);
    EXPECT_EQ(host.comparisons[1].second.size(), 3u);

    const long hostile = RowOf(dir.File("set/-second \"copy\""));
    ASSERT_GE(hostile, 0);
    SelectLocations({hostile});
    Command(Dlg::ID_OPEN);
    Command(Dlg::ID_OPEN_FOLDER);
    ASSERT_EQ(started.size(), 2u);
    // The path arrives whole and unquoted as one argument. It begins with its folder, so the dash
    // of the file name does not stand first, where a program could read it as an option.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", dir.File("set/-second \"copy\"")}));
    EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", dir.File("set")}));
}

TEST_F(FindDuplicates, ArchiveMembersAreComparedThroughCopiesAndTheirFolderIsTheArchive)
{
    const std::string set = dir.File("set");
    ::mkdir(set.c_str(), 0755);
    TempDir::WriteFile(set + "/plain", "member bytes\n");
    // The member is written from memory, so no loose in/member lies on disk to join the group. The
    // size has to be 13, the length of "member bytes\n", because addfile copies that many bytes.
    const zdPlatform::ProcessOutput made = zdPlatform::RunProcess(
        {"/usr/bin/python3", "-c",
         "import io,sys,tarfile\nt=tarfile.open(sys.argv[1],'w')\n"
         "i=tarfile.TarInfo('in/member')\ni.size=13\nt.addfile(i,io.BytesIO(b'member bytes\\n'))",
         set + "/a.tar"});
    ASSERT_EQ(made.exitStatus, 0);
    const std::string archive = TempDir::ReadFile(set + "/a.tar");
    AddFolder(set);
    ContentOnly();
    Search();
    // The archive as a file equals nothing else, so the one group holds plain and the member.
    ASSERT_EQ(GroupRows().size(), 1u);
    ChooseGroup(0);
    const long member = RowOf(set + "/a.tar/in/member");
    const long plain = RowOf(set + "/plain");
    ASSERT_GE(member, 0);
    ASSERT_GE(plain, 0);
    SelectLocations({member, plain});
    Command(Dlg::ID_COMPARE_SELECTED);
    ASSERT_EQ(host.comparisons.size(), 1u);
    for (const wxString& path : host.comparisons[0].second) {
        // The plain file is passed by its own path and the member as a copy in the private folder,
        // since a path inside a tar cannot be opened as a file. Reading the bytes back shows that
        // the copy is complete.
        EXPECT_EQ(TempDir::ReadFile(S(path)), "member bytes\n") << path;
        EXPECT_TRUE(S(path) == set + "/plain" || S(path).rfind(dir.File("private/"), 0) == 0)
            << path;
    }
    SelectLocations({member});
    Command(Dlg::ID_OPEN_FOLDER);
    ASSERT_EQ(started.size(), 1u);
    // The folder named in exists inside the tar alone and cannot be opened from outside, so the
    // archive takes its place.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", set + "/a.tar"}));
    EXPECT_EQ(TempDir::ReadFile(set + "/a.tar"), archive) << "reading leaves the archive";
}

// Open hands a member over as a copy; at the window's close an edited copy goes back
// into its archive, and one whose archive changed meanwhile is kept and named.
TEST_F(FindDuplicates, EditedMembersGoBackIntoTheirArchivesWhenTheWindowCloses)
{
    const std::string set = dir.File("set");
    ::mkdir(set.c_str(), 0755);
    // Both archives get the same bytes, as the default time stamp of a TarInfo is fixed and not
    // the current time. They therefore form a group of their own beside that of the members.
    for (const char* tar : {"/a.tar", "/b.tar"}) {
        const zdPlatform::ProcessOutput made = zdPlatform::RunProcess(
            {"/usr/bin/python3", "-c",
             "import io,sys,tarfile\nt=tarfile.open(sys.argv[1],'w')\n"
             "i=tarfile.TarInfo('in/member')\ni.size=13\nt.addfile(i,io.BytesIO(b'member "
             "bytes\\n'))",
             set + tar});
        ASSERT_EQ(made.exitStatus, 0);
    }
    AddFolder(set);
    ContentOnly();
    Search();
    // The two archives are equal files too: the members' group is the other one.
    ASSERT_EQ(GroupRows().size(), 2u);
    // The order of the two groups is not relied on: if the first one lacks the member, the other
    // must have it.
    ChooseGroup(0);
    if (RowOf(set + "/a.tar/in/member") < 0)
        ChooseGroup(1);
    for (const char* tar : {"/a.tar/in/member", "/b.tar/in/member"}) {
        const long row = RowOf(set + tar);
        ASSERT_GE(row, 0) << tar;
        // Opening in this order makes started[0] the copy from a.tar and started[1] the copy from
        // b.tar, and the checks after the close depend on that.
        SelectLocations({row});
        Command(Dlg::ID_OPEN);
    }
    ASSERT_EQ(started.size(), 2u);
    for (const std::vector<std::string>& argv : started) {
        ASSERT_EQ(argv.size(), 2u);
        EXPECT_EQ(argv[0], "xdg-open");
        // Plays the part of the started program saving its file: the copy changes while the
        // archive does not.
        TempDir::WriteFile(argv[1], "edited elsewhere\n");
    }
    // b.tar changes behind the window's back: its member's edit must not overwrite it.
    TempDir::WriteFile(set + "/late", "late\n");
    // Appending a file leaves in/member as it was but changes the bytes of the archive after the
    // window has read it. The text kept in changed is what must survive the close.
    zdPlatform::RunProcess({"/usr/bin/tar", "-rf", set + "/b.tar", "-C", set, "late"});
    const std::string changed = TempDir::ReadFile(set + "/b.tar");
    // For the box about the copy that could not go back. It is raised during Close, so the answer
    // is queued before.
    prompts.AnswerBox(zdxANSWER_OK);
    window->Close(false);
    wxTheApp->ProcessIdle();

    const zdPlatform::ProcessOutput member =
        zdPlatform::RunProcess({"/usr/bin/tar", "-xOf", set + "/a.tar", "in/member"});
    // RunProcess gives the output line by line, so the newline of the edited text does not appear
    // here.
    EXPECT_EQ(member.out, std::vector<std::string>{"edited elsewhere"});
    EXPECT_FALSE(TempDir::Exists(started[0][1]));
    EXPECT_EQ(TempDir::ReadFile(set + "/b.tar"), changed);
    // The edit exists nowhere else, so this copy must stay, while the one from a.tar has gone back
    // into its archive and is removed.
    EXPECT_EQ(TempDir::ReadFile(started[1][1]), "edited elsewhere\n");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    const std::string text = S(prompts.boxes[0].text);
    EXPECT_NE(text.find(set + "/b.tar/in/member: "), std::string::npos) << text;
    EXPECT_NE(text.find(started[1][1]), std::string::npos) << text;
    EXPECT_EQ(text.find("a.tar"), std::string::npos) << text;
}

TEST_F(FindDuplicates, AFoundFilesNameExtensionAndFolderGoToTheNextSearchsInputs)
{
    FoundGroup({"one copy.txt"});
    const long named = RowOf(dir.File("set/one copy.txt"));
    ASSERT_GE(named, 0);
    SelectLocations({named});
    // One answer is enough for four commands: the first three add their entries silently, and the
    // last is refused.
    prompts.AnswerBox(zdxANSWER_OK);
    for (int id : {Dlg::ID_EXCLUDE_NAME, Dlg::ID_EXCLUDE_EXTENSION, Dlg::ID_EXCLUDE_FOLDER,
                   Dlg::ID_SEARCH_FOLDER_OF})
        Command(id);
    ASSERT_EQ(prompts.boxes.size(), 1u); // the search folder is listed already
    EXPECT_EQ(prompts.boxes[0].text, "Duplicate folder path. Please add another path");
    prompts.AnswerBox(zdxANSWER_OK);
    Command(Dlg::ID_EXCLUDE_EXTENSION);
    EXPECT_EQ(prompts.boxes.back().text,
              "Exclude file list has same file extension. Please add another file extension.");
    SelectLocations({RowOf(dir.File("set/one copy"))});
    prompts.AnswerBox(zdxANSWER_OK);
    Command(Dlg::ID_EXCLUDE_EXTENSION);
    EXPECT_EQ(prompts.boxes.back().text, "Selected entry does not have any extension.");

    wxListCtrl* options = Get<wxListCtrl>(Dlg::ID_IGNORE_OPTIONS);
    // Rows 2 and 3 of the options show the excluded names and the excluded folders in the same
    // list box, so the row has to be pressed before the entries are read.
    Press(options, 2, wxLIST_RECT_LABEL);
    const wxArrayString excluded = Get<wxListBox>(Dlg::ID_FILTER_LIST)->GetStrings();
    // The name was added first and the pattern second, so this order is the list's own and not
    // that of adding.
    EXPECT_EQ(std::vector<wxString>(excluded.begin(), excluded.end()),
              (std::vector<wxString>{"*.txt", "one copy.txt"}));
    Press(options, 3, wxLIST_RECT_LABEL);
    const wxArrayString folders = Get<wxListBox>(Dlg::ID_FILTER_LIST)->GetStrings();
    EXPECT_EQ(std::vector<wxString>(folders.begin(), folders.end()),
              (std::vector<wxString>{wxString(dir.File("set"))}));

    // Nothing checked: nothing to delete.
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_DELETE_CHECKED));
    EXPECT_EQ(prompts.boxes.back().text, "Please check one or more entries to delete.");
}

TEST_F(FindDuplicates, DeleteCheckedAsksMovesToTheTrashAndRefusesAPlantedLink)
{
    // Both environment variables must be set, as a std::string cannot be made from a null pointer.
    // The Trash is read below this folder further down.
    const std::string data = std::getenv("XDG_DATA_HOME");
    GlibUserFolders folders(std::getenv("HOME"), data);
    FoundGroup({"third"});
    const long first = RowOf(dir.File("set/one copy"));
    const long hostile = RowOf(dir.File("set/-second \"copy\""));
    ASSERT_GE(first, 0);
    ASSERT_GE(hostile, 0);
    wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
    Press(locations, first, wxLIST_RECT_ICON);
    Press(locations, hostile, wxLIST_RECT_ICON);
    EXPECT_TRUE(window->IsChecked(locations, first));
    EXPECT_TRUE(window->IsChecked(locations, hostile));
    // After the search a link takes the place of one checked file.
    ASSERT_EQ(::unlink(dir.File("set/one copy").c_str()), 0);
    ASSERT_EQ(::symlink("third", dir.File("set/one copy").c_str()), 0);

    prompts.AnswerBoxEx(zdxANSWER_CANCEL); // Cancel without the tick keeps asking
    ASSERT_TRUE(Click(Dlg::ID_DELETE_CHECKED));
    EXPECT_TRUE(TempDir::Exists(dir.File("set/-second \"copy\"")));
    EXPECT_TRUE(zdConfig::Instance()->m_showMessageIfRemoveDuplicates);

    // The question and the report are different kinds of box with separate answers. Both answers
    // are queued before the click, because both boxes come up within it.
    prompts.AnswerBoxEx(zdxANSWER_OK);
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_DELETE_CHECKED));
    // Entry 0 is the question that was cancelled above, and entry 1 is the one just accepted.
    ASSERT_EQ(prompts.boxesEx.size(), 2u);
    // The window's own question: the information icon, the tick, Cancel and OK.
    EXPECT_EQ(prompts.boxesEx[1].buttons, static_cast<unsigned>(wxOK | wxCANCEL));
    EXPECT_EQ(prompts.boxesEx[1].icon, static_cast<unsigned>(wxICON_INFORMATION));
    EXPECT_TRUE(prompts.boxesEx[1].showCheck);
    EXPECT_TRUE(zdConfig::Instance()->m_showMessageIfRemoveDuplicates);
    // The question names both files.
    const wxString question = prompts.boxesEx[1].message;
    EXPECT_TRUE(question.StartsWith("Do you wish to move these 2 files to the Trash?\n\n"))
        << question;
    for (const char* name : {"set/one copy", "set/-second \"copy\""})
        EXPECT_NE(question.Find("\n" + wxString(dir.File(name))), wxNOT_FOUND) << question;
    EXPECT_FALSE(TempDir::Exists(dir.File("set/-second \"copy\"")));
    const std::vector<TrashedEntry> trashed = TrashedEntries(data + "/Trash");
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0].path, dir.File("set/-second \"copy\""));
    EXPECT_EQ(TempDir::ReadFile(data + "/Trash/files/" + trashed[0].name), "the same bytes\n");
    struct stat link;
    // lstat describes the link itself, while stat would follow it to third and report a regular
    // file.
    ASSERT_EQ(::lstat(dir.File("set/one copy").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link is left alone";
    EXPECT_EQ(TempDir::ReadFile(dir.File("set/third")), "the same bytes\n");
    ASSERT_FALSE(prompts.boxes.empty());
    const wxString outcome = prompts.boxes.back().text;
    EXPECT_NE(outcome.Find("1"), wxNOT_FOUND) << outcome;
    EXPECT_NE(outcome.Find(wxString(dir.File("set/one copy").c_str(), *wxConvFileName)),
              wxNOT_FOUND)
        << outcome;
    // The deleted file's row stays, ticked, in the deleted colours; the group's count is
    // of the files left.
    const long gone = RowOf(dir.File("set/-second \"copy\""));
    ASSERT_GE(gone, 0);
    EXPECT_TRUE(window->IsChecked(locations, gone));
    EXPECT_EQ(locations->GetItemTextColour(gone), wxColour(127, 124, 193));
    EXPECT_EQ(locations->GetItemBackgroundColour(gone), wxColour(217, 217, 255));
    const long kept = RowOf(dir.File("set/one copy"));
    ASSERT_GE(kept, 0);
    EXPECT_NE(locations->GetItemBackgroundColour(kept), wxColour(217, 217, 255));
    EXPECT_EQ(locations->GetItemCount(), 3);
    ASSERT_EQ(GroupRows().size(), 1u);
    // Three files were found and one went to the Trash. The entry that was refused still counts,
    // which gives (2).
    EXPECT_NE(GroupRows()[0].find("(2)"), std::string::npos) << GroupRows()[0];
}

TEST_F(FindDuplicates, RenameNeverReplacesAFileAndShowsTheNewPath)
{
    FoundGroup();
    wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
    // Sends the two events of an edit in place without opening an editor: the begin event must not
    // be vetoed, and the end event carries the new name. Pending events are processed afterwards,
    // so that the list is read in its final state.
    const auto rename = [&](long row, const wxString& label) {
        wxListEvent begin(wxEVT_LIST_BEGIN_LABEL_EDIT, Dlg::ID_LOCATIONS);
        begin.m_itemIndex = row;
        begin.SetEventObject(locations);
        locations->GetEventHandler()->ProcessEvent(begin);
        EXPECT_TRUE(begin.IsAllowed());
        wxListEvent end(wxEVT_LIST_END_LABEL_EDIT, Dlg::ID_LOCATIONS);
        end.m_itemIndex = row;
        end.m_item.m_text = label;
        end.SetEventObject(locations);
        locations->GetEventHandler()->ProcessEvent(end);
        wxTheApp->ProcessPendingEvents();
    };
    const long first = RowOf(dir.File("set/one copy"));
    ASSERT_GE(first, 0);
    // The name other is taken by a file with different bytes, and the two dot names stand for
    // folders. Each refusal raises a box, so an answer is queued in every round.
    for (const char* refused : {"other", "..", "."}) {
        prompts.AnswerBox(zdxANSWER_OK);
        rename(first, refused);
        EXPECT_EQ(TempDir::ReadFile(dir.File("set/other")), "other bytes!!!\n") << refused;
        EXPECT_EQ(RowOf(dir.File("set/one copy")), first) << refused;
    }
    ASSERT_EQ(prompts.boxes.size(), 3u);
    EXPECT_EQ(prompts.boxes[0].text,
              "The name other is already used in this folder. Please use a different name.");
    // No answer is queued, since a rename that succeeds is expected to raise no box.
    rename(first, "renamed copy");
    EXPECT_FALSE(TempDir::Exists(dir.File("set/one copy")));
    EXPECT_EQ(TempDir::ReadFile(dir.File("set/renamed copy")), "the same bytes\n");
    const long renamed = RowOf(dir.File("set/renamed copy"));
    ASSERT_GE(renamed, 0);
    EXPECT_EQ(locations->GetItemTextColour(renamed), wxColour(1, 153, 9));
}

TEST_F(FindDuplicates, TheInputsOfASearchAreKeptForTheNextWindow)
{
    PlantPair(dir.File("set"));
    ::mkdir(dir.File("unsearched").c_str(), 0755);
    // Goes into a window that is closed without a search. Inputs are kept by searching, so this
    // folder must not turn up in a later window.
    AddFolder(dir.File("unsearched"));
    AddFolder(dir.File("set"));
    ContentOnly();
    wxCheckBox* subfolders = Get<wxCheckBox>(Dlg::ID_IGNORE_SUBFOLDERS);
    subfolders->SetValue(true);
    window->Close(true);
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(host.closed);
    EXPECT_TRUE(zdConfig::Instance()->m_searchFolder.empty()) << "no search, nothing kept";

    host.closed = false;
    // Made without OpenWindow, as this window starts no program and its rows are not read. Nothing
    // was kept from the window before, so it begins with the default ticks that ContentOnly relies
    // on.
    window = new Dlg(nullptr, &host, {}, dir.File("private"));
    AddFolder(dir.File("set"));
    ContentOnly();
    // SetValue sends no event for a check box, so the window has to read its state by itself.
    Get<wxCheckBox>(Dlg::ID_IGNORE_SUBFOLDERS)->SetValue(true);
    Search();
    window->Close(true);
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(host.closed);
    const zdConfig& settings = *zdConfig::Instance();
    ASSERT_EQ(settings.m_searchFolder.size(), 1u);
    EXPECT_EQ(S(settings.m_searchFolder[0]), dir.File("set"));
    EXPECT_FALSE(settings.m_fileNameChecked);
    EXPECT_TRUE(settings.m_fileContentChecked);
    EXPECT_TRUE(settings.m_ignoreSubFolders);

    host.closed = false;
    const std::string start = dir.File("start");
    ::mkdir(start.c_str(), 0755);
    // The folder set is both kept from the last search and given as a start path, and it must be
    // listed once. The ticks come from the settings this time, so ContentOnly is not called: its
    // presses would flip them back.
    window =
        new Dlg(nullptr, &host, {wxString(start), wxString(dir.File("set"))}, dir.File("private"));
    Widen();
    EXPECT_EQ(FolderRows(), (std::vector<std::string>{start, dir.File("set")}));
    wxListCtrl* criteria = Get<wxListCtrl>(Dlg::ID_CRITERIA);
    EXPECT_FALSE(window->IsChecked(criteria, Dlg::kName));
    EXPECT_TRUE(window->IsChecked(criteria, Dlg::kContent));
    EXPECT_TRUE(Get<wxCheckBox>(Dlg::ID_IGNORE_SUBFOLDERS)->GetValue());
}

TEST_F(FindDuplicates, AnExcludeEntryAddedInTheFilterPanelKeepsFilesOutOfTheSearch)
{
    const std::string set = dir.File("set");
    ::mkdir(set.c_str(), 0755);
    // Makes two pairs, equal within each and different between them, so a search without a filter
    // would list two groups.
    for (const char* name : {"a.txt", "b.txt"})
        TempDir::WriteFile(set + "/" + name, "text twice\n");
    for (const char* name : {"c.dat", "d.dat"})
        TempDir::WriteFile(set + "/" + name, "data twice\n");
    AddFolder(set);
    ContentOnly();
    wxListCtrl* options = Get<wxListCtrl>(Dlg::ID_IGNORE_OPTIONS);
    Press(options, 2, wxLIST_RECT_LABEL); // "Exclude Filter"
    ASSERT_TRUE(Get<wxWindow>(10280)->IsShown());
    EXPECT_FALSE(Get<wxWindow>(10273)->IsShown());
    Type(Dlg::ID_FILTER_BOX, "*.txt");
    ASSERT_TRUE(Click(Dlg::ID_FILTER_ADD));
    EXPECT_EQ(Get<wxListBox>(Dlg::ID_FILTER_LIST)->GetStrings(), wxArrayString(1, "*.txt"));
    EXPECT_TRUE(Get<wxTextCtrl>(Dlg::ID_FILTER_BOX)->IsEmpty());

    Press(options, 1, wxLIST_RECT_LABEL); // "Include Filter"
    // The list box shows the entries of the option that was pressed, so "*.txt" is not seen here
    // although it remains excluded.
    EXPECT_TRUE(Get<wxListBox>(Dlg::ID_FILTER_LIST)->IsEmpty());
    Type(Dlg::ID_FILTER_BOX, "*.txt");
    // The same pattern is refused across the two lists, since a file could not be both included
    // and excluded by it.
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_FILTER_ADD));
    EXPECT_EQ(prompts.boxes.back().text,
              "Exclude file list has the same item. Please add another item.");
    EXPECT_TRUE(Get<wxListBox>(Dlg::ID_FILTER_LIST)->IsEmpty());

    Search();
    ASSERT_EQ(GroupRows().size(), 1u);
    ChooseGroup(0);
    std::vector<std::string> rows = LocationRows();
    // Sorted here because the test makes no demand on the order of the rows.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{set + "/c.dat", set + "/d.dat"}));
}

TEST_F(FindDuplicates, ThePathHeaderSortsDescendingFirst)
{
    // The capital letter matters: compared by bytes, "Third" would come before "one copy". The
    // descending order expected below puts it first, which shows that case is ignored.
    FoundGroup({"Third"});
    wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
    const auto clickHeader = [&](int column) {
        wxListEvent click(wxEVT_LIST_COL_CLICK, Dlg::ID_LOCATIONS);
        click.m_col = column;
        click.SetEventObject(locations);
        locations->GetEventHandler()->ProcessEvent(click);
    };
    clickHeader(0);
    EXPECT_EQ(LocationRows(),
              (std::vector<std::string>{dir.File("set/Third"), dir.File("set/one copy"),
                                        dir.File("set/-second \"copy\"")}));
    clickHeader(0);
    EXPECT_EQ(LocationRows().front(), dir.File("set/-second \"copy\""));

    // Over a row's path the tooltip is that file's full path; below the rows there is none.
    wxWindow* rows = ListRowsWindow(*locations);
    const auto hover = [&](const wxPoint& at) { Mouse(rows, wxEVT_MOTION, at); };
    wxRect second;
    ASSERT_TRUE(locations->GetItemRect(1, second, wxLIST_RECT_LABEL));
    // Changes from the list's coordinates to those of the rows' window, as Press does, and goes 20
    // pixels into the path at half the height of row 1.
    hover(second.GetPosition() - rows->GetPosition() + wxPoint(20, second.height / 2));
    EXPECT_EQ(S(rows->GetToolTipText()), LocationRows()[1]);
    // This point is two pixels above the bottom edge. Widen made the window 1000 pixels high, so
    // three rows end well before it.
    hover(wxPoint(20, rows->GetClientSize().y - 2));
    EXPECT_TRUE(rows->GetToolTipText().empty());
}

// The pair's second file goes to the Trash: the group, left with one file, stays listed
// in the deleted colours, and so does the deleted row; the one file left can still be
// ticked and deleted.
TEST_F(FindDuplicates, AGroupLeftWithOneFileStaysListedInTheDeletedColours)
{
    const std::string data = std::getenv("XDG_DATA_HOME");
    GlibUserFolders folders(std::getenv("HOME"), data);
    FoundGroup();
    wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
    const std::string gonePath = dir.File("set/-second \"copy\"");
    const long gone = RowOf(gonePath);
    ASSERT_GE(gone, 0);
    Press(locations, gone, wxLIST_RECT_ICON);
    // With the question switched off the delete starts at once, so one answer, for the report, is
    // enough.
    zdConfig::Instance()->m_showMessageIfRemoveDuplicates = false;
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_DELETE_CHECKED));
    EXPECT_FALSE(TempDir::Exists(gonePath));
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes.back().text, "1 file was moved to the Trash.");

    wxListCtrl* groups = Get<wxListCtrl>(Dlg::ID_GROUPS);
    ASSERT_EQ(GroupRows().size(), 1u);
    EXPECT_NE(GroupRows()[0].find("(1)"), std::string::npos) << GroupRows()[0];
    EXPECT_EQ(groups->GetItemBackgroundColour(0), wxColour(217, 217, 255));
    EXPECT_EQ(groups->GetItemTextColour(0), wxColour(127, 124, 193));
    ASSERT_EQ(RowOf(gonePath), gone);
    EXPECT_EQ(LocationRows().size(), 2u);
    EXPECT_EQ(locations->GetItemBackgroundColour(gone), wxColour(217, 217, 255));
    EXPECT_TRUE(window->IsChecked(locations, gone));
    EXPECT_TRUE(Get<wxButton>(Dlg::ID_DELETE_CHECKED)->IsEnabled());

    // Chosen again, the group shows the same rows.
    ChooseGroup(0);
    // The deleted file is no longer on disk, so its row can come from nothing but the results the
    // window keeps.
    EXPECT_EQ(RowOf(gonePath), gone);
    EXPECT_EQ(locations->GetItemBackgroundColour(gone), wxColour(217, 217, 255));
}

TEST_F(FindDuplicates, SizeTextsTakeDecimalsWithinTheirUnitsLimit)
{
    wxTextCtrl* min = Get<wxTextCtrl>(Dlg::ID_MIN_SIZE);
    // The cases run in order on one text box, and a text that is not a number goes back to the
    // last accepted one: "12.5.1" and "1a" both end as "12.5". The limit 2097151 is one below 2048
    // times 1024.
    const std::pair<const char*, const char*> typed[] = {
        {"12.5", "12.5"}, {"12.5.1", "12.5"},     {"1a", "12.5"},         {"", ""},
        {".5", ".5"},     {"2097151", "2097151"}, {"2097152", "2097151"},
    };
    for (const auto& [text, shown] : typed) {
        // Of these texts the one above the limit raises a box; the malformed ones are undone
        // silently.
        if (std::string(text) == "2097152")
            prompts.AnswerBox(zdxANSWER_OK);
        Type(Dlg::ID_MIN_SIZE, text);
        EXPECT_EQ(S(min->GetValue()), shown) << text;
    }
    EXPECT_EQ(prompts.boxes.back().text,
              "Maximum character limit for this field has been exceeded.");

    Type(Dlg::ID_MIN_SIZE, "5000");
    wxChoice* unit = Get<wxChoice>(Dlg::ID_MIN_UNIT);
    // Selecting from code sends no event, so the choice event is sent by hand below. Unit 1 is MB,
    // as the message shows. The 5000 in the box is over its limit, yet it is reported and left as
    // it stands.
    unit->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, Dlg::ID_MIN_UNIT);
    chosen.SetEventObject(unit);
    prompts.AnswerBox(zdxANSWER_OK);
    unit->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(prompts.boxes.back().text, "Maximum allowed value for this field is 2047 MB");
    EXPECT_EQ(S(min->GetValue()), "5000");
    prompts.AnswerBox(zdxANSWER_OK);
    Type(Dlg::ID_MIN_SIZE, "50000");
    // A typed value above the limit is cut to 2047 and not set back to the 5000 that stood there
    // before.
    EXPECT_EQ(S(min->GetValue()), "2047");
}

TEST_F(FindDuplicates, SizeChecksAtStartPointAtTheFailingBox)
{
    AddFolder(dir.Path());
    Tick(Dlg::kSize);
    Get<wxCheckBox>(Dlg::ID_MIN_SIZE_ON)->SetValue(true);
    // A text ending in the point is let through while typing, as digits may follow, and is refused
    // at Start.
    Type(Dlg::ID_MIN_SIZE, "12.");
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_START));
    EXPECT_EQ(prompts.boxes.back().text,
              "Please insert a valid positive decimal number in size criteria option.");
    EXPECT_FALSE(window->Searching());

    Get<wxCheckBox>(Dlg::ID_MAX_SIZE_ON)->SetValue(true);
    Type(Dlg::ID_MIN_SIZE, "1");
    // 1 MB is 1024 KB, so a maximum of 1023 KB lies just below the minimum. The units have to be
    // converted before comparing: the bare numbers 1 and 1023 would pass.
    Get<wxChoice>(Dlg::ID_MIN_UNIT)->SetSelection(1);
    Type(Dlg::ID_MAX_SIZE, "1023");
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(Click(Dlg::ID_START));
    EXPECT_EQ(prompts.boxes.back().text,
              "Min File Size value should be less than Max File Size value.");
    EXPECT_FALSE(window->Searching());
    Type(Dlg::ID_MAX_SIZE, "1024"); // equal limits search
    Search();
}

TEST_F(FindDuplicates, TheHeaderMenuHidesColumnsAndTheNextWindowKeepsThemHidden)
{
    FoundGroup();
    wxListCtrl* locations = Get<wxListCtrl>(Dlg::ID_LOCATIONS);
    const int pathWidth = locations->GetColumnWidth(0);
    const int sizeWidth = locations->GetColumnWidth(1);
    wxListEvent header(wxEVT_LIST_COL_RIGHT_CLICK, Dlg::ID_LOCATIONS);
    header.m_col = 1;
    header.SetEventObject(locations);
    locations->GetEventHandler()->ProcessEvent(header);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Path", "Size", "Date Created", "Date Modified",
                                                  "Attributes", "Version", "Lock Column Width"}));
    // The ids of the column entries are the column numbers, and a command toggles its column: 1
    // hides Size here, and the 0 sent last brings Path back.
    Command(1);
    EXPECT_EQ(locations->GetColumnWidth(1), 0);
    EXPECT_EQ(locations->GetColumnWidth(0), pathWidth + sizeWidth) << "Path takes its room";
    EXPECT_FALSE(zdConfig::Instance()->m_findDuplicateSize);
    EXPECT_TRUE(Get<wxButton>(Dlg::ID_CHECK_ALL)->IsEnabled());
    // Column 1 is left out because it is hidden already and a second command would show it again.
    for (int column : {0, 2, 3, 4, 5})
        Command(column);
    ChooseGroup(0);
    EXPECT_FALSE(Get<wxButton>(Dlg::ID_CHECK_ALL)->IsEnabled()) << "no column shows";
    Command(0);
    // Path returns with the width it had before it was hidden, including the room it took over
    // from Size.
    EXPECT_EQ(locations->GetColumnWidth(0), pathWidth + sizeWidth);

    window->Close(true);
    wxTheApp->ProcessIdle();
    host.closed = false;
    // This window is not widened, so for Path the test asks just for a width above 0, while the
    // hidden Size column must have exactly 0.
    window = new Dlg(nullptr, &host, {}, dir.File("private"));
    EXPECT_EQ(Get<wxListCtrl>(Dlg::ID_LOCATIONS)->GetColumnWidth(1), 0);
    EXPECT_GT(Get<wxListCtrl>(Dlg::ID_LOCATIONS)->GetColumnWidth(0), 0);
}

} // namespace
