// In each of the five key sets of the command catalogue, every key, compared as the
// toolkit binds it (Cmd and Ctrl are one key, modifier order and letter case do not
// count), belongs to at most one command: otherwise two menu items show one key and
// only one of them fires.
#include "Generated/Commands.h"
#include "menus/ShortcutKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

TEST(OneCommandPerKey, BoundFlagsMakeCmdAndCtrlOneKey)
{
    EXPECT_EQ(BoundFlags(kAccelCmd), BoundFlags(kAccelCtrl));
    EXPECT_EQ(BoundFlags(kAccelCtrl | kAccelShift), kAccelCmd | kAccelShift);
    EXPECT_EQ(BoundFlags(kAccelCmd | kAccelCtrl | kAccelAlt), kAccelCmd | kAccelAlt);
    EXPECT_EQ(BoundFlags(kAccelAlt), kAccelAlt);
    zdxAccelList list;
    AddShortCutToAccelList(0, list, wxS("shift+cmd+n:"), 1);
    AddShortCutToAccelList(0, list, wxS("Ctrl+Shift+N:"), 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(BoundFlags(list[0].flags), BoundFlags(list[1].flags));
    EXPECT_EQ(list[0].keyCode, list[1].keyCode);
}

TEST(OneCommandPerKey, EveryKeySetOfTheCatalogueBindsEachKeyOnce)
{
    InitCommandStrings();
    for (int set = 0; set < 5; ++set) {
        std::map<std::pair<int, int>, const wchar_t*> holder;
        for (const Commands* command = GetCommandIdLookupTable(); command->Name; ++command) {
            zdxAccelList list;
            AddShortCutToAccelList(set, list, command->ShortcutKey, command->CommandID);
            for (const zdxAccelEntry& entry : list) {
                const auto key = std::make_pair(BoundFlags(entry.flags), entry.keyCode);
                const auto [at, added] = holder.emplace(key, command->Name);
                EXPECT_TRUE(added)
                    << "set " << set << ": " << wxString(command->Name) << " has the key of "
                    << wxString(at->second) << " (" << wxString(command->ShortcutKey) << ")";
            }
        }
        EXPECT_GT(holder.size(), 20u) << "set " << set;
    }
}

} // namespace
