// Copies and deletions in a folder comparison of a local tree and a folder on a server,
// made as a person makes them: the server's address typed as the right side, a row chosen with the
// keys, Alt+Right / Alt+Left to copy, Alt+Delete to delete, each question answered Yes. The result
// is judged on the server's disk and the local one; a server file another writer changed
// since the comparison is not replaced.
#include "journeys/FolderPaneInput.h"
#include "journeys/MenuWords.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr char kDeleteQuestion[] = "Prompt on delete file/folder";
constexpr int kDeleteButtonsY = -20, kDeleteYesX = 47;
// In the upload dialog: the second side's tree, and how far left of a row's name its
// check box stands.
constexpr int kSecondTreeX = 260, kSecondTreeY = 20, kTreeWidth = 230, kTreeHeight = 280;
constexpr int kNameToBox = 12;

struct WriteSite
{
    const char* name;
    RemoteSite::Login login;
};

void PrintTo(const WriteSite& c, std::ostream* os)
{
    *os << c.name;
}

// Explicit FTPS: the ftp:// address of an account that asks for TLS on both
// connections, the server's certificate from the test authority.
const WriteSite kWriteSites[] = {
    {"Sftp", RemoteSite::Login::Sftp},
    {"Ftp", RemoteSite::Login::Ftp},
    {"Ftps", RemoteSite::Login::FtpsData},
};

std::string TreeOf(const std::string& root)
{
    return ProgramOutput(
        {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
}

class RemoteFolderWrites : public ::testing::TestWithParam<WriteSite>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Opens left against its server folder, which the site's login owns.
    void Open(const std::vector<TreeEntry>& local, const std::vector<TreeEntry>& served)
    {
        site = std::make_unique<RemoteSite>(desktop);
        const WriteSite& s = GetParam();
        if (s.login == RemoteSite::Login::Sftp)
            site->TrustSftpHostKeys();
        ASSERT_TRUE(site->WriteAccounts({site->AccountFor(s.login, "tree server")}));
        server = site->User().Home() + "/tree";
        BuildTree(left, local);
        BuildTree(server, served);
        desktop.Tool({"chown", "-R", site->User().Name() + ":", server});
        ASSERT_TRUE(OpenWithServerSide(desktop, *site, {"-d", "-dmb"}, left,
                                       ServerFolderUrl(*site, s.login, server)));
    }

    DesktopProgram desktop;
    std::unique_ptr<RemoteSite> site;
    std::string left = desktop.Home() + "/local tree";
    std::string server;
};

TEST_P(RemoteFolderWrites, CopiesGoBothWaysAndADeletionLeavesTheServer)
{
    // Rows, files before folders: 1 "a new", 2 "c on server", 3 "d gone", 4 "b nested".
    Open({TreeFile("a new", "made here\n"), TreeFile("b nested/deep -x", "deep\n")},
         {TreeFile("c on server", "served\n"), TreeFile("d gone", "bye\n")});

    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForFileText(server + "/a new", "made here\n");
    EXPECT_EQ(TempDir::ReadFile(server + "/a new"), "made here\n");

    // A folder goes up with what is in it.
    ChooseRow(desktop, kLeftPaneX, 4, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForFileText(server + "/b nested/deep -x", "deep\n");
    EXPECT_EQ(TempDir::ReadFile(server + "/b nested/deep -x"), "deep\n");

    ChooseRow(desktop, kRightPaneX, 2, {"alt+Left"});
    ASSERT_TRUE(AnswerYes(desktop));
    // The copy down runs on after the question; over TLS it may take a moment.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(left + "/c on server") == "served\n"; },
        std::chrono::seconds(20)))
        << TempDir::ReadFile(left + "/c on server");

    ChooseRow(desktop, kRightPaneX, 3, {"alt+Delete"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no delete question";
    ASSERT_TRUE(desktop.WaitForDialog(kDeleteQuestion)) << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.ClickInWindow(kDeleteQuestion, kDeleteYesX, kDeleteButtonsY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    WaitForNoFile(server + "/d gone");
    EXPECT_FALSE(TempDir::Exists(server + "/d gone"));

    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", left, server}), "");
    EXPECT_EQ(TreeOf(server), "a new\nb nested\nb nested/deep -x\nc on server\n");
}

// Another writer changes the server's file after the comparison: the copy over it keeps
// what that writer wrote; the file still as compared is replaced.
TEST_P(RemoteFolderWrites, ACopyKeepsAServerFileChangedSinceTheComparison)
{
    // Rows: 1 "changed there", 2 "same there".
    Open({TreeFile("changed there", "mine\n", kTreeTime + 100),
          TreeFile("same there", "mine\n", kTreeTime + 100)},
         {TreeFile("changed there", "old\n", kTreeTime),
          TreeFile("same there", "old\n", kTreeTime)});
    TempDir::WriteFile(server + "/changed there", "theirs\n");

    ChooseRow(desktop, kLeftPaneX, 1, {"shift+Down", "alt+Right"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no copy question";
    desktop.Keys({"alt+y"});
    // The run's end box says an item was left as it was; it is closed.
    if (desktop.WaitForDialog("Not Every Item Was Copied", std::chrono::seconds(60))) {
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box stays open";
    }
    // The copy may still be on its way on a busy machine.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/same there") == "mine\n"; },
        std::chrono::seconds(20)))
        << TempDir::ReadFile(server + "/same there");
    EXPECT_EQ(TempDir::ReadFile(server + "/changed there"), "theirs\n");
    EXPECT_EQ(TempDir::ReadFile(left + "/changed there"), "mine\n");
    const std::string said = CopiedOutputWindow(desktop);
    EXPECT_NE(said.find("Folder operation left 1 item as it was:"), std::string::npos) << said;
    EXPECT_NE(said.find("changed there: replace changed there: the target changed since the "
                        "comparison; kept"),
              std::string::npos)
        << said;

    // The kept copy waits unticked in the upload dialog; ticked and sent, it is refused by
    // name. The main window takes the focus back from the output window first.
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 400, -12));
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX")) << desktop.ActiveTitle();
    ASSERT_TRUE(OpenMenuByTitle(desktop, "File")) << "no File menu";
    ASSERT_TRUE(OpenSubmenuByLabel(desktop, "FTP")) << "no FTP menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Down", "Down", "Return"})); // Save FTP File As...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    ScreenWord kept;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word :
                 ReadScreenWords(desktop, dialog.x + kSecondTreeX, dialog.y + kSecondTreeY,
                                 kTreeWidth, kTreeHeight, true))
                if (word.text == "changed")
                    kept = word;
            return kept.width > 0;
        },
        std::chrono::seconds(20)))
        << "the kept copy is not offered";
    const int boxX = kept.x - kNameToBox, boxY = kept.CentreY();
    const std::map<std::string, int> unticked = desktop.Colours(boxX - 6, boxY - 6, 12, 12);
    desktop.Click(boxX, boxY);
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.Colours(boxX - 6, boxY - 6, 12, 12) != unticked; },
        std::chrono::seconds(20)))
        << "the kept copy's box stays as it was";
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    std::string status;
    DesktopProgram::WaitFor(
        [&] {
            status = DialogText(desktop, dialog.x + 80, dialog.y + 376, 680, 26, 7);
            return status.find("kept") != std::string::npos;
        },
        std::chrono::seconds(30));
    desktop.Shot(std::string(::testing::TempDir()) + "/upload-kept.png");
    EXPECT_NE(status.find("changed there"), std::string::npos) << status;
    EXPECT_NE(status.find("changed since the comparison"), std::string::npos) << status;
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    // The copy may still be on its way on a busy machine.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/same there") == "mine\n"; },
        std::chrono::seconds(20)))
        << TempDir::ReadFile(server + "/same there");
    EXPECT_EQ(TempDir::ReadFile(server + "/changed there"), "theirs\n");
}

