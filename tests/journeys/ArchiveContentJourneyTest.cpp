// A folder compared by content (Full, byte by byte) with a password-protected zip of
// files of the same sizes and times, one of other bytes: the program asks for the
// password of each entry it reads, as opening an entry does, and the changed file is
// different; without the password the pairs are not compared, never called identical.
// A wrong password is not asked for again: its entry is left unread, and the output
// window says for each entry why. The rows are read from the window's own Save Result.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/MenuWords.h"
#include "journeys/StatusBarStop.h"
#include "platform/Process.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr char kPasswordTitle[] = "Password required to read archive!";

class ArchiveContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(folder, {TreeFile("a.txt", "hello world 1\n"), TreeFile("s.txt", "same\n")});
        BuildTree(packed, {TreeFile("a.txt", "hello world 2\n"), TreeFile("s.txt", "same\n")});
        for (const char* name : {"a.txt", "s.txt"})
            ASSERT_EQ(zdPlatform::RunProcess(
                          {"/usr/bin/touch", "-r", folder + "/" + name, packed + "/" + name})
                          .exitStatus,
                      0);
        // Stored by their names alone, as the folder holds them. AES: a wrong password
        // fails its check (but for one in 65536), where the traditional protection lets
        // one in 256 through to fail on the content.
        const zdPlatform::ProcessOutput zip = zdPlatform::RunProcess(
            {"/usr/bin/bsdtar", "-C", packed, "--format", "zip", "--options",
             "zip:encryption=aes256", "--passphrase", "secret", "-cf", archive, "a.txt", "s.txt"});
        ASSERT_EQ(zip.exitStatus, 0);
    }
    // The comparison starts with the program and asks at once.
    void StartAsked()
    {
        ASSERT_TRUE(desktop.StartShowing(2, {"-d", "-dmf", "-r", folder, archive}))
            << "no password asked\n"
            << desktop.Output();
        EXPECT_TRUE(desktop.WaitForDialog(kPasswordTitle));
        EXPECT_EQ(desktop.ActiveTitle(), kPasswordTitle);
    }

    std::string ActiveWindow() { return desktop.Tool({"xdotool", "getactivewindow"}); }

    // Each question in turn takes the next answer (empty: Escape); then no question is
    // left and the comparison has ended.
    void Answer(const std::vector<std::string>& answers)
    {
        for (const std::string& answer : answers) {
            ASSERT_EQ(desktop.ActiveTitle(), kPasswordTitle) << "not asked";
            const std::string question = ActiveWindow();
            if (answer.empty()) {
                desktop.Keys({"Escape"});
            } else {
                desktop.Type(answer);
                desktop.Keys({"Return"});
            }
            // The next question is another box; none at all once the comparison ends.
            ASSERT_TRUE(DesktopProgram::WaitFor(
                [&] {
                    return desktop.WindowCount() == 1 ||
                           (desktop.ActiveTitle() == kPasswordTitle && ActiveWindow() != question);
                },
                std::chrono::seconds(20)));
        }
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "asked again: " << desktop.ActiveTitle();
        std::string shown;
        ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", shown)) << shown;
    }
    // The comparison read the archive: the one changed file differs.
    void ExpectTheChangedFileDiffers()
    {
        const std::map<std::string, std::string> status = SavedStatus();
        EXPECT_NE(status.at("a.txt").find("Content Diff"), std::string::npos) << status.at("a.txt");
        EXPECT_NE(status.at("s.txt").find("File-Identical"), std::string::npos)
            << status.at("s.txt");
    }

    // The output window's line of an entry of the archive.
    std::string OutputLineOf(const std::string& output, const char* name)
    {
        const size_t at = output.find(archive + "/" + name);
        if (at == std::string::npos)
            return std::string();
        const std::string line = output.substr(at);
        return line.substr(0, line.find('\n'));
    }

    // The status words of each file row, from File > Save Result.
    std::map<std::string, std::string> SavedStatus()
    {
        EXPECT_TRUE(OpenMenuByTitle(desktop, "File"));
        EXPECT_TRUE(ClickMenuItem(desktop, "Save Result"));
        EXPECT_TRUE(desktop.WaitForDialog("Save As")) << "no save dialog";
        const std::string report = desktop.Home() + "/result.txt";
        desktop.Keys({"ctrl+a"});
        desktop.Type(report);
        desktop.Keys({"Return"});
        EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the save dialog stays open";
        // The report is read once its last row is written.
        DesktopProgram::WaitFor(
            [&] { return TempDir::ReadFile(report).find("| s.txt ") != std::string::npos; },
            std::chrono::seconds(20));
        std::map<std::string, std::string> status;
        std::istringstream lines(TempDir::ReadFile(report));
        for (std::string line; std::getline(lines, line);)
            for (const char* name : {"a.txt", "s.txt"})
                if (line.rfind(std::string("| ") + name + " ", 0) == 0)
                    status[name] = line;
        return status;
    }

    DesktopProgram desktop;
    const std::string folder = desktop.Home() + "/plain";
    const std::string packed = desktop.Home() + "/packed";
    const std::string archive = desktop.Home() + "/protected.zip";
};

TEST_F(ArchiveContent, ThePasswordIsAskedForEachEntryAndTheChangedFileDiffers)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer({"secret", "secret"}));
    ExpectTheChangedFileDiffers();
}

TEST_F(ArchiveContent, WithoutThePasswordNoPairIsCalledIdentical)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer({"", ""}));
    for (const auto& [name, row] : SavedStatus()) {
        EXPECT_EQ(row.find("Identical"), std::string::npos) << row;
        EXPECT_NE(row.find("Error"), std::string::npos) << row;
    }
}

// The entry given a wrong password is unread and said to be so; the other entry's own
// question is the second one, answered right here: it is compared.
TEST_F(ArchiveContent, AWrongPasswordIsNotAskedAgainAndItsEntryIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer({"wrong", "secret"}));
    const std::map<std::string, std::string> status = SavedStatus();
    const std::string output = CopiedOutputWindow(desktop);
    std::vector<std::string> unread;
    for (const char* name : {"a.txt", "s.txt"}) {
        const std::string line = OutputLineOf(output, name);
        if (line.empty())
            continue;
        unread.push_back(name);
        EXPECT_NE(line.find("The password given was wrong."), std::string::npos) << line;
    }
    ASSERT_EQ(unread.size(), 1u) << output;
    const std::string read = unread.front() == "a.txt" ? "s.txt" : "a.txt";
    EXPECT_NE(status.at(unread.front()).find("Error"), std::string::npos)
        << status.at(unread.front());
    EXPECT_NE(status.at(read).find(read == "a.txt" ? "Content Diff" : "File-Identical"),
              std::string::npos)
        << status.at(read);
}

TEST_F(ArchiveContent, APasswordNeverGivenRightIsNamedForEachEntry)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer({"wrong", ""}));
    const std::string output = CopiedOutputWindow(desktop);
    std::set<std::string> reasons;
    for (const char* name : {"a.txt", "s.txt"}) {
        const std::string line = OutputLineOf(output, name);
        for (const char* reason :
             {"The password given was wrong.", "The right password was not given."})
            if (line.find(reason) != std::string::npos)
                reasons.insert(reason);
    }
    EXPECT_EQ(reasons.size(), 2u) << output;
}

} // namespace
