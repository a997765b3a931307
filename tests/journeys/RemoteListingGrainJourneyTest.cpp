// A folder comparison with a side on a server shows of each server time only what the
// listing gave, and compares each pair at the coarser grain of its two sides: vsftpd's
// list lines give an old file's day and a recent file's hours and minutes, so those
// are what the server's Date column holds (no noon, no ":00" seconds made up) and a
// local file of that day or minute is the same; SFTP gives the second, so a server time
// of exactly noon or of ":00" seconds is exact and tells a pair apart. Read in the
// unattended report (-o), which words each row as the window does, in the date format
// the settings give it.
#include "Net/accounts/AccountKeys.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace {

struct ListedRow
{
    std::string date;   // the server's side
    std::string status; // "Status 1-2"
};

// The file rows of a report by name.
std::map<std::string, ListedRow> ListedRows(const std::string& report)
{
    const FolderReportListing listing = ReadFolderReportListing(report);
    std::map<std::string, ListedRow> rows;
    const size_t name = listing.Column("File/Folder");
    const size_t status = listing.Column("Status 1-2");
    const size_t date = listing.Column("Date", status);
    for (size_t r = 1; r < listing.rows.size(); ++r) {
        const std::vector<std::string>& cells = listing.rows[r];
        if (date < cells.size())
            rows[cells[name]] = ListedRow{cells[date], cells[status]};
    }
    return rows;
}

int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return static_cast<int64_t>(timegm(&t));
}

std::string UtcText(int64_t seconds, const char* format)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm t{};
    gmtime_r(&at, &t);
    char text[64];
    std::strftime(text, sizeof text, format, &t);
    return text;
}

// Display/"Set Date and Time Format" as "yyyy-MM-dd HH:mm:ss", what strftime writes below.
const char* const kIsoDates =
    "[Display]\nSet\\ Date\\ and\\ Time\\ Format=797979792D4D4D2D64642048483A6D6D3A7373\n";

class RemoteListingGrain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        // After the site's own settings.
        const std::string settings = desktop.OwnFolder() + "/zdx.conf";
        TempDir::WriteFile(settings, TempDir::ReadFile(settings) + kIsoDates);
    }

    std::map<std::string, ListedRow> Report(RemoteSite::Login login)
    {
        desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
        const std::string report = desktop.Home() + "/report.txt";
        // vsftpd lists in UTC, which the program reads as its local time.
        std::vector<std::string> env = site.Environment();
        env.push_back("TZ=UTC");
        EXPECT_EQ(desktop.RunToEnd({"-o", report, "-d", left, ServerFolderUrl(site, login, server)},
                                   env, std::chrono::seconds(120)),
                  0)
            << desktop.Output();
        const std::string text = TempDir::ReadFile(report);
        const std::map<std::string, ListedRow> rows = ListedRows(text);
        EXPECT_FALSE(rows.empty()) << text;
        return rows;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/here";
    std::string server = site.User().Home() + "/listed";
};

TEST_F(RemoteListingGrain, AnFtpListingShowsTheDayOrTheMinuteItGaveAndComparesThere)
{
    // As the Account Manager makes an account: "Use MDTM and SIZE" off, so the times are
    // the list lines' own.
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "grain");
    account[orv::keyUseExtendedFTPCommands] = "false";
    ASSERT_TRUE(site.WriteAccounts({account}));
    const int64_t old = UtcSeconds(2019, 3, 29, 15, 42, 17);
    const int64_t recent = (std::time(nullptr) - 86400) / 60 * 60 + 37;
    BuildTree(left, {TreeFile("old.txt", "old\n", old), TreeFile("recent.txt", "new\n", recent)});
    // The server's copies an hour and some seconds apart in the day, some seconds in the
    // minute: the listing cannot tell them from the local files.
    BuildTree(server, {TreeFile("old.txt", "old\n", old + 3600),
                       TreeFile("recent.txt", "new\n", recent - 30)});
    const std::map<std::string, ListedRow> rows = Report(RemoteSite::Login::Ftp);
    ASSERT_EQ(rows.count("old.txt"), 1u);
    ASSERT_EQ(rows.count("recent.txt"), 1u);
    EXPECT_EQ(rows.at("old.txt").date, UtcText(old, "%Y-%m-%d"));
    EXPECT_EQ(rows.at("recent.txt").date, UtcText(recent, "%Y-%m-%d %H:%M"));
    for (const char* name : {"old.txt", "recent.txt"})
        EXPECT_NE(rows.at(name).status.find("Identical"), std::string::npos)
            << name << ": " << rows.at(name).status;
}

TEST_F(RemoteListingGrain, AnSftpTimeOfNoonOrOfNoSecondsIsExact)
{
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "grain")}));
    const int64_t noon = UtcSeconds(2024, 3, 5, 12, 0, 0);
    const int64_t whole = UtcSeconds(2024, 3, 5, 14, 7, 0);
    BuildTree(left,
              {TreeFile("noon.txt", "n\n", noon + 7653), TreeFile("whole.txt", "w\n", whole + 33)});
    BuildTree(server, {TreeFile("noon.txt", "n\n", noon), TreeFile("whole.txt", "w\n", whole)});
    const std::map<std::string, ListedRow> rows = Report(RemoteSite::Login::Sftp);
    ASSERT_EQ(rows.count("noon.txt"), 1u);
    ASSERT_EQ(rows.count("whole.txt"), 1u);
    EXPECT_EQ(rows.at("noon.txt").date, UtcText(noon, "%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(rows.at("whole.txt").date, UtcText(whole, "%Y-%m-%d %H:%M:%S"));
    for (const char* name : {"noon.txt", "whole.txt"})
        EXPECT_NE(rows.at(name).status.find("Newer"), std::string::npos)
            << name << ": " << rows.at(name).status;
}

} // namespace
