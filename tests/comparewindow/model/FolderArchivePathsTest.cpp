// Path rules of archive sides as tables: the folder above a name, the entry a
// folder-view path names inside an archive (hostile entry names refused), the
// classification of pending operations at path boundaries, and the byte count of an
// unpack folder against Python's walk, links not followed.
#include "comparewindow/model/FolderArchivePaths.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The name is cut off only where it is the whole last component: "c" takes "a/b/c" to "a/b/",
// while "yz" leaves "a/xyz" as it is although the text ends in it. A trailing slash does not hide
// the name, and the parent keeps its own slash, so "/a/b/c/" gives "/a/b/".
TEST(FolderArchivePaths, TheParentOfATrailingName)
{
    const struct
    {
        const char* path;
        const char* name;
        const char* parent;
    } rows[] = {
        {"a/b/c", "c", "a/b/"},
        {"/a/b/c/", "c", "/a/b/"},
        {"a/xyz", "y", "a/xyz"},
        {"a/xyz", "yz", "a/xyz"},
        {"c", "c", ""},
        {"", "c", ""},
        {"a/b", "", ""},
        {"a/b/c", "q", "a/b/c"},
        {"/d/pack.zip/docs/", "docs", "/d/pack.zip/"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetParentFilePath(row.path, row.name), row.parent) << row.path << " " << row.name;
}

// The relative part is the folder below the archive with one closing slash, and the entry is that
// part with the name added. Repeated slashes collapse first: "/data//pack.zip///docs//" and
// "a.txt" give "docs/" and "docs/a.txt". A "." or ".." component is refused in the folder and in
// the name, even where it would resolve to a place inside the archive.
TEST(FolderArchivePaths, EntriesInsideAnArchiveSide)
{
    const struct
    {
        const char* parent;
        const char* name;
        bool ok;
        const char* relative;
        const char* entry;
    } rows[] = {
        {"/data/pack.zip/docs/", "a.txt", true, "docs/", "docs/a.txt"},
        {"/data/pack.zip/", "a.txt", true, "", "a.txt"},
        {"/data/pack.zip", "a.txt", true, "", "a.txt"},
        {"/data//pack.zip///docs//", "a.txt", true, "docs/", "docs/a.txt"},
        {"/data/pack.zip/docs/", "", true, "docs/", "docs/"},
        {"/data/pack.zip/../x/", "a", false, "", ""},
        {"/data/pack.zip/docs/../../etc/", "passwd", false, "", ""},
        {"/data/pack.zip/./docs/", "a", false, "", ""},
        {"/data/pack.zip/docs/", "..", false, "", ""},
        {"/data/pack.zip/docs/", "x/../../y", false, "", ""},
        {"/data/pack.zip.old/docs/", "a", false, "", ""},
        {"/elsewhere/docs/", "a", false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.parent) + " " + row.name);
        ArchiveEntryPlace place;
        // ASSERT ends the whole test at the first wrong verdict, so the rows after it are not run.
        ASSERT_EQ(ArchiveEntryOf("/data/pack.zip", row.parent, row.name, place), row.ok);
        // A refused row says nothing about what is left in place.
        if (row.ok) {
            EXPECT_EQ(place.relative, row.relative);
            EXPECT_EQ(place.entry, row.entry);
        }
    }
    ArchiveEntryPlace place;
    EXPECT_FALSE(ArchiveEntryOf("", "/data/", "a", place));
}

