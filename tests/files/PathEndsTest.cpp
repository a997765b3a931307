/*
 * Checks the edits made at the ends of a path: adding or removing one separator, and finding a
 * free name by putting a number before the extension. The separator cases are pure text. The
 * naming cases fill a fresh temporary folder first, since the number chosen depends on which
 * entries already exist there.
 */
#include "files/PathEnds.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A nonzero add puts a separator on and zero takes one off; a nonzero atStart picks the front of
// the path, zero its end.
struct SlashCase
{
    const char* path;
    int add;
    int atStart;
    const char* expected;
};

TEST(PathEnds, AddRemoveSlashesChangesAtMostOneSeparator)
{
    // Only one separator goes per call, so "a//" becomes "a/". A lone "/" survives removal at the
    // end, so the root does not turn into an empty path, but removal at the start empties it. An
    // empty path never gains a separator.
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
    // Taking the first free name moves the next search on from (0) to (1).
    File("archive (0).tar.gz");
    ASSERT_TRUE(GetUniqueNameByNum(Path("archive.tar.gz"), out, true));
    EXPECT_EQ(out, Path("archive (1).tar.gz"));
}

TEST_F(UniqueNameTest, DotInFolderNameIsNoExtension)
{
    // The number must follow "notes": a search for the first dot over the whole path would split
    // the folder name "d.v" instead.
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
    // On failure the output is cleared, so the name found by the call before does not linger in
    // it.
    EXPECT_FALSE(GetUniqueNameByNum("", out, true));
    EXPECT_TRUE(out.empty());
}

// A name a folder (or a file, or a dangling link) has cannot be made into the other
// kind: the old search tested only names of the kind asked for and handed it back.
TEST_F(UniqueNameTest, NamesOfTheOtherKindAreTakenToo)
{
    // Numbers 0 and 1 are used up here by entries of different kinds. "logs (1)" is a link without
    // a target, which a check that follows links would take for a free name, so both searches for
    // "logs" must reach (2).
    Folder("report.txt");
    Folder("report (0).txt");
    File("logs");
    File("logs (0)");
    ::symlink("nowhere", dir_.File("logs (1)").c_str());
    const struct
    {
        const char* path;
        bool isFile;
        const char* expected;
    } cases[] = {
        {"report.txt", true, "report (1).txt"},
        {"logs", false, "logs (2)"},
        {"logs", true, "logs (2)"},
    };
    for (const auto& c : cases) {
        wxString out;
        ASSERT_TRUE(GetUniqueNameByNum(Path(c.path), out, c.isFile)) << c.path;
        EXPECT_EQ(out, Path(c.expected)) << c.path << " file " << c.isFile;
    }
}

} // namespace
