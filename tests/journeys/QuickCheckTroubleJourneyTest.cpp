// A quick check (-qc) whose file cannot be opened gives no answer: it names the file,
// says it cannot be opened for comparison and ends with status 2; when the first file,
// open already, then cannot be closed, that is said too.
#include "support/DesktopProgram.h"
#include "support/FailClose.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

const char kCannotOpenText[] = " Folder Mode:\nCannot open file for comparison";
const char kCannotCloseText[] = "Folder Mode:\nCannot close file handle";

TEST(QuickCheckTrouble, AFileThatCannotBeOpenedIsNamedAndNoAnswerGiven)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/here.txt";
    const std::string missing = desktop.Home() + "/missing.txt";
    const std::string folder = desktop.Home() + "/folder";
    TempDir::WriteFile(file, "alpha\n");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{file, missing}, missing}, {{missing, file}, missing}, {{file, folder}, folder}};
    for (const auto& [files, unopened] : cases) {
        std::vector<std::string> args = {"-qc"};
        args.insert(args.end(), files.begin(), files.end());
        EXPECT_EQ(desktop.RunToEnd(args), 2) << unopened;
        const std::string said = desktop.Output();
        EXPECT_NE(said.find(unopened + kCannotOpenText), std::string::npos) << said;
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
    const size_t open = said.find(missing + kCannotOpenText);
    ASSERT_NE(open, std::string::npos) << said;
    EXPECT_NE(said.find(kCannotCloseText, open), std::string::npos) << said;
}

} // namespace
