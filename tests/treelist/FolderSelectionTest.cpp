// A selected folder row stands out from the rows striped around it in every built-in
// theme, and its label reads on it; a theme whose navigation colour is as dark as its
// rows gets a fill of the rows' own colours.
#include "treelist/model/FolderSelection.h"

#include "ORVThemes/BuiltInThemes.h"
#include "ORVThemes/Theme.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the colours that FolderSelection picks for a selected row, first on the built-in themes
// loaded from their embedded bytes, then on hand-made colour sets where the navigation colour is
// too faint. Both tests pass their colours through ExpectReadableSelection, which holds the fill
// and the label to the same minimum brightness step. They differ in what they expect beyond that:
// the first wants the navigation pair taken, the second wants its background refused.
struct BuiltIn
{
    const char* name;
    const unsigned char* data;
    // Held by address and read when the test runs, so building the table does not depend on the
    // length's own initialisation.
    const unsigned int* length;
};

// Turns one symbol into the three members: Ore gives "Ore", the array Ore_xe_theme and the address
// of Ore_xe_theme_len.
#define ZD_THEME(symbol)                                                                           \
    BuiltIn                                                                                        \
    {                                                                                              \
#symbol, orvThemes::symbol##_xe_theme, &orvThemes::symbol##_xe_theme_len                   \
    }
// A theme is tested once it is listed here by hand; nothing finds new ones.
const BuiltIn kThemes[] = {ZD_THEME(Charcoal), ZD_THEME(Espresso),     ZD_THEME(Glitch),
                           ZD_THEME(Midnight), ZD_THEME(Modern_Light), ZD_THEME(Ore),
                           ZD_THEME(Slate),    ZD_THEME(Sterling),     ZD_THEME(Titanium),
                           ZD_THEME(Twilight)};
#undef ZD_THEME

void ExpectReadableSelection(const orvThemes::Compare& compare, const std::string& name)
{
    const FolderSelectionColours selection = FolderSelection(compare);
    // EXPECT and not ASSERT, so one run reports each of the three steps that falls short.
    EXPECT_GE(BrightnessStep(selection.fill, compare.folderMatchPair_.background),
              kFolderSelectionStep)
        << name << ": against the row background";
    EXPECT_GE(BrightnessStep(selection.fill, compare.folderStripe_), kFolderSelectionStep)
        << name << ": against the stripe";
    EXPECT_GE(BrightnessStep(selection.text, selection.fill), kFolderSelectionStep)
        << name << ": the label on the fill";
}

} // namespace

TEST(FolderSelection, StandsOutFromBothStripesInEveryBuiltInTheme)
{
    for (const BuiltIn& builtIn : kThemes) {
        // A new Theme for each pass, so no colour is carried over from the one loaded before.
        orvThemes::Theme theme;
        // The length is passed along because a string made from the pointer alone would end at the
        // first zero byte. A failed load ends the whole test, leaving the later themes unchecked.
        ASSERT_TRUE(
            theme.Load(std::string(reinterpret_cast<const char*>(builtIn.data), *builtIn.length)))
            << builtIn.name;
        const orvThemes::Compare& compare = theme.GetCompare();
        ExpectReadableSelection(compare, builtIn.name);
        // Every shipped navigation colour stands out, so it is the one taken.
        if (compare.folderNavigationPair_.background != compare.folderMatchPair_.background) {
            EXPECT_EQ(FolderSelection(compare).fill, compare.folderNavigationPair_.background)
                << builtIn.name;
            // Fill and label must come from the same pair, not the navigation fill with the rows'
            // text.
            EXPECT_EQ(FolderSelection(compare).text, compare.folderNavigationPair_.foreground)
                << builtIn.name;
        }
    }
}

TEST(FolderSelection, AFaintNavigationColourGivesWayToTheRowsOwnColours)
{
    // In the third case the navigation colour lies midway, 0x30 between 0x20 and 0x40, so it is 16
    // levels from each stripe. In the last two the rows' text is no way out either: 0x18 is 8
    // levels from 0x10.
    const struct
    {
        const char* name;
        const char* background;
        const char* stripe;
        const char* text;
        const char* navigation;
    } cases[] = {
        {"dark rows, faint navigation", "#000000", "#050505", "#878278", "#0E0E0E"},
        {"light rows, faint navigation", "#FFFFFF", "#FAFAFA", "#454B5F", "#F1F1F1"},
        {"navigation between the stripes", "#202020", "#404040", "#C0C0C0", "#303030"},
        {"text as dark as the rows", "#101010", "#141414", "#181818", "#121212"},
        {"text as light as the rows", "#F0F0F0", "#F4F4F4", "#F8F8F8", "#F2F2F2"},
    };
    for (const auto& c : cases) {
        orvThemes::Compare compare;
        compare.folderMatchPair_.background = orvThemes::Color(c.background);
        compare.folderStripe_ = orvThemes::Color(c.stripe);
        compare.folderMatchPair_.foreground = orvThemes::Color(c.text);
        compare.folderNavigationPair_.background = orvThemes::Color(c.navigation);
        compare.folderNavigationPair_.foreground = orvThemes::Color("#FFFFFF");
        ExpectReadableSelection(compare, c.name);
        // The step checks accept any fill that is far enough away; this one pins that the faint
        // colour was dropped.
        EXPECT_NE(FolderSelection(compare).fill, compare.folderNavigationPair_.background)
            << c.name;
    }
}
