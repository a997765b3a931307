// The unattended report (-o) of a local tree against its copy on a server, as a person
// runs it from a shell: the program's own accounts and keyring, no window. Its rows say
// what diff -rq --no-dereference says of the two trees on disk; a side it may not reach
// without a person's answer is refused with the reason, and nothing is written.
#include "Net/accounts/AccountKeys.h"
#include "folders/DiffRqOracle.h"
#include "journeys/RemoteSite.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real source tree, nested folders, and names a shell or a parser trips over.
void BuildServedTrees(DesktopProgram& desktop, const std::string& left, const std::string& served)
{
    ::mkdir(left.c_str(), 0755);
    for (const char* folder : {"json", "email", "xml"})
        desktop.Tool({"cp", "-a", std::string("/usr/lib/python3.11/") + folder, left + "/"});
    desktop.Tool({"find", left, "-name", "__pycache__", "-prune", "-exec", "rm", "-rf", "{}", ";"});
    BuildTree(left,
              {TreeFile("-rf", "dash\n"), TreeFile("two  spaces.txt", "same\n"),
               TreeFile("caf\xC3\xA9.txt", "accent\n"), TreeFile("here only/inner.txt", "i\n")});
    desktop.Tool({"cp", "-a", left, served});
    desktop.Tool({"rm", "-r", served + "/here only", served + "/email/charset.py"});
    BuildTree(served, {TreeFile("-rf", "DASH\n"), TreeFile("json/served only.py", "x = 1\n"),
                       TreeFile("there only/deeper/t.txt", "t\n")});
    const std::string changed = served + "/xml/dom/minidom.py";
    TempDir::WriteFile(changed, TempDir::ReadFile(changed) + "# changed on the server\n");
    TempDir::WriteFile(left + "/email/utils.py",
                       TempDir::ReadFile(left + "/email/utils.py") + "#\n");
}

// A report's name as it is on disk: the report writes a backslash as two (the trees
// here hold no other character it escapes).
std::string NameOnDisk(const std::string& shown)
{
    std::string name;
    for (size_t at = 0; at < shown.size(); ++at) {
        name += shown[at];
        if (shown[at] == '\\' && at + 1 < shown.size() && shown[at + 1] == '\\')
            ++at;
    }
    return name;
}

bool Present(const std::string& words)
{
    return words.find("Absent") == std::string::npos;
}

// The report's rows as diff -rq's verdicts: a file on both sides that is not identical
// differs; an entry on one side only counts where its folder is on both.
std::map<std::string, OracleVerdict> ReportVerdicts(const FolderReportListing& listing)
{
    std::map<std::string, OracleVerdict> verdicts;
    const size_t name1 = listing.Column("File/Folder");
    const size_t name2 = listing.Column("File/Folder", name1 + 1);
    const size_t status = listing.Column("Status 1-2");
    if (name2 >= listing.header.size() || status >= listing.header.size()) {
        ADD_FAILURE() << "no name or status columns";
        return verdicts;
    }
    std::map<std::string, bool> oneSidedFolder;
    std::string folder;
    // The first row is the compared folders' own.
    for (size_t r = 1; r < listing.rows.size(); ++r) {
        const std::vector<std::string>& cells = listing.rows[r];
        const std::string name = NameOnDisk(cells[name1] == "none" ? cells[name2] : cells[name1]);
        const std::string& words = cells[status];
        const size_t second = words.find(", Second -");
        if (words.rfind("First -", 0) != 0 || second == std::string::npos) {
            ADD_FAILURE() << "a status of another form: " << words;
            continue;
        }
        const bool first = Present(words.substr(0, second));
        const bool other = Present(words.substr(second));
        const bool isFolder = name.rfind("../", 0) == 0;
        const std::string path = isFolder         ? name.substr(3)
                                 : folder.empty() ? name
                                                  : folder + "/" + name;
        const size_t slash = path.rfind('/');
        const bool insideOneSided =
            slash != std::string::npos && oneSidedFolder[path.substr(0, slash)];
        if (isFolder) {
            folder = path;
            oneSidedFolder[path] = insideOneSided || first != other;
        }
        if (insideOneSided)
            continue;
        if (first != other)
            verdicts[path] = first ? OracleVerdict::OnlyFirst : OracleVerdict::OnlySecond;
        else if (!isFolder && words.find("File-Identical") == std::string::npos)
            verdicts[path] = OracleVerdict::Differ;
    }
    return verdicts;
}

