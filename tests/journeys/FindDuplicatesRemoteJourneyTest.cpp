// Find Duplicates over a local folder and its copy on the site's FTP server, as a
// person runs it: the window opened with its keys, the two folders typed and added,
// Start, the groups read off the screen; then the remote folder removed, a local copy
// of the served folder added instead, and the same groups read again.
#include "journeys/AccountManagerSteps.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string PseudoRandomBytes(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

// The group rows of the results list ("Size<0.98 KB> (4)"), as tesseract reads them.
std::vector<std::string> GroupLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find("KB") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

class FindDuplicatesRemoteJourney : public ::testing::Test
{
protected:
    // The window's place as the window manager reports it: the client area's left edge
    // and, one title bar lower than it is, its top.
    void Open()
    {
        desktop.Keys({"ctrl+shift+f"});
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] { return desktop.ActiveTitle() == "Find Duplicates"; }, std::chrono::seconds(20)));
        desktop.WaitSettled();
        const DesktopProgram::Geometry at = desktop.ActiveGeometry();
        x = at.x;
        y = at.y;
    }
    void AddFolder(const std::string& path)
    {
        desktop.Type(path);
        desktop.Keys({"Return"});
        desktop.WaitSettled();
    }
    // Start, and the group rows once the search has listed them.
    std::vector<std::string> SearchGroups(size_t expected)
    {
        desktop.Keys({"alt+s"});
        std::vector<std::string> groups;
        DesktopProgram::WaitFor(
            [&] {
                groups = GroupLines(DialogText(desktop, x + 12, y + 54, 230, 455, 6));
                return groups.size() >= expected;
            },
            std::chrono::seconds(60));
        Keep("groups");
        // Numbered in the order the files were met, which differs between listings.
        std::sort(groups.begin(), groups.end());
        return groups;
    }
    // The locations of the first group, as the list shows them.
    std::string FirstGroupLocations()
    {
        desktop.Click(x + 60, y + 64);
        desktop.WaitSettled();
        return DialogText(desktop, x + 255, y + 78, 476, 430, 6);
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/find-duplicates-remote-" + name +
                     ".png");
    }

    DesktopProgram desktop;
    int x = 0, y = 0;
};

TEST_F(FindDuplicatesRemoteJourney, ALocalAndARemoteFolderGiveTheGroupsOfTwoLocalCopies)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    // a: three sets of equal files of three sizes, and one file whose served copy
    // differs in its bytes but not in its size.
    const std::string a = desktop.Home() + "/a";
    ::mkdir(a.c_str(), 0755);
    ::mkdir((a + "/sub").c_str(), 0755);
    TempDir::WriteFile(a + "/first.bin", PseudoRandomBytes(1000, 1));
    TempDir::WriteFile(a + "/sub/first copy.bin", PseudoRandomBytes(1000, 1));
    TempDir::WriteFile(a + "/second.bin", PseudoRandomBytes(3000, 2));
    TempDir::WriteFile(a + "/third.bin", PseudoRandomBytes(10000, 3));
    TempDir::WriteFile(a + "/changed.bin", PseudoRandomBytes(5000, 4));
    const std::string served = site.User().Home() + "/b";
    ProgramOutput({"cp", "-a", "--", a, served});
    TempDir::WriteFile(served + "/changed.bin", PseudoRandomBytes(5000, 5));
    site.User().HandOver(served);
    const std::string c = desktop.Home() + "/c";
    ProgramOutput({"cp", "-a", "--", served, c});
    const std::string before =
        ProgramOutput({"md5sum", served + "/first.bin", served + "/changed.bin"});

    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
    ASSERT_TRUE(site.WriteAccounts({account}));
    // Contents and sizes compared, names not.
    const std::string settings = site.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(settings, TempDir::ReadFile(settings) +
                                     "[FindDuplicate]\nFileNameChecked=false\n"
                                     "FileSizeChecked=true\nFileContentChecked=true\n");
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    Open();
    AddFolder(a);
    const std::string url = "ftp://" + site.User().Name() +
                            "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) +
                            served;
    AddFolder(url);
    Keep("folders");
    const std::vector<std::string> remote = SearchGroups(3);
    ASSERT_EQ(remote.size(), 3u) << desktop.Output();
    const std::string locations = FirstGroupLocations();
    Keep("locations");
    size_t remoteRows = 0;
    for (size_t at = 0; (at = locations.find("ftp://", at)) != std::string::npos; at += 6)
        ++remoteRows;
    EXPECT_EQ(remoteRows, 2u) << locations;
    EXPECT_NE(locations.find("first"), std::string::npos) << locations;

    // The remote folder, listed first, goes; the local copy of it comes.
    desktop.Click(x + 68, y - 1); // the "Search Criteria" tab
    desktop.WaitSettled();
    desktop.Click(x + 91, y + 103); // the folders list's first row
    desktop.Keys({"Delete"});
    desktop.WaitSettled();
    Keep("removed");
    desktop.Click(x + 293, y + 64); // the search folder box
    AddFolder(c);
    const std::vector<std::string> local = SearchGroups(3);
    EXPECT_EQ(local, remote);
    const std::string localLocations = FirstGroupLocations();
    EXPECT_EQ(localLocations.find("ftp://"), std::string::npos) << localLocations;
    EXPECT_NE(localLocations.find("first"), std::string::npos) << localLocations;

    // The server's files are as they were; no copy of theirs is left on this side.
    EXPECT_EQ(ProgramOutput({"md5sum", served + "/first.bin", served + "/changed.bin"}), before);
    EXPECT_EQ(ProgramOutput({"find", desktop.Home(), "-name", "ZDXFDRemote-*"}), "");
    if (HasFailure())
        Keep("end");
}

// An account made in the account manager in this run: the Find Duplicates window opened
// afterwards is given the accounts of the main window and searches a folder that account
// serves.
TEST_F(FindDuplicatesRemoteJourney, AnAccountAppliedInThisRunServesTheWindow)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string a = desktop.Home() + "/a";
    ::mkdir(a.c_str(), 0755);
    TempDir::WriteFile(a + "/first.bin", PseudoRandomBytes(1000, 1));
    const std::string served = site.User().Home() + "/b";
    ProgramOutput({"cp", "-a", "--", a, served});
    site.User().HandOver(served);
    ASSERT_TRUE(site.WriteAccounts({}));
    const std::string settings = site.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(settings, TempDir::ReadFile(settings) +
                                     "[FindDuplicate]\nFileNameChecked=false\n"
                                     "FileSizeChecked=true\nFileContentChecked=true\n");
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    OpenAccountManager(desktop);
    AddInAccountManager(desktop, site, {"Amber", RemoteSite::Login::Ftp, 0, true});
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    ASSERT_EQ(site.ReadAccounts().size(), 1u); // written when OK was pressed

    Open();
    AddFolder(a);
    AddFolder("ftp://" + site.User().Name() +
              "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + served);
    const std::vector<std::string> groups = SearchGroups(1);
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    const std::string locations = FirstGroupLocations();
    EXPECT_NE(locations.find("ftp://"), std::string::npos) << locations;
    if (HasFailure())
        Keep("applied");
}

} // namespace
