/*
 * Checks the themes that are compiled into the program, each as one parameter of the same four
 * tests. TextOf turns a theme's embedded bytes into text, Theme loads it, and the tests then look
 * at key colours, at saving and reading back, at files with parts missing, and at the contrast of
 * texts with their backgrounds. The contrast test is driven by tables that name a text and a
 * background, so a newly drawn text needs a new row there. A theme without compare colours is
 * marked by a null match entry, and the tests branch on that.
 */
#include "ORVThemes/BuiltInThemes.h"
#include "ORVThemes/Theme.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using orvThemes::Theme;

// The values that fix each theme's character; pairs as background / foreground.
struct BuiltIn
{
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    const unsigned char* data;
    // The length is a variable next to the bytes, hence a pointer. It is read in TextOf, when a
    // test runs, not when the table is built.
    const unsigned int* length;
    const char* applicationBackground;
    const char* dockBackground;
    const char* dockText;
    const char* editorText[2];
    // A null first entry says that the theme has no compare section. The difference pair is then
    // null too and must not be read.
    const char* match[2];
    const char* difference[2];
    // One more than GetLanguages().size() returns: 1, as for Slate, means that size() is 0,
    // although a default language still has to exist.
    size_t languages;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuiltIn. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const BuiltIn& theme, std::ostream* out)
{
    *out << theme.name;
}

std::string TextOf(const BuiltIn& theme)
{
    // The length is passed explicitly, so the text does not depend on a terminating zero after the
    // embedded bytes.
    return std::string(reinterpret_cast<const char*>(theme.data), *theme.length);
}

class BuiltInTheme : public ::testing::TestWithParam<BuiltIn>
{
protected:
    // Built before each test body and destroyed after it, because GoogleTest makes a new fixture
    // object for every test and parameter.
    themeTest::LibraryScope scope_;
};

TEST_P(BuiltInTheme, IsACompleteThemeOfItsCharacter)
{
    const BuiltIn& expected = GetParam();
    Theme theme;
    // Everything below reads the loaded theme, so a failed load ends the test.
    ASSERT_TRUE(theme.Load(TextOf(expected)));
    const auto& layout = theme.GetWindowLayout();
    // Every window entry comes from the file itself, none is derived.
    for (const auto& [id, color] : layout.Colors())
        EXPECT_TRUE(color->loaded_) << id;
    for (const auto& [id, gradient] : layout.Gradients())
        EXPECT_TRUE(gradient->loaded_) << id;
    // A built-in theme brings no font for dockable windows.
    EXPECT_TRUE(!layout.dockableWindowFont_);
    EXPECT_EQ(layout.applicationBackground_.GetColor().GetString(), expected.applicationBackground);
    EXPECT_EQ(layout.dockableWindowBackground_.GetColor().GetString(), expected.dockBackground);
    EXPECT_EQ(layout.dockableWindowText_.GetColor().GetString(), expected.dockText);
    EXPECT_EQ(theme.GetEditor().plainText_.background.GetString(), expected.editorText[0]);
    EXPECT_EQ(theme.GetEditor().plainText_.foreground.GetString(), expected.editorText[1]);
    EXPECT_EQ(theme.GetLanguages().size() + 1, expected.languages);
    // Must exist even for a theme whose language list is empty.
    ASSERT_NE(theme.GetLanguages().GetDefaultLanguage(), nullptr);

    // The compare entries are looked up in the raw text, since this shows that the file names them
    // and that they are not just defaults.
    const std::string text = TextOf(expected);
    const auto& compare = theme.GetCompare();
    if (expected.match[0]) {
        EXPECT_EQ(compare.textMatchPair_.background.GetString(), expected.match[0]);
        EXPECT_EQ(compare.textMatchPair_.foreground.GetString(), expected.match[1]);
        EXPECT_EQ(compare.textDifferencePair_.background.GetString(), expected.difference[0]);
        EXPECT_EQ(compare.textDifferencePair_.foreground.GetString(), expected.difference[1]);
        // These pairs hold the value first and the id second, the reverse of the layout's lists
        // above. The closing quote in the search text keeps an id from matching a longer one that
        // starts the same way.
        for (const auto& [color, id] : compare.Colors())
            EXPECT_NE(text.find(std::string("<Color ID=\"") + id + "\""), std::string::npos) << id;
        for (const auto& [pair, id] : compare.ColorPairs())
            EXPECT_NE(text.find(std::string("<ColorPair ID=\"") + id + "\""), std::string::npos)
                << id;
        EXPECT_TRUE(!compare.textCompareFont_ && !compare.binaryCompareFont_);
    } else {
        // Without a section in the file the loaded compare colours must equal a
        // default-constructed Compare.
        EXPECT_EQ(text.find("<Compare"), std::string::npos);
        EXPECT_TRUE(compare == orvThemes::Compare());
    }
}