// A local name whose bytes are not UTF-8 ("caf" and the byte E9, as Latin-1 systems
// wrote it) has no UTF-8 form for the server: it is refused by name and reason, alone and
// inside a folder, and no file of another name is made; the others are copied.
TEST_P(RemoteFolderWrites, ALocalNameThatIsNotUtf8NeverReachesTheServerUnderAnotherName)
{
    // Rows, files before folders: 1 the Latin-1 name, 2 "plain.txt", 3 "sub".
    Open({TreeFile("caf\xE9.txt", "latin\n"), TreeFile("plain.txt", "plain\n"),
          TreeFile("sub/caf\xE9.txt", "inner latin\n"), TreeFile("sub/ok.txt", "ok\n")},
         {});
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        ChooseRow(desktop, kLeftPaneX, row, {"alt+Right"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no copy question";
        desktop.Keys({"alt+y"});
        // A row whose copy failed ends in a box that names it.
        desktop.WaitForWindowCount(1);
        ASSERT_TRUE(desktop.WaitSettled());
        if (desktop.WindowCount() > 1) {
            desktop.Keys({"Return"});
            ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box stays open";
        }
    }
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::ReadFile(server + "/sub/ok.txt") == "ok\n"; },
                                std::chrono::seconds(20)));
    EXPECT_EQ(TreeOf(server), "plain.txt\nsub\nsub/ok.txt\n");
    const std::string said = CopiedOutputWindow(desktop);
    EXPECT_NE(said.find("not UTF-8"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteFolderWrites, ::testing::ValuesIn(kWriteSites),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
