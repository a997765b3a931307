// The folder session's option and pane commands as a person gives them from the menu:
// the compare method and "Ignore Timestamp Differences" decide which rows the next
// comparison shows as different, each with its check mark; Parent Directory moves
// every pane up one folder; a maximised folder pane takes the width of the others
// and the same command again restores the split.
#include "SessionCommandFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "folders/directory_result_file_data.h"

#include <set>
#include <sys/stat.h>
#include <utime.h>
#include <wx/filename.h>

namespace {

class FolderOptionCommands : public SessionCommands
{
protected:
    // same.txt has the same bytes on both sides and another time on each.
    zdxFolderCompareWindow& OpenFolders()
    {
        ::mkdir(a.c_str(), 0755);
        ::mkdir(b.c_str(), 0755);
        TempDir::WriteFile(a + "/same.txt", "one\n");
        TempDir::WriteFile(b + "/same.txt", "one\n");
        TempDir::WriteFile(a + "/changed.txt", "old\n");
        TempDir::WriteFile(b + "/changed.txt", "new and longer\n");
        SetTime(a + "/same.txt", 1000000000);
        SetTime(b + "/same.txt", 1100000000);
        zdxFolderCompareWindow* session = FolderSessionOf(a, b);
        EXPECT_NE(session, nullptr);
        Compare(*session);
        return *session;
    }
    static void SetTime(const std::string& path, time_t when)
    {
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }
    void Compare(zdxFolderCompareWindow& session)
    {
        EXPECT_TRUE(Enabled(30046));
        Command(30046);
        EXPECT_TRUE(
            PumpUntil([&] { return !session.IsComparing() && !session.ShownRecords(1).empty(); }));
    }
    // The names the first pane shows with Show Differences.
    std::set<std::string> Differing(zdxFolderCompareWindow& session)
    {
        Command(30033);
        std::set<std::string> names;
        for (const directory_result_file_data* row : session.ShownRecords(1))
            if (row && row->parent)
                names.insert(wxString(row->name).ToStdString());
        return names;
    }
    // The check marks of Basic, Full and Smart.
    std::vector<std::optional<bool>> MethodMarks()
    {
        return {CheckMark(30179), CheckMark(30180), CheckMark(30181)};
    }

    std::string a = files.File("A");
    std::string b = files.File("B");
};

TEST_F(FolderOptionCommands, MethodAndIgnoreTimestampsDecideTheNextComparison)
{
    zdxFolderCompareWindow& session = OpenFolders();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    const std::optional<bool> on(true), off(false);
    // Byte by byte, the times do not count.
    EXPECT_EQ(MethodMarks(), (std::vector<std::optional<bool>>{off, on, off}));
    EXPECT_EQ(Differing(session), (std::set<std::string>{"changed.txt"}));

    Command(30179);
    EXPECT_EQ(page.FolderOptions().GetFMSCompareMethod(), 0);
    EXPECT_EQ(MethodMarks(), (std::vector<std::optional<bool>>{on, off, off}));
    Compare(session);
    EXPECT_EQ(Differing(session), (std::set<std::string>{"changed.txt", "same.txt"}));

    EXPECT_EQ(CheckMark(30108), off);
    Command(30108);
    EXPECT_EQ(CheckMark(30108), on);
    EXPECT_EQ(page.FolderOptions().GetIgnoreTimestampDifferences(-1), 1);
    Compare(session);
    EXPECT_EQ(Differing(session), (std::set<std::string>{"changed.txt"}));
    Command(30108);
    EXPECT_EQ(CheckMark(30108), off);

    Command(30181);
    EXPECT_EQ(MethodMarks(), (std::vector<std::optional<bool>>{off, off, on}));
    EXPECT_EQ(page.FolderOptions().GetFMSCompareMethod(), 2);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FolderOptionCommands, ParentDirectoryMovesEveryPaneUpOneFolder)
{
    zdxFolderCompareWindow& session = OpenFolders();
    Command(30182);
    for (int side : {1, 2})
        EXPECT_EQ(wxFileName::DirName(session.GetSidePath(side)).GetPath(),
                  wxString::FromUTF8(files.Path()))
            << side;
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FolderOptionCommands, MaximisingAFolderPaneAgainRestoresTheSplit)
{
    OpenFolders();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    const auto width = [&](int pane) {
        wxYield();
        return page.FolderPane(pane)->GetSize().GetWidth();
    };
    const int even = width(1);
    Command(30184);
    EXPECT_GT(width(1), width(2));
    Command(30185); // the second pane takes over from the first
    EXPECT_GT(width(2), width(1));
    Command(30185);
    EXPECT_NEAR(width(1), even, 2);
    EXPECT_NEAR(width(2), even, 2);
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
