// The main window's view commands on a folder session as a person gives them from the
// menu: Start compares the folders, Show Differences and Show Matching leave rows out
// and carry the check mark, Show All brings them back, Flip Frames swaps the sides; a
// double click on a row opens its pair in a new session, an archive side's entry as
// its unpacked copy; a right-click on a row shows
// the folder menu, whose Mark and hide items leave rows out and bring them back, and
// whose load items choose what a new comparison shows; Open in Pellmark hands the editor
// every chosen file row; the wheel and the keys keep the panes in step.
#include "SessionCommandFixture.h"

#include "aui/zdAuiPaneState.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "dialogs/ReloadPromptDriver.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "endtoend/GnuDiff.h"
#include "folders/DiffRqOracle.h"
#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/FrameDuplicates.h"
#include "platform/SiblingApps.h"
#include "sidepanes/FilePreviewNB.h"
#include "support/ProgramOutput.h"
#include "treelist/orvTreeListMainWindow.h"

#include <algorithm>
#include <map>
#include <set>
#include <sys/stat.h>
#include <wx/aui/auibook.h>
#include <wx/textctrl.h>

namespace {

class FolderSessionCommands : public SessionCommands
{
protected:
    zdxFolderCompareWindow& OpenFolders()
    {
        const std::string a = files.File("A");
        const std::string b = files.File("B");
        ::mkdir(a.c_str(), 0755);
        ::mkdir(b.c_str(), 0755);
        TempDir::WriteFile(a + "/same.txt", "one\n");
        TempDir::WriteFile(b + "/same.txt", "one\n");
        TempDir::WriteFile(a + "/changed.txt", "old\n");
        TempDir::WriteFile(b + "/changed.txt", "new and longer\n");
        TempDir::WriteFile(a + "/onlyA.txt", "a\n");
        TempDir::WriteFile(a + "/data.bin", std::string("\0\1\2\3binary", 10));
        TempDir::WriteFile(b + "/data.bin", std::string("\0\1\2\4binary", 10));
        ::mkdir((a + "/sub").c_str(), 0755);
        ::mkdir((b + "/sub").c_str(), 0755);
        TempDir::WriteFile(a + "/sub/kept.txt", "k\n");
        TempDir::WriteFile(b + "/sub/kept.txt", "k\n");
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        page->SwitchCompareMode(1);
        // A session that recurses and compares byte by byte.
        page->Settings().folderCompareMethod = 1;
        page->FolderOptions().SetRecursy(1, -1);
        page->SetPanePath(1, a);
        page->SetPanePath(2, b);
        zdxFolderCompareWindow* session = page->FolderSession();
        EXPECT_NE(session, nullptr);
        EXPECT_TRUE(Enabled(30046));
        Command(30046);
        EXPECT_TRUE(Shown(*session));
        return *session;
    }
    bool Shown(zdxFolderCompareWindow& session)
    {
        // The worker's end of the busy cursor comes as an event after the run.
        return PumpUntil([&] {
            return !session.IsComparing() && !session.ShownRecords(1).empty() &&
                   !frame->ActiveSessionPage()->IsBusyCursor();
        });
    }
    // The rows window of a view, which the mouse and the keys reach.
    static orvTreeListMainWindow* RowsOf(CZDTreeCtrlEx& view)
    {
        orvTreeListMainWindow* rows = nullptr;
        for (wxWindow* child : view.GetChildren())
            rows = rows ? rows : dynamic_cast<orvTreeListMainWindow*>(child);
        return rows;
    }
    static wxTreeItemId ItemNamed(CZDTreeCtrlEx& view, const char* name)
    {
        for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk(); at = view.GetNext(at)) {
            if (view.RecordOf(at) && wxString(view.RecordOf(at)->name) == name)
                return at;
        }
        return wxTreeItemId();
    }
    // A right-click on the row named name (null: below the rows) of a side's view.
    void RightClickRow(zdxFolderCompareWindow& session, int side, const char* name)
    {
        shown.clear();
        MouseOnRow(session, side, name, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP);
    }
    void LeftClickRow(zdxFolderCompareWindow& session, int side, const char* name,
                      bool control = false)
    {
        MouseOnRow(session, side, name, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, control);
        wxYield();
    }
    void MouseOnRow(zdxFolderCompareWindow& session, int side, const char* name, wxEventType down,
                    wxEventType up, bool control = false)
    {
        CZDTreeCtrlEx& view = *session.View(side);
        wxPoint at(10, view.GetClientSize().y - 30);
        if (name) {
            wxRect rect;
            ASSERT_TRUE(view.GetBoundingRect(ItemNamed(view, name), rect));
            at = wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
        }
        orvTreeListMainWindow* rows = RowsOf(view);
        ASSERT_NE(rows, nullptr);
        for (wxEventType type : {down, up}) {
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.m_rightDown = type == wxEVT_RIGHT_DOWN;
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.m_controlDown = control;
            event.SetEventObject(rows);
            rows->GetEventHandler()->ProcessEvent(event);
        }
    }
    // A double click on a row, as the mouse gives it to the view's rows.
    void DoubleClickRow(zdxFolderCompareWindow& session, int side, const char* name)
    {
        CZDTreeCtrlEx& view = *session.View(side);
        wxRect rect;
        ASSERT_TRUE(view.GetBoundingRect(ItemNamed(view, name), rect));
        orvTreeListMainWindow* rows = RowsOf(view);
        ASSERT_NE(rows, nullptr);
        for (wxEventType type :
             {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            event.m_leftDown = type != wxEVT_LEFT_UP;
            event.SetEventObject(rows);
            rows->GetEventHandler()->ProcessEvent(event);
        }
    }
    static std::set<std::string> Names(zdxFolderCompareWindow& session)
    {
        std::set<std::string> names;
        for (const directory_result_file_data* row : session.ShownRecords(1)) {
            if (row && row->parent)
                names.insert(wxString(row->name).ToStdString());
        }
        return names;
    }
};

TEST_F(FolderSessionCommands, ShowCommandsFilterTheRowsAndCarryTheirMark)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const std::set<std::string> all = {"changed.txt", "data.bin", "kept.txt",
                                       "onlyA.txt",   "same.txt", "sub"};
    EXPECT_EQ(Names(session), all);
    EXPECT_EQ(CheckMark(30032), std::optional<bool>(true));
    Command(30033);
    EXPECT_EQ(Names(session), (std::set<std::string>{"changed.txt", "data.bin", "onlyA.txt"}));
    EXPECT_EQ(CheckMark(30033), std::optional<bool>(true));
    EXPECT_EQ(CheckMark(30032), std::optional<bool>(false));
    Command(30034);
    EXPECT_EQ(Names(session), (std::set<std::string>{"kept.txt", "same.txt", "sub"}));
    Command(30032);
    EXPECT_EQ(Names(session), all);
    EXPECT_TRUE(prompts.boxes.empty()); // nothing says "not available yet"
}

