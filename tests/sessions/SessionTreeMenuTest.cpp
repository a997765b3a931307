#include "sessions/SessionTreeMenu.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Ids(const std::vector<zdxSessionMenuEntry>& menu)
{
    std::vector<int> ids;
    for (const zdxSessionMenuEntry& entry : menu) {
        ids.push_back(entry.id);
        for (const zdxSessionMenuEntry& inner : entry.submenu)
            ids.push_back(1000 + inner.id);
    }
    return ids;
}

TEST(SessionTreeMenuTest, EntriesPerCase)
{
    struct Row
    {
        zdxSessionMenuCase where;
        bool active;
        std::vector<wxString> groups;
        std::vector<int> ids; // submenu entries as 1000 + id, separators 0 (1000 inside)
    } rows[] = {
        {zdxSessionMenuCase::kEmptySpace,
         false,
         {},
         {100, -1, 1104, 1000, 1105, 1106, 1000, 1107, 0}},
        {zdxSessionMenuCase::kEmptySpace,
         true,
         {},
         {100, 101, 102, 0, -1, 1104, 1000, 1105, 1106, 1000, 1107, 0, 108}},
        {zdxSessionMenuCase::kSeveral, true, {"A"}, {120, 121}},
        {zdxSessionMenuCase::kGroup, false, {}, {115, 116, 0, 117, 118, 0, 119}},
        {zdxSessionMenuCase::kTopSession, false, {}, {109, 110, 0, 112, 0, 113, 0, 114}},
        {zdxSessionMenuCase::kTopSession,
         false,
         {"A", "B"},
         {109, 110, 0, -1, 1000 + kMenuAddToGroupFirst, 1001 + kMenuAddToGroupFirst, 112, 0, 113, 0,
          114}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Ids(SessionTreeMenu(row.where, row.active, row.groups)), row.ids)
            << static_cast<int>(row.where) << " " << row.active;
}

TEST(SessionTreeMenuTest, GroupEntriesAreLabelledByTheirGroups)
{
    const auto menu = SessionTreeMenu(zdxSessionMenuCase::kMemberSession, false, {"B;^", "C"});
    ASSERT_EQ(menu[3].label, "Add To Group");
    ASSERT_EQ(menu[3].submenu.size(), 2u);
    EXPECT_EQ(menu[3].submenu[0].label, "B;^");
    EXPECT_EQ(menu[3].submenu[1].label, "C");
    EXPECT_EQ(NewSessionKind(kMenuNewFolderSession), "Folder Mode | Folder Mode");
    EXPECT_EQ(NewSessionKind(kMenuLoadSession), "");
}

} // namespace
