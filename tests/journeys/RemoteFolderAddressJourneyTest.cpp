// A folder on a server named on the command line as a person writes it, without the
// closing "/": the program asks the server what the address names, so the comparison
// is one of folders, in the window and in an unattended report.
#include "FolderWindowScreen.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct Written
{
    const char* name;
    RemoteSite::Login login;
};

void PrintTo(const Written& c, std::ostream* os)
{
    *os << c.name;
}

const Written kWritten[] = {{"Sftp", RemoteSite::Login::Sftp}, {"Ftp", RemoteSite::Login::Ftp}};

class RemoteFolderAddress : public FolderWindow, public ::testing::WithParamInterface<Written>
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        if (GetParam().login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam().login, "tree server")}));
        BuildTree(left, {TreeFile("same.txt", "same\n"), TreeFile("sub/inner.txt", "inner\n")});
        BuildTree(served, {TreeFile("same.txt", "same\n"), TreeFile("sub/inner.txt", "other\n")});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    }

    // The folder's address as a person writes it: no closing "/".
    std::string Address()
    {
        const std::string url = ServerFolderUrl(site, GetParam().login, served);
        return url.substr(0, url.size() - 1);
    }

    RemoteSite site{desktop};
    std::string served = site.User().Home() + "/served tree";
};

TEST_P(RemoteFolderAddress, AFolderWrittenWithoutItsSlashIsComparedAsAFolder)
{
    ASSERT_TRUE(desktop.Start({"-r", left, Address()}, site.Environment()));
    desktop.DoubleClick(kTitleX, kTitleY);
    std::string status;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            status = Status();
            return status.find("Compare method") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << status;
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    // The right side's path box, above its pane, names the folder.
    desktop.Click(960, 136);
    desktop.Keys({"ctrl+a", "ctrl+c"});
    const std::string shown =
        desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    EXPECT_EQ(shown, Address() + "/");
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-address-" +
                     GetParam().name + ".png");
    // The window's run ends before the unattended one starts on the same settings.
    desktop.Keys({"Escape", "ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", left, Address()}, site.Environment()), 0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    EXPECT_NE(text.find("inner.txt"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteFolderAddress, ::testing::ValuesIn(kWritten),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