// The folder view's Find Duplicates searches the folders of the selected rows: a folder
// row's folder on each side, the top row's sides, nothing for a file; the window lists
// them before the folders it kept from before. An open window is raised as it is.
TEST_F(FolderSessionCommands, FindDuplicatesSearchesTheSelectedFolders)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const wxString a = files.File("A"), b = files.File("B");
    const auto searched = [&] {
        const zdxFindDuplicatesDlg* window =
            frame->Duplicates() ? frame->Duplicates()->Window() : nullptr;
        return window ? window->SearchFolders() : std::vector<wxString>{wxS("no window")};
    };
    const struct
    {
        std::vector<const char*> rows; // clicked, then control-clicked; null: the top row
        std::vector<wxString> folders;
    } cases[] = {
        {{"same.txt"}, {}}, // first: nothing is kept yet
        {{"sub"}, {b + "/sub", a + "/sub"}},
        {{nullptr, "onlyA.txt"}, {b, a}},
        // Collected in the view's order, whatever the clicks' order.
        {{"sub", "changed.txt", nullptr}, {b + "/sub", a + "/sub", b, a}},
    };
    CZDTreeCtrlEx& view = *session.View(1);
    const wxString top = view.RecordOf(view.GetNext(view.GetRootItem()))->name;
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const wxString name = c.rows[i] ? wxString(c.rows[i]) : top;
            LeftClickRow(session, 1, name.utf8_str(), i > 0);
        }
        ASSERT_EQ(session.SelectedRows().size(), c.rows.size());
        Command(30602);
        const std::vector<wxString> listed = searched();
        ASSERT_GE(listed.size(), c.folders.size());
        if (c.folders.empty())
            EXPECT_TRUE(listed.empty());
        EXPECT_EQ(std::vector<wxString>(listed.begin(), listed.begin() + c.folders.size()),
                  c.folders)
            << c.rows.size();
        frame->Duplicates()->Window()->Close(true);
        wxTheApp->ProcessIdle();
    }

    LeftClickRow(session, 1, "sub");
    Command(30602);
    zdxFindDuplicatesDlg* open = frame->Duplicates()->Window();
    const std::vector<wxString> listed = searched();
    LeftClickRow(session, 1, top.utf8_str());
    Command(30602);
    EXPECT_EQ(frame->Duplicates()->Window(), open);
    EXPECT_EQ(searched(), listed);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Outside a folder comparison the command opens nothing.
TEST_F(FolderSessionCommands, FindDuplicatesOfATextSessionOpensNothing)
{
    frame->ActiveSessionPage()->SwitchCompareMode(3);
    Command(30602);
    EXPECT_TRUE(frame->Duplicates() == nullptr || frame->Duplicates()->Window() == nullptr);
}

