// The main window's view commands on a folder session as a person gives them from the
// menu: Start compares the folders, Show Differences and Show Matching leave rows out
// and carry the check mark, Show All brings them back, Flip Frames swaps the sides; a
// double click on a row opens its pair in a new session.
#include "SessionCommandFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "endtoend/GnuDiff.h"
#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "treelist/orvTreeListMainWindow.h"

#include <set>
#include <sys/stat.h>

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
        return PumpUntil(
            [&] { return !session.IsComparing() && !session.ShownRecords(1).empty(); });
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
    } cases[] = {{"changed.txt", 3}, {"data.bin", 5}, {"sub", 1}, {"onlyA.txt", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZDTreeCtrlEx& view = *session.View(2);
        wxTreeItemId item;
        for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk(); at = view.GetNext(at)) {
            if (view.RecordOf(at) && wxString(view.RecordOf(at)->name) == c.name)
                item = at;
        }
        ASSERT_TRUE(item.IsOk());
        orvTreeListMainWindow* rows = nullptr;
        for (wxWindow* child : view.GetChildren())
            rows = rows ? rows : dynamic_cast<orvTreeListMainWindow*>(child);
        ASSERT_NE(rows, nullptr);
        wxRect rect;
        ASSERT_TRUE(view.GetBoundingRect(item, rect));
        const size_t before = frame->GetAllOpenSessionsProp_Instance().size();
        for (wxEventType type :
             {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            event.m_leftDown = type != wxEVT_LEFT_UP;
            event.SetEventObject(rows);
            rows->GetEventHandler()->ProcessEvent(event);
        }
        PumpUntil([&] { return frame->GetAllOpenSessionsProp_Instance().size() > before; },
                  c.mode ? 10 : 1);
        if (c.mode == 0) {
            EXPECT_EQ(frame->GetAllOpenSessionsProp_Instance().size(),
                      before); // a row on one side opens nothing
            continue;
        }
        ASSERT_EQ(frame->GetAllOpenSessionsProp_Instance().size(), before + 1);
        zdxSessionPage* opened = frame->ActiveSessionPage();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetCompareMode(), c.mode);
        const wxString first = wxString(files.File("A")) + "/" + c.name;
        const wxString second = wxString(files.File("B")) + "/" + c.name;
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

} // namespace
