// One constructed pair of trees, case by case and as a whole against diff -rq: the
// verdicts of contents, times, kinds, links, special files and odd names.
#include "folders/FolderEngineFixture.h"
#include "folders/FolderOracleCheck.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// How a row stands across the two trees. Identical and Differs both require the row on both sides;
// a row missing on one side is never counted as Differs.
enum class Expect
{
    Identical,
    Differs,
    OnlyLeft,
    OnlyRight
};

// Folder paths in rows end in a slash, which keeps a file x and a folder x apart as two rows.
struct PairCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    std::vector<std::pair<std::string, Expect>> rows; // every row the pair makes
};

// Repeats the letters a to w. As 65536 % 23 is 9, the second 64 KB begins with j rather than a, so
// the two halves differ and mixing them up would show. The flipped byte becomes #, which the
// pattern does not contain, so a flip always changes the data.
std::string Block(size_t size, size_t flip = std::string::npos)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>('a' + i % 23);
    if (flip != std::string::npos)
        data[flip] = '#';
    return data;
}

// The cases put a single differing byte at offsets 65535 and 65536, just before and just after
// this boundary.
const size_t kSeam = 65536;

// Regular files are judged by content, so equal contents with other times are still identical.
// Links are compared as links: two dangling ones with different targets differ, and one to a
// folder makes a single row with nothing beneath it.
std::vector<PairCase> PairCases()
{
    // 131072 bytes, so the last index is 131071. The flipped variants keep this length, which
    // leaves the contents as the only way to tell them apart.
    const std::string big = Block(2 * kSeam);
    return {
        {"OneSidedFile", {TreeFile("f", "x")}, {}, {{"f", Expect::OnlyLeft}}},
        {"OneSidedFolder",
         {},
         {TreeFile("d/x", "x")},
         {{"d/", Expect::OnlyRight}, {"d/x", Expect::OnlyRight}}},
        {"FirstByte",
         {TreeFile("f", big)},
         {TreeFile("f", Block(2 * kSeam, 0))},
         {{"f", Expect::Differs}}},
        {"LastByte",
         {TreeFile("f", big)},
         {TreeFile("f", Block(2 * kSeam, 2 * kSeam - 1))},
         {{"f", Expect::Differs}}},
        {"BeforeTheSeam",
         {TreeFile("f", big)},
         {TreeFile("f", Block(2 * kSeam, kSeam - 1))},
         {{"f", Expect::Differs}}},
        {"AfterTheSeam",
         {TreeFile("f", big)},
         {TreeFile("f", Block(2 * kSeam, kSeam))},
         {{"f", Expect::Differs}}},
        {"EqualBlocks", {TreeFile("f", big)}, {TreeFile("f", big)}, {{"f", Expect::Identical}}},
        {"EmptyFilesOtherTimes",
         {TreeFile("e", "", 1000)},
         {TreeFile("e", "", 2000)},
         {{"e", Expect::Identical}}},
        {"EqualContentsOtherTimes",
         {TreeFile("t", "same", 1000)},
         {TreeFile("t", "same", 2000)},
         {{"t", Expect::Identical}}},
        {"NamesDifferingInCase",
         {TreeFile("README", "r")},
         {TreeFile("readme", "r")},
         {{"README", Expect::OnlyLeft}, {"readme", Expect::OnlyRight}}},
        {"FileAndFolderOfOneName",
         {TreeFile("x", "file")},
         {TreeFile("x/y", "in")},
         {{"x", Expect::OnlyLeft}, {"x/", Expect::OnlyRight}, {"x/y", Expect::OnlyRight}}},
        {"DotFiles",
         {TreeFile(".hidden", "h"), TreeFile(".only", "o")},
         {TreeFile(".hidden", "h")},
         {{".hidden", Expect::Identical}, {".only", Expect::OnlyLeft}}},
        {"LinksToAFile",
         {TreeFile("t", "x"), TreeLink("l", "t")},
         {TreeFile("t", "x"), TreeLink("l", "t")},
         {{"t", Expect::Identical}, {"l", Expect::Identical}}},
        {"LinksToAFolderAreNotEntered",
         {TreeFile("d/in", "x"), TreeLink("l", "d")},
         {TreeFile("d/in", "x"), TreeLink("l", "d")},
         {{"d/", Expect::Identical}, {"d/in", Expect::Identical}, {"l", Expect::Identical}}},
        {"LinksToNowhere",
         {TreeLink("n", "nowhere-1")},
         {TreeLink("n", "nowhere-2")},
         {{"n", Expect::Differs}}},
        {"LinksToAnAncestor",
         {TreeLink("sub/up", "..")},
         {TreeLink("sub/up", "..")},
         {{"sub/", Expect::Identical}, {"sub/up", Expect::Identical}}},
        {"LinksToTheRoot",
         {TreeLink("root", "/")},
         {TreeLink("root", "/")},
         {{"root", Expect::Identical}}},
        {"LinkAgainstFile", {TreeLink("l", "t")}, {TreeFile("l", "t")}, {{"l", Expect::Differs}}},
        // Never opened: two of one time are alike, two of other times differ.
        {"Fifos", {TreeFifo("p")}, {TreeFifo("p")}, {{"p", Expect::Identical}}},
        {"FifosOfOtherTimes",
         {TreeFifo("p")},
         {TreeEntry{TreeEntry::Fifo, "p", "", kTreeTime + 60, 0}},
         {{"p", Expect::Differs}}},
        {"FifoAgainstFile",
         {TreeFifo("p")},
         {TreeFile("p", "", kTreeTime)},
         {{"p", Expect::Differs}}},
        {"OddNames",
         {TreeFile("n\xFF", "1"), TreeFile("caf\xE9", "2"), TreeFile("caf\xC3\xA9", "3"),
          TreeFile("a|b", "4"), TreeFile("st*r", "5"), TreeFile("trail ", "6"),
          TreeFile("semi;colon\\back", "7")},
         {TreeFile("n\xFF", "1"), TreeFile("caf\xE9", "2"), TreeFile("caf\xC3\xA9", "3"),
          TreeFile("a|b", "4"), TreeFile("st*r", "5"), TreeFile("trail ", "6"),
          TreeFile("semi;colon\\back", "7")},
         {{"n\xFF", Expect::Identical},
          {"caf\xE9", Expect::Identical},
          {"caf\xC3\xA9", Expect::Identical},
          {"a|b", Expect::Identical},
          {"st*r", Expect::Identical},
          {"trail ", Expect::Identical},
          {"semi;colon\\back", Expect::Identical}}},
    };
}