// Each hide command leaves out its kind of row, as diff -rq judges the files, carries
// its check mark and keeps the choice in the session; given again it brings the rows
// back. The legend's filter boxes change the same filter.
TEST_F(FolderSessionCommands, HideCommandsLeaveOutTheirKindOfRowAndBringItBack)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const std::map<std::string, OracleVerdict> oracle = DiffRq(files.File("A"), files.File("B"));
    const std::set<std::string> all = Names(session);
    const std::set<std::string> fileNames = {"changed.txt", "data.bin", "kept.txt", "onlyA.txt",
                                             "same.txt"};
    // The files each kind holds, from diff -rq: named by it differ or are unique.
    auto kind = [&](const std::string& path) {
        const auto verdict = oracle.find(path);
        if (verdict == oracle.end())
            return 0x001 | 0x008; // same, and on both sides
        return verdict->second == OracleVerdict::Differ ? 0x002 | 0x008 : 0x010;
    };
    const std::map<std::string, std::string> paths = {{"changed.txt", "changed.txt"},
                                                      {"data.bin", "data.bin"},
                                                      {"kept.txt", "sub/kept.txt"},
                                                      {"onlyA.txt", "onlyA.txt"},
                                                      {"same.txt", "same.txt"}};
    struct Case
    {
        int id;
        int bit;
    };
    for (const Case& c :
         {Case{30100, 0x001}, Case{30101, 0x002}, Case{30102, 0x008}, Case{30103, 0x010},
          Case{30104, 0x020}, Case{30105, 0x040}, Case{30106, 0x080}, Case{30107, 0x100}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Enabled(c.id));
        EXPECT_EQ(CheckMark(c.id), std::optional<bool>(false));
        Command(c.id);
        EXPECT_EQ(CheckMark(c.id), std::optional<bool>(true));
        EXPECT_EQ(frame->ActiveSessionPage()->Settings().hideFilter & c.bit, c.bit);
        const std::set<std::string> shown = Names(session);
        for (const std::string& name : fileNames) {
            if (c.bit <= 0x010 && name != "kept.txt")
                EXPECT_EQ(shown.count(name) == 0, (kind(paths.at(name)) & c.bit) != 0) << name;
        }
        // sub is a folder whose contents are equal on both sides.
        if (c.bit == 0x020 || c.bit == 0x080)
            EXPECT_FALSE(shown.count("sub"));
        if (c.bit == 0x040 || c.bit == 0x100)
            EXPECT_EQ(shown, all);
        Command(c.id);
        EXPECT_EQ(CheckMark(c.id), std::optional<bool>(false));
        EXPECT_EQ(Names(session), all);
    }
    // The legend's "Show unique files" box, cleared and ticked again.
    frame->ToggleFolderShowItemState(0x010);
    EXPECT_FALSE(Names(session).count("onlyA.txt"));
    EXPECT_EQ(CheckMark(30103), std::optional<bool>(true));
    frame->ToggleFolderShowItemState(0x010);
    EXPECT_EQ(Names(session), all);
}

// The hide commands and the legend's filter boxes belong to idle folder sessions with
// their sides loaded.
TEST_F(FolderSessionCommands, HideCommandsAndFilterBoxesWaitForAComparison)
{
    zdxFolderCompareWindow& session = OpenFolders();
    ASSERT_TRUE(Enabled(30100));
    EXPECT_TRUE(frame->ActiveSidePaneSession()->ShowFiltersEnabled());
    ASSERT_TRUE(session.Go());
    EXPECT_FALSE(Enabled(30100)) << "while comparing";
    EXPECT_FALSE(frame->ActiveSidePaneSession()->ShowFiltersEnabled());
    EXPECT_TRUE(Shown(session));
    session.LoadSide(2, wxString(), true);
    EXPECT_FALSE(frame->ActiveSidePaneSession()->ShowFiltersEnabled()) << "one side";
    frame->ActiveSessionPage()->SwitchCompareMode(3);
    EXPECT_FALSE(Enabled(30100)) << "in a text session";
    EXPECT_FALSE(frame->ActiveSidePaneSession()->ShowFiltersEnabled());
}

// A click on a text file's row shows that side's file in the docked preview; a binary
// file, a folder and a side that lacks the file clear it.
TEST_F(FolderSessionCommands, AClickedTextRowIsPreviewed)
{
    zdxFolderCompareWindow& session = OpenFolders();
    // The pane's command docks the parked pane hidden; the next click shows it.
    auto docked = [&] {
        wxAuiPaneInfo& pane = frame->DockManager().GetPane("FilePreview");
        return pane.IsShown() && !zdAui::IsAutoHide(pane);
    };
    for (int click = 0; click < 2 && !docked(); ++click)
        Command(30041);
    ASSERT_TRUE(docked());
    frame->DockManager().Update();
    wxTextCtrl* text = frame->PreviewPane()->PreviewText();
    const struct
    {
        int side;
        const char* name;
        std::string shows; // the file's bytes, empty: cleared
    } cases[] = {
        {2, "changed.txt", TempDir::ReadFile(files.File("B/changed.txt"))},
        {1, "changed.txt", TempDir::ReadFile(files.File("A/changed.txt"))},
        {1, "data.bin", ""},
        {1, "onlyA.txt", TempDir::ReadFile(files.File("A/onlyA.txt"))},
        {2, "onlyA.txt", ""},
        {1, "sub", ""},
    };
    for (const auto& c : cases) {
        LeftClickRow(session, c.side, c.name);
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8(c.shows)) << c.side << " " << c.name;
    }
}

TEST_F(FolderSessionCommands, FlipFramesComparesTheSidesTheOtherWay)
{
    zdxFolderCompareWindow& session = OpenFolders();
    ASSERT_TRUE(Enabled(30139));
    Command(30139);
    ASSERT_TRUE(Shown(session));
    for (const directory_result_file_data* row : session.ShownRecords(1)) {
        if (row && wxString(row->name) == "onlyA.txt") {
            EXPECT_FALSE(row->status & ZdStatusBit(ZD_ST_PRESENT));
            EXPECT_TRUE(row->status & ZdStatusBit(ZD_ST_PRESENT + 1));
        }
    }
    EXPECT_EQ(session.GetSidePath(1), wxString(files.File("B")) + "/");
    EXPECT_TRUE(prompts.boxes.empty());
}

