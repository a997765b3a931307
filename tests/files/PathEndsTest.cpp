#include "files/PathEnds.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct SlashCase
{
    const char* path;
    int add;
    int atStart;
    const char* expected;
};

TEST(PathEnds, AddRemoveSlashesChangesAtMostOneSeparator)
{
    const SlashCase cases[] = {
        {"", 1, 0, ""},     {"", 1, 1, ""},      {"", 0, 0, ""},      {"/", 0, 0, ""},
        {"/", 0, 1, ""},    {"/a", 1, 1, "/a"},  {"a", 1, 1, "/a"},   {"a", 1, 0, "a/"},
        {"a/", 1, 0, "a/"}, {"a//", 0, 0, "a/"}, {"//a", 0, 1, "/a"}, {"a", 0, 0, "a"},
        {"a", 0, 1, "a"},   {"/a/", 0, 1, "a/"},
    };
    for (const SlashCase& c : cases) {
        EXPECT_EQ(AddRemoveSlashes(c.path, c.add, c.atStart), c.expected)
            << c.path << " add " << c.add << " start " << c.atStart;
        EXPECT_EQ(AddRemoveBackSlashes(c.path, c.add != 0, c.atStart != 0), c.expected);
    }
}

class UniqueNameTest : public ::testing::Test
{
protected:
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }
    void Folder(const std::string& name) const { ::mkdir(dir_.File(name).c_str(), 0700); }
    void File(const std::string& name) const { TempDir::WriteFile(dir_.File(name), "x"); }

    TempDir dir_;
};

TEST_F(UniqueNameTest, FilesKeepTheirWholeExtension)
{
    File("archive.tar.gz");
    wxString out;
    ASSERT_TRUE(GetUniqueNameByNum(Path("archive.tar.gz"), out, true));
    EXPECT_EQ(out, Path("archive (0).tar.gz"));
    File("archive (0).tar.gz");
    ASSERT_TRUE(GetUniqueNameByNum(Path("archive.tar.gz"), out, true));
    EXPECT_EQ(out, Path("archive (1).tar.gz"));
}

TEST_F(UniqueNameTest, DotInFolderNameIsNoExtension)
{
    Folder("d.v");
    File("d.v/notes");
    wxString out;
    ASSERT_TRUE(GetUniqueNameByNum(Path("d.v/notes"), out, true));
    EXPECT_EQ(out, Path("d.v/notes (0)"));
}

TEST_F(UniqueNameTest, FoldersLoseTheTrailingSeparator)
{
    Folder("x");
    wxString out;
    ASSERT_TRUE(GetUniqueNameByNum(Path("x/"), out, false));
    EXPECT_EQ(out, Path("x (0)"));
}

TEST_F(UniqueNameTest, FreePathIsItselfAndEmptyPathFails)
{
    wxString out = "old";
    ASSERT_TRUE(GetUniqueNameByNum(Path("none.txt"), out, true));
    EXPECT_EQ(out, Path("none.txt"));
    // A folder of that name does not block a file name, and the other way round.
    Folder("taken");
    ASSERT_TRUE(GetUniqueNameByNum(Path("taken"), out, true));
    EXPECT_EQ(out, Path("taken"));
    EXPECT_FALSE(GetUniqueNameByNum("", out, true));
    EXPECT_TRUE(out.empty());
}

} // namespace
