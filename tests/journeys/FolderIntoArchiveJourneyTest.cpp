// A folder copied into an archive side as a person copies it: the folder's row chosen,
// Alt+Right, the question's Yes. The archive then holds the folder and the folder inside
// it with their own modification times and permission bits, as bsdtar -tvf lists them,
// and the file inside with its own, the same for zip, tar and tar.gz.
#include "journeys/FolderPaneInput.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace {

struct FolderIntoArchiveCase
{
    const char* name; // the archive's file name
    std::vector<std::string> pack;
};

void PrintTo(const FolderIntoArchiveCase& c, std::ostream* os)
{
    *os << c.name;
}

const FolderIntoArchiveCase kFolderIntoArchive[] = {
    {"B.zip", {"zip", "-q", "-j", "ARCHIVE", "SRC/x.txt"}},
    {"B.tar", {"tar", "-cf", "ARCHIVE", "-C", "SRC", "x.txt"}},
    {"B.tar.gz", {"tar", "-czf", "ARCHIVE", "-C", "SRC", "x.txt"}},
};

// bsdtar -tvf's lines by the entry's name.
std::map<std::string, std::string> ListedLines(const std::string& archive)
{
    std::map<std::string, std::string> lines;
    std::istringstream in(ProgramOutput({"bsdtar", "-tvf", archive}));
    for (std::string line; std::getline(in, line);)
        lines[line.substr(line.rfind(' ') + 1)] = line;
    return lines;
}

class FolderIntoArchive : public ::testing::TestWithParam<FolderIntoArchiveCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/A";
        // 2020-03-03 12:00 and 2019-05-05 12:00 UTC; the file 2018-01-01 12:00.
        BuildTree(folder, {TreeFile("sub/deep/in.txt", "inside\n", 1514808000)});
        ASSERT_EQ(::chmod((folder + "/sub/deep").c_str(), 0750), 0);
        ASSERT_EQ(::chmod((folder + "/sub").c_str(), 0700), 0);
        SetFolderTime(folder + "/sub/deep", 1557057600);
        SetFolderTime(folder + "/sub", 1583236800);
        const std::string source = desktop.Home() + "/src";
        BuildTree(source, {TreeFile("x.txt", "in the archive\n")});
        archive = desktop.Home() + "/" + GetParam().name;
        std::vector<std::string> pack = GetParam().pack;
        for (std::string& part : pack) {
            if (part == "ARCHIVE")
                part = archive;
            else if (part.rfind("SRC", 0) == 0)
                part = source + part.substr(3);
        }
        ASSERT_NE(ProgramOutput(pack), "<failed>");
    }

    static void SetFolderTime(const std::string& path, time_t when)
    {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    DesktopProgram desktop;
    std::string folder;
    std::string archive;
};

TEST_P(FolderIntoArchive, KeepsTheFoldersTimesAndModes)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    ChooseRow(desktop, kLeftPaneX, 2, {"alt+Right"}); // sub, below the archive's x.txt
    ASSERT_TRUE(AnswerYes(desktop));
    std::map<std::string, std::string> lines;
    DesktopProgram::WaitFor(
        [&] {
            lines = ListedLines(archive);
            return lines.count("sub/deep/in.txt") != 0;
        },
        std::chrono::seconds(20));
    ASSERT_EQ(lines.count("sub/deep/in.txt"), 1u) << "nothing was copied in";
    EXPECT_EQ(lines["sub/"].substr(0, 10), "drwx------") << lines["sub/"];
    EXPECT_NE(lines["sub/"].find("Mar  3  2020"), std::string::npos) << lines["sub/"];
    EXPECT_EQ(lines["sub/deep/"].substr(0, 10), "drwxr-x---") << lines["sub/deep/"];
    EXPECT_NE(lines["sub/deep/"].find("May  5  2019"), std::string::npos) << lines["sub/deep/"];
    EXPECT_NE(lines["sub/deep/in.txt"].find("Jan  1  2018"), std::string::npos)
        << lines["sub/deep/in.txt"];
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "sub/deep/in.txt"}), "inside\n");
}

// Folders no one may write go in as they are, copied by their owner, an ordinary user.
TEST_P(FolderIntoArchive, ReadOnlyFoldersGoInReadOnly)
{
    ASSERT_EQ(::chmod((folder + "/sub/deep").c_str(), 0555), 0);
    ASSERT_EQ(::chmod((folder + "/sub").c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({folder, archive}));
    ChooseRow(desktop, kLeftPaneX, 2, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    std::map<std::string, std::string> lines;
    DesktopProgram::WaitFor(
        [&] {
            lines = ListedLines(archive);
            return lines.count("sub/deep/in.txt") != 0;
        },
        std::chrono::seconds(20));
    ASSERT_EQ(lines.count("sub/deep/in.txt"), 1u) << "nothing was copied in";
    EXPECT_EQ(lines["sub/"].substr(0, 10), "dr-xr-xr-x") << lines["sub/"];
    EXPECT_EQ(lines["sub/deep/"].substr(0, 10), "dr-xr-xr-x") << lines["sub/deep/"];
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "sub/deep/in.txt"}), "inside\n");
}

INSTANTIATE_TEST_SUITE_P(FolderIntoArchiveJourney, FolderIntoArchive,
                         ::testing::ValuesIn(kFolderIntoArchive), [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

} // namespace
