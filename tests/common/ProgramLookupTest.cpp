#include "common/ProgramLookup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ProgramLookupTest : public ::testing::Test
{
protected:
    std::string MakeProgram(const std::string& name)
    {
        const std::string path = dir_.File(name);
        TempDir::WriteFile(path, "#!/bin/bash\n");
        ::chmod(path.c_str(), 0700);
        return path;
    }
    void RequireWhich()
    {
        if (orv::GetWhich().empty())
            GTEST_SKIP() << "no which utility on this machine";
    }

    TempDir dir_;
};

wxArrayString Paths(std::initializer_list<std::string> paths)
{
    wxArrayString list;
    for (const std::string& path : paths)
        list.Add(wxString::FromUTF8(path.c_str()));
    return list;
}

} // namespace

TEST_F(ProgramLookupTest, FindFileInArrayGivesTheFirstExistingFile)
{
    const std::string first = MakeProgram("first");
    const std::string second = MakeProgram("second");
    const std::string missing = dir_.File("missing");
    EXPECT_EQ(first, orv::FindFileInArray(Paths({missing, dir_.Path(), first, second})));
    EXPECT_EQ(second, orv::FindFileInArray(Paths({second, first})));
    EXPECT_EQ("", orv::FindFileInArray(Paths({missing, dir_.Path()})));
    EXPECT_EQ("", orv::FindFileInArray(wxArrayString()));
}

TEST_F(ProgramLookupTest, GetWhichSearchesOnlyItsFixedFolders)
{
    const wxString which = orv::GetWhich();
    const wxString folders[] = {"/bin/which", "/usr/bin/which", "/usr/local/bin/which",
                                "/opt/bin/which"};
    EXPECT_TRUE(which.empty() ||
                std::find(std::begin(folders), std::end(folders), which) != std::end(folders))
        << which;
}

TEST_F(ProgramLookupTest, WhichFindsAProgram)
{
    RequireWhich();
    const wxString path = orv::Which("sh");
    EXPECT_TRUE(path.EndsWith("/sh")) << path;
    EXPECT_TRUE(wxFileExists(path));
}

TEST_F(ProgramLookupTest, WhichGivesNothingForAMissingName)
{
    RequireWhich();
    EXPECT_EQ("", orv::Which("zd-no-such-program-7f3a"));
    EXPECT_EQ("", orv::Which(""));
}

TEST_F(ProgramLookupTest, NameWithBlanksReachesWhichAsOneArgument)
{
    RequireWhich();
    const std::string program = MakeProgram("my program");
    MakeProgram("my");
    EXPECT_EQ(program, orv::Which(wxString::FromUTF8(program.c_str())));
}

TEST_F(ProgramLookupTest, ShellCharactersInTheNameStayLiteral)
{
    RequireWhich();
    const std::string marker = dir_.File("created");
    EXPECT_EQ("", orv::Which(wxString::FromUTF8(
                      ("x; touch " + marker + " $(touch " + marker + ")").c_str())));
    EXPECT_FALSE(TempDir::Exists(marker));
}