// A double click on a row of the second pane, as the mouse gives it to its rows.
TEST_F(FolderSessionCommands, ADoubleClickOpensTheRowsPairInANewSession)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const struct
    {
        const char* name;
        int mode;
    } cases[] = {{"changed.txt", 3}, {"data.bin", 5}, {"sub", 1}, {"onlyA.txt", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = frame->GetAllOpenSessionsProp_Instance().size();
        DoubleClickRow(session, 2, c.name);
        PumpUntil([&] { return frame->GetAllOpenSessionsProp_Instance().size() > before; }, 10);
        ASSERT_EQ(frame->GetAllOpenSessionsProp_Instance().size(), before + 1);
        zdxSessionPage* opened = frame->ActiveSessionPage();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetCompareMode(), c.mode);
        const wxString first = wxString(files.File("A")) + "/" + c.name;
        const wxString second = wxString(files.File("B")) + "/" + c.name;
        if (wxString(c.name) == "onlyA.txt") {
            // A row on one side opens with the other pane empty.
            EXPECT_EQ(opened->Settings().panes[0].path, first);
            EXPECT_TRUE(opened->Settings().panes[1].path.empty());
            continue;
        }
        if (c.mode == 1) {
            EXPECT_EQ(opened->FolderSession()->GetSidePath(1), first + "/");
            EXPECT_EQ(opened->FolderSession()->GetSidePath(2), second + "/");
        } else {
            EXPECT_TRUE(Finished(*opened));
            EXPECT_EQ(opened->Settings().panes[0].path, first);
            EXPECT_EQ(opened->Settings().panes[1].path, second);
        }
        if (c.mode == 3) {
            // The text comparison counts what GNU diff counts.
            const DiffCounts counts =
                CountsOf(GnuDiffHunks(first.ToStdString(), second.ToStdString()));
            const wxString expected =
                wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff",
                                 counts.blocks, counts.linesA, counts.linesB);
            EXPECT_TRUE(opened->DifferenceSummary().StartsWith(expected))
                << opened->DifferenceSummary();
        }
    }
}

// Open in Pellmark with several rows chosen hands the editor every chosen file row's
// files, each row's sides in order, and no folder; it is started once.
TEST_F(FolderSessionCommands, OpenInTheEditorHandsOverEveryChosenFileRow)
{
    const std::string editor = files.File("editor");
    TempDir::WriteFile(editor, "#!/bin/sh\n");
    ::chmod(editor.c_str(), 0700);
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::TextEditor, editor);
    std::vector<std::vector<std::string>> started;
    CZDx_OrvIntegration::SetProgramStarter([&started](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    zdxFolderCompareWindow& session = OpenFolders();
    ClickRow(session, 1, "changed.txt");
    for (const char* name : {"sub", "onlyA.txt", "data.bin"})
        ClickRow(session, 1, name, false, true);
    ASSERT_EQ(session.SelectedRows().size(), 4u);
    Command(30604);
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::TextEditor, "");
    CZDx_OrvIntegration::SetProgramStarter({});

    ASSERT_EQ(started.size(), 1u);
    const std::vector<std::string>& argv = started.front();
    ASSERT_FALSE(argv.empty());
    EXPECT_EQ(argv.front(), editor);
    const std::string a = files.File("A"), b = files.File("B");
    const std::vector<std::vector<std::string>> rows = {{a + "/changed.txt", b + "/changed.txt"},
                                                        {a + "/data.bin", b + "/data.bin"},
                                                        {a + "/onlyA.txt"}};
    std::set<std::string> handed(argv.begin() + 1, argv.end());
    EXPECT_EQ(handed.size(), argv.size() - 1) << "a file handed twice";
    for (const std::vector<std::string>& row : rows) {
        const auto first = std::find(argv.begin(), argv.end(), row.front());
        ASSERT_NE(first, argv.end()) << row.front();
        // The row's sides one after another.
        EXPECT_TRUE(static_cast<size_t>(argv.end() - first) >= row.size() &&
                    std::equal(row.begin(), row.end(), first))
            << row.front();
        for (const std::string& path : row)
            handed.erase(path);
    }
    EXPECT_TRUE(handed.empty()) << "more than the file rows' files: " << *handed.begin();
}

