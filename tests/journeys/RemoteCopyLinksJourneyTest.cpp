// A folder comparison of a local folder and a server's folder holding names of every
// kind and one link, all rows copied in one go, down from the server and up to it, over
// SFTP (sshd) and FTP (vsftpd): every file arrives (diff -r), the link is named with its
// reason in a box at the run's end, as the remote browser's batches say it, and on the
// Output page, and the status bar ends on "Incomplete" once the rows are compared
// again, as for the link copied alone.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/FolderPaneInput.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/FolderTree.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct LinkCopy
{
    const char* name;
    RemoteSite::Login login;
    bool down;          // from the server to the local folder
    const char* reason; // the link's reason on the Output page
};

void PrintTo(const LinkCopy& c, std::ostream* os)
{
    *os << c.name;
}

const LinkCopy kCopies[] = {
    {"SftpDown", RemoteSite::Login::Sftp, true, "lnk: copy lnk: a link on the server; not copied"},
    {"SftpUp", RemoteSite::Login::Sftp, false, "lnk: copy lnk: a link; not copied to the server"},
    {"FtpDown", RemoteSite::Login::Ftp, true, "lnk: copy lnk: a link on the server; not copied"},
    {"FtpUp", RemoteSite::Login::Ftp, false, "lnk: copy lnk: a link; not copied to the server"},
};

std::vector<TreeEntry> NamesWithALink()
{
    return {TreeFile(" lead.txt", "leading blank\n"),
            TreeFile("trail.txt ", "trailing blank\n"),
            TreeFile("a -> b.txt", "an arrow\n"),
            TreeFile("x -> y", "another arrow\n"),
            TreeFile("\xC3\xBCn\xC3\xAF \xE6\x97\xA5\xE6\x9C\xAC.txt", "accents and kanji\n"),
            TreeFile("plain.txt", "plain\n"),
            TreeLink("lnk", "plain.txt")};
}

class RemoteCopyLinks : public ::testing::TestWithParam<LinkCopy>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string local = desktop.Home() + "/local";
    std::string server = site.User().Home() + "/names";
};

TEST_P(RemoteCopyLinks, EveryFileArrivesAndTheLinkLeavesTheRunIncomplete)
{
    const LinkCopy& c = GetParam();
    if (c.login == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(c.login, "names")}));
    BuildTree(c.down ? server : local, NamesWithALink());
    BuildTree(c.down ? local : server, {});
    desktop.Tool({"chown", "-R", "-h", site.User().Name() + ":", server});
    ASSERT_TRUE(
        OpenWithServerSide(desktop, site, {"-d"}, local, ServerFolderUrl(site, c.login, server)));

    // All seven rows, from the first below the root to the last.
    ChooseRow(desktop, c.down ? kRightPaneX : kLeftPaneX, 1,
              {"shift+End", c.down ? "alt+Left" : "alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Not Every Item Was Copied"; },
        std::chrono::seconds(30)))
        << "no box at the end: " << desktop.ActiveTitle();
    // The reading may take the link's name "lnk" for "Ink": the reason after it.
    const std::string why = std::string(c.reason).substr(std::string(c.reason).rfind(": ") + 2);
    std::string boxed;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, why, boxed);
    EXPECT_NE(boxed.find(why), std::string::npos) << boxed;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
    const std::string from = c.down ? server : local, to = c.down ? local : server;
    const auto differences = [&] {
        return RunProgram({"diff", "-r", "--no-dereference", from, to}).output;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return differences() == "Only in " + from + ": lnk\n"; }, std::chrono::seconds(30)))
        << differences();
    std::string told;
    WaitForStatusWords(desktop, "Incomplete", told);

    const std::vector<ScreenWord> status = StatusWords(desktop);
    EXPECT_NE(FindWord(status, "Incomplete"), nullptr) << ScreenText(status);
    EXPECT_EQ(FindWord(status, "Complete"), nullptr) << ScreenText(status);
    const std::string said = CopiedOutputWindow(desktop);
    EXPECT_NE(said.find("Folder operation left 1 item as it was:"), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/copy-links-" + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(ServersAndWays, RemoteCopyLinks, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
