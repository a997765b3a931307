// Folders a synchronisation makes on a server, or makes here from a server's, keep their
// source folder's time and permission bits as folders copied between local trees do:
// the session's server side typed as its right side, a rule set chosen, Start Sync, its
// question answered. Times and bits are read with stat on both disks. A server that
// can set no folder's time (vsftpd takes MDTM with a time for files only) keeps the
// bits, and the run's result says that the folders carry the time of the copy.
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Each folder below root: "path bits seconds", one a line in byte order.
std::string FolderBitsAndTimes(const std::string& root)
{
    return ProgramOutput({"sh", "-c",
                          "cd \"$0\" && find . -mindepth 1 -type d -printf '%P %m %T@\\n' | "
                          "sed 's/\\.[0-9]*$//' | LC_ALL=C sort",
                          root});
}

std::string Bits(const std::string& listing)
{
    return ProgramOutput({"sh", "-c", "printf '%s' \"$0\" | cut -d' ' -f1,2", listing});
}

// Folders of distinct bits and times, each holding a file, the deepest set last.
std::vector<TreeEntry> FoldersToCopy()
{
    return {TreeFile("d1/d2/inner", "deep\n"), TreeFile("d1/top", "top\n"),
            TreeFile("d3/alone", "alone\n"),   TreeMode("d1", 0751),
            TreeMode("d1/d2", 0705),           TreeMode("d3", 0711)};
}

// Whole minutes of two days ago: an FTP listing gives a recent time to the minute.
const int64_t kFolderTime = (std::time(nullptr) - 2 * 86400) / 60 * 60;

void DateFolders(const std::string& root)
{
    SetTreeTime(root + "/d1/d2", kFolderTime - 3000);
    SetTreeTime(root + "/d1", kFolderTime - 1800);
    SetTreeTime(root + "/d3", kFolderTime - 600);
}

struct FolderTimesCase
{
    const char* name;
    RemoteSite::Login login;
    bool serverSetsFolderTimes;
};

void PrintTo(const FolderTimesCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteFolderTimesJourney : public ::testing::TestWithParam<FolderTimesCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The rule set at position in the sync bar's list, Start Sync and Yes; the run's
    // closing box, if one comes, is read and closed.
    std::string Synchronise(int position, const std::function<bool()>& done)
    {
        desktop.Click(kRuleListX, kRuleListY);
        std::vector<std::string> keys(position, "Down");
        keys.push_back("Return");
        EXPECT_TRUE(desktop.ChooseMenuItem(keys)) << "no list of rule sets";
        desktop.Click(kStartSyncX, kStartSyncY);
        EXPECT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
        desktop.Keys({"alt+y"});
        EXPECT_TRUE(DesktopProgram::WaitFor(done, std::chrono::seconds(30)));
        // A clean run ends with no box, and nothing else tells when it has ended.
        desktop.WaitSettled();
        std::string said;
        if (desktop.WindowCount() > 1) {
            const DesktopProgram::Geometry box = desktop.ActiveGeometry();
            said = DialogText(desktop, box.x, box.y, box.width, box.height, 6);
            desktop.Keys({"Return"});
            desktop.WaitForWindowCount(1);
        }
        return said;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/L";
    std::string server = site.User().Home() + "/served";
};

TEST_P(RemoteFolderTimesJourney, FoldersMadeOnTheServerKeepTheirSourcesTimeAndBits)
{
    const FolderTimesCase& c = GetParam();
    if (c.login == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(c.login, "sync server")}));
    BuildTree(left, FoldersToCopy());
    DateFolders(left);
    BuildTree(server, {});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    const std::string expected = FolderBitsAndTimes(left);
    ASSERT_TRUE(
        OpenWithServerSide(desktop, site, {"-s"}, left, ServerFolderUrl(site, c.login, server)));
    const std::string said =
        Synchronise(0, [&] { return TempDir::ReadFile(server + "/d1/d2/inner") == "deep\n"; });
    desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-times-up-" + c.name + ".png");
    if (c.serverSetsFolderTimes) {
        EXPECT_EQ(FolderBitsAndTimes(server), expected);
    } else {
        EXPECT_EQ(Bits(FolderBitsAndTimes(server)), Bits(expected));
        EXPECT_NE(said.find("cannot set a folder's time"), std::string::npos) << said;
    }
}

TEST_P(RemoteFolderTimesJourney, FoldersMadeHereFromTheServersKeepTheirTimeAndBits)
{
    const FolderTimesCase& c = GetParam();
    if (c.login == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(c.login, "sync server")}));
    BuildTree(server, FoldersToCopy());
    DateFolders(server);
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    BuildTree(left, {});
    const std::string expected = FolderBitsAndTimes(server);
    ASSERT_TRUE(
        OpenWithServerSide(desktop, site, {"-s"}, left, ServerFolderUrl(site, c.login, server)));
    Synchronise(1, [&] { return TempDir::ReadFile(left + "/d1/d2/inner") == "deep\n"; });
    desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-times-down-" + c.name +
                 ".png");
    EXPECT_EQ(FolderBitsAndTimes(left), expected);
}

const FolderTimesCase kFolderTimesCases[] = {
    {"Sftp", RemoteSite::Login::Sftp, true},
    {"Ftp", RemoteSite::Login::Ftp, false},
};

INSTANTIATE_TEST_SUITE_P(Logins, RemoteFolderTimesJourney, ::testing::ValuesIn(kFolderTimesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
