// Copies to a folder on a server keep their sources' modification times, as a person
// needs them to for the next comparison by size and time, and a file they replace keeps
// its permission bits: a row copy, a copy over the server's older file and a folder copy,
// each made with Alt+Right and its question answered Yes. Times and bits are read on the
// server's disk with stat; over SFTP the next unattended report (-dmb) then calls the
// copies identical, and tells apart a pair the server's listing would give the same
// minute; over FTP vsftpd, which has no MFMT, takes the times as MDTM with a time.
#include "journeys/FileTimes.h"
#include "journeys/FolderPaneInput.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace {

// Whole minutes would hide a listing that drops the seconds.
constexpr int64_t kCopied = kTreeTime + 37;

// The status of each file row of a report by its name.
std::map<std::string, std::string> Statuses(const FolderReportListing& listing)
{
    std::map<std::string, std::string> statuses;
    const size_t name = listing.Column("File/Folder");
    const size_t status = listing.Column("Status 1-2");
    for (size_t r = 1; r < listing.rows.size(); ++r)
        if (name < listing.rows[r].size() && status < listing.rows[r].size())
            statuses[listing.rows[r][name]] = listing.rows[r][status];
    return statuses;
}

class RemoteCopyTimes : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string server = site.User().Home() + "/tree";
};

TEST_F(RemoteCopyTimes, CopiesKeepTheirSourcesTimesSoTheNextReportCallsThemIdentical)
{
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree server")}));
    // Rows, files before folders: 1 "a new", 2 "c replaced", 3 "d seconds apart",
    // 4 "b nested".
    BuildTree(left, {TreeFile("a new", "made here\n", kCopied),
                     TreeFile("b nested/deep -x", "deep\n", kCopied + 13),
                     TreeFile("c replaced", "mine\n", kCopied + 22),
                     TreeFile("d seconds apart", "left\n", kCopied)});
    BuildTree(server, {TreeFile("c replaced", "old\n", kTreeTime),
                       TreeFile("d seconds apart", "righ\n", kCopied + 20)});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    const std::string url = ServerFolderUrl(site, RemoteSite::Login::Sftp, server);
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, left, url));

    for (int row : {1, 2, 4}) {
        SCOPED_TRACE(row);
        ChooseRow(desktop, kLeftPaneX, row, {"alt+Right"});
        ASSERT_TRUE(AnswerYes(desktop));
    }
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/b nested/deep -x") == "deep\n"; },
        std::chrono::seconds(20)));
    EXPECT_EQ(TempDir::ReadFile(server + "/c replaced"), "mine\n");
    const std::string expected = FileTimes(left);
    const std::string served = FileTimes(server);
    // The pair the copies left alone keeps its own times.
    EXPECT_NE(served.find("d seconds apart " + std::to_string(kCopied + 20)), std::string::npos);
    const auto without = [](std::string times, const std::string& name) {
        const size_t at = times.find(name + " ");
        return at == std::string::npos ? times : times.erase(at, times.find('\n', at) - at + 1);
    };
    EXPECT_EQ(without(served, "d seconds apart"), without(expected, "d seconds apart"));
    // The window's run ends before the unattended one starts on the same settings.
    desktop.Keys({"Escape", "ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", "-d", "-dmb", left, url}, site.Environment(),
                               std::chrono::seconds(120)),
              0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    const std::map<std::string, std::string> statuses = Statuses(listing);
    for (const char* name : {"a new", "c replaced", "deep -x"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(statuses.count(name), 1u) << text;
        EXPECT_NE(statuses.at(name).find("Identical"), std::string::npos) << text;
    }
    // Twenty seconds apart with the same size: the server's file is the newer.
    ASSERT_EQ(statuses.count("d seconds apart"), 1u) << text;
    EXPECT_EQ(statuses.at("d seconds apart").find("Identical"), std::string::npos) << text;
}

// vsftpd offers no MFMT: the copy over the server's private file takes its source's bits,
// as copies over SFTP do, and its source's time through MDTM with a time; nothing says a
// time was lost.
TEST_F(RemoteCopyTimes, OverFtpACopyKeepsItsSourcesBitsAndTime)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "tree server")}));
    const std::string conf = site.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(conf, TempDir::ReadFile(conf) + "[Remote\\ Settings]\nFTPShowFTPLog=1\n");
    BuildTree(left, {TreeFile("private", "mine\n", kCopied), TreeMode("private", 0640)});
    BuildTree(server, {TreeFile("private", "old\n", kTreeTime), TreeMode("private", 0600)});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, server)));
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::ReadFile(server + "/private") == "mine\n"; },
                                std::chrono::seconds(20)));
    struct stat info;
    ASSERT_EQ(::stat((server + "/private").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_mtime, kCopied);
    const std::string said = CopiedOutputWindow(desktop);
    EXPECT_NE(said.find("MDTM"), std::string::npos) << said;
    EXPECT_EQ(said.find("could not be kept"), std::string::npos) << said;
    EXPECT_EQ(said.find("cannot keep file times"), std::string::npos) << said;
}

} // namespace
