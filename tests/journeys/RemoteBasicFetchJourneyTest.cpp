// A basic comparison of a local folder with its copy on a server that lists sizes short
// ("4.0K", "33.5k", as `ls -h` writes them; pyftpdlib sends the lines given), opened from
// the command line as a person would. With "Use server file listing for basic folder
// compare" on, the listing alone judges and the files read as different; off, the
// default, the program fetches the server's files into the session's local copy, a
// private folder, and judges the bytes that came: the folders match. Closing the session
// removes the copy. Against vsftpd slowed down, the status bar shows the fetch going on.
#include "journeys/FolderWindowScreen.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"

#include "Net/accounts/AccountKeys.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// The served files' listing: a day at the trees' time, the sizes written short.
const char* const kShortListing = "-rw-r--r-- 1 owner group 4.0K Sep 13  2020 big.bin\r\n"
                                  "-rw-r--r-- 1 owner group 33.5k Sep 13  2020 notes.txt\r\n";

std::string Bytes(size_t count, unsigned seed)
{
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed + i / 97) & 0xFF);
    return bytes;
}

const std::vector<TreeEntry> kTree = {TreeFile("big.bin", Bytes(4096, 3)),
                                      TreeFile("notes.txt", Bytes(34300, 11))};

class RemoteBasicFetch : public FolderWindow
{
protected:
    // Into the group the site wrote: a second group of that name trips the reader.
    void AddSettings(const std::string& lines)
    {
        const std::string conf = site.OwnFolder() + "/zdx.conf";
        std::string text = TempDir::ReadFile(conf);
        const size_t at = text.find("[Settings]\n");
        ASSERT_NE(at, std::string::npos) << text;
        text.insert(at + 11, lines);
        TempDir::WriteFile(conf, text);
    }

    // The program on left and the server folder url (while it runs, watch is called),
    // its window maximised, once the comparison's status is shown.
    void Compare(const std::string& url, const std::function<void()>& watch = {})
    {
        std::vector<std::string> env = site.Environment();
        // The listings' times are UTC, which the program reads as its local time.
        env.push_back("TZ=UTC");
        ASSERT_TRUE(desktop.Start({"-d", "-dmb", left, url}, env)) << desktop.Output();
        if (watch)
            watch();
        desktop.DoubleClick(kTitleX, kTitleY);
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] { return Status().find("Compare method") != std::string::npos; },
            std::chrono::seconds(120)))
            << Status();
    }

    // The folders in the run's temporary folder holding a copy of each file of kTree.
    std::vector<std::string> CopyFolders()
    {
        std::vector<std::string> folders;
        std::istringstream found(
            desktop.Tool({"find", desktop.TempFolder(), "-mindepth", "1", "-type", "d"}));
        for (std::string folder; std::getline(found, folder);) {
            size_t copies = 0;
            for (const TreeEntry& file : kTree) {
                std::istringstream names(
                    desktop.Tool({"find", folder, "-maxdepth", "1", "-type", "f", "-size",
                                  std::to_string(file.data.size()) + "c"}));
                for (std::string name; std::getline(names, name);)
                    if (TempDir::ReadFile(name) == file.data) {
                        ++copies;
                        break;
                    }
            }
            if (copies == kTree.size())
                folders.push_back(folder);
        }
        return folders;
    }

    RemoteSite site{desktop};
};

struct ListingCase
{
    const char* name;
    bool avoidDownload;
};

class ShortSizes : public RemoteBasicFetch, public ::testing::WithParamInterface<ListingCase>
{
};

TEST_P(ShortSizes, TheFetchedBytesJudgeUnlessTheListingIsToJudgeAlone)
{
    const std::string served = desktop.Home() + "/served";
    ::mkdir(served.c_str(), 0755);
    BuildTree(served + "/site", kTree);
    BuildTree(left, kTree);
    LoopbackPyFtpServer::Options options;
    options.cannedLists = {{"/site", kShortListing}};
    LoopbackPyFtpServer pyftpd(desktop.Home() + "/pyftpd", served, options);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "short sizes");
    account[orv::keyPort] = wxString::Format("%d", pyftpd.Port());
    account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
    account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
    ASSERT_TRUE(site.WriteAccounts({account}));
    if (GetParam().avoidDownload)
        AddSettings("AvoidDownload=true\n");

    Compare(pyftpd.Url("/site/"));
    const std::string status = Status();
    if (GetParam().avoidDownload) {
        EXPECT_NE(status.find("Different"), std::string::npos) << status;
        EXPECT_EQ(status.find("by download"), std::string::npos) << status;
        EXPECT_TRUE(CopyFolders().empty()) << "the server's files were fetched";
        return;
    }
    EXPECT_NE(status.find("Matching"), std::string::npos) << status;
    EXPECT_NE(status.find("by download"), std::string::npos) << status;
    const std::vector<std::string> copies = CopyFolders();
    ASSERT_EQ(copies.size(), 1u) << "no local copy of the server's files";
    struct stat info;
    ASSERT_EQ(::stat(copies[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    desktop.Keys({"ctrl+w"}); // Session > Close Active Session
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_FALSE(TempDir::Exists(copies[0])) << "the local copy outlives its session";
}

INSTANTIATE_TEST_SUITE_P(RemoteBasicFetchJourney, ShortSizes,
                         ::testing::Values(ListingCase{"Fetched", false},
                                           ListingCase{"ListingAlone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four files of 2 MiB from vsftpd at 256 KiB/s a connection: seconds of transfer, shown.
TEST_F(RemoteBasicFetch, TheStatusBarShowsTheFetchGoingOn)
{
    std::vector<TreeEntry> tree;
    for (unsigned i = 0; i < 4; ++i)
        tree.push_back(TreeFile("part" + std::to_string(i) + ".bin", Bytes(2u << 20, i)));
    const std::string served = site.User().Home() + "/large";
    BuildTree(served, tree);
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    BuildTree(left, tree);
    site.LimitFtpSpeed(256 * 1024);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "large files")}));
    Compare(ServerFolderUrl(site, RemoteSite::Login::Ftp, served), [&] {
        std::string status;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                status = ScreenText(desktop, 0, 798, 1400, 20);
                return status.find("Downloading remote files") != std::string::npos;
            },
            std::chrono::seconds(60)))
            << status;
    });
    EXPECT_NE(Status().find("Matching"), std::string::npos) << Status();
    EXPECT_NE(Status().find("by download"), std::string::npos) << Status();
}

} // namespace
