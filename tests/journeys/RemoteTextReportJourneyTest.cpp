// The unattended text report (-o) of a local file against one on a server, run from a
// shell with the program's own accounts and keyring. The server's folder is on this
// machine, so the same pair compared as two local files is the oracle: the reports
// differ only where they name the second file. The copy fetched for the run goes with it.
#include "journeys/RemoteSite.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Blocks that differ, one line the same, and a line only on each side.
const char kLocalText[] = "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\n";
const char kServedText[] = "alpha\nBETA\ngamma\nepsilon\nzeta\neta\n";

// The report's lines without those naming a compared file or its time.
std::string LinesNamingNeither(const std::string& report, const std::string& first,
                               const std::string& second)
{
    std::istringstream in(report);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.find(first) == std::string::npos && line.find(second) == std::string::npos)
            kept += line + "\n";
    return kept;
}

class RemoteTextReportJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "text server")}));
        BuildTree(desktop.Home(), {TreeFile("local -rf.txt", kLocalText)});
        BuildTree(site.User().Home(), {TreeFile("docs/served copy.txt", kServedText)});
        site.User().HandOver(site.User().Home() + "/docs");
    }
    std::string Url(const std::string& name)
    {
        return "sftp://" + site.User().Name() +
               "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Sftp)) +
               site.User().Home() + "/docs/" + name;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string local = desktop.Home() + "/local -rf.txt";
    std::string served = site.User().Home() + "/docs/served copy.txt";
};

TEST_F(RemoteTextReportJourney, AServersFileIsReportedAsTheSameFileOnDiskWouldBe)
{
    const std::string oracle = desktop.Home() + "/oracle.txt";
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", oracle, local, served}, site.Environment()), 0)
        << desktop.Output();
    ASSERT_EQ(desktop.RunToEnd({"-o", report, local, Url("served copy.txt")}, site.Environment()),
              0)
        << desktop.Output();
    const std::string expected = TempDir::ReadFile(oracle);
    const std::string text = TempDir::ReadFile(report);
    ASSERT_NE(expected.find("BETA"), std::string::npos) << expected;
    EXPECT_EQ(LinesNamingNeither(text, local, "served copy.txt"),
              LinesNamingNeither(expected, local, "served copy.txt"))
        << text;
    // The report names the server's file, never the copy the run fetched.
    EXPECT_NE(text.find("sftp://"), std::string::npos) << text;
    EXPECT_EQ(text.find(desktop.TempFolder()), std::string::npos) << text;
    EXPECT_EQ(text.find(site.User().Password()), std::string::npos);
    EXPECT_EQ(desktop.Output().find("rror"), std::string::npos) << desktop.Output();
    EXPECT_EQ(TempDir::ReadFile(served), kServedText);
    EXPECT_EQ(ProgramOutput({"find", desktop.TempFolder(), "-mindepth", "1"}), "");
}

TEST_F(RemoteTextReportJourney, AServersFileThatCannotBeFetchedIsSaidAndNoReportWritten)
{
    const std::string report = desktop.Home() + "/report.txt";
    EXPECT_EQ(desktop.RunToEnd({"-o", report, local, Url("gone.txt")}, site.Environment()), 2);
    // The server's file is named, as the user gave it, and what went wrong with it.
    EXPECT_NE(desktop.Output().find("The remote file sftp://"), std::string::npos)
        << desktop.Output();
    EXPECT_NE(desktop.Output().find("gone.txt could not be fetched"), std::string::npos)
        << desktop.Output();
    EXPECT_FALSE(TempDir::Exists(report));
    EXPECT_EQ(ProgramOutput({"find", desktop.TempFolder(), "-mindepth", "1"}), "");
}

} // namespace
