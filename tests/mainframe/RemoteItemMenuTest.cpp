// The main window's entries in a remote entry's menu, by entry and active comparison.
#include "mainframe/RemoteItemMenu.h"

#include <gtest/gtest.h>

namespace {

// Keeps the entries' order and the 0 entries, so a case fails on a moved entry as well as on a
// missing one.
std::vector<int> Ids(orv::FileItemType type, int mode)
{
    std::vector<int> ids;
    for (const RemoteItemMenuEntry& entry : RemoteItemMenuEntries(type, mode))
        ids.push_back(entry.id);
    return ids;
}

TEST(RemoteItemMenu, EntriesByItemAndActiveComparison)
{
    // Mode -1 leaves only 29003, 29004 and the closing 0. Mode 1 puts 29000, 29001 and a 0 before
    // them, and the three-way modes 2 and 4 add 29002. The last three types get an empty menu,
    // even with a comparison active.
    const struct
    {
        const char* what;
        orv::FileItemType type;
        int mode;
        std::vector<int> ids;
    } cases[] = {
        {"no comparison", orv::FileItemTypeFile, -1, {29003, 29004, 0}},
        {"two-way text", orv::FileItemTypeFile, 1, {29000, 29001, 0, 29003, 29004, 0}},
        {"three-way text", orv::FileItemTypeLinkFile, 2, {29000, 29001, 29002, 0, 29003, 29004, 0}},
        {"three-way folders",
         orv::FileItemTypeDirectory,
         4,
         {29000, 29001, 29002, 0, 29003, 29004, 0}},
        {"account", orv::FileItemTypeAccount, 1, {}},
        {"up item", orv::FileItemTypeUpDir, 1, {}},
        {"status", orv::FileItemTypeStatus, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(c.type, c.mode), c.ids) << c.what;
}

} // namespace