struct ReportSite
{
    const char* name;
    RemoteSite::Login login;
};

void PrintTo(const ReportSite& c, std::ostream* os)
{
    *os << c.name;
}

// Explicit FTPS: the ftp:// address of an account that asks for TLS on both connections.
const ReportSite kReportSites[] = {{"Sftp", RemoteSite::Login::Sftp},
                                   {"Ftps", RemoteSite::Login::FtpsData}};

std::string ServedUrl(RemoteSite& site, RemoteSite::Login login, const std::string& folder)
{
    const bool sftp = login == RemoteSite::Login::Sftp;
    return std::string(sftp ? "sftp" : "ftp") + "://" + site.User().Name() +
           "@127.0.0.1:" + std::to_string(site.PortOf(login)) + folder + "/";
}

class RemoteFolderReport : public ::testing::TestWithParam<ReportSite>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The unattended report by content of left against url: its text and its table.
    void RunReport(const std::string& url, std::string& text, FolderReportListing& listing)
    {
        ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", "-d", "-dmf", left, url},
                                   site.Environment(), std::chrono::seconds(120)),
                  0)
            << desktop.Output();
        text = TempDir::ReadFile(report);
        listing = ReadFolderReportListing(text);
        ASSERT_TRUE(listing.found) << text;
        EXPECT_TRUE(listing.broken.empty()) << listing.broken.front();
    }

    // The program's account of login, the SFTP server's host keys accepted before.
    void WriteAccountOf(RemoteSite::Login login)
    {
        if (login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(login, "tree server")}));
    }

    // The served tree handed to the server's login, then the report's verdicts against
    // diff -rq's (at least differences of them); the report's text.
    void ExpectReportOfDiffRq(RemoteSite::Login login, size_t differences, std::string& text)
    {
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
        const std::map<std::string, OracleVerdict> oracle = DiffRq(left, served);
        ASSERT_GE(oracle.size(), differences);
        FolderReportListing listing;
        ASSERT_NO_FATAL_FAILURE(RunReport(ServedUrl(site, login, served), text, listing));
        EXPECT_EQ(ReportVerdicts(listing), oracle) << text;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string served = site.User().Home() + "/served tree";
    std::string report = desktop.Home() + "/report.txt";
};

TEST_P(RemoteFolderReport, TheRowsSayWhatDiffSaysOfTheTwoTreesOnDisk)
{
    ASSERT_NO_FATAL_FAILURE(WriteAccountOf(GetParam().login));
    BuildServedTrees(desktop, left, served);
    std::string text;
    ASSERT_NO_FATAL_FAILURE(ExpectReportOfDiffRq(GetParam().login, 7, text));
    // The password is the keyring's alone, and a whole run has nothing to complain of.
    EXPECT_EQ(text.find(site.User().Password()), std::string::npos);
    EXPECT_EQ(desktop.Output().find("rror"), std::string::npos) << desktop.Output();
}

// Names a shell, a URL or a local file name trips over; the last two are one name on
// a system that replaces "?" and "*".
const char* const kSmallFileNames[] = {
    "plain.txt",  "two  blanks", "pct%41%2F",          "hash#and?query",           "-leading-dash",
    "star*[set]", "back\\slash", "quote's \"double\"", "caf\xC3\xA9 \xE2\x82\xAC", "same?size",
    "same*size"};

