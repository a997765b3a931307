// A folder compared by content (Full, byte by byte) with a password-protected zip of
// files of the same sizes and times, one of other bytes: the program asks for the
// password once, as opening an entry does, and the changed file is different; without
// the password the pairs are not compared, never called identical. A wrong password is
// asked for again, and one never given right is named in the output window for each
// entry. The rows are read from the window's own Save Result.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/MainWindowPlaces.h"
#include "platform/Process.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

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
        // Stored by their names alone (-j), as the folder holds them.
        const zdPlatform::ProcessOutput zip =
            zdPlatform::RunProcess({"/usr/bin/zip", "-q", "-j", "-P", "secret", archive,
                                    packed + "/a.txt", packed + "/s.txt"});
        ASSERT_EQ(zip.exitStatus, 0);
    }
    // The comparison starts with the program and asks at once.
    void StartAsked()
    {
        ASSERT_TRUE(desktop.StartShowing(2, {"-d", "-dmf", "-r", folder, archive}))
            << "no password asked\n"
            << desktop.Output();
        EXPECT_EQ(desktop.ActiveTitle(), kPasswordTitle);
    }

    // A password typed into the question.
    void Answer(const char* password)
    {
        desktop.Type(password);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // The comparison read the archive: the one changed file differs.
    void ExpectTheChangedFileDiffers()
    {
        EXPECT_EQ(desktop.WindowCount(), 1u) << "asked again: " << desktop.ActiveTitle();
        const std::map<std::string, std::string> status = SavedStatus();
        EXPECT_NE(status.at("a.txt").find("Content Diff"), std::string::npos) << status.at("a.txt");
        EXPECT_NE(status.at("s.txt").find("File-Identical"), std::string::npos)
            << status.at("s.txt");
    }

    // The status words of each file row, from File > Save Result.
    std::map<std::string, std::string> SavedStatus()
    {
        desktop.Click(kFileMenuX, kMenuBarY);
        desktop.Click(276, 384); // "Save Result..."
        EXPECT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
        const std::string report = desktop.Home() + "/result.txt";
        desktop.Keys({"ctrl+a"});
        desktop.Type(report);
        desktop.Keys({"Return"});
        EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the save dialog stays open";
        EXPECT_TRUE(desktop.WaitSettled());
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

TEST_F(ArchiveContent, ThePasswordIsAskedOnceAndTheChangedFileDiffers)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer("secret"));
    ExpectTheChangedFileDiffers();
}

TEST_F(ArchiveContent, WithoutThePasswordNoPairIsCalledIdentical)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "asked again: " << desktop.ActiveTitle();
    for (const auto& [name, row] : SavedStatus()) {
        EXPECT_EQ(row.find("Identical"), std::string::npos) << row;
        EXPECT_NE(row.find("Error"), std::string::npos) << row;
    }
}

TEST_F(ArchiveContent, AWrongPasswordIsAskedForAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer("wrong"));
    ASSERT_EQ(desktop.WindowCount(), 2u) << "not asked again";
    EXPECT_EQ(desktop.ActiveTitle(), kPasswordTitle);
    ASSERT_NO_FATAL_FAILURE(Answer("secret"));
    ExpectTheChangedFileDiffers();
}

TEST_F(ArchiveContent, APasswordNeverGivenRightIsNamedForEachEntry)
{
    ASSERT_NO_FATAL_FAILURE(StartAsked());
    ASSERT_NO_FATAL_FAILURE(Answer("wrong"));
    ASSERT_EQ(desktop.WindowCount(), 2u) << "not asked again";
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(desktop.WindowCount(), 1u) << "asked again: " << desktop.ActiveTitle();
    const std::string output = CopiedOutputWindow(desktop);
    for (const char* name : {"a.txt", "s.txt"}) {
        std::string line = output.substr(output.find(archive + "/" + name));
        line = line.substr(0, line.find('\n'));
        EXPECT_NE(line.find("The right password was not given."), std::string::npos) << line;
    }
}

} // namespace
