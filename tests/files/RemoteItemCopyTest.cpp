#include "files/RemoteItemCopy.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

struct CopiedItem
{
    std::string name;
    long size = 0;
    std::list<CopiedItem> children;
};

TEST(RemoteItemCopy, TakesEveryFieldAndAddsTheSourcesChildrenToThoseThere)
{
    CopiedItem source{"docs", 4, {{"a.txt", 1, {}}, {"sub", 0, {{"deep.txt", 2, {}}}}}};
    CopiedItem target{"old", 9, {{"kept.txt", 3, {}}}};
    CopyFTPItem(source, target);
    EXPECT_EQ(target.name, "docs");
    EXPECT_EQ(target.size, 4);
    ASSERT_EQ(target.children.size(), 3u);
    auto child = target.children.begin();
    EXPECT_EQ(child->name, "kept.txt");
    EXPECT_EQ((++child)->name, "a.txt");
    ASSERT_EQ((++child)->children.size(), 1u);
    EXPECT_EQ(child->children.front().name, "deep.txt");
    // The copy is its own: the source's tree is as it was.
    child->children.front().name = "changed";
    EXPECT_EQ(source.children.back().children.front().name, "deep.txt");

    CopyFTPItem(target, target);
    EXPECT_EQ(target.children.size(), 3u) << "a copy onto itself changes nothing";
}

} // namespace