// A double click on a row whose second side is inside a zip opens a text comparison
// of the plain file and the entry's copy, unpacked into the session's own folder.
TEST_F(FolderSessionCommands, ADoubleClickOnAZipEntryComparesItsUnpackedCopy)
{
    const std::string a = files.File("plain");
    const std::string packed = files.File("packed");
    ::mkdir(a.c_str(), 0755);
    ::mkdir(packed.c_str(), 0755);
    TempDir::WriteFile(a + "/notes.txt", "one\ntwo\nthree\n");
    TempDir::WriteFile(packed + "/notes.txt", "one\n2\nthree\nfour\n");
    TempDir::WriteFile(packed + "/other.txt", "other\n");
    const std::string zip = files.File("B.zip");
    ASSERT_EQ(ProgramOutput({"python3", "-c",
                             "import sys,zipfile\n"
                             "with zipfile.ZipFile(sys.argv[2],'w') as z:\n"
                             "  for n in ('notes.txt','other.txt'):\n"
                             "    z.write(sys.argv[1]+'/'+n,n)\n",
                             packed, zip}),
              "");
    zdxFolderCompareWindow* session = FolderSessionOf(a, zip);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->IsArchiveSide(2));
    Command(30046);
    ASSERT_TRUE(Shown(*session));

    const size_t before = frame->GetAllOpenSessionsProp_Instance().size();
    DoubleClickRow(*session, 1, "notes.txt");
    ASSERT_TRUE(
        PumpUntil([&] { return frame->GetAllOpenSessionsProp_Instance().size() > before; }, 10));
    EXPECT_TRUE(prompts.boxes.empty());
    zdxSessionPage* opened = frame->ActiveSessionPage();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetCompareMode(), 3);
    ASSERT_TRUE(Finished(*opened));
    EXPECT_EQ(opened->Settings().panes[0].path, wxString(a + "/notes.txt"));
    const wxString copy = opened->Settings().panes[1].path;
    EXPECT_TRUE(copy.EndsWith("/ZDUnzip2/notes.txt")) << copy;
    EXPECT_EQ(TempDir::ReadFile(copy.ToStdString()), "one\n2\nthree\nfour\n");
    // What the comparison shows is GNU diff's count of the plain file and the entry.
    const DiffCounts counts = CountsOf(GnuDiffHunks(a + "/notes.txt", packed + "/notes.txt"));
    EXPECT_TRUE(opened->DifferenceSummary().StartsWith(
        wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff", counts.blocks,
                         counts.linesA, counts.linesB)))
        << opened->DifferenceSummary();
    // Only that entry was unpacked.
    EXPECT_EQ(TempDir::Names(copy.BeforeLast('/').ToStdString()),
              (std::set<std::string>{"notes.txt"}));

    // The copy saved (a new file renamed over it), the folder session's Start writes it
    // back into the zip before it compares again.
    const std::string saved = copy.ToStdString();
    TempDir::WriteFile(saved + ".new", "saved\n");
    ASSERT_EQ(std::rename((saved + ".new").c_str(), saved.c_str()), 0);
    // Back to the folder session's tab, as a click on it selects it.
    auto* tabs = dynamic_cast<wxAuiNotebook*>(opened->GetParent());
    ASSERT_NE(tabs, nullptr);
    tabs->SetSelection(0);
    ASSERT_EQ(frame->ActiveSessionPage()->FolderSession(), session);
    Command(30046);
    ASSERT_TRUE(Shown(*session));
    const std::string extracted = files.File("extracted");
    ProgramOutput({"python3", "-m", "zipfile", "-e", zip, extracted});
    EXPECT_EQ(TempDir::ReadFile(extracted + "/notes.txt"), "saved\n");
    EXPECT_EQ(TempDir::ReadFile(extracted + "/other.txt"), "other\n");

    // Opened and saved once more, then the folder session's tab is closed: the save still
    // reaches the zip.
    const size_t open = frame->GetAllOpenSessionsProp_Instance().size();
    DoubleClickRow(*session, 1, "notes.txt");
    ASSERT_TRUE(
        PumpUntil([&] { return frame->GetAllOpenSessionsProp_Instance().size() > open; }, 10));
    const std::string again = frame->ActiveSessionPage()->Settings().panes[1].path.ToStdString();
    ASSERT_EQ(TempDir::ReadFile(again), "saved\n");
    TempDir::WriteFile(again + ".new", "saved again\n");
    ASSERT_EQ(std::rename((again + ".new").c_str(), again.c_str()), 0);
    // The text tabs see their files changed behind them; they keep what they show.
    ReloadPromptDriver reload;
    for (int tab = 0; tab < 3; ++tab)
        reload.Answer(ReloadPromptDriver::No);
    tabs->SetSelection(0);
    Command(2); // Close
    ASSERT_TRUE(
        PumpUntil([&] { return frame->GetAllOpenSessionsProp_Instance().size() == open; }, 10));
    wxTheApp->ProcessIdle();
    const std::string last = files.File("last");
    ProgramOutput({"python3", "-m", "zipfile", "-e", zip, last});
    EXPECT_EQ(TempDir::ReadFile(last + "/notes.txt"), "saved again\n");
    EXPECT_TRUE(prompts.boxes.empty());
}

// A file loaded into the second pane from the first side (a right click's candidate)
// opens there, and the second side's file takes the first pane; once.
TEST_F(FolderSessionCommands, APaneSelectionSwapsTheOpenedFilesOnce)
{
    zdxFolderCompareWindow& session = OpenFolders();
    RightClickRow(session, 1, "changed.txt");
    ASSERT_TRUE(session.OpenCandidates().SetSelectedFile(2, 1));
    const wxString first = wxString(files.File("A")) + "/changed.txt";
    const wxString second = wxString(files.File("B")) + "/changed.txt";
    for (const bool swapped : {true, false}) {
        const size_t before = frame->GetAllOpenSessionsProp_Instance().size();
        DoubleClickRow(session, 1, "changed.txt");
        ASSERT_TRUE(PumpUntil(
            [&] { return frame->GetAllOpenSessionsProp_Instance().size() > before; }, 10));
        zdxSessionPage* opened = frame->ActiveSessionPage();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Settings().panes[0].path, swapped ? second : first);
        EXPECT_EQ(opened->Settings().panes[1].path, swapped ? first : second);
    }
}

