// The compare methods against outside oracles: method 0 (size and time) against
// find's sizes and whole-second times, method 2 (text-aware) against diff -q under
// the same ignore options, listing only, and the judging rules around them.
#include "folders/FolderEngineFixture.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

namespace {

// What find says of one file, the outside view that method 0 is held against.
struct Listed
{
    uint64_t size = 0;
    int64_t seconds = 0;
};

// find's listing of the regular files below root: path, size, whole seconds.
std::map<std::string, Listed> FindListing(const std::string& root)
{
    // The format gives size, time with its fraction, and path below root. The backslash is doubled
    // so that find, not the C++ compiler, turns \n into the line end.
    const zdPlatform::ProcessOutput run =
        zdPlatform::RunProcess({"/usr/bin/find", root, "-type", "f", "-printf", "%s %T@ %P\\n"});
    EXPECT_TRUE(run.started && run.exitStatus == 0);
    std::map<std::string, Listed> listing;
    for (const std::string& line : run.out) {
        std::istringstream in(line);
        Listed item;
        double time = 0;
        in >> item.size >> time;
        // Cuts off the fraction, as the comparison goes by whole seconds.
        item.seconds = static_cast<int64_t>(time);
        std::string path;
        std::getline(in, path);
        // The stream stops at the blank after the time, so getline takes it along and substr drops
        // it. "12 100.5 d1/f1" gives size 12, 100 seconds and "d1/f1"; blanks within a path
        // survive.
        listing[path.substr(1)] = item;
    }
    return listing;
}

// The members are destroyed in reverse order, so the engine in f is gone before dir, whose folders
// it compared.
class FolderMethods : public ::testing::Test
{
protected:
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderEngineFixture f;
};

// The parameter is the ignoreTimestamps setting, so the same tree is judged once with times and
// once without.
class MethodZero : public FolderMethods, public ::testing::WithParamInterface<bool>
{
};

TEST_P(MethodZero, VerdictsFollowFindsSizesAndWholeSecondTimes)
{
    const bool ignoreTimes = GetParam();
    // The fixed seed gives the same trees on every run, so a failing path can be found again.
    std::mt19937 random(7);
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    for (int i = 0; i < 120; ++i) {
        const std::string path = "d" + std::to_string(i % 7) + "/f" + std::to_string(i);
        // Roughly a third of the left files are empty and the rest have 1 to 40 bytes. The right
        // size is copied about half the time, so equal and unequal pairs both occur often.
        const size_t size = random() % 3 == 0 ? 0 : 1 + random() % 40;
        const size_t otherSize = random() % 2 ? size : 1 + random() % 40;
        // Times spread over three seconds at most, which makes differences of a single second
        // common.
        const int64_t time = kTreeTime + static_cast<int64_t>(random() % 3);
        const int64_t otherTime =
            random() % 2 ? time : kTreeTime + static_cast<int64_t>(random() % 3);
        // The sides are filled with different letters, so non-empty files of equal size still
        // differ in content. A verdict of identical can then come from size and time alone.
        left.push_back(TreeFile(path, std::string(size, 'l'), time));
        right.push_back(TreeFile(path, std::string(otherSize, 'r'), otherTime));
    }
    BuildTree(a, left);
    BuildTree(b, right);
    f.host.settings.compareMethod = 0;
    f.host.settings.ignoreTimestamps = ignoreTimes;
    f.Run(a, b);
    const auto rows = f.Rows();
    const auto listedA = FindListing(a);
    const auto listedB = FindListing(b);
    ASSERT_EQ(listedA.size(), 120u);
    for (const auto& [path, one] : listedA) {
        const Listed& two = listedB.at(path);
        const RowView& row = rows.at(path);
        // Two empty files are the same whatever their times. Otherwise 12 bytes against 12 bytes,
        // one second apart, count as the same just when times are ignored.
        const bool same = (one.size == 0 && two.size == 0) ||
                          (one.size == two.size && (ignoreTimes || one.seconds == two.seconds));
        EXPECT_EQ(row.Identical(0, 1), same) << path;
        if (same)
            continue;
        const uint64_t status = row.row->status;
        // For a pair that differs, ignored times are reported like equal ones, even if the files
        // on disk are seconds apart.
        if (ignoreTimes || one.seconds == two.seconds) {
            EXPECT_TRUE(status & ZdSideBit(ZD_ST_SAME_TIME, 0)) << path;
        } else {
            // The index of the newer side, 0 or 1, so 1 - newer is the older one; each side must
            // carry its own bit.
            const int newer = one.seconds > two.seconds ? 0 : 1;
            EXPECT_TRUE(status & ZdSideBit(ZD_ST_NEWER, newer)) << path;
            EXPECT_TRUE(status & ZdSideBit(ZD_ST_OLDER, 1 - newer)) << path;
        }
    }
    EXPECT_EQ(f.engine->Judge().ContentReads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Timestamps, MethodZero, ::testing::Values(false, true));

// diff -q's answer for one pair: true when it finds them the same.
bool DiffSays(const std::string& one, const std::string& two,
              const std::vector<std::string>& options)
{
    std::vector<std::string> argv = {"/usr/bin/diff", "-q"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(one);
    argv.push_back(two);
    // diff exits with 0 for the same, 1 for different and 2 for trouble, so a diff that fails
    // counts as a difference.
    return zdPlatform::RunProcess(argv).exitStatus == 0;
}

// The list is built once and lives until the program ends, so the references taken into it stay
// valid. The pairs vary inner and trailing blanks, a tab, blank lines, letter case and real text,
// so each option changes some answers and must leave others alone.
const std::vector<std::pair<std::string, std::string>>& TextCases()
{
    static const std::vector<std::pair<std::string, std::string>> cases = {
        {"alpha beta\ngamma\n", "alpha beta\ngamma\n"},
        {"alpha  beta\ngamma\n", "alpha beta\ngamma\n"},
        {"alpha beta \ngamma\n", "alpha beta\ngamma\n"},
        {"alpha\tbeta\n", "alpha beta\n"},
        {"alphabeta\n", "alpha beta\n"},
        {"one\n\ntwo\n", "one\ntwo\n"},
        {"one\ntwo\n\n\n", "one\ntwo\n"},
        {"one\ntwo\n", "one\nthree\n"},
        {"Case\n", "case\n"},
        {"x\n", "x\n\ny\n"},
    };
    return cases;
}

// One setting of the engine's text comparison (whiteSpace, blankLines) beside the diff options
// expected to give the same answers.
struct TextOption
{
    const char* name;
    int whiteSpace;
    int blankLines;
    std::vector<std::string> diffOptions;
    bool amountOnly; // diff -b, on the pairs where diff -w answers the same
};

class MethodTwo : public FolderMethods, public ::testing::WithParamInterface<TextOption>
{
};

TEST_P(MethodTwo, TextPairsAreJudgedAsDiffJudgesThemAndBinaryOnesByteByByte)
{
    const TextOption& option = GetParam();
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    std::vector<std::string> paths;
    for (size_t i = 0; i < TextCases().size(); ++i) {
        const auto& [one, two] = TextCases()[i];
        const std::string path = "t" + std::to_string(i) + ".txt";
        paths.push_back(path);
        left.push_back(TreeFile(path, one, kTreeTime));
        // Five seconds apart, so equal times cannot help any text pair to its verdict.
        right.push_back(TreeFile(path, two, kTreeTime + 5));
    }
    // The length is needed because the data starts with a NUL, where a plain C string would end.
    // Ten covers the nine bytes written and the literal's closing NUL.
    const std::string binary("\x00\x01\x02 bin\n\x00", 10);
    left.push_back(TreeFile("same.bin", binary));
    right.push_back(TreeFile("same.bin", binary));
    left.push_back(TreeFile("other.bin", binary));
    // Same length, with just the ninth byte changed, so neither size nor the beginning of the file
    // gives the difference away.
    right.push_back(TreeFile("other.bin", std::string("\x00\x01\x02 bin\n\x01", 10)));
    BuildTree(a, left);
    BuildTree(b, right);
    f.host.settings.compareMethod = 2;
    f.host.textPairs.diff.options.m_ignoreWhiteSpace = option.whiteSpace;
    f.host.textPairs.diff.options.m_ignoreBlankLines = option.blankLines;
    f.Run(a, b);
    const auto rows = f.Rows();
    for (const std::string& path : paths) {
        const bool same = DiffSays(a + "/" + path, b + "/" + path, option.diffOptions);
        // The engine ignores all white space: diff -b is the oracle where -w agrees.
        if (option.amountOnly && same != DiffSays(a + "/" + path, b + "/" + path, {"-w"}))
            continue;
        EXPECT_EQ(rows.at(path).Identical(0, 1), same) << option.name << " " << path;
    }
    EXPECT_TRUE(rows.at("same.bin").Identical(0, 1));
    EXPECT_FALSE(rows.at("other.bin").Identical(0, 1));
    // Makes sure that the text comparison was really used, and the verdicts did not all come from
    // comparing bytes.
    EXPECT_GT(f.host.textComparisons.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, MethodTwo,
                         ::testing::Values(TextOption{"Plain", 0, 0, {}, false},
                                           TextOption{"AllWhiteSpace", 1, 0, {"-w"}, false},
                                           TextOption{"AmountOfWhiteSpace", 1, 0, {"-b"}, true},
                                           TextOption{"BlankLines", 0, 1, {"-B"}, false}),
                         [](const ::testing::TestParamInfo<TextOption>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(FolderMethods, ThreeWayMethodTwoJudgesEachPairOnItsOwn)
{
    const std::string c = dir.File("c");
    BuildTree(a, {TreeFile("t.txt", "a  b\n"), TreeFile("u.txt", "x\n")});
    BuildTree(b, {TreeFile("t.txt", "a b\n"), TreeFile("u.txt", "x\n")});
    BuildTree(c, {TreeFile("t.txt", "other\n"), TreeFile("u.txt", "x \n")});
    f.host.settings.compareMode = 2;
    // Set along with compareMode: the fake controller counts the third side just when the settings
    // are three-way and this flag is on.
    f.host.settings.loaded[2] = true;
    f.host.settings.compareMethod = 2;
    f.host.textPairs.diff.options.m_ignoreWhiteSpace = 1;
    f.Run(a, b, c);
    const auto rows = f.Rows();
    EXPECT_TRUE(rows.at("t.txt").Identical(0, 1));
    // The bit of side 1 may be set by either pair, so the third side's bit tells about the second
    // pair: "a b" against "other" leaves it clear although the first pair is identical.
    EXPECT_FALSE(rows.at("t.txt").row->status & ZdSideBit(ZD_ST_IDENTICAL, 2));
    EXPECT_TRUE(rows.at("u.txt").Identical(0, 1));
    EXPECT_TRUE(rows.at("u.txt").Identical(1, 2));
}

TEST_F(FolderMethods, ListingOnlyShowsPresenceAndReadsNothing)
{
    BuildTree(a, {TreeFile("same", "1"), TreeFile("other", "1"), TreeFile("left", "l")});
    BuildTree(b, {TreeFile("same", "1"), TreeFile("other", "2"), TreeFile("right", "r")});
    f.listingOnly = true;
    f.Run(a, b);
    const auto rows = f.Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const char* path : {"same", "other"}) {
        // other differs in content but gets the same code as same, since nothing was compared.
        EXPECT_EQ(rows.at(path).codes[0], 16) << path;
        EXPECT_EQ(rows.at(path).codes[1], 16) << path;
    }
    EXPECT_EQ(rows.at("left").codes[0], 16);
    // The side that lacks the file has a code of its own, 3 against 16 where it is present.
    EXPECT_EQ(rows.at("left").codes[1], 3);
    EXPECT_EQ(f.engine->Judge().ContentReads(), 0u);
}

} // namespace
