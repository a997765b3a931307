// Copies to and from a folder on an SFTP or FTP server keep their sources' permission bits
// as scp -p and rsync -a keep them: a private file stays private, a script stays runnable,
// and a file copied over one with other bits takes its source's. Made as a person makes them: row
// copies with Alt+Right and their question answered Yes, and a synchronisation's Start
// Sync. The modes are read on the server's disk with stat and set beside what rsync -a
// leaves; the server's own log shows that no file was ever made more readable than its
// source, not even before its bits were set.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/SftpServerLog.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ModeCase
{
    const char* name;
    mode_t local;
    mode_t server; // 0: not on the server before the copy
};

// Rows in name order: 1 "private key", 2 "replaced tool", 3 "run me".
const ModeCase kModeCases[] = {
    {"private key", 0600, 0},
    {"replaced tool", 0755, 0711},
    {"run me", 0755, 0},
};

// Each file below root with its permission bits, "path mode" lines in byte order.
std::string FileModes(const std::string& root)
{
    return ProgramOutput(
        {"sh", "-c", "cd \"$0\" && find . -type f -printf '%P %m\\n' | LC_ALL=C sort", root});
}

mode_t ModeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class RemoteCopyModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "mode server"),
                                        site.AccountFor(RemoteSite::Login::Ftp, "ftp server")}));
        std::vector<TreeEntry> local, served;
        for (const ModeCase& c : kModeCases) {
            local.push_back(TreeFile(c.name, std::string("new ") + c.name + "\n"));
            local.push_back(TreeMode(c.name, c.local));
            if (c.server) {
                served.push_back(TreeFile(c.name, "old\n", kTreeTime - 600));
                served.push_back(TreeMode(c.name, c.server));
            }
        }
        BuildTree(left, local);
        BuildTree(server, served);
        desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
        // What rsync -a leaves in a copy of the server's folder is the oracle.
        ASSERT_NE(ProgramOutput({"cp", "-a", server, rsynced}), "<failed>");
        ASSERT_NE(ProgramOutput({"rsync", "-a", left + "/", rsynced + "/"}), "<failed>");
    }

    // Each copy on the server has its source's bits, as rsync -a gives them, and the
    // server never opened or set one with bits its source lacks.
    void ExpectSourcesBits()
    {
        for (const ModeCase& c : kModeCases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(TempDir::ReadFile(server + "/" + c.name),
                      std::string("new ") + c.name + "\n");
            EXPECT_EQ(ModeOf(server + "/" + c.name), c.local);
            const std::vector<SftpModeLine> lines = SftpModeLinesOf(site.Sftp().FileLog(), c.name);
            ASSERT_FALSE(lines.empty()) << site.Sftp().FileLog();
            for (const SftpModeLine& line : lines)
                EXPECT_EQ(line.mode & ~c.local & 0777, 0u)
                    << (line.opened ? "opened " : "set ") << line.path << " " << std::oct
                    << line.mode;
        }
        EXPECT_EQ(FileModes(server), FileModes(rsynced));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string server = site.User().Home() + "/tree";
    std::string rsynced = desktop.Home() + "/rsync copy";
};

TEST_F(RemoteCopyModes, RowCopiesKeepTheirSourcesBits)
{
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, server)));
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        ChooseRow(desktop, kLeftPaneX, row, {"alt+Right"});
        ASSERT_TRUE(AnswerYes(desktop));
    }
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/run me") == "new run me\n"; },
        std::chrono::seconds(20)));
    ExpectSourcesBits();
}

// An FTP server makes each file with its own umask (vsftpd's 077 by default): the copy
// asks for its source's bits with SITE CHMOD before it takes its name.
TEST_F(RemoteCopyModes, RowCopiesToAnFtpServerKeepTheirSourcesBits)
{
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, server)));
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        ChooseRow(desktop, kLeftPaneX, row, {"alt+Right"});
        ASSERT_TRUE(AnswerYes(desktop));
    }
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/run me") == "new run me\n"; },
        std::chrono::seconds(20)));
    ASSERT_TRUE(desktop.WaitSettled());
    for (const ModeCase& c : kModeCases)
        EXPECT_EQ(ModeOf(server + "/" + c.name), c.local)
            << c.name << " " << std::oct << ModeOf(server + "/" + c.name);
    EXPECT_EQ(FileModes(server), FileModes(rsynced));
}

TEST_F(RemoteCopyModes, ASynchronisationKeepsTheSourcesBits)
{
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-s"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, server)));
    // The first rule set, UpdateLeftToRight.
    desktop.Click(kRuleListX, kRuleListY);
    desktop.Keys({"Return"});
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box after a clean run";
    // The run goes on after its question closes; its last copy ends it.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(server + "/run me") == "new run me\n"; },
        std::chrono::seconds(20)));
    ExpectSourcesBits();
}

struct ServerSourceCase
{
    const char* name;
    RemoteSite::Login login;
};

class ServerSourceModes : public ::testing::TestWithParam<ServerSourceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam().login, "mode server")}));
        BuildTree(left, {});
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
};

// Rows in name order on the server: 1 "private key", 2 "replaced tool", 3 "run me"; the
// local copies take the server's bits, as rsync -a from the server's folder leaves them.
TEST_P(ServerSourceModes, RowCopiesFromTheServerKeepItsBits)
{
    const std::vector<TreeEntry> served = {
        TreeFile("private key", "key\n"),    TreeMode("private key", 0600),
        TreeFile("replaced tool", "tool\n"), TreeMode("replaced tool", 0750),
        TreeFile("run me", "run\n"),         TreeMode("run me", 0755)};
    const std::string source = site.User().Home() + "/served";
    BuildTree(source, served);
    desktop.Tool({"chown", "-R", site.User().Name() + ":", source});
    const std::string oracle = desktop.Home() + "/rsync from server";
    ASSERT_NE(ProgramOutput({"cp", "-a", left, oracle}), "<failed>");
    ASSERT_NE(ProgramOutput({"rsync", "-a", source + "/", oracle + "/"}), "<failed>");

    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, GetParam().login, source)));
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        ChooseRow(desktop, kRightPaneX, row, {"alt+Left"});
        ASSERT_TRUE(AnswerYes(desktop));
    }
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(left + "/run me") == "run\n"; }, std::chrono::seconds(20)));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ModeOf(left + "/private key"), 0600u) << std::oct << ModeOf(left + "/private key");
    EXPECT_EQ(ModeOf(left + "/run me"), 0755u) << std::oct << ModeOf(left + "/run me");
    EXPECT_EQ(FileModes(left), FileModes(oracle));
}

INSTANTIATE_TEST_SUITE_P(RemoteCopyModes, ServerSourceModes,
                         ::testing::Values(ServerSourceCase{"Sftp", RemoteSite::Login::Sftp},
                                           ServerSourceCase{"Ftp", RemoteSite::Login::Ftp}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
