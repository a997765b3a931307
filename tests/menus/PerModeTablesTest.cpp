#include "menus/PerModeTables.h"

#include "Generated/Commands.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ToolbarMenuItems, EveryToolbarGetsAnIdNoOtherCommandHas)
{
    InitCommandStrings();
    const std::map<std::int32_t, Commands> catalogue = GetCommandIdToDataMap();
    std::set<int> given;
    int last = 0;
    for (unsigned toolbar = 0; toolbar < 200; ++toolbar) {
        const int id = ToolbarMenuItemId(toolbar);
        if (id < 0) {
            last = static_cast<int>(toolbar);
            break;
        }
        EXPECT_TRUE(given.insert(id).second) << id;
        if (toolbar > 0) {
            EXPECT_EQ(catalogue.count(id), 0u) << "toolbar " << toolbar << " takes the id " << id;
        }
    }
    EXPECT_EQ(ToolbarMenuItemId(0), 30790);
    EXPECT_EQ(ToolbarMenuItemId(10), 30800);
    EXPECT_EQ(ToolbarMenuItemId(11), 30700);
    EXPECT_GT(last, 60);
    for (int id = kFirstThemeItemId; id <= kLastThemeItemId; ++id)
        EXPECT_EQ(given.count(id), 0u);
}

} // namespace