// Each case runs as a test of its own with a fresh directory, so no tree is left over from another
// case.
class ConstructedPair : public ::testing::TestWithParam<PairCase>
{
protected:
    TempDir dir;
};

TEST_P(ConstructedPair, RowsAreTheExpectedOnesAndAgreeWithDiff)
{
    const PairCase& c = GetParam();
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    BuildTree(a, c.left);
    BuildTree(b, c.right);
    FolderEngineFixture f;
    f.Run(a, b);
    const auto rows = f.Rows();
    // The equal count, together with finding each expected path below, rules out extra rows as
    // well as missing ones.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (const auto& [path, expect] : c.rows) {
        // Stops the test here, because at() would throw for a missing path.
        ASSERT_TRUE(rows.count(path)) << path;
        const RowView& row = rows.at(path);
        switch (expect) {
        case Expect::Identical:
            // Index 0 is the left tree and 1 the right. Presence is checked as well, so a
            // one-sided row cannot pass on the comparison alone.
            EXPECT_TRUE(row.Present(0) && row.Present(1) && row.Identical(0, 1)) << path;
            break;
        case Expect::Differs:
            EXPECT_TRUE(row.Present(0) && row.Present(1) && !row.Identical(0, 1)) << path;
            break;
        case Expect::OnlyLeft:
            EXPECT_TRUE(row.Present(0) && !row.Present(1)) << path;
            break;
        case Expect::OnlyRight:
            EXPECT_TRUE(!row.Present(0) && row.Present(1)) << path;
            break;
        }
    }
    // A second judgement that does not depend on the table: diff runs over the same two trees, so
    // a wrong expectation above would be noticed too.
    ExpectAgreesWithOracle(rows, DiffRq(a, b));
    // The rows count only if the run reached its end; one that stopped early must not pass because
    // its rows happen to match.
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

INSTANTIATE_TEST_SUITE_P(PairCases, ConstructedPair, ::testing::ValuesIn(PairCases()),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             // Without this the cases would be numbered, and a failure would not
                             // tell which pair it concerns.
                             return std::string(info.param.name);
                         });

} // namespace
