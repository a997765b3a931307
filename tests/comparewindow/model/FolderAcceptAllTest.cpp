// Accept All's plan on real comparisons: the files it says it writes and replaces are
// those rsync -rcn --itemize-changes would transfer, in each direction, with names a
// shell or a pattern would take apart; identical items and items absent on the source
// are left alone, and an incomplete listing refuses the copy.
#include "comparewindow/model/FolderAcceptAll.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderExpansion.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

struct RsyncCounts
{
    int files = 0;
    int replaced = 0;
    int folders = 0;
    uint64_t bytes = 0;
    std::set<std::string> topLevel; // the first component of every item transferred
};

RsyncCounts Rsync(const std::string& from, const std::string& to)
{
    RsyncCounts counts;
    std::istringstream lines(
        ProgramOutput({"rsync", "-rcn8", "--itemize-changes", from + "/", to + "/"}));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 13)
            continue;
        const std::string path = line.substr(12);
        const std::string code = line.substr(0, 11);
        if (code.rfind(">f", 0) == 0) {
            ++counts.files;
            counts.replaced += code.find('+') == std::string::npos ? 1 : 0;
            struct stat info;
            if (::lstat((from + "/" + path).c_str(), &info) == 0)
                counts.bytes += static_cast<uint64_t>(info.st_size);
        } else if (code.rfind("cd+", 0) == 0) {
            ++counts.folders;
        } else {
            continue;
        }
        counts.topLevel.insert(path.substr(0, path.find('/')));
    }
    return counts;
}

std::string NameOf(const directory_result_file_data* row)
{
    return NativeBytes(row->name);
}

