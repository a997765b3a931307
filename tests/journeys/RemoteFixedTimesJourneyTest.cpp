// Copies to an FTP server that can set no file's time (vsftpd without MDTM with a time,
// and no MFMT or SITE UTIME) carry the time of their upload: the copy's result says so
// once for the server, with what the user can do, and with Options > Folder Ignore
// Options > Ignore Timestamp Differences the pairs compare by size alone, so the rows
// show the same and a synchronisation settles instead of copying the files again and
// again. Times are read on the server's disk with stat.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace {

const char kTimesNotKept[] =
    "this server cannot keep file times; the copies carry the time of the upload";

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The text of the box that has the focus, as the screen shows it.
std::string FocusedBoxText(DesktopProgram& desktop)
{
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    return DialogText(desktop, box.x, box.y, box.width, box.height, 6);
}

time_t ModifiedAt(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : -1;
}

class RemoteFixedTimes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.FixFtpFileTimes();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "fixed times")}));
        BuildTree(left, {TreeFile("a.txt", "one\n"), TreeFile("b.txt", "two\n")});
        BuildTree(server, {});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    }

    bool ServerHoldsCopies()
    {
        return DesktopProgram::WaitFor(
            [&] {
                return TempDir::ReadFile(server + "/a.txt") == "one\n" &&
                       TempDir::ReadFile(server + "/b.txt") == "two\n";
            },
            std::chrono::seconds(20));
    }

    // Options > Folder Ignore Options > Ignore Timestamp Differences, then Go.
    void IgnoreTimestampsAndCompare()
    {
        ASSERT_TRUE(desktop.OpenMenuBar("alt+o")) << "no Options menu";
        ASSERT_TRUE(desktop.OpenSubmenu({"o"})) << "no Folder Ignore Options";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}));
        desktop.Click(kServerGoX, kServerPathY);
        // The new comparison's result reads as the last one's: the program is let end it.
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string server = site.User().Home() + "/fixed";
};

TEST_F(RemoteFixedTimes, TheCopysResultSaysSoOnceAndPairsThenCompareBySize)
{
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, server)));
    // Both files in one copy.
    ChooseRow(desktop, kLeftPaneX, 1, {"shift+Down", "alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(ServerHoldsCopies());
    EXPECT_NE(ModifiedAt(server + "/a.txt"), kTreeTime);
    // Newer on the server, older here.
    for (int row : {1, 2})
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, row)), RowMarkName(RowMark::Unmarked))
            << "row " << row << " before the option";

    IgnoreTimestampsAndCompare();
    for (int row : {1, 2})
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, row)), RowMarkName(RowMark::Same))
            << "row " << row << " compared by size";
    const std::string said = CopiedOutputWindow(desktop);
    EXPECT_EQ(Occurrences(said, kTimesNotKept), 1u) << said;
    EXPECT_NE(said.find("Ignore Timestamp Differences"), std::string::npos) << said;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-fixed-times.png");
}

TEST_F(RemoteFixedTimes, ASynchronisationSaysSoAndComparedBySizeSettles)
{
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-s"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, server)));
    // The first rule set, UpdateLeftToRight.
    desktop.Click(kRuleListX, kRuleListY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"})) << "no list of rule sets";
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    const unsigned long question = desktop.FrontWindow();
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(ServerHoldsCopies());
    ASSERT_TRUE(desktop.WaitForNewFront(question, 2)) << "the run's end says nothing";
    std::string box;
    WaitUntilReads([&] { return FocusedBoxText(desktop); }, "cannot keep file times", box);
    EXPECT_EQ(Occurrences(box, "cannot keep file times"), 1u) << box;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));

    // An old time on the server's copies: a copy made again would show as a new one.
    const time_t old = kTreeTime - 1000;
    const struct utimbuf times = {old, old};
    for (const char* name : {"/a.txt", "/b.txt"})
        ASSERT_EQ(::utime((server + name).c_str(), &times), 0);
    IgnoreTimestampsAndCompare();
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "Start Sync says nothing";
    // The box stands over the middle of the window.
    std::string again;
    WaitUntilReads([&] { return ScreenText(desktop, 450, 380, 500, 150); },
                   "nothing to synchronize", again);
    EXPECT_NE(again.find("nothing to synchronize"), std::string::npos) << again;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_EQ(ModifiedAt(server + "/a.txt"), old);
    EXPECT_EQ(ModifiedAt(server + "/b.txt"), old);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-fixed-sync.png");
}

} // namespace
