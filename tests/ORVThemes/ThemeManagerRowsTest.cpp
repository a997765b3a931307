/*
 * Checks the tables that tell the theme manager which theme values to show on its pages. Rows
 * point straight into the Theme they were built from, so the tests identify a value by its
 * address, and the theme has to outlive the rows.
 */
#include "ORVThemes/ThemeManagerRows.h"

#include <gtest/gtest.h>

#include <map>

using orvThemes::Theme;
using orvThemes::ThemeManagerRow;
using orvThemes::ThemeManagerRows;

namespace {

// Every colour and gradient of the window layout has exactly one row.
TEST(ThemeManagerRows, TheApplicationPageListsEveryWindowValueOnce)
{
    Theme theme;
    // Keyed by address as const void* so that colours and gradients, which are different types,
    // can be counted in one map.
    std::map<const void*, int> rows;
    for (int category = 0; category <= ThemeManagerRows::CATEGORY_CONTROLS; ++category)
        for (const ThemeManagerRow& row : ThemeManagerRows::Application(theme, category)) {
            if (row.color)
                ++rows[row.color];
            if (row.gradient)
                ++rows[row.gradient];
        }
    size_t windowValues = 0;
    for (const auto& [id, color] : theme.GetWindowLayout().Colors()) {
        // operator[] inserts 0 for an address without a row, so a missing value fails as 0 and a
        // repeated one as 2 or more.
        EXPECT_EQ(1, rows[&color->GetColor()]) << id;
        ++windowValues;
    }
    for (const auto& [id, gradient] : theme.GetWindowLayout().Gradients()) {
        EXPECT_EQ(1, rows[&gradient->GetGradient()]) << id;
        ++windowValues;
    }
    // A fresh theme has 41 window colours and 15 gradients, 41 + 15 = 56. A new window value needs
    // a row and a higher total here.
    EXPECT_EQ(56u, windowValues);
    EXPECT_EQ(10u, ThemeManagerRows::Application(theme, 4).size());
    // A category past the last one yields an empty list rather than a failure.
    EXPECT_TRUE(ThemeManagerRows::Application(theme, 5).empty());
}

// Positions in the list are part of what is checked, so inserting a row in the middle shifts the
// indexes used below.
TEST(ThemeManagerRows, TheComparePageListsEachStyle)
{
    Theme theme;
    const auto text = ThemeManagerRows::Compare(theme, ThemeManagerRows::STYLE_TEXT);
    ASSERT_EQ(16u, text.size());
    EXPECT_STREQ("Compare Font", text[0].label);
    EXPECT_EQ(&theme.GetCompare().textCompareFont_, text[0].font);
    EXPECT_STREQ("Common Text 2 - 3", text[5].label);
    EXPECT_EQ(&theme.GetCompare().textMatchPair_, text[11].pair);

    const auto binary = ThemeManagerRows::Compare(theme, ThemeManagerRows::STYLE_BINARY);
    ASSERT_EQ(5u, binary.size());
    EXPECT_EQ(&theme.GetCompare().binaryCompareFont_, binary[0].font);

    const auto folder = ThemeManagerRows::Compare(theme, ThemeManagerRows::STYLE_FOLDER);
    ASSERT_EQ(9u, folder.size());
    for (const ThemeManagerRow& row : folder) {
        EXPECT_NE(ThemeManagerRow::FONT, row.kind) << row.label;
        // folderStcd_ is deliberately absent from the page; a row pointing to it would fail here.
        EXPECT_NE(&theme.GetCompare().folderStcd_, row.color) << row.label;
    }
    EXPECT_TRUE(ThemeManagerRows::Compare(theme, 3).empty());
}

} // namespace