// The menu of a row, and what its marking items do: Mark then Hide Marked leaves the
// row out of both panes, Show Hidden brings it back, Reset Marked forgets the mark.
TEST_F(FolderSessionCommands, TheRowMenuMarksHidesAndShowsRowsAgain)
{
    zdxFolderCompareWindow& session = OpenFolders();
    RightClickRow(session, 2, "changed.txt");
    ASSERT_NE(Item("Merge First To Second"), nullptr);
    EXPECT_TRUE(Item("Merge First To Second")->hasBitmap);
    EXPECT_NE(Item("Accept All/Accept from First To Second"), nullptr);
    EXPECT_NE(Item("Load First File/Load In First Frame "), nullptr);
    EXPECT_NE(Item("Load Second File/Load In Second Frame "), nullptr);
    EXPECT_EQ(Item("Sync Folders..."), nullptr); // a file row
    EXPECT_NE(Item("Open in Pellmark"), nullptr);
    EXPECT_EQ(Item("Explore Third folder"), nullptr);
    ASSERT_NE(Item("Mark"), nullptr);
    EXPECT_TRUE(Item("Mark")->enabled);
    EXPECT_FALSE(Item("Hide Marked")->enabled);
    EXPECT_FALSE(Item("Show Hidden")->enabled);
    EXPECT_TRUE(Item("Refresh")->enabled);
    EXPECT_EQ(session.ClickedSide(), 2);

    Command(Item("Mark")->id);
    EXPECT_TRUE(Enabled(30166));
    Command(30166); // Hide Marked
    EXPECT_FALSE(Names(session).count("changed.txt"));
    EXPECT_EQ(session.ShownRecords(1), session.ShownRecords(2));
    RightClickRow(session, 1, nullptr); // below the rows
    ASSERT_NE(Item("Show Hidden"), nullptr);
    EXPECT_TRUE(Item("Show Hidden")->enabled);
    EXPECT_EQ(Item("Load First File"), nullptr);
    EXPECT_EQ(Item("Sync Folders..."), nullptr);
    EXPECT_FALSE(Item("Merge First To Second")->enabled);
    Command(Item("Show Hidden")->id);
    EXPECT_TRUE(Names(session).count("changed.txt"));

    RightClickRow(session, 1, "sub");
    EXPECT_NE(Item("Sync Folders..."), nullptr); // a folder row on both sides
    Command(Item("Mark")->id);
    EXPECT_TRUE(Enabled(30165));
    Command(30165); // Reset Marked
    EXPECT_FALSE(Enabled(30165));
    EXPECT_FALSE(Enabled(30166));
    EXPECT_TRUE(prompts.boxes.empty());
}

// Entries given to the frames of a new comparison through the row menu's load items,
// then Run: the new window shows them in the frames chosen, in the mode their kinds
// ask for; a second Run finds nothing chosen.
TEST_F(FolderSessionCommands, TheLoadItemsChooseWhatANewComparisonShows)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const std::string a = files.File("A"), b = files.File("B");
    struct Load
    {
        int side;
        const char* row;
        const char* item;
    };
    const struct
    {
        const char* what;
        std::vector<Load> loads;
        int mode;
        std::string paths[2];
        bool binaryNote;
    } cases[] = {
        {"the second side's file first",
         {{2, "changed.txt", "Load Second File/Load In First Frame "},
          {1, "changed.txt", "Load First File/Load In Second Frame "}},
         3,
         {b + "/changed.txt", a + "/changed.txt"},
         false},
        {"a later choice replaces an earlier one",
         {{1, "same.txt", "Load First File/Load In First Frame "},
          {1, "changed.txt", "Load First File/Load In First Frame "},
          {2, "changed.txt", "Load Second File/Load In Second Frame "}},
         3,
         {a + "/changed.txt", b + "/changed.txt"},
         false},
        {"only the second frame",
         {{2, "changed.txt", "Load Second File/Load In Second Frame "}},
         3,
         {"", b + "/changed.txt"},
         false},
        {"binary files",
         {{1, "data.bin", "Load First File/Load In First Frame "},
          {2, "data.bin", "Load Second File/Load In Second Frame "}},
         5,
         {a + "/data.bin", b + "/data.bin"},
         true},
        {"folders",
         {{1, "sub", "Load First File/Load In First Frame "},
          {2, "sub", "Load Second File/Load In Second Frame "}},
         1,
         {a + "/sub/", b + "/sub/"},
         false},
    };
    static const char* const kFrames[] = {"Load In First Frame ", "Load In Second Frame "};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->CloseAllButFirstSession();
        for (const Load& load : c.loads) {
            RightClickRow(session, load.side, load.row);
            // A frame given an entry already names it after the label.
            const auto item = std::find_if(shown.begin(), shown.end(), [&](const ShownItem& i) {
                return i.path.rfind(load.item, 0) == 0;
            });
            ASSERT_NE(item, shown.end()) << load.item;
            Command(item->id);
        }
        // The menu names what each frame was given, and offers the run.
        const Load& last = c.loads.back();
        RightClickRow(session, last.side, last.row);
        const std::string submenu = last.side == 1 ? "Load First File/" : "Load Second File/";
        for (int frameNo = 0; frameNo < 2; ++frameNo) {
            const std::string label =
                submenu + kFrames[frameNo] +
                (c.paths[frameNo].empty() ? "" : "You have selected: " + c.paths[frameNo]);
            EXPECT_NE(Item(label), nullptr) << label;
        }
        const ShownItem* run = Item(submenu + "Run in ZandolinX");
        ASSERT_NE(run, nullptr);

        prompts.boxes.clear();
        if (c.binaryNote)
            prompts.AnswerBox(wxOK);
        const size_t before = frame->GetAllOpenSessionsProp_Instance().size();
        Command(run->id);
        ASSERT_TRUE(PumpUntil(
            [&] { return frame->GetAllOpenSessionsProp_Instance().size() > before; }, 10));
        ASSERT_EQ(prompts.boxes.size(), c.binaryNote ? 1u : 0u);
        if (c.binaryNote) {
            EXPECT_EQ(prompts.boxes[0].text, "Null Character Found");
            EXPECT_EQ(prompts.boxes[0].title, "Message");
        }
        zdxSessionPage* opened = frame->ActiveSessionPage();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetCompareMode(), c.mode);
        if (c.mode == 1) {
            EXPECT_EQ(opened->FolderSession()->GetSidePath(1), c.paths[0]);
            EXPECT_EQ(opened->FolderSession()->GetSidePath(2), c.paths[1]);
        } else {
            EXPECT_TRUE(Finished(*opened));
            EXPECT_EQ(opened->Settings().panes[0].path, c.paths[0]);
            EXPECT_EQ(opened->Settings().panes[1].path, c.paths[1]);
        }
        if (c.mode == 3 && !c.paths[0].empty()) {
            const DiffCounts counts = CountsOf(GnuDiffHunks(c.paths[0], c.paths[1]));
            const wxString expected =
                wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff",
                                 counts.blocks, counts.linesA, counts.linesB);
            EXPECT_TRUE(opened->DifferenceSummary().StartsWith(expected))
                << opened->DifferenceSummary();
        }

        // The run used the choices up.
        frame->CloseAllButFirstSession();
        const size_t after = frame->GetAllOpenSessionsProp_Instance().size();
        Command(31102);
        wxYield();
        EXPECT_EQ(frame->GetAllOpenSessionsProp_Instance().size(), after);
        RightClickRow(session, last.side, last.row);
        EXPECT_EQ(Item(submenu + "Run in ZandolinX"), nullptr);
    }
}

