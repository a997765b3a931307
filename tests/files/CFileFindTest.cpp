/*
 * Walks a small real folder with CFileFind and checks the names, details and end state it reports.
 * The fixture builds the folder anew for each test. FindFile or the path constructor reads the
 * first entry, and FindNextFile moves on from there. Directory order is not fixed, so names are
 * compared as a set.
 */
#include "files/CFileFind.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace {

class CFileFindTest : public ::testing::Test
{
protected:
    CFileFindTest()
    {
        ::mkdir(dir_.File("t").c_str(), 0700);
        ::mkdir(dir_.File("t/sub").c_str(), 0700);
        // Three bytes, the length CurrentEntryDetails expects.
        TempDir::WriteFile(dir_.File("t/a.txt"), "123");
        TempDir::WriteFile(dir_.File("t/.hidden"), "");
    }
    wxString Folder() const { return wxString(dir_.File("t")); }

    TempDir dir_;
};

TEST_F(CFileFindTest, FirstEntryIsBareTheRestAreFullPaths)
{
    CFileFind find;
    ASSERT_TRUE(find.FindFile(Folder()));
    // Taken before the loop, since FindNextFile replaces the current name; the exact set also
    // proves that .hidden is listed while . and .. are not.
    std::set<wxString> names{find.GetFileName()};
    EXPECT_FALSE(find.GetFileName().Contains("/"));
    while (find.FindNextFile()) {
        EXPECT_TRUE(find.GetFileName().StartsWith(Folder() + "/"));
        names.insert(find.GetFileName().AfterLast('/'));
    }
    EXPECT_EQ(names, (std::set<wxString>{".hidden", "a.txt", "sub"}));
    EXPECT_TRUE(find.GetFileName().empty());
}

TEST_F(CFileFindTest, CurrentEntryDetails)
{
    CFileFind find(Folder());
    bool sawFile = false;
    while (find.FindNextFile()) {
        if (find.GetFileName().EndsWith("a.txt")) {
            sawFile = true;
            EXPECT_TRUE(find.IsFile());
            EXPECT_EQ(find.GetLength(), 3);
            EXPECT_TRUE(find.GetLastWriteTime().IsValid());
            EXPECT_FALSE(find.IsDirectory()); // only a trailing separator says folder
        }
    }
    // The constructor read the first entry, which may have been a.txt itself.
    CFileFind again;
    again.FindFile(Folder());
    sawFile = sawFile || again.GetFileName() == "a.txt";
    EXPECT_TRUE(sawFile);
}

TEST_F(CFileFindTest, MissingFolderFindsNothing)
{
    CFileFind find;
    EXPECT_FALSE(find.FindFile(Folder() + "/none"));
    EXPECT_FALSE(find.FindNextFile());
    // With no current entry the length is -1, distinct from the 0 of an empty file.
    EXPECT_EQ(find.GetLength(), -1);
}

} // namespace
