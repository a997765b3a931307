/*
 * Copies one item from a source folder into a target folder in two steps, first staging it with
 * StageCopy and then putting it in place with Commit. The tests build real trees in a temporary
 * folder, open both sides as confined folders and compare what the name shows before staging,
 * after staging and once the StagedCopy is gone. A drop or a stop must leave the old item in
 * place, and no outcome may leave a temporary name in the target.
 */
#include "platform/ConfinedItems.h"

#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

using zdPlatform::ConfinedFolder;
using zdPlatform::EntryKind;
using zdPlatform::StagedCopy;
using zdPlatform::StepError;

namespace {

// What name is in folder: its kind and contents or link text.
std::string Describe(const std::string& path)
{
    // The link test comes first because -d and -f follow links. A file gives its mode, time in
    // seconds and bytes, so equal texts mean that all three agree.
    return ProgramOutput(
        {"sh", "-c",
         "if [ -L \"$1\" ]; then echo link $(readlink \"$1\"); elif [ -d \"$1\" ]; then echo "
         "folder $(cd \"$1\" && find . | sort); elif [ -f \"$1\" ]; then echo file $(stat -c "
         "'%a %Y' \"$1\") $(cat \"$1\"); else echo none; fi",
         "sh", path});
}

// The values index the array there in the test, so both must keep one order: FolderTree is 3 and
// picks the fourth tree.
enum class There
{
    Nothing,
    File,
    LinkOut, // a link to a file outside the target
    FolderTree
};

struct Case
{
    There there;
    bool sourceIsLink;
};

class StagedCopyTest : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(StagedCopyTest, ACommitReplacesWhateverHasTheNameAndADropLeavesItAlone)
{
    const Case c = GetParam();
    for (const bool commit : {true, false}) {
        TempDir dir;
        const std::string s = dir.File("s"), t = dir.File("t"), outside = dir.File("outside");
        BuildTree(outside, {TreeFile("kept", "outside bytes")});
        // s and t lie side by side, so the relative link text leads to the same file from either
        // folder. The file gets its own time and mode, which the final comparison covers.
        if (c.sourceIsLink)
            BuildTree(s, {TreeLink("x", "../outside/kept")});
        else
            BuildTree(s, {TreeFile("x", "new bytes", kTreeTime + 7), TreeMode("x", 0640)});
        const std::vector<TreeEntry> there[] = {
            {},
            {TreeFile("x", "old bytes")},
            {TreeLink("x", outside + "/kept")},
            {TreeFile("x/a/b", "deep"), TreeLink("x/l", outside)}};
        BuildTree(t, there[static_cast<int>(c.there)]);
        const std::string before = Describe(t + "/x");
        // Were both texts equal, the last check could not tell a commit from a drop.
        ASSERT_NE(before, Describe(s + "/x"));

        ConfinedFolder source;
        auto target = std::make_shared<ConfinedFolder>();
        ASSERT_TRUE(source.OpenRoot(s, nullptr) && target->OpenRoot(t, nullptr));
        // lstat describes a link itself, so its size is the length of its text, 15 for
        // "../outside/kept".
        struct stat info;
        ASSERT_EQ(::lstat((s + "/x").c_str(), &info), 0);
        const zdPlatform::ItemFacts facts{c.sourceIsLink ? EntryKind::Link : EntryKind::File,
                                          static_cast<uint64_t>(info.st_size),
                                          static_cast<int64_t>(info.st_mtim.tv_sec) * 1000};
        {
            // This block ends the life of staged before the final checks, so without a commit they
            // see what its destructor leaves.
            StagedCopy staged;
            StepError error;
            ASSERT_TRUE(zdPlatform::StageCopy(source, "x", facts, target, staged, error))
                << error.Text();
            EXPECT_EQ(Describe(t + "/x"), before) << "staged only";
            if (commit)
                EXPECT_TRUE(staged.Commit(error)) << error.Text();
        }
        EXPECT_EQ(Describe(t + "/x"), commit ? Describe(s + "/x") : before);
        // Writing or deleting through a link in the target would show here.
        EXPECT_EQ(TempDir::ReadFile(outside + "/kept"), "outside bytes");
        EXPECT_EQ(ProgramOutput({"find", t, "-name", ".zd-*"}), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, StagedCopyTest,
                         ::testing::Values(Case{There::Nothing, false}, Case{There::File, false},
                                           Case{There::LinkOut, false},
                                           Case{There::FolderTree, false},
                                           Case{There::FolderTree, true}, Case{There::File, true}));

// A stop asked between the blocks of a large file ends its copy at once or half-way,
// and either way the target keeps its old file and gets no temporary one.
TEST(StagedCopyStop, AStopEndsALargeCopyWithTheTargetAsItWas)
{
    // 25,165,825 bytes: the odd size leaves a short last piece after blocks of any even size.
    constexpr size_t kBytes = (size_t{24} << 20) + 1;
    for (const int stopAtAsk : {1, 2, 0}) {
        SCOPED_TRACE(stopAtAsk);
        TempDir dir;
        const std::string s = dir.File("s"), t = dir.File("t");
        std::string data(kBytes, '\0');
        // 7919 leaves 15 modulo 26, so the bytes run a, p, e, t and repeat after 26. A shift by a
        // power of two does not line up with that, so cmp would notice it.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>('a' + (i * 7919) % 26);
        BuildTree(s, {TreeFile("x", data)});
        BuildTree(t, {TreeFile("x", "old bytes")});
        ConfinedFolder source;
        auto target = std::make_shared<ConfinedFolder>();
        ASSERT_TRUE(source.OpenRoot(s, nullptr) && target->OpenRoot(t, nullptr));
        struct stat info;
        ASSERT_EQ(::lstat((s + "/x").c_str(), &info), 0);
        const zdPlatform::ItemFacts facts{EntryKind::File, static_cast<uint64_t>(info.st_size),
                                          static_cast<int64_t>(info.st_mtim.tv_sec) * 1000};
        int asked = 0;
        // The count starts at 1, so 0 means no stop. Only one ask answers true, so the copy must
        // end on it.
        const auto stopped = [&] { return ++asked == stopAtAsk; };
        StagedCopy staged;
        StepError error;
        const bool copied =
            zdPlatform::StageCopy(source, "x", facts, target, staged, error, stopped);
        if (stopAtAsk == 0) {
            ASSERT_TRUE(copied && staged.Commit(error)) << error.Text();
            EXPECT_EQ(ProgramOutput({"cmp", s + "/x", t + "/x"}), "");
            EXPECT_GE(asked, 3) << "not asked between the blocks";
        } else {
            EXPECT_FALSE(copied);
            EXPECT_EQ(error.reason, zdPlatform::kStopped);
            EXPECT_EQ(TempDir::ReadFile(t + "/x"), "old bytes");
        }
        // staged is still alive here, so a stopped copy must have removed its temporary file
        // before StageCopy returned.
        EXPECT_EQ(TempDir::Names(t), std::set<std::string>{"x"});
    }
}
