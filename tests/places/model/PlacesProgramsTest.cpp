/*
 * Checks which command lines are built for opening files and for a terminal, without starting a
 * program. Recorded supplies a starter that notes each argument vector and working folder and
 * returns a preset answer, so a test can read back what would have been run and can also play a
 * failed start.
 */
#include "places/model/PlacesPrograms.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Recorded
{
    std::vector<std::vector<std::string>> argvs;
    std::vector<std::string> folders;
    bool answer = true;
    PlacesStarter Starter()
    {
        // The starter holds a pointer to this object, so the object must outlive it. The answer is
        // read at the time of the call, not when the starter is made.
        return [this](const std::vector<std::string>& argv, const std::string& folder) {
            argvs.push_back(argv);
            folders.push_back(folder);
            return answer;
        };
    }
};

TEST(PlacesPrograms, EachFileReachesTheOpenerAsOneLiteralArgument)
{
    TempDir dir;
    const std::string names[] = {"-rf", "a b", "it's \"q\""};
    std::vector<wxString> paths;
    for (const std::string& name : names) {
        TempDir::WriteFile(dir.File(name), "x");
        paths.push_back(dir.File(name));
    }
    ::mkdir(dir.File("folder").c_str(), 0755);
    // A folder among the paths is passed over: four paths go in, three starts come out.
    paths.push_back(dir.File("folder"));
    Recorded recorded;
    EXPECT_EQ(OpenInDefaultApplication(paths, recorded.Starter()), 3);
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(recorded.argvs.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(recorded.argvs[i], (std::vector<std::string>{"xdg-open", dir.File(names[i])}));
}

TEST(PlacesPrograms, TheTerminalStartsInTheFolderOrSaysWhy)
{
    Recorded recorded;
    wxString message;
    EXPECT_TRUE(OpenTerminalHere("/tmp/a b", recorded.Starter(), message));
    ASSERT_EQ(recorded.argvs.size(), 1u);
    EXPECT_EQ(recorded.argvs[0], (std::vector<std::string>{"x-terminal-emulator"}));
    // The folder travels as the working folder and does not appear among the arguments.
    EXPECT_EQ(recorded.folders[0], "/tmp/a b");
    EXPECT_TRUE(message.empty());
    recorded.answer = false;
    EXPECT_FALSE(OpenTerminalHere("/tmp", recorded.Starter(), message));
    EXPECT_TRUE(message.Contains("x-terminal-emulator"));
}

} // namespace
