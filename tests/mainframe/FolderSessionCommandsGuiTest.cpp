// The main window's view commands on a folder session as a person gives them from the
// menu: Start compares the folders, Show Differences and Show Matching leave rows out
// and carry the check mark, Show All brings them back, Flip Frames swaps the sides.
#include "SessionCommandFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "folders/directory_result_file_data.h"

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
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        page->SwitchCompareMode(1);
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
    const std::set<std::string> all = {"changed.txt", "onlyA.txt", "same.txt"};
    EXPECT_EQ(Names(session), all);
    EXPECT_EQ(CheckMark(30032), std::optional<bool>(true));
    Command(30033);
    EXPECT_EQ(Names(session), (std::set<std::string>{"changed.txt", "onlyA.txt"}));
    EXPECT_EQ(CheckMark(30033), std::optional<bool>(true));
    EXPECT_EQ(CheckMark(30032), std::optional<bool>(false));
    Command(30034);
    EXPECT_EQ(Names(session), (std::set<std::string>{"same.txt"}));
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

} // namespace
