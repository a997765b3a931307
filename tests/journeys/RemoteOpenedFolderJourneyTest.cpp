// A folder comparison of a local folder and a server's, which does not recurse, as a
// person works it: the server's folder is typed into the right path box, Go, then a
// folder both hold is opened with the arrow key. Its rows on the server's side are
// the entries of that folder on the server's disk, not those of the folder above it,
// and a file copied from the local side into it lands there on the server.
#include "journeys/FolderPaneInput.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>

namespace {

// The rows' text in each pane, row 0 the compared folders' row.
constexpr int kOpenedLeftTextX = 247, kOpenedRightTextX = 722, kOpenedTextWidth = 220;

int OpenedRowTop(int row)
{
    return 287 + row * 39 / 2;
}

struct OpenedFolderCase
{
    const char* name;
    RemoteSite::Login login;
};

void PrintTo(const OpenedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteOpenedFolder : public ::testing::TestWithParam<OpenedFolderCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        if (GetParam().login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam().login, "workshop")}));
    }
    std::string Row(int x, int row)
    {
        return ScreenLine(desktop, x, OpenedRowTop(row), kOpenedTextWidth, 18);
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    const std::string left = desktop.Home() + "/L";
    const std::string served = site.User().Home() + "/shop";
};

TEST_P(RemoteOpenedFolder, ListsItsOwnEntriesAndTakesACopy)
{
    // Rows: 0 the folders, 1 top.txt, 2 sub; opened, 3 both.txt, 4 here.txt, 5 there.txt.
    BuildTree(left, {TreeFile("top.txt", "top\n"), TreeFile("sub/both.txt", "both\n"),
                     TreeFile("sub/here.txt", "made here\n")});
    BuildTree(served, {TreeFile("top.txt", "top\n"), TreeFile("sub/both.txt", "both\n"),
                       TreeFile("sub/there.txt", "on the server\n")});
    site.User().HandOver(served);
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {}, left,
                                   ServerFolderUrl(site, GetParam().login, served)));
    ASSERT_EQ(desktop.WindowCount(), 1) << desktop.ActiveTitle();

    ChooseRow(desktop, kRightPaneX, 2, {"Right"});
    std::string opened;
    EXPECT_TRUE(WaitUntilReads([&] { return Row(kOpenedRightTextX, 5); }, "there", opened,
                               std::chrono::seconds(60)))
        << "the server's side of sub, row 5: " << opened << "; row 3: " << Row(kOpenedRightTextX, 3)
        << "; row 4: " << Row(kOpenedLeftTextX, 4);
    EXPECT_TRUE(ReadsWord(Row(kOpenedRightTextX, 3), "both")) << Row(kOpenedRightTextX, 3);
    EXPECT_TRUE(ReadsWord(Row(kOpenedLeftTextX, 4), "here")) << Row(kOpenedLeftTextX, 4);
    ASSERT_FALSE(HasFailure());

    ChooseRow(desktop, kLeftPaneX, 4, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(served + "/sub/here.txt") == "made here\n"; },
        std::chrono::seconds(20)))
        << ProgramOutput({"find", served});
    struct stat info;
    EXPECT_NE(::stat((served + "/here.txt").c_str(), &info), 0) << "copied above its folder";
    EXPECT_EQ(TempDir::ReadFile(served + "/sub/there.txt"), "on the server\n");
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteOpenedFolder,
                         ::testing::Values(OpenedFolderCase{"Sftp", RemoteSite::Login::Sftp},
                                           OpenedFolderCase{"Ftp", RemoteSite::Login::Ftp}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