// Many small files in many folders, compared by content: every file of one size on
// both sides is read from the server, those changed there without a change of size
// among them. A file among them the server may not read is named with the server's
// reason, in the report as in the run's status.
TEST_P(RemoteFolderReport, ManySmallFilesByContentSayWhatDiffSaysOfTheServersCopy)
{
    const RemoteSite::Login login = GetParam().login;
    ASSERT_NO_FATAL_FAILURE(WriteAccountOf(login));
    std::vector<TreeEntry> tree;
    for (int i = 0; i < 440; ++i) {
        const std::string name = kSmallFileNames[i % std::size(kSmallFileNames)];
        const std::string folder =
            "f" + std::to_string(i % 8) + "/sub " + std::to_string(i % 5) + " " + name;
        tree.push_back(
            TreeFile(folder + "/" + name + " " + std::to_string(i), std::string(1 + i % 97, 'a')));
    }
    BuildTree(left, tree);
    desktop.Tool({"cp", "-a", left, served});
    for (int i = 3; i < 440; i += 37) {
        // The same size, one byte other.
        const TreeEntry& file = tree[static_cast<size_t>(i)];
        std::string bytes = file.data;
        bytes[bytes.size() / 2] = 'Z';
        TempDir::WriteFile(served + "/" + file.path, bytes);
    }
    desktop.Tool({"rm", served + "/" + tree[10].path});
    BuildTree(served, {TreeFile(tree[11].path + " served only", "new\n")});
    std::string text;
    ASSERT_NO_FATAL_FAILURE(ExpectReportOfDiffRq(login, 14, text));

    const std::string& unreadable = tree[20].path;
    ASSERT_EQ(::chmod((served + "/" + unreadable).c_str(), 0), 0);
    ::unlink(report.c_str());
    const size_t earlier = desktop.Output().size();
    EXPECT_EQ(
        desktop.RunToEnd({"-o", report, "-r", "-d", "-dmf", left, ServedUrl(site, login, served)},
                         site.Environment(), std::chrono::seconds(120)),
        2);
    const std::string said = desktop.Output().substr(earlier);
    EXPECT_NE(said.find(served + "/" + unreadable + ": "), std::string::npos) << said;
    EXPECT_NE(said.find(login == RemoteSite::Login::Sftp ? "Permission denied" : "550"),
              std::string::npos)
        << said;
    // The report is written all the same, the file it could not read listed in it.
    EXPECT_NE(TempDir::ReadFile(report).find(served + "/" + unreadable + ": "), std::string::npos)
        << TempDir::ReadFile(report);
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteFolderReport, ::testing::ValuesIn(kReportSites),
                         [](const auto& info) { return std::string(info.param.name); });

