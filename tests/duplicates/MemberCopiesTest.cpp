// Members copied out for the programs the window starts: private, exclusive, equal to
// what Python's tarfile reads, never touching the archive, removed with their folders.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "duplicates/MemberCopies.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Permission bits without the file type. A missing path gives 0, which matches none of the modes
// expected below, and a link would show its own mode and not its target's.
unsigned Mode(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(MemberCopies, CopiesArePrivateExactAndOnlyTheirOwnFoldersGo)
{
    TempDir dir;
    mkdir(dir.File("src").c_str(), 0755);
    // The different ending makes a copy cut short or filled from the wrong place show up. same.txt
    // holds equal bytes, so the search has a partner for the archive member.
    Write(dir.File("src/plain.txt"), std::string(100000, 'p') + "end");
    Write(dir.File("same.txt"), std::string(100000, 'p') + "end");
    Output({"tar", "-cf", dir.File("a.tar"), "-C", dir.File("src"), "plain.txt"});
    // With the loose source gone, the group is left with two files: same.txt and the member in the
    // archive.
    Output({"rm", "-r", dir.File("src")});
    const std::string sum = Output({"sha256sum", dir.File("a.tar")});
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    ASSERT_EQ(out.groups.size(), 1u);
    // The group's order is not relied on: if the first file is not the member, the second is
    // taken, and the assertion below confirms it. The reference points into out, which has to stay
    // alive.
    const stDupFileData& member =
        out.groups[0].files[out.groups[0].files[0].m_isArchiveMember ? 0 : 1];
    ASSERT_TRUE(member.m_isArchiveMember);

    mkdir(dir.File("private").c_str(), 0700);
    // A folder present before MemberCopies exists, to prove that its cleanup removes just what it
    // made.
    mkdir(dir.File("private/someone-else").c_str(), 0700);
    // Declared outside the block because the path is needed after the destructor has run.
    std::string copy;
    {
        MemberCopies copies(dir.File("private"));
        wxString reason;
        ASSERT_TRUE(copies.Extract(member, copy, reason)) << reason;
        const std::string folder = copy.substr(0, copy.rfind('/'));
        EXPECT_EQ(folder.substr(0, dir.File("private/").size()), dir.File("private/"));
        EXPECT_EQ(Mode(folder), 0700u);
        EXPECT_EQ(Mode(copy), 0600u);
        // Python reads the same member independently, so the copy is not judged by the code that
        // made it.
        const std::string oracle = Output({"python3", "-c",
                                           "import "
                                           "sys,tarfile\nt=tarfile.open(sys.argv[1])\nsys.stdout."
                                           "buffer.write(t.extractfile('plain.txt').read())",
                                           dir.File("a.tar")});
        EXPECT_EQ(TempDir::ReadFile(copy), oracle);
        EXPECT_FALSE(copies.Changed(copy));
        Write(copy, "edited");
        EXPECT_TRUE(copies.Changed(copy));
        // A second copy of the same member goes to a folder of its own.
        std::string second;
        ASSERT_TRUE(copies.Extract(member, second, reason)) << reason;
        EXPECT_NE(second, copy);
    }
    // The edited copy stays; the other copy's folder goes, someone else's stays.
    const std::string kept = copy.substr(dir.File("private/").size());
    EXPECT_EQ(TempDir::Names(dir.File("private")),
              (std::set<std::string>{"someone-else", kept.substr(0, kept.find('/'))}));
    EXPECT_EQ(Output({"sha256sum", dir.File("a.tar")}), sum);
}

// The member x of dir/a.tar as a search finds it beside its copy y.
stDupFileData SearchedMember(const TempDir& dir)
{
    // x and y hold the same byte. Once x is archived and unlinked, its only remaining copy is the
    // member, which pairs with y.
    Write(dir.File("x"), "x");
    Write(dir.File("y"), "x");
    Output({"tar", "-cf", dir.File("a.tar"), "-C", dir.Path(), "x"});
    unlink(dir.File("x").c_str());
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    EXPECT_EQ(out.groups.size(), 1u);
    // EXPECT_EQ does not end the function, so an empty result must be caught before it is indexed.
    // The first test using this helper asserts m_isArchiveMember on what comes back.
    if (out.groups.empty())
        return stDupFileData();
    mkdir(dir.File("private").c_str(), 0700);
    return out.groups[0].files[out.groups[0].files[0].m_isArchiveMember ? 0 : 1];
}

TEST(MemberCopies, AnEditedCopyOutlivesItsOwnerAndAnUneditedOneGoes)
{
    TempDir dir;
    const stDupFileData member = SearchedMember(dir);
    ASSERT_TRUE(member.m_isArchiveMember);
    // Both paths outlive the block, whose end destroys the MemberCopies and triggers the cleanup
    // under test.
    std::string edited, untouched;
    {
        MemberCopies copies(dir.File("private"));
        wxString reason;
        ASSERT_TRUE(copies.Extract(member, edited, reason)) << reason;
        ASSERT_TRUE(copies.Extract(member, untouched, reason)) << reason;
        Write(edited, "an edit nobody wrote back");
    }
    EXPECT_EQ(TempDir::ReadFile(edited), "an edit nobody wrote back");
    EXPECT_FALSE(TempDir::Exists(untouched));
}

TEST(MemberCopies, AnArchiveChangedSinceTheSearchIsNotCopiedFrom)
{
    TempDir dir;
    const stDupFileData member = SearchedMember(dir);
    // The same bytes are appended as a second entry x. The member found by the search still has
    // its old content, so the refusal must come from the archive having changed.
    Write(dir.File("x"), "x");
    Output({"tar", "-rf", dir.File("a.tar"), "-C", dir.Path(), "x"});
    MemberCopies copies(dir.File("private"));
    std::string copy;
    wxString reason;
    EXPECT_FALSE(copies.Extract(member, copy, reason));
    EXPECT_FALSE(reason.empty());
    // A refused copy leaves no empty folder behind.
    EXPECT_TRUE(TempDir::Names(dir.File("private")).empty());
}

} // namespace