class FolderAcceptAll : public ::testing::Test
{
protected:
    FolderCopyPlan Plan(int direction)
    {
        engine.Run(a, b);
        directory_result_file_data* root = engine.engine->GetRootItem();
        ExpandFolderRow(root, true);
        engine.engine->ReNumberItems();
        FolderCopyDirection d;
        EXPECT_TRUE(FolderCopyDirectionOf(direction, d));
        const wxString roots[3] = {PathText(a + "/"), PathText(b + "/"), wxString()};
        EXPECT_TRUE(FolderCopyRefusal(root, d).empty());
        return PlanFolderAcceptAll(root, d, roots, false, 1);
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderEngineFixture engine;
};

const std::vector<TreeEntry> kLeft = {
    TreeFile("same.txt", "one\n"),    TreeFile("changed.txt", "old\n"),
    TreeFile("-rf", "dash\n"),        TreeFile("a b", "spaced\n"),
    TreeFile("..x", "dots\n"),        TreeFile("st*r", "star\n"),
    TreeFile("q?", "question\n"),     TreeFile("\xff\xfe-bytes", "latin\n"),
    TreeFile("sub/deep.txt", "x\n"),  TreeFile("sub/more/inner", "i\n"),
    TreeFile("new/one", "1\n"),       TreeFile("new/two/three", "3\n"),
    TreeFile("ident/same", "s\n"),    TreeFolder("emptynew"),
    TreeFile("b*/c?/file", "wild\n"),
};
const std::vector<TreeEntry> kRight = {
    TreeFile("same.txt", "one\n"),    TreeFile("changed.txt", "new and longer\n"),
    TreeFile("-rf", "other\n"),       TreeFile("onlyright", "r\n"),
    TreeFile("sub/deep.txt", "y\n"),  TreeFile("ident/same", "s\n"),
    TreeFile("b*/c?/file", "WILD\n"),
};

TEST_F(FolderAcceptAll, CountsAgreeWithRsyncInBothDirections)
{
    BuildTree(a, kLeft);
    BuildTree(b, kRight);
    for (int direction : {0, 2}) {
        SCOPED_TRACE(direction);
        const FolderCopyPlan plan = Plan(direction);
        const RsyncCounts oracle = direction == 0 ? Rsync(a, b) : Rsync(b, a);
        EXPECT_EQ(plan.files, oracle.files);
        EXPECT_EQ(plan.replaced, oracle.replaced);
        EXPECT_EQ(plan.folders, oracle.folders);
        EXPECT_EQ(plan.bytes, oracle.bytes);
        std::set<std::string> taken;
        for (const FolderCopyItem& item : plan.items)
            taken.insert(NameOf(item.row));
        // rsync makes empty folders as well; the items are exactly the top-level
        // entries it touches.
        std::set<std::string> expected = oracle.topLevel;
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(taken.count("same.txt") + taken.count("ident"), 0u);
        // The folders the items are copied between are the compared folders, literal.
        for (const FolderCopyItem& item : plan.items) {
            EXPECT_EQ(item.left, PathText(a + "/"));
            EXPECT_EQ(item.right, PathText(b + "/"));
        }
    }
}

// Without recursion the folders only on the source side are never listed: their
// contents are read from the disk, so the counts are still rsync's.
TEST_F(FolderAcceptAll, FoldersTheComparisonNeverListedAreCountedWhole)
{
    BuildTree(a, {TreeFile("-lead 'q\"/two/\xff deep", "deep\n"), TreeFile("-lead 'q\"/top", "t\n"),
                  TreeFolder("-lead 'q\"/empty"), TreeFile("same", "s\n")});
    BuildTree(b, {TreeFile("same", "s\n")});
    engine.host.settings.recursive = false;
    const FolderCopyPlan plan = Plan(0);
    const RsyncCounts oracle = Rsync(a, b);
    EXPECT_EQ(plan.files, oracle.files);
    EXPECT_EQ(plan.folders, oracle.folders);
    EXPECT_EQ(plan.bytes, oracle.bytes);
    EXPECT_EQ(plan.unlisted.size(), 1u) << "the folder was listed";
    EXPECT_TRUE(FolderUnlistedRefusal(plan).empty());
}

// A remembered answer stands only for copies that replace nothing, and a question asked
// only for that reason leaves it remembered.
TEST(FolderCopyQuestionState, ARememberedAnswerOutlivesTheQuestionsOfReplacingCopies)
{
    struct Case
    {
        unsigned remembered;
        int replaced;
        unsigned asked;    // the state the question gets
        unsigned answered; // the box's word after the answer
        unsigned stored;
    };
    const Case cases[] = {
        {1, 0, 1, 5, 5}, // asked, Yes: asks again
        {1, 0, 1, 4, 4}, // asked, Yes ticked: remembered
        {4, 0, 4, 4, 4}, // not asked
        {4, 1, 5, 5, 4}, // asked for the replacement, Yes: still remembered
        {4, 1, 5, 17, 4}, {1, 2, 1, 17, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remembered << " " << c.replaced << " " << c.answered);
        FolderCopyPlan plan;
        plan.replaced = c.replaced;
        EXPECT_EQ(FolderCopyQuestionState(c.remembered, plan), c.asked);
        EXPECT_EQ(FolderCopyStateAfter(c.remembered, c.answered), c.stored);
    }
}

TEST_F(FolderAcceptAll, WildcardCharactersInTheComparedFoldersStayInThePaths)
{
    a = dir.File("x*y/a?");
    b = dir.File("x*y/b");
    ASSERT_EQ(::mkdir(dir.File("x*y").c_str(), 0755), 0);
    BuildTree(a, {TreeFile("f", "1\n")});
    BuildTree(b, {TreeFile("f", "2\n")});
    const FolderCopyPlan plan = Plan(0);
    ASSERT_EQ(plan.items.size(), 1u);
    EXPECT_EQ(plan.items[0].left, PathText(a + "/"));
    EXPECT_EQ(plan.items[0].right, PathText(b + "/"));
}

TEST_F(FolderAcceptAll, IdenticalFoldersGiveNothingToCopy)
{
    BuildTree(a, {TreeFile("f", "1\n"), TreeFile("d/g", "2\n")});
    BuildTree(b, {TreeFile("f", "1\n"), TreeFile("d/g", "2\n")});
    for (int direction : {0, 2}) {
        const FolderCopyPlan plan = Plan(direction);
        EXPECT_TRUE(plan.items.empty());
        EXPECT_EQ(plan.files + plan.folders + plan.replaced, 0);
    }
}

// The folders' bits for the folders below them, as a comparison stopped half-way
// leaves them: not rolled up.
void ForgetRollUp(directory_result_file_data* folder)
{
    for (; folder; folder = folder->next) {
        folder->incomplete &= static_cast<uint8_t>(0x7);
        ForgetRollUp(folder->folders);
    }
}

// The side that could not be listed whole is the source one way and the target the
// other: neither copies, whether or not the folders above know it.
TEST_F(FolderAcceptAll, ASideListedIncompletelyRefusesTheCopy)
{
    BuildTree(a, {TreeFile("f", "1\n"), TreeFile("locked/inside", "x\n"), TreeMode("locked", 0)});
    BuildTree(b, {TreeFile("f", "2\n"), TreeFile("locked/inside", "y\n")});
    // As an ordinary user the locked folder cannot be listed (root would list it).
    const bool passed = RunUnprivileged(
        [&]() {
            FolderEngineFixture f;
            f.Run(a, b);
            directory_result_file_data* root = f.engine->GetRootItem();
            for (const bool rolledUp : {true, false}) {
                if (!rolledUp)
                    ForgetRollUp(root);
                for (int direction : {0, 2}) {
                    FolderCopyDirection d;
                    FolderCopyDirectionOf(direction, d);
                    EXPECT_EQ(FolderCopyRefusal(root, d),
                              "Side 1 was not listed completely: nothing is copied.")
                        << direction << " " << rolledUp;
                }
            }
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

TEST(FolderCopyDirections, EachDirectionCopiesFromItsOwnSourceToItsOwnTarget)
{
    struct Row
    {
        int direction, pair, source, target, first, second;
        bool leftToRight;
    };
    const Row rows[] = {{0, 1, 1, 2, 1, 2, true},  {1, 3, 1, 3, 1, 3, true},
                        {2, 1, 2, 1, 1, 2, false}, {3, 2, 2, 3, 2, 3, true},
                        {4, 3, 3, 1, 1, 3, false}, {5, 2, 3, 2, 2, 3, false}};
    for (const Row& row : rows) {
        FolderCopyDirection d;
        ASSERT_TRUE(FolderCopyDirectionOf(row.direction, d));
        EXPECT_EQ(d.pairType, row.pair);
        EXPECT_EQ(d.sourceSide, row.source);
        EXPECT_EQ(d.targetSide, row.target);
        EXPECT_EQ(d.firstSide, row.first);
        EXPECT_EQ(d.secondSide, row.second);
        EXPECT_EQ(d.leftToRight, row.leftToRight);
    }
    FolderCopyDirection d;
    EXPECT_FALSE(FolderCopyDirectionOf(6, d));
    EXPECT_FALSE(FolderCopyDirectionOf(-1, d));
}

} // namespace