// An unedited save gives the shipped bytes; what a save writes reads back equal.
TEST_P(BuiltInTheme, RoundTripsThroughItsOwnText)
{
    const BuiltIn& builtIn = GetParam();
    Theme theme;
    ASSERT_TRUE(theme.Load(TextOf(builtIn)));
    const std::string dumped = theme.Dump();
    // Twilight, the one theme without compare colours, skips the comparison with the shipped bytes
    // and is held only to the checks below.
    if (builtIn.match[0]) {
        EXPECT_EQ(dumped, TextOf(builtIn));
    }
    Theme again;
    ASSERT_TRUE(again.Load(dumped));
    EXPECT_TRUE(themeTest::AllSectionsEqual(again, theme));
    // A second save must repeat the first byte for byte, so saving settles after one round for
    // every theme.
    EXPECT_EQ(again.Dump(), dumped);
}

// Older files lack sections and entries: what is missing takes its default or is
// derived, and the result survives a save.
TEST_P(BuiltInTheme, ReadsWithSectionsAndEntriesMissing)
{
    const std::string full = TextOf(GetParam());
    // Cuts from the first open text through the next close text, both included. The close text has
    // to follow the open one. If the open text is absent the text comes back unchanged, which is
    // what happens to the compare section of Twilight.
    const auto without = [](std::string text, const std::string& open, const std::string& close) {
        const size_t begin = text.find(open);
        if (begin == std::string::npos)
            return text;
        const size_t end = text.find(close, begin) + close.size();
        return text.erase(begin, end - begin);
    };
    // The leading blanks and the final line break are part of the cut, so whole lines go and the
    // rest keeps its layout.
    std::string partial = without(full, "  <Compare>", "</Compare>\n");
    partial = without(partial, "  <Languages>", "</Languages>\n");
    // Each of these is one line of the file, found by its tag and id and cut up to the end of its
    // element.
    const std::pair<const char*, const char*> droppedEntries[] = {
        {"Color", "ID_SPLITTER_DIVIDER"},
        {"Color", "ID_MENU_ITEM_BORDER_TOGGLE"},
        {"Gradient", "ID_DOCKABLE_WINDOW_HIDDEN_BACKGROUND"},
    };
    for (const auto& [tag, id] : droppedEntries)
        partial = without(partial, std::string("    <") + tag + " ID=\"" + id + "\"", "/>\n");
    // Colour pairs of the editor are found by their category, not by an id.
    partial = without(partial, "    <ColorPair Category=\"Highlighted Control Item\"", "/>\n");

    Theme theme;
    ASSERT_TRUE(theme.Load(partial));
    const auto& layout = theme.GetWindowLayout();
    // The flag stays false for a derived colour, so it tells a value from the file apart from one
    // worked out after loading.
    EXPECT_FALSE(layout.splitterDivider_.loaded_);
    // A missing divider colour is the average of the pane divider's gradient, and the missing
    // hidden background below takes over the toolbar's gradient. Both therefore follow the theme
    // instead of being fixed.
    EXPECT_EQ(layout.splitterDivider_.GetColor(),
              layout.applicationPaneDivider_.GetGradient().Average());
    EXPECT_EQ(layout.dockableWindowHiddenBackground_.GetGradient(),
              layout.toolbarGradient_.GetGradient());
    EXPECT_FALSE(layout.menuItemBorderToggle_.loaded_);
    // The neighbouring entry was not cut, so losing one border colour must not disturb the other.
    EXPECT_TRUE(layout.menuItemBorderHighlight_.loaded_);
    // This one is a fixed default, the same for every theme, unlike the derived values above.
    EXPECT_EQ(theme.GetEditor().highlightedControlItem_.background.GetString(), "#0950D0");
    EXPECT_EQ(theme.GetLanguages().size(), 0u);
    EXPECT_TRUE(theme.GetCompare() == orvThemes::Compare());

    Theme again;
    // Saves the theme with its defaults and derived values filled in, then expects the reloaded
    // copy to be equal in all sections.
    ASSERT_TRUE(again.Load(theme.Dump()));
    EXPECT_TRUE(themeTest::AllSectionsEqual(again, theme));
}