// Collapse All folds every folder of both panes, Expand All opens them again.
TEST_F(FolderSessionCommands, ExpandAllAndCollapseAllReachEveryRow)
{
    zdxFolderCompareWindow& session = OpenFolders();
    const std::set<std::string> all = Names(session);
    ASSERT_TRUE(all.count("kept.txt"));
    ASSERT_TRUE(Enabled(30255));
    Command(30255);
    EXPECT_TRUE(Names(session).empty()); // the top row alone
    Command(30254);
    EXPECT_EQ(Names(session), all);
    EXPECT_EQ(session.ShownRecords(1), session.ShownRecords(2));
}

// In a session that does not recurse, Expand All compares the folders not compared
// yet and opens every row; the session stays one that does not recurse.
TEST_F(FolderSessionCommands, ExpandAllComparesTheFoldersASessionDidNotRecurseInto)
{
    zdxFolderCompareWindow& session = OpenFolders();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    Command(30187); // recursion off
    Command(30046);
    ASSERT_TRUE(Shown(session));
    ASSERT_FALSE(Names(session).count("kept.txt"));
    Command(30254);
    EXPECT_TRUE(
        PumpUntil([&] { return !session.IsComparing() && Names(session).count("kept.txt"); }));
    EXPECT_EQ(session.ShownRecords(1), session.ShownRecords(2));
    EXPECT_EQ(page.FolderOptions().GetRecursy(-1), 0);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Recurse toggles the session's option, its check mark follows, and Start is enabled.
TEST_F(FolderSessionCommands, RecurseTogglesTheSessionsOption)
{
    zdxFolderCompareWindow& session = OpenFolders();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    EXPECT_EQ(CheckMark(30187), std::optional<bool>(true));
    Command(30187);
    EXPECT_EQ(page.FolderOptions().GetRecursy(-1), 0);
    EXPECT_EQ(CheckMark(30187), std::optional<bool>(false));
    EXPECT_TRUE(Enabled(30046));
    Command(30046);
    ASSERT_TRUE(Shown(session));
    EXPECT_FALSE(Names(session).count("kept.txt")); // sub is not compared now
    Command(30187);
    EXPECT_EQ(page.FolderOptions().GetRecursy(-1), 1);
}

// The wheel or the scroll bar over one pane and the keys in it scroll the other pane
// to the same rows.
TEST_F(FolderSessionCommands, TheWheelAndTheKeysKeepThePanesInStep)
{
    const std::string a = files.File("A");
    const std::string b = files.File("B");
    ::mkdir(a.c_str(), 0755);
    ::mkdir(b.c_str(), 0755);
    for (int i = 0; i < 150; ++i) {
        const std::string name = "/file" + std::to_string(1000 + i) + ".txt";
        TempDir::WriteFile(a + name, "same\n");
        if (i % 3)
            TempDir::WriteFile(b + name, i % 2 ? "same\n" : "other\n");
    }
    frame->CloseAllButFirstSession();
    zdxSessionPage* page = frame->ActiveSessionPage();
    page->SwitchCompareMode(1);
    page->SetPanePath(1, a);
    page->SetPanePath(2, b);
    zdxFolderCompareWindow& session = *page->FolderSession();
    Command(30046);
    ASSERT_TRUE(Shown(session));
    CZDTreeCtrlEx& left = *session.View(1);
    CZDTreeCtrlEx& right = *session.View(2);
    wxYield();
    orvTreeListMainWindow* rows = RowsOf(left);
    ASSERT_NE(rows, nullptr);
    // The wheel reaches the rows as the scroll steps the toolkit makes of it.
    for (wxEventType type : {wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_LINEDOWN,
                             wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_LINEUP}) {
        wxScrollWinEvent step(type, 0, wxVERTICAL);
        step.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(step);
        wxYield();
        EXPECT_EQ(right.GetScrollPos(wxVERTICAL), left.GetScrollPos(wxVERTICAL));
    }
    EXPECT_GT(left.GetScrollPos(wxVERTICAL), 0);
    EXPECT_EQ(right.GetScrollPos(wxVERTICAL), left.GetScrollPos(wxVERTICAL));

    left.SelectItem(ItemNamed(left, "file1000.txt"));
    wxYield();
    const struct
    {
        int key;
        const char* what;
    } keys[] = {{WXK_PAGEDOWN, "Page Down"}, {WXK_DOWN, "Down"}, {WXK_END, "End"},
                {WXK_PAGEUP, "Page Up"},     {WXK_HOME, "Home"}, {WXK_UP, "Up"}};
    for (const auto& k : keys) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = k.key;
        key.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(key);
        wxYield();
        wxArrayTreeItemIds chosen[2];
        left.GetSelections(chosen[0]);
        right.GetSelections(chosen[1]);
        ASSERT_EQ(chosen[0].size(), 1u) << k.what;
        ASSERT_EQ(chosen[1].size(), 1u) << k.what;
        EXPECT_EQ(left.RecordOf(chosen[0][0]), right.RecordOf(chosen[1][0])) << k.what;
        EXPECT_EQ(right.GetScrollPos(wxVERTICAL), left.GetScrollPos(wxVERTICAL)) << k.what;
    }
}

