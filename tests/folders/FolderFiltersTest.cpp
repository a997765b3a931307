// The name test (the ignore and match filters) as a table and against diff -rq -x,
// and entries on the hide lists left out of the comparison with their folders marked.
#include "folders/FolderEngineFixture.h"
#include "folders/FolderOracleCheck.h"
#include "folders/IgnoreNameRule.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// One call of IsIgnoreNameT and its expected answer: folder is 1 for a folder's name, leftOut is 1
// when the filters drop the entry. The name may be null, which the last case expects to be kept.
struct NameCase
{
    const char* ignore;
    const char* match;
    const wchar_t* name;
    int folder;
    int leftOut;
};

class NameRule : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NameRule, LeavesOutWhatTheFiltersName)
{
    const NameCase& c = GetParam();
    // The ignore filter is lowered before the call, while the name goes in with its own case, so
    // "*.bak" dropping "A.BAK" depends on the rule itself disregarding the name's case.
    EXPECT_EQ(IsIgnoreNameT(wxString(c.ignore).Lower(), c.match, c.name, c.folder), c.leftOut)
        << c.ignore << " / " << c.match << " / " << wxString(c.name);
}

// The separator cases: "*.o; *.tmp ;;" splits at semicolons, with blanks and empty parts dropped.
// "*.o,*.tmp;x" splits at the comma, so its second pattern is "*.tmp;x", which takes "a.tmp;x" and
// not "a.tmp". When the first comma opens the filter, semicolons split again: ",a,c;b" gives
// ",a,c" and "b", so "a" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameRule,
    ::testing::Values(
        NameCase{"*.svn", "", L"Project.SVN", 1, 1}, NameCase{"*.svn", "", L"svn", 1, 0},
        NameCase{"*.o; *.tmp ;;", "", L"a.o", 0, 1}, NameCase{"*.o; *.tmp ;;", "", L"b.tmp", 0, 1},
        NameCase{"*.o; *.tmp ;;", "", L"c.txt", 0, 0}, NameCase{"*.o,*.tmp;x", "", L"a.tmp", 0, 0},
        NameCase{"*.o,*.tmp;x", "", L"a.tmp;x", 0, 1}, NameCase{"*.o,*.tmp;x", "", L"a.o", 0, 1},
        NameCase{",a;b", "", L",a", 0, 1}, NameCase{",a;b", "", L"b", 0, 1},
        NameCase{",a,c;b", "", L"b", 0, 1}, NameCase{",a,c;b", "", L"a", 0, 0},
        NameCase{"   ", "", L"a", 0, 0}, NameCase{"", "*.cpp", L"main.h", 0, 1},
        NameCase{"", "*.cpp", L"main.cpp", 0, 0}, NameCase{"", "*.cpp", L"src", 1, 0},
        NameCase{"*.bak", "", L"A.BAK", 0, 1}, NameCase{"a?c", "", L"abc", 0, 1},
        NameCase{"a?c", "", L"abbc", 0, 0}, NameCase{"", "", nullptr, 0, 0}));

class FolderFilters : public ::testing::Test
{
protected:
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderEngineFixture f;
};

TEST_F(FolderFilters, TheIgnoreFilterLeavesOutWhatDiffExcludes)
{
    BuildTree(a, {TreeFile("keep.c", "1"), TreeFile("drop.o", "1"), TreeFile("tmpfile", "x"),
                  TreeFile("src/x.o", "2"), TreeFile("src/y.c", "2"), TreeFile("tmpdir/z.c", "3"),
                  TreeFile("other.c", "a")});
    BuildTree(b, {TreeFile("keep.c", "1"), TreeFile("drop.o", "2"), TreeFile("src/x.o", "3"),
                  TreeFile("src/y.c", "2"), TreeFile("tmpdir/z.c", "4"), TreeFile("other.c", "b")});
    // Upper case and the blank test the engine's matching; diff -x minds case, so the oracle below
    // gets the patterns in the case of the names on disk.
    f.host.settings.ignoreFilter = "*.O; TMP*";
    f.Run(a, b);
    const auto rows = f.Rows();
    for (const char* gone : {"drop.o", "tmpfile", "src/x.o", "tmpdir/", "tmpdir/z.c"})
        EXPECT_FALSE(rows.count(gone)) << gone;
    ExpectAgreesWithOracle(rows, DiffRq(a, b, {"-x", "*.o", "-x", "tmp*"}));
}

TEST_F(FolderFilters, TheMatchFilterKeepsMatchingFilesAndEveryFolder)
{
    BuildTree(a, {TreeFile("main.cpp", "1"), TreeFile("main.h", "1"), TreeFile("src/util.cpp", "2"),
                  TreeFile("src/util.h", "2")});
    BuildTree(b,
              {TreeFile("main.cpp", "1"), TreeFile("main.h", "x"), TreeFile("src/util.cpp", "2")});
    f.host.settings.matchFilter = "*.cpp";
    f.Run(a, b);
    const auto rows = f.Rows();
    // main.cpp, src/ and src/util.cpp. The folder stays although its name does not fit "*.cpp", or
    // the file in it would never be reached.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows.count("main.cpp") && rows.count("src/") && rows.count("src/util.cpp"));
}

TEST_F(FolderFilters, HiddenPathsAreLeftOutAndTheirFoldersMarked)
{
    BuildTree(a, {TreeFile("sub/hidden", "1"), TreeFile("sub/shown", "1"), TreeFile("gone/x", "1"),
                  TreeFile("top", "1")});
    BuildTree(b, {TreeFile("sub/hidden", "2"), TreeFile("sub/shown", "1"), TreeFile("gone/x", "1"),
                  TreeFile("top", "1")});
    // Sides count from 1 here, and the key holds side and path, so the copies below b are not
    // hidden themselves. Hiding the left one is enough to drop the whole row.
    f.controller.Hide(1, FromNativeBytes(a + "/sub/hidden"));
    f.controller.Hide(1, FromNativeBytes(a + "/gone"));
    f.Run(a, b);
    const auto rows = f.Rows();
    EXPECT_FALSE(rows.count("sub/hidden"));
    EXPECT_FALSE(rows.count("gone/"));
    EXPECT_TRUE(rows.count("sub/shown") && rows.count("top"));
    EXPECT_TRUE(rows.at("sub/").row->status & ZdStatusBit(ZD_ST_MARKED));
    EXPECT_TRUE(f.Top()->status & ZdStatusBit(ZD_ST_MARKED));
    // A lower bound: two hidden paths give at least two notes, and the test does not fix how often
    // one path is noted.
    EXPECT_GE(f.controller.leftOut.load(), 2);
}

} // namespace
