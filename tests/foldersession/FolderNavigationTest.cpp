// Next and previous difference over seven shown rows with differences on rows 2 and 5.
#include "foldersession/FolderNavigation.h"
#include "folders/FolderViewFake.h"
#include "foldersession/FolderSessionHostFake.h"

#include <gtest/gtest.h>

namespace {

// Row i has the item id 100 + i in both views, so an id tells its row at once. The host is
// declared before the navigation, which is built on it.
class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (long i = 0; i < 7; ++i) {
            stDirTreeListIndex entry;
            entry.item[0] = entry.item[1] = 100 + i;
            entry.differs = i == 2 || i == 5;
            host.shown.push_back(entry);
        }
    }
    // Whether both views show row i highlighted.
    bool Highlighted(long i)
    {
        return host.views[0].GetRowBackground(100 + i) == 99 &&
               host.views[1].GetRowBackground(100 + i) == 99;
    }
    void Click(long row)
    {
        // Without Restart the navigation goes on from the row it last highlighted and ignores the
        // selection.
        navigation.Restart();
        selected = 100 + row;
    }

    FolderSessionHostFake host;
    FolderNavigation navigation{host, false};
    long selected = 0;
};

TEST_F(Navigation, NextAndPreviousMoveBetweenTheDifferences)
{
    Click(0);
    EXPECT_EQ(navigation.GetNextTreeListItem(selected), 0);
    EXPECT_TRUE(Highlighted(2));
    EXPECT_TRUE(navigation.HasNext());
    // The selection is still row 0, yet this step goes from row 2 to row 5, because no click came
    // between.
    EXPECT_EQ(navigation.GetNextTreeListItem(selected), 0);
    EXPECT_TRUE(Highlighted(5));
    EXPECT_FALSE(Highlighted(2));
    EXPECT_FALSE(navigation.HasNext());
    EXPECT_EQ(host.views[1].scrolledTo.back(), 105);
    EXPECT_EQ(navigation.GetPreTreeListItem(selected), 0);
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(navigation.HasPrevious());
    EXPECT_FALSE(host.views[2].GetRowBackground(102) == 99);
}

TEST_F(Navigation, PastTheLastDifferenceTheHighlightMovesToTheLastRow)
{
    Click(5);
    // No difference follows row 5, but the step still counts as a move and returns 0, with the
    // highlight on the last row. From that row nothing is left, so the result is -1.
    EXPECT_EQ(navigation.GetNextTreeListItem(selected), 0);
    EXPECT_FALSE(navigation.HasNext());
    EXPECT_TRUE(Highlighted(6));
    Click(6);
    // Emptied first, so that any highlight set by the failing step would be seen.
    host.views[0].backgrounds.clear();
    EXPECT_EQ(navigation.GetNextTreeListItem(selected), -1);
    EXPECT_TRUE(host.views[0].backgrounds.empty());
}

} // namespace