// The operation is rewritten in place: path becomes the archive and name the entry below it.
// Between two archives the folder comes from the other path, so "/d/pack.zip/x" and
// "/e/other.tar/y" with "n" give "y/n", not "x/n".
TEST(FolderArchivePaths, PendingOperationsAreClassifiedAtPathBoundaries)
{
    const wxString archives[3] = {"/d/pack.zip", "", "/e/other.tar"};
    const struct
    {
        const char* what;
        const char* path;
        const char* otherPath;
        const char* name;
        // Kind 3 turns into 4 only when this equals the archive of path in full; "/d/pack.zip.old"
        // merely begins with it and leaves 3.
        const char* packing;
        int result;
        int kind;
        const char* classifiedPath;
        const char* classifiedName;
    } rows[] = {
        {"deletion", "/d/pack.zip/docs", "", "a.txt", "", 1, 0, "/d/pack.zip", "docs/a.txt"},
        {"copy in", "/d/pack.zip/docs/", "/plain/docs/", "a.txt", "", 1, 1, "/d/pack.zip",
         "docs/a.txt"},
        {"copy out", "/plain/", "/d/pack.zip/", "a.txt", "", 1, 2, "/plain/", "a.txt"},
        {"between", "/d/pack.zip/x", "/e/other.tar/y", "n", "", 1, 3, "/d/pack.zip", "y/n"},
        {"into the packed one", "/d/pack.zip/x", "/e/other.tar/y", "n", "/d/pack.zip", 1, 4,
         "/d/pack.zip", "y/n"},
        {"packing a longer name", "/d/pack.zip/x", "/e/other.tar/y", "n", "/d/pack.zip.old", 1, 3,
         "/d/pack.zip", "y/n"},
        {"a neighbour of the archive", "/d/pack.zip.old/x", "", "n", "", 0, 9, "/d/pack.zip.old/x",
         "n"},
        {"plain folders", "/a//b", "/c", "n", "", 0, 9, "/a/b", "n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        stMergeOperations op;
        op.path = row.path;
        op.other_path = row.otherPath;
        op.name = row.name;
        // No classified row expects 9, so finding it afterwards proves that kind was left alone
        // when the result is 0. The path may still be tidied then: "/a//b" comes back as "/a/b".
        op.kind = 9;
        EXPECT_EQ(IsMergeOperationsItemToAdd(archives, row.packing, op), row.result);
        EXPECT_EQ(op.kind, row.kind);
        EXPECT_EQ(op.path, row.classifiedPath);
        EXPECT_EQ(op.name, row.classifiedName);
        // The name as it was given survives here in every row, whether or not name was rewritten.
        EXPECT_EQ(op.other_name, row.name);
    }
}

TEST(FolderArchivePaths, AnUnpackFolderIsCountedWithoutFollowingLinks)
{
    TempDir dir;
    const std::string outside = dir.File("outside");
    const std::string root = dir.File("unpack");
    // Following either link would add these 100000 bytes to the count.
    BuildTree(outside, {TreeFile("big", std::string(100000, 'x'))});
    BuildTree(root, {TreeFile("a", "12345"), TreeFile("sub/b", "123"), TreeFile("sub/empty", ""),
                     TreeFile("sub/keep.txt", "1234567"), TreeLink("link", outside),
                     TreeLink("sub/filelink", outside + "/big")});
    // A sparse file larger than 32 bits can hold.
    const int fd = ::open((root + "/sparse").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // The shift is done in off_t, as 5 << 30 (5368709120) overflows an int. Extending the file
    // sets its size without writing the data.
    ASSERT_EQ(::ftruncate(fd, off_t{5} << 30), 0);
    ::close(fd);
    // Python's walk without following links, each link counted as itself.
    const std::string walked = ProgramOutput(
        {"python3", "-c",
         "import os,sys\n"
         "print(sum(os.lstat(os.path.join(r,n)).st_size for r,ds,fs in os.walk(sys.argv[1])"
         " for n in fs+[d for d in ds if os.path.islink(os.path.join(r,d))]))",
         root});
    bool empty = false;
    const uint64_t count = GetDirDetails(wxString::FromUTF8(root), &empty, "");
    EXPECT_EQ(count, std::stoull(walked));
    // A link's size is the length of its target's path: outside.size() for "link", and 4 more for
    // the "/big" of "sub/filelink".
    EXPECT_EQ(count, 5 + 3 + 0 + 7 + (uint64_t{5} << 30) + outside.size() + outside.size() + 4);
    EXPECT_TRUE(empty);
    bool none = false;
    // Only "sub/keep.txt" passes the filter, with its 7 bytes. The zero-length "sub/empty" is
    // skipped, so it no longer raises the flag as it did in the unfiltered count.
    EXPECT_EQ(GetDirDetails(wxString::FromUTF8(root), &none, ".txt"), 7u);
    EXPECT_FALSE(none);
    EXPECT_EQ(GetDirDetails("", nullptr, ""), 0u);
    // A folder that does not exist counts as 0, and the flag's pointer may be null.
    EXPECT_EQ(GetDirDetails(wxString::FromUTF8(dir.File("missing")), nullptr, ""), 0u);
}

} // namespace
