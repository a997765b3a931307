// A pair compared again after its files became identical offers no difference to
// step to; a step sent anyway moves nothing and asks nothing.
#include "SessionCommandFixture.h"

namespace {

constexpr int kNextIdentical = 30017, kPreviousIdentical = 30018, kRefresh = 30045;

using IdenticalPair = SessionCommands;

TEST_F(IdenticalPair, NextAndPreviousAreOffAfterTheDifferencesWent)
{
    const struct
    {
        int mode;
        std::vector<std::string> before; // differing files; the last becomes the first
    } cases[] = {
        {3, {"a\nb\nc\nd\ne\nf\n", "a\nB\nc\nd\nE\nf\n"}},
        {4, {"a\nb\nc\nd\ne\nf\n", "a\nB\nc\nd\nE\nf\n", "a\nb\nc\nd\ne\nf\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        zdxSessionPage& page = Open(c.mode, c.before);
        ASSERT_GT(page.Session().blocks, 1);
        ASSERT_TRUE(Enabled(kNextIdentical)); // the first of two differences is selected
        TempDir::WriteFile(paths[1], c.before[0]);
        Command(kRefresh);
        ASSERT_TRUE(Finished(page));
        ASSERT_EQ(page.Session().blocks, 0);
        EXPECT_FALSE(Enabled(kNextIdentical));
        EXPECT_FALSE(Enabled(kPreviousIdentical));
        const std::vector<int> selected = page.PaneView(1)->GetSelectedRows();
        Command(kNextIdentical);
        Command(kPreviousIdentical);
        EXPECT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text;
        EXPECT_EQ(page.PaneView(1)->GetSelectedRows(), selected);
        paths.clear();
    }
}

} // namespace