// In 3-way, Flip Frames swaps the view clicked last with the one clicked before it.
TEST_F(FolderSessionCommands, FlipFramesInThreeWaySwapsTheTwoViewsClickedLast)
{
    std::string roots[3];
    const char* names[] = {"A", "B", "C"};
    for (int side = 0; side < 3; ++side) {
        roots[side] = files.File(names[side]);
        ::mkdir(roots[side].c_str(), 0755);
        TempDir::WriteFile(roots[side] + "/only" + names[side] + ".txt", "x\n");
        TempDir::WriteFile(roots[side] + "/same.txt", "s\n");
    }
    zdxFolderCompareWindow& session = *ThreeFolderSessionOf(roots);
    Command(30046);
    ASSERT_TRUE(Shown(session));
    auto click = [&](int side) {
        orvTreeListMainWindow* rows = RowsOf(*session.View(side));
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(5, 5));
        event.m_leftDown = true;
        event.SetEventObject(rows);
        rows->GetEventHandler()->ProcessEvent(event);
    };
    auto sideOf = [&](const char* name) {
        for (const directory_result_file_data* row : session.ShownRecords(1)) {
            if (row && wxString(row->name) == name) {
                for (int side = 1; side <= 3; ++side)
                    if (row->status & ZdStatusBit(ZD_ST_PRESENT + side - 1))
                        return side;
            }
        }
        return 0;
    };
    const struct
    {
        int first, second; // clicked in this order
        std::string onSide[3];
    } flips[] = {
        {3, 2, {"A", "C", "B"}}, // 2-3
        {3, 1, {"B", "C", "A"}}, // 1-3
        {1, 2, {"C", "B", "A"}}, // 1-2
    };
    for (const auto& f : flips) {
        click(f.first);
        click(f.second);
        ASSERT_TRUE(Enabled(30139));
        Command(30139);
        ASSERT_TRUE(Shown(session));
        for (int side = 1; side <= 3; ++side) {
            EXPECT_EQ(session.GetSidePath(side), wxString(files.File(f.onSide[side - 1])) + "/")
                << f.first << f.second;
            EXPECT_EQ(sideOf(("only" + f.onSide[side - 1] + ".txt").c_str()), side)
                << f.first << f.second;
        }
    }
    click(2);
    click(2);
    click(2); // the same view twice: nothing to swap
    EXPECT_FALSE(Enabled(30139));
}

// File Filter asks for the match filter in its dialog; a new filter marks the result
// for a new comparison, which then lists only the names it matches.
TEST_F(FolderSessionCommands, FileFilterChangesWhichNamesAreCompared)
{
    zdxFolderCompareWindow& session = OpenFolders();
    ASSERT_TRUE(Names(session).count("data.bin"));
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            if (auto field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(10333)))
                field->SetValue("*.txt");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
        }
    });
    ASSERT_TRUE(Enabled(30091));
    Command(30091);
    EXPECT_TRUE(Enabled(30046));
    Command(30046);
    ASSERT_TRUE(Shown(session));
    const std::set<std::string> names = Names(session);
    EXPECT_FALSE(names.count("data.bin"));
    EXPECT_TRUE(names.count("changed.txt"));
    EXPECT_TRUE(names.count("kept.txt"));
}

} // namespace
