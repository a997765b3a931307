/*
 * Checks with a table of cases which entry of a colon-separated shortcut list
 * GetAssosiatedShortcutKey returns for an index.
 */
#include "Generated/ShortcutKeyList.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortcutKeyListTest, PicksThePositionOfTheLastGroup)
{
    struct Case
    {
        int index;
        const char* list;
        const char* expected;
    };
    // Entries count in groups of five: "a:b:c:d:e:f:g" ends with the group f, g, so index 1 gives
    // "g". An index outside the last group gives an empty string.
    const Case cases[] = {
        {2, "a:b:c:d:e", "c"},
        {0, "a:b:c:d:e", "a"},
        {4, "a:b:c:d:e", "e"},
        {5, "a:b:c:d:e", ""},
        {-1, "a:b:c:d:e", ""},
        {1, "a::c", ""},
        {2, "a::c", "c"},
        {3, "a::c", ""},
        {0, "a:b:c:d:e:f", "f"},
        {1, "a:b:c:d:e:f", ""},
        {0, "", ""},
        {4, "a:b:c:d:", ""},
        {0, "Ctrl+S", "Ctrl+S"},
        {1, "a:b:c:d:e:f:g", "g"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAssosiatedShortcutKey(c.index, c.list), c.expected)
            << c.index << " in \"" << c.list << "\"";
}

} // namespace