// The report's words say what they count: the server's side without a date it does not
// know (nor a date's separator), two files on the first side only as two files, and a
// file the server refuses as one error.
TEST_F(RemoteFolderReport, ItsLabelsSayWhatTheyCountInTheRightNumber)
{
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree server")}));
    BuildTree(left, {TreeFile("a.txt", "a\n"), TreeFile("only one.txt", "1\n"),
                     TreeFile("only two.txt", "2\n"), TreeFile("locked.txt", "x\n")});
    BuildTree(served, {TreeFile("a.txt", "a\n"), TreeFile("locked.txt", "y\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const std::string url = ServedUrl(site, RemoteSite::Login::Sftp, served);
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-d", "-dmf", left, url}, site.Environment(),
                               std::chrono::seconds(120)),
              0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const size_t at = text.find("[ 2 ] sftp://");
    ASSERT_NE(at, std::string::npos) << text;
    std::string second = text.substr(at, text.find_first_of("\r\n", at) - at);
    second.erase(second.find_last_not_of(' ') + 1);
    EXPECT_EQ(second.back(), '/') << second;
    EXPECT_EQ(second.find(','), std::string::npos) << second;
    EXPECT_NE(text.find("\nFirst only Directory: 2\n"), std::string::npos) << text;

    // The server refuses to hand the file over: the run fails with one error.
    ::chmod((served + "/locked.txt").c_str(), 0);
    ::unlink(report.c_str());
    const size_t earlier = desktop.Output().size();
    EXPECT_EQ(desktop.RunToEnd({"-o", report, "-d", "-dmf", left, url}, site.Environment(),
                               std::chrono::seconds(120)),
              2);
    const std::string said = desktop.Output().substr(earlier);
    EXPECT_NE(said.find("Folder comparison failed: 1 error."), std::string::npos) << said;
}

// Nobody is there to answer a question: a side that needs one is refused with the
// reason, and no report is written as if the side were empty.
TEST_F(RemoteFolderReport, ASideThatNeedsAnAnswerOrHasNoAccountIsRefusedAndNothingWritten)
{
    BuildTree(left, {TreeFile("a.txt", "a\n")});
    BuildTree(served, {TreeFile("a.txt", "a\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const struct
    {
        const char* name;
        std::string url;
        const char* reason;
    } cases[] = {
        // The host key was never accepted: the first-use question goes unanswered.
        {"new host key", ServedUrl(site, RemoteSite::Login::Sftp, served), "host key"},
        {"no account", "sftp://nobody@127.0.0.1:1/srv/tree/", "no remote account serves"},
    };
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree server")}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t earlier = desktop.Output().size();
        EXPECT_EQ(desktop.RunToEnd({"-o", report, "-d", left, c.url}, site.Environment()), 2);
        const std::string said = desktop.Output().substr(earlier);
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_FALSE(TempDir::Exists(report));
    }
    EXPECT_FALSE(TempDir::Exists(site.KnownHostsFile())) << "a host key was taken unasked";
}

// A server that lists its folder in other layouts (pyftpdlib sends the lines given, the
// files of those names lie on its disk): a line is read by its own columns or not at
// all, so each file the report downloads to compare is the file of the name listed,
// and no made-up name stands beside it. A listing with lines no grammar reads may not
// show every file: that run fails, naming them, rather than take files as absent.
TEST_F(RemoteFolderReport, LinesOfOtherLayoutsGiveTheNamesOnTheServersDiskOrNone)
{
    const std::vector<TreeEntry> files = {
        TreeFile("notes file", "notes\n"), TreeFile("file", "other\n"),
        TreeFile("owned by jun.txt", "owned\n"), TreeFile("report dir/inner.txt", "inner\n")};
    const std::string listing =
        "total 5\r\n"
        "-rw-r--r-- 1 owner group 6 2021-03-29 03:26 notes file\r\n"
        "-rw-r--r-- 1 owner group 6 Mar 29 03:27 file\r\n"
        "d [RWCEAFMS] owner                512 Jun 12 10:15   report dir\r\n"
        "-rw-r--r-- 1 jun staff 6 Mar 29 03:28 owned by jun.txt\r\n";
    // The same file as servers of other locales write it: no date is read here.
    const std::string unread = "-rw-r--r-- 1 owner group 6 3 29 03:26 notes file\r\n"
                               "-rw-r--r-- 1 owner group 6 2021-03-29 notes file\r\n";
    const std::string servedRoot = desktop.Home() + "/py served";
    ::mkdir(servedRoot.c_str(), 0755);
    BuildTree(servedRoot + "/listed", files);
    BuildTree(servedRoot + "/gaps", files);
    BuildTree(left, files);
    LoopbackPyFtpServer::Options options;
    options.cannedLists = {{"/listed", listing}, {"/gaps", listing + unread}};
    LoopbackPyFtpServer pyftpd(desktop.Home() + "/pyftpd", servedRoot, options);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "listing server");
    account[orv::keyPort] = wxString::Format("%d", pyftpd.Port());
    account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
    account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(DiffRq(left, servedRoot + "/listed").empty());

    std::string text;
    FolderReportListing read;
    ASSERT_NO_FATAL_FAILURE(RunReport(pyftpd.Url("/listed/"), text, read));
    EXPECT_EQ(ReportVerdicts(read), (std::map<std::string, OracleVerdict>{})) << text;
    // Every file was compared, by its own name, and found the same.
    size_t identical = 0;
    for (const std::vector<std::string>& cells : read.rows)
        for (const std::string& cell : cells)
            identical += cell.find("File-Identical") != std::string::npos;
    EXPECT_EQ(identical, files.size()) << text;

    ::unlink(report.c_str());
    const size_t earlier = desktop.Output().size();
    EXPECT_EQ(desktop.RunToEnd({"-o", report, "-r", "-d", "-dmf", left, pyftpd.Url("/gaps/")},
                               site.Environment(), std::chrono::seconds(120)),
              2);
    const std::string said = desktop.Output().substr(earlier);
    EXPECT_NE(said.find("2 lines of this listing could not be read"), std::string::npos) << said;
    EXPECT_NE(said.find("Server Type"), std::string::npos) << said;
    EXPECT_FALSE(TempDir::Exists(report));
}

// One folder as a server of each listing family with slash paths lists it (pyftpdlib
// sends the lines given; files of those names and sizes lie on its disk), read with
// the account's server type: the report, which downloads each file to compare it by
// content, finds every file on its own name and identical to the local copy. (AS/400,
// MVS, OS-9000 and BS2000 name no folder by a slash path: the remote tree's journey
// reads them.)
struct FamilyListing
{
    const char* name;
    const char* serverType;
    std::vector<TreeEntry> files; // the served folder, and the local one
    std::string lines;            // its listing; empty: the server's own (MLSD)
};

void PrintTo(const FamilyListing& c, std::ostream* os)
{
    *os << c.name;
}

const FamilyListing kFamilies[] = {
    {"UnixMonthNames",
     "Auto",
     {TreeFile("report.txt", "0123456789"), TreeFile("my notes.txt", "two words!\n\n"),
      TreeFile("a -> b.txt", "arrow"), TreeFile(" lead.txt", "lead")},
     "total 4\r\n"
     "-rw-r--r--    1 owner    group          10 Mar 29 03:26 report.txt\r\n"
     "-rw-r--r--    1 owner    group          12 Mar 29 21 my notes.txt\r\n"
     "-rw-r--r--    1 owner    group           5 M\xC3\xA4r 29 03:26 a -> b.txt\r\n"
     "-rw-r--r--@   1 owner    group           4 Jan 15 10:22  lead.txt\r\n"},
    {"UnixNumericDates",
     "Auto",
     {TreeFile("report.txt", "0123456789"), TreeFile("my notes.txt", "two words!\n\n"),
      TreeFile("day first", "d")},
     "-rw-r--r-- 1 owner group 10 15.01.21 10:22 report.txt\r\n"
     "-rw-r--r-- 1 owner group 12 1999/10/12 17:12 my notes.txt\r\n"
     "-rw-r--r-- 1 owner group 1 24-04-2003 17:12 day first\r\n"},
    {"Dos",
     "Auto",
     {TreeFile("report.txt", "0123456789"), TreeFile("my notes.txt", "two words!\n\n"),
      TreeFile("grouped.bin", std::string(9730, 'g'))},
     "2021-01-15  10:22                10 report.txt\r\n"
     "15-01-21  10:22:33AM             12 my notes.txt\r\n"
     "01-15-21  10:22PM             9,730 grouped.bin\r\n"},
    {"UnixType",
     "UNIX",
     {TreeFile("report.txt", "0123456789"), TreeFile("my notes.txt", "two words!\n\n")},
     "-rw-r--r--    1 owner    group          10 Mar 29 03:26 report.txt\r\n"
     "-rw-r--r--    1 owner    group          12 Okt 29 21 my notes.txt\r\n"},
    {"VShell",
     "VShell",
     {TreeFile("report.txt", "0123456789"), TreeFile("x -> y", "xy")},
     "-rw-r--r--    1 owner    group          10 Mar 29 03:26 report.txt\r\n"
     "-rw-r--r--    1 owner    group           2 Mar 29 03:26 x -> y\r\n"},
    {"Aix",
     "AIX",
     {TreeFile("report.txt", "0123456789"), TreeFile("my notes.txt", "two words!\n\n")},
     "-rw-r--r--   1 user     staff          10 15 Jan 10:22 report.txt\r\n"
     "-rw-r--r--   1 user     staff          12 03 Mar  2019 my notes.txt\r\n"},
    {"Mlsd",
     "MLSD",
     {TreeFile("report.txt", "0123456789"), TreeFile("a -> b.txt", "arrow"),
      TreeFile(" lead.txt", "lead")},
     ""},
};

class ServerFamilyReport : public ::testing::TestWithParam<FamilyListing>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local";
    std::string report = desktop.Home() + "/report.txt";
};

TEST_P(ServerFamilyReport, EveryFileIsFoundByItsNameAndComparedIdentical)
{
    const FamilyListing& family = GetParam();
    const std::string servedRoot = desktop.Home() + "/served";
    ::mkdir(servedRoot.c_str(), 0755);
    ::mkdir(left.c_str(), 0755);
    BuildTree(servedRoot + "/listed", family.files);
    BuildTree(left, family.files);
    LoopbackPyFtpServer::Options options;
    if (!family.lines.empty())
        options.cannedLists = {{"/listed", family.lines}};
    LoopbackPyFtpServer pyftpd(desktop.Home() + "/pyftpd", servedRoot, options);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, family.name);
    account[orv::keyPort] = wxString::Format("%d", pyftpd.Port());
    account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
    account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
    account[orv::keyServerType] = family.serverType;
    ASSERT_TRUE(site.WriteAccounts({account}));

    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", "-d", "-dmf", left, pyftpd.Url("/listed/")},
                               site.Environment(), std::chrono::seconds(120)),
              0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing read = ReadFolderReportListing(text);
    ASSERT_TRUE(read.found) << text;
    EXPECT_EQ(ReportVerdicts(read), (std::map<std::string, OracleVerdict>{})) << text;
    size_t identical = 0;
    for (const std::vector<std::string>& cells : read.rows)
        for (const std::string& cell : cells)
            identical += cell.find("File-Identical") != std::string::npos;
    EXPECT_EQ(identical, family.files.size()) << text;
}

INSTANTIATE_TEST_SUITE_P(Families, ServerFamilyReport, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
