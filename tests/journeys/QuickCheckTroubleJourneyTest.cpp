// A quick check (-qc) whose file cannot be opened or read gives no answer: it names the
// file, says why and ends with status 2; when the first file, open already, then cannot
// be closed, that is said too.
#include "support/DesktopProgram.h"
#include "support/FailClose.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// Each expected message is searched for as the file's path with this text straight after it, so
// the leading space counts: "/missing.txt" plus " Folder Mode:" must stand in the output as one
// run, and a message naming the other file of the pair does not match.
const char kCannotOpenText[] = " Folder Mode:\nCannot open file for comparison";
const char kReadErrorText[] =
    " Folder Mode:\nRead file error.\nResult of the comparison may be incorrect";
// No leading space here, since this message is searched for by itself, without a path before it.
const char kCannotCloseText[] = "Folder Mode:\nCannot close file handle";

TEST(QuickCheckTrouble, AFileThatCannotBeOpenedOrReadIsNamedAndNoAnswerGiven)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/here.txt";
    const std::string empty = desktop.Home() + "/empty.txt";
    const std::string missing = desktop.Home() + "/missing.txt";
    const std::string folder = desktop.Home() + "/folder";
    // Listed as a regular file of no bytes, its first read fails.
    const std::string unreadable = "/proc/self/mem";
    TempDir::WriteFile(file, "alpha\n");
    // This file has no bytes either, so the sizes of the last pair agree and cannot tell the two
    // apart.
    TempDir::WriteFile(empty, "");
    // A folder exists at its path, yet the case below expects the message for a failed open, not
    // the one for a failed read.
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    struct Case
    {
        std::vector<std::string> files;
        std::string said;
    };
    // The missing file stands once second and once first: the message must name it in either
    // place.
    const std::vector<Case> cases = {{{file, missing}, missing + kCannotOpenText},
                                     {{missing, file}, missing + kCannotOpenText},
                                     {{file, folder}, folder + kCannotOpenText},
                                     {{unreadable, empty}, unreadable + kReadErrorText}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-qc"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        EXPECT_EQ(desktop.RunToEnd(args), 2) << c.said;
        const std::string said = desktop.Output();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // In these runs nothing hinders closing, so a file already opened must be closed without
        // complaint.
        EXPECT_EQ(said.find(kCannotCloseText), std::string::npos) << said;
        EXPECT_EQ(said.find("Same"), std::string::npos) << said;
        EXPECT_EQ(said.find("Different"), std::string::npos) << said;
    }
}

TEST(QuickCheckTrouble, AFirstFileThatCannotBeClosedIsSaidAfterTheSecond)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/here.txt";
    const std::string missing = desktop.Home() + "/missing.txt";
    TempDir::WriteFile(file, "alpha\n");
    EXPECT_EQ(desktop.RunToEnd({"-qc", file, missing}, FailCloseEnvironment(file)), 2);
    const std::string said = desktop.Output();
    // The place of the open message is kept because the order matters: the search for the close
    // message starts there, so one printed earlier does not count.
    const size_t open = said.find(missing + kCannotOpenText);
    ASSERT_NE(open, std::string::npos) << said;
    EXPECT_NE(said.find(kCannotCloseText, open), std::string::npos) << said;
}

} // namespace
