/*
 * Checks which typed paths a SearchFolderList accepts, how it stores them, and which folders a
 * comparison session hands over to start with. The fixture makes real folders, a text file and
 * empty archives before each of its tests, because a local path is accepted or refused by what is
 * on disk. Typed paths go through Add, which normalises them and answers a refusal with a message.
 * Append takes a path as it is and leaves repeats to RemoveDuplicates.
 */
#include "duplicates/SearchFolders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

class SearchFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(::mkdir(dir.File("me").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(dir.File("Me").c_str(), 0755), 0);
        TempDir::WriteFile(dir.File("file.txt"), "x");
        TempDir::WriteFile(dir.File("backup.tar"), "");
        TempDir::WriteFile(dir.File("backup.zip"), "");
        TempDir::WriteFile(dir.File("backup.tar.gz"), "");
    }
    TempDir dir;
    SearchFolderList list;
};

TEST_F(SearchFolders, TypedPathsAreCheckedAndNormalised)
{
    struct Case
    {
        std::string typed;
        std::string added; // empty: refused
    };
    const std::string d = dir.Path();
    const Case cases[] = {
        {d + "//me/", d + "/me"},
        {d + "/Me", d + "/Me"}, // case counts
        {"/", "/"},
        {"ftp://host/dir/", "ftp://host/dir"},
        // A password never stays in a stored or shown folder; the user name does.
        {"sftp://me:se@cret@host:22/dir/", "sftp://me@host:22/dir"},
        {"ftp://me@host/a:b@c", "ftp://me@host/a:b@c"},
        {"FTPS://host:990/x/", "FTPS://host:990/x"},
        {d + "/ftp://not-remote", ""}, // a local path, and not there
        {"ftp://usr:Sec/r3t@host/a", ""},
        {d + "/backup.tar", d + "/backup.tar"},
        {d + "/backup.zip", d + "/backup.zip"},
        {d + "/backup.tar.gz", ""},
        {d + "/file.txt", ""},
        {d + "/missing", ""},
        {"", ""},
        {d + "/me\"", ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own list, so a refusal comes from the path itself and never from a
        // repeat of an earlier case.
        SearchFolderList fresh;
        wxString message;
        const bool added = fresh.Add(W(c.typed), message);
        EXPECT_EQ(added, !c.added.empty()) << c.typed;
        if (added)
            EXPECT_EQ(fresh.Folders().front(), W(c.added)) << c.typed;
        else
            EXPECT_EQ(message, "Please enter a valid folder path to be added") << c.typed;
    }
}

TEST_F(SearchFolders, AFolderTypedAgainInAnotherFormIsARepeat)
{
    wxString message;
    ASSERT_TRUE(list.Add(W(dir.Path() + "/me"), message));
    EXPECT_FALSE(list.Add(W(dir.Path() + "//me/"), message));
    EXPECT_EQ(message, "Duplicate folder path. Please add another path");
    ASSERT_TRUE(list.Add(W(dir.Path()), message)); // nesting is neither refused nor merged
    // The parent is added second yet listed first, so Add does not keep the order of typing the
    // way Append does.
    EXPECT_EQ(list.Folders(), (std::vector<wxString>{W(dir.Path()), W(dir.Path() + "/me")}));
}

TEST_F(SearchFolders, RemovingRowsSelectsTheNextOneLeft)
{
    for (const char* name : {"/a", "/b", "/c", "/d"})
        list.Append(name);
    // Rows 3 and 1 mean /d and /b as the list stood before the call. The 1 returned is the row of
    // /c, which has moved up into the place of /b.
    EXPECT_EQ(list.Remove({3, 1}), 1);
    EXPECT_EQ(list.Folders(), (std::vector<wxString>{"/a", "/c"}));
    EXPECT_EQ(list.Remove({1}), 0); // the last row gone: the new last row
    EXPECT_EQ(list.Remove({0}), -1);
    EXPECT_TRUE(list.Folders().empty());
}

TEST_F(SearchFolders, RepeatsOfStartPathsGoTheFirstKeepsItsPlace)
{
    for (const char* name : {"/b", "/a", "/b", "/c", "/a"})
        list.Append(name);
    list.RemoveDuplicates();
    EXPECT_EQ(list.Folders(), (std::vector<wxString>{"/b", "/a", "/c"}));
}

TEST(SessionSearchFolders, AFolderSessionOffersItsSidesTheLastFirst)
{
    const std::vector<wxString> sides = {"/a/", "/b", "/c/"};
    EXPECT_EQ(SessionSearchFolders(1, sides), (std::vector<wxString>{"/b", "/a"}));
    EXPECT_EQ(SessionSearchFolders(2, sides), (std::vector<wxString>{"/c", "/b", "/a"}));
    // The root keeps its slash, since cutting it would leave no path, and the empty side is
    // skipped.
    EXPECT_EQ(SessionSearchFolders(1, {"/", ""}), (std::vector<wxString>{"/"}));
    for (int mode : {0, 3, 4, 5, 6, 7})
        EXPECT_TRUE(SessionSearchFolders(mode, sides).empty()) << mode;
}

} // namespace