// The WCAG contrast of two colours.
double Contrast(const orvThemes::Color& a, const orvThemes::Color& b)
{
    const auto luminance = [](const orvThemes::Color& c) {
        const auto linear = [](std::uint8_t value) {
            // Brings a channel from 0..255 to 0..1 before the sRGB curve is undone. The straight
            // part covers values up to 10, since 10 / 255 is 0.0392 and 11 / 255 is already
            // 0.0431.
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so black has luminance 0 and white 1.
        return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Black and white give 1.05 / 0.05 = 21. The added 0.05 also keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using orvThemes::Color;
using orvThemes::Compare;
using orvThemes::WindowLayout;

// Every text the program draws in a theme's colours, on what it stands on, where at least
// one of the two is not a key value of the theme: window texts on both stops of their
// gradients, then texts on plain colours.
struct GradientSurface
{
    const char* what;
    // Pointers to members, so the table needs no theme and the same rows serve each one; the test
    // applies them to the layout it has loaded.
    orvThemes::ControlIdColor WindowLayout::*text;
    orvThemes::ControlIdGradient WindowLayout::*background;
};
const GradientSurface kGradientSurfaces[] = {
    {"status bar", &WindowLayout::statusBarText_, &WindowLayout::statusBarGradient_},
    {"toolbar label", &WindowLayout::menuTopLevelText_, &WindowLayout::toolbarGradient_},
    {"tab", &WindowLayout::fileTabText_, &WindowLayout::fileTabBackground_},
    {"active tab", &WindowLayout::fileTabTextActive_, &WindowLayout::fileTabBackgroundActive_},
    {"pane caption", &WindowLayout::dockableWindowCaptionText_,
     &WindowLayout::dockableWindowCaptionBackgroundGradient_},
    {"side tab", &WindowLayout::dockableWindowHiddenTextAndBorder_,
     &WindowLayout::dockableWindowHiddenBackground_},
    {"list header", &WindowLayout::headerText_, &WindowLayout::headerBackgroundGradient_},
    {"button", &WindowLayout::buttonText_, &WindowLayout::buttonBackgroundGradient_},
    {"checked button", &WindowLayout::buttonTextChecked_,
     &WindowLayout::buttonBackgroundGradientChecked_},
};

struct PlainSurface
{
    const char* what;
    // Functions instead of member pointers, because these colours come from different parts of a
    // theme: some from the window layout, some from one half of an editor pair. Lambdas without
    // captures convert to this type.
    Color (*text)(const Theme&);
    Color (*background)(const Theme&);
};
// Shared by the three toolbar rows below, where only the background changes with the state of the
// tool.
Color ToolbarLabel(const Theme& t)
{
    return t.GetWindowLayout().menuTopLevelText_.GetColor();
}
const PlainSurface kWindowSurfaces[] = {
    {"toolbar label on a tool the pointer is over", &ToolbarLabel,
     [](const Theme& t) { return t.GetWindowLayout().menuItemBackgroundHighlight_.GetColor(); }},
    {"toolbar label on a pressed tool", &ToolbarLabel,
     [](const Theme& t) {
         return t.GetWindowLayout().menuItemCheckedBackgroundHighlight_.GetColor();
     }},
    {"toolbar label on a checked tool", &ToolbarLabel,
     [](const Theme& t) {
         return t.GetWindowLayout().menuItemCheckedBackgroundToggle_.GetColor();
     }},
    {"text box", [](const Theme& t) { return t.GetWindowLayout().textControlText_.GetColor(); },
     [](const Theme& t) { return t.GetWindowLayout().textControlBackground_.GetColor(); }},
    {"chosen list row",
     [](const Theme& t) { return t.GetEditor().highlightedControlItem_.foreground; },
     [](const Theme& t) { return t.GetEditor().highlightedControlItem_.background; }},
    {"chosen list row, inactive",
     [](const Theme& t) { return t.GetEditor().highlightedControlItemInactive_.foreground; },
     [](const Theme& t) { return t.GetEditor().highlightedControlItemInactive_.background; }},
};

struct CompareSurface
{
    const char* what;
    // Takes the compare colours directly. These rows are used only for a theme that has a compare
    // section.
    Color (*text)(const Compare&);
    Color (*background)(const Compare&);
};
// Ordinary text stands on several special backgrounds, so the rows for line numbers and for
// merged, edited and active lines share this foreground.
Color MatchText(const Compare& c)
{
    return c.textMatchPair_.foreground;
}
// Used by the table below and again for the status colours, so both measure against the same plain
// row.
Color FolderRow(const Compare& c)
{
    return c.folderMatchPair_.background;
}
// The stripe is a single colour, not a pair; the text on it is that of the plain folder row.
Color FolderStripe(const Compare& c)
{
    return c.folderStripe_;
}
// Some surfaces share one half of a pair: the binary offsets take the foreground of the binary
// match but stand on their own background, so each combination needs its row.
const CompareSurface kCompareSurfaces[] = {
    {"line numbers", &MatchText, [](const Compare& c) { return c.textLineNumber_; }},
    {"merged block", &MatchText, [](const Compare& c) { return c.textMergedBlock_; }},
    {"edited block", &MatchText, [](const Compare& c) { return c.textEditedBlock_; }},
    {"active line", &MatchText, [](const Compare& c) { return c.textActiveLine_; }},
    {"legend's common text", [](const Compare& c) { return c.textRelationalLines_; },
     [](const Compare& c) { return c.textDifferencePair_.background; }},
    {"merge block header 1 - 2",
     [](const Compare& c) { return c.textNavigation12Pair_.foreground; },
     [](const Compare& c) { return c.textNavigation12Pair_.background; }},
    {"merge block header 2 - 3",
     [](const Compare& c) { return c.textNavigation23Pair_.foreground; },
     [](const Compare& c) { return c.textNavigation23Pair_.background; }},
    {"binary match", [](const Compare& c) { return c.binaryMatchPair_.foreground; },
     [](const Compare& c) { return c.binaryMatchPair_.background; }},
    {"binary offsets", [](const Compare& c) { return c.binaryMatchPair_.foreground; },
     [](const Compare& c) { return c.binaryLineNumber_; }},
    {"binary difference", [](const Compare& c) { return c.binaryDifferencePair_.foreground; },
     [](const Compare& c) { return c.binaryDifferencePair_.background; }},
    {"binary merge block", [](const Compare& c) { return c.binaryNavigationPair_.foreground; },
     [](const Compare& c) { return c.binaryNavigationPair_.background; }},
    {"folder row", [](const Compare& c) { return c.folderMatchPair_.foreground; }, &FolderRow},
    {"folder row, striped", [](const Compare& c) { return c.folderMatchPair_.foreground; },
     &FolderStripe},
    {"folder merge block", [](const Compare& c) { return c.folderNavigationPair_.foreground; },
     [](const Compare& c) { return c.folderNavigationPair_.background; }},
};
// The characters a changed line shares with its partner, on the difference row and on
// the current difference of either pair.
Color Compare::*const kCommonTexts[] = {&Compare::textCommon12_, &Compare::textCommon23_,
                                        &Compare::textCommon123_};
Color DifferenceRow(const Compare& c)
{
    return c.textDifferencePair_.background;
}
// The current difference is drawn on the background of the merge block header 1 - 2, so changing
// that colour affects both the header's text and the shared characters.
Color CurrentRow12(const Compare& c)
{
    return c.textNavigation12Pair_.background;
}
Color CurrentRow23(const Compare& c)
{
    return c.textNavigation23Pair_.background;
}
// The folder rows' status colours, each on plain and striped rows.
Color Compare::*const kFolderTexts[] = {&Compare::folderDifference_, &Compare::folderNewer_,
                                        &Compare::folderOlder_, &Compare::folderExisting_,
                                        &Compare::folderStcd_};

void ExpectReadable(const char* what, const Color& text, const Color& background)
{
    // 4.5 is the WCAG AA minimum for text of normal size. EXPECT lets the loops go on, so one run
    // reports every pair that falls short, with the surface's name and both colours.
    EXPECT_GE(Contrast(text, background), 4.5)
        << what << ": " << text.GetString() << " on " << background.GetString();
}

TEST_P(BuiltInTheme, EveryTextReadsOnWhatItStandsOn)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(TextOf(GetParam())));
    const WindowLayout& layout = theme.GetWindowLayout();
    for (const GradientSurface& surface : kGradientSurfaces) {
        const orvThemes::Gradient& gradient = (layout.*surface.background).GetGradient();
        // Only the two ends of the gradient are measured, each against the same text colour. The
        // list holds copies of both stops for as long as the loop runs.
        for (const Color& stop : {gradient.Start, gradient.Finish})
            ExpectReadable(surface.what, (layout.*surface.text).GetColor(), stop);
    }
    for (const PlainSurface& surface : kWindowSurfaces)
        ExpectReadable(surface.what, surface.text(theme), surface.background(theme));
    // Such a theme has only the default compare colours, which are not its own, so the test ends
    // after the window surfaces.
    if (!GetParam().match[0])
        return;
    const Compare& compare = theme.GetCompare();
    for (const CompareSurface& surface : kCompareSurfaces)
        ExpectReadable(surface.what, surface.text(compare), surface.background(compare));
    // Each of the three shared-text colours is measured on all three rows, nine pairs in all,
    // because one colour has to work on the difference row and on both current rows.
    for (Color Compare::*text : kCommonTexts)
        for (const Color& row :
             {DifferenceRow(compare), CurrentRow12(compare), CurrentRow23(compare)})
            ExpectReadable("shared characters of a changed line", compare.*text, row);
    // Five status colours on two kinds of row make ten pairs. A status that reads on the plain row
    // can still be too faint on the stripe.
    for (Color Compare::*text : kFolderTexts)
        for (const Color& row : {FolderRow(compare), FolderStripe(compare)})
            ExpectReadable("folder status", compare.*text, row);
}

// Ten themes run through the four tests above. The colour strings are compared exactly, so they
// have to be written as GetString gives them, with "#" and capital letters; the number at the end
// is the count of languages plus one.
INSTANTIATE_TEST_SUITE_P(All, BuiltInTheme,
                         ::testing::Values(BuiltIn{"Charcoal",
                                                   orvThemes::Charcoal_xe_theme,
                                                   &orvThemes::Charcoal_xe_theme_len,
                                                   "#293134",
                                                   "#293134",
                                                   "#C0C0C0",
                                                   {"#293134", "#C0C0C0"},
                                                   {"#293134", "#C0C0C0"},
                                                   {"#151B1C", "#F92664"},
                                                   14},
                                           BuiltIn{"Espresso",
                                                   orvThemes::Espresso_xe_theme,
                                                   &orvThemes::Espresso_xe_theme_len,
                                                   "#2B2620",
                                                   "#7E7167",
                                                   "#181612",
                                                   {"#221B13", "#BDB69F"},
                                                   {"#221B13", "#736C51"},
                                                   {"#4A3D2D", "#FF0645"},
                                                   9},
                                           BuiltIn{"Glitch",
                                                   orvThemes::Glitch_xe_theme,
                                                   &orvThemes::Glitch_xe_theme_len,
                                                   "#404040",
                                                   "#404040",
                                                   "#B0B0B0",
                                                   {"#303030", "#DCDCD4"},
                                                   {"#303030", "#667066"},
                                                   {"#292929", "#E85230"},
                                                   17},
                                           BuiltIn{"Midnight",
                                                   orvThemes::Midnight_xe_theme,
                                                   &orvThemes::Midnight_xe_theme_len,
                                                   "#24231E",
                                                   "#31302C",
                                                   "#A39F96",
                                                   {"#000000", "#CDCBC2"},
                                                   {"#000000", "#878278"},
                                                   {"#601F17", "#FFFFFF"},
                                                   12},
                                           BuiltIn{"Modern_Light",
                                                   orvThemes::Modern_Light_xe_theme,
                                                   &orvThemes::Modern_Light_xe_theme_len,
                                                   "#F5F5F5",
                                                   "#F5F5F5",
                                                   "#444444",
                                                   {"#FFFFFF", "#000000"},
                                                   {"#FFFFFF", "#454B5F"},
                                                   {"#E0E1E9", "#FF0000"},
                                                   8},
                                           BuiltIn{"Ore",
                                                   orvThemes::Ore_xe_theme,
                                                   &orvThemes::Ore_xe_theme_len,
                                                   "#202020",
                                                   "#202020",
                                                   "#606060",
                                                   {"#0F0F0F", "#626A66"},
                                                   {"#0F0F0F", "#505753"},
                                                   {"#2D2D2D", "#DA644E"},
                                                   4},
                                           BuiltIn{"Slate",
                                                   orvThemes::Slate_xe_theme,
                                                   &orvThemes::Slate_xe_theme_len,
                                                   "#484848",
                                                   "#606060",
                                                   "#FFFFFF",
                                                   {"#161616", "#FFFFFF"},
                                                   {"#2F2F2F", "#747474"},
                                                   {"#362727", "#FD4246"},
                                                   1},
                                           BuiltIn{"Sterling",
                                                   orvThemes::Sterling_xe_theme,
                                                   &orvThemes::Sterling_xe_theme_len,
                                                   "#EBEFF3",
                                                   "#BDC3CA",
                                                   "#41454A",
                                                   {"#FFFFFF", "#252131"},
                                                   {"#FFFFFF", "#484758"},
                                                   {"#DEE0E2", "#D32C27"},
                                                   8},
                                           BuiltIn{"Titanium",
                                                   orvThemes::Titanium_xe_theme,
                                                   &orvThemes::Titanium_xe_theme_len,
                                                   "#DADADA",
                                                   "#4B4B4B",
                                                   "#DCDCD4",
                                                   {"#262626", "#DCDCD4"},
                                                   {"#2F2F2F", "#8C8C8C"},
                                                   {"#1E2B37", "#EF1D1D"},
                                                   15},
                                           BuiltIn{"Twilight",
                                                   orvThemes::Twilight_xe_theme,
                                                   &orvThemes::Twilight_xe_theme_len,
                                                   "#24231E",
                                                   "#31302C",
                                                   "#A39F96",
                                                   {"#000000", "#CDCBC2"},
                                                   {nullptr, nullptr},
                                                   {nullptr, nullptr},
                                                   12}),
                         [](const ::testing::TestParamInfo<BuiltIn>& info) {
                             // Names each run after its theme; without this function GoogleTest
                             // would number them, and a failure would not show the theme in the
                             // test's name.
                             return std::string(info.param.name);
                         });

} // namespace
