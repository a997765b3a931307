/*
 * Tests how a Theme is written to XML, read back, compared and asked for syntax colours. Most
 * tests pass a literal document to Load and inspect the sections it filled, or send a theme
 * through Dump and Load and expect nothing to change. Others feed malformed or entity-laden text
 * and check that nothing leaks into the theme. Comparison depends on the static Theme::mode, so
 * tests that set it hold a LibraryScope.
 */
#include "ORVThemes/Theme.h"

#include "ThemeTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvThemes::Color;
using orvThemes::ColorBgFg;
using orvThemes::ColorBgFgAuto;
using orvThemes::SyntaxColorGroup;
using orvThemes::Theme;

// Counts matches that do not overlap, since the search resumes after the whole match: "aa" is
// found twice in "aaaa". The searched text must not be empty, or the position would never advance.
size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size())
        ++count;
    return count;
}

TEST(Theme, DumpOfAFreshThemeHoldsEverySection)
{
    const std::string text = Theme().Dump();
    // rfind with position 0 can match only at the start, so a result of 0 means that the dump
    // begins with this text.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XETheme>\n  <Window>\n", 0),
              0u);
    // 41 colours of the window section and 20 with an ID elsewhere, 61 in all.
    EXPECT_EQ(Count(text, "<Color ID=\"ID_"), 41u + 20u);
    EXPECT_EQ(Count(text, "Value=\"#FFFFFF\""), 41u);
    EXPECT_EQ(Count(text, "<Gradient "), 15u);
    EXPECT_EQ(Count(text, "<ColorPair Category="), 12u);
    EXPECT_EQ(Count(text, "<Color Category="), 6u);
    EXPECT_EQ(Count(text, "<Boolean Category=\"Active Line\" Value=\"true\"/>"), 1u);
    EXPECT_EQ(Count(text, "<Languages/>"), 1u);
    EXPECT_EQ(Count(text, "<ColorPair ID="), 9u);
    // The closing tag has 10 characters and the newline is the eleventh, so nothing may follow the
    // root element.
    EXPECT_EQ(text.substr(text.size() - 11), "</XETheme>\n");
}

// The root name is case-sensitive and there must be exactly one root. A UTF-8 byte order mark
// before it is accepted, and an empty root is a valid theme that sets nothing.
TEST(Theme, LoadsOnlyWellFormedTextWithItsOwnRoot)
{
    const struct
    {
        const char* text;
        bool loads;
    } cases[] = {
        {"<XETheme/>", true},
        {"<?xml version=\"1.0\"?>\n<XETheme>\n</XETheme>\n", true},
        {"<xetheme/>", false},
        {"<Theme><Window/></Theme>", false},
        {"", false},
        {"<XETheme>", false},
        {"<XETheme><Window></XETheme>", false},
        {"not xml at all", false},
        {"<XETheme/><XETheme/>", false},
        {"\xEF\xBB\xBF<XETheme/>", true},
    };
    for (const auto& c : cases) {
        Theme theme;
        // A marker value that none of the documents mention. It must survive successful loads as
        // well as failed ones, so Load may not reset entries that the text leaves out.
        theme.GetEditor().bookmarks_ = Color(7, 7, 7);
        EXPECT_EQ(theme.Load(c.text), c.loads) << c.text;
        EXPECT_EQ(theme.GetEditor().bookmarks_, Color(7, 7, 7)) << "left unchanged: " << c.text;
    }
}

TEST(Theme, AFailedLoadLeavesTheThemeAsItWas)
{
    Theme theme;
    ASSERT_TRUE(theme.Load("<XETheme><Window><Color ID=\"ID_FILETAB_TEXT\" Value=\"#010203\"/>"
                           "</Window></XETheme>"));
    const Theme before(theme);
    // The colour element is complete and comes before the error, a missing end tag of the root.
    // Applying values while still parsing would already have changed the tab text to #FFFFFF.
    EXPECT_FALSE(theme.Load("<XETheme><Window><Color ID=\"ID_FILETAB_TEXT\" Value=\"#FFFFFF\"/>"
                            "</Window>"));
    EXPECT_TRUE(themeTest::AllSectionsEqual(theme, before));
}

TEST(Theme, TypographicQuotesReadAsAsciiQuotes)
{
    Theme theme;
    // The bytes E2 80 9C and E2 80 9D are the UTF-8 forms of the opening and closing double
    // quotation marks, used here as attribute delimiters.
    ASSERT_TRUE(theme.Load("<XETheme><Window><Color ID=\xE2\x80\x9CID_FILETAB_TEXT\xE2\x80\x9D "
                           "Value=\xE2\x80\x9C#FF0000\xE2\x80\x9D/></Window></XETheme>"));
    EXPECT_EQ(theme.GetWindowLayout().fileTabText_.GetColor(), Color(255, 0, 0));
}

// The reader takes typographic quotes for ASCII ones; a value that holds one
// (written as a character reference) must still read back after a save.
TEST(Theme, ValuesWithTypographicQuotesSurviveASave)
{
    themeTest::LibraryScope scope;
    Theme theme;
    // &#8220; and &#8221; are the same two quotation marks as references, so they belong to the
    // value and do not end the attribute.
    ASSERT_TRUE(theme.Load("<XETheme><Languages><Language Name=\"&#8220;Fancy&#8221;\"/>"
                           "</Languages></XETheme>"));
    ASSERT_EQ(theme.GetLanguages().size(), 1u);
    // The literal is split because F is a hexadecimal digit: written in one piece, the escape \x9C
    // would run on into "Fa".
    EXPECT_EQ(theme.GetLanguages().at(0).name_, "\xE2\x80\x9C"
                                                "Fancy\xE2\x80\x9D");
    Theme again;
    // If Dump wrote the marks as raw characters, the reader would turn them into ASCII quotes and
    // the name would end early.
    ASSERT_TRUE(again.Load(theme.Dump()));
    ASSERT_EQ(again.GetLanguages().size(), 1u);
    EXPECT_EQ(again.GetLanguages().at(0).name_, theme.GetLanguages().at(0).name_);
}

// Entities are neither substituted nor fetched: a document cannot pull in another
// file or make a value grow.
TEST(Theme, EntitiesAreNotExpandedAndNothingIsFetched)
{
    themeTest::LibraryScope scope;
    Theme local;
    ASSERT_TRUE(local.Load("<?xml version=\"1.0\"?><!DOCTYPE XETheme [<!ENTITY red \"#FF0000\">]>"
                           "<XETheme><Window><Color ID=\"ID_FILETAB_TEXT\" Value=\"&red;\"/>"
                           "</Window></XETheme>"));
    // Had the entity been replaced, the colour would be #FF0000; it stays at the default although
    // the load succeeds.
    EXPECT_EQ(local.GetWindowLayout().fileTabText_.GetColor(), Color());

    TempDir dir;
    // "Bold" is a font style the theme format knows, so fetching the file would show up as a group
    // in the language below.
    TempDir::WriteFile(dir.File("style"), "Bold");
    Theme external;
    ASSERT_TRUE(external.Load("<?xml version=\"1.0\"?><!DOCTYPE XETheme [<!ENTITY style SYSTEM "
                              "\"file://" +
                              dir.File("style") +
                              "\">]><XETheme><Languages>"
                              "<Language Name=\"C\"><FontStyle Category=\"Text\">&style;"
                              "</FontStyle></Language></Languages></XETheme>"));
    ASSERT_EQ(external.GetLanguages().size(), 1u);
    EXPECT_TRUE(external.GetLanguages().at(0).groups_.empty());

    // Each level refers ten times to the one before. With a0 at 3 characters, a1 would expand to
    // 30 and a9 to 3 * 10^9, so any real expansion is impossible to overlook.
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE XETheme [<!ENTITY a0 \"lol\">";
    for (int level = 1; level < 10; ++level) {
        std::string body;
        for (int i = 0; i < 10; ++i)
            body += "&a" + std::to_string(level - 1) + ";";
        laughs += "<!ENTITY a" + std::to_string(level) + " \"" + body + "\">";
    }
    laughs += "]><XETheme><Languages><Language Name=\"&a9;\"><FontStyle Category=\"Text\">&a9;"
              "</FontStyle></Language></Languages></XETheme>";
    Theme bomb;
    // The parser may either refuse the document or accept it unexpanded; both are fine, and only
    // an accepted one has contents to check.
    if (bomb.Load(laughs)) {
        ASSERT_EQ(bomb.GetLanguages().size(), 1u);
        EXPECT_LT(bomb.GetLanguages().at(0).name_.size(), 100u);
        EXPECT_TRUE(bomb.GetLanguages().at(0).groups_.empty());
    }
}

// Equality covers the window layout in both modes, but the editor section only in MODE_EDITOR and
// the compare section only in MODE_COMPARE. A theme can therefore equal another in one mode and
// differ in the other.
TEST(Theme, ComparisonFollowsTheThemeMode)
{
    themeTest::LibraryScope scope;
    Theme a, b;
    b.GetEditor().plainText_ = ColorBgFg(Color(1, 1, 1), Color(2, 2, 2));
    Theme::mode = Theme::MODE_COMPARE;
    EXPECT_TRUE(a == b);
    Theme::mode = Theme::MODE_EDITOR;
    EXPECT_FALSE(a == b);

    Theme c;
    c.GetCompare().folderNewer_ = Color(3, 3, 3);
    EXPECT_TRUE(a == c);
    Theme::mode = Theme::MODE_COMPARE;
    EXPECT_TRUE(a != c);

    Theme d;
    // A window colour is shared by both applications, so this difference must show whichever mode
    // is set.
    d.GetWindowLayout().fileTabText_.GetColor() = Color(4, 4, 4);
    for (Theme::MODE mode : {Theme::MODE_COMPARE, Theme::MODE_EDITOR}) {
        Theme::mode = mode;
        EXPECT_TRUE(a != d);
    }
}

TEST(Theme, ADumpLoadsBackToAnEqualThemeInEitherMode)
{
    themeTest::LibraryScope scope;
    Theme original;
    original.GetWindowLayout().dockableWindowFont_.face = "DejaVu Sans";
    original.GetWindowLayout().dockableWindowFont_.size = 11;
    original.GetWindowLayout().dockableWindowFont_.italic = true;
    original.GetWindowLayout().menuSeparator_.GetColor() = Color("#123456");
    original.GetEditor().activeLineEnabled_ = false;
    original.GetEditor().lciSaved_ = Color("#00AA00");
    original.GetCompare().binaryCompareFont_.face = "DejaVu Sans Mono";
    original.GetCompare().binaryCompareFont_.size = 10;
    original.GetCompare().textNavigation23Pair_ = ColorBgFg(Color("#1E395B"), Color("#FFFFFF"));
    // The name contains &, < and >, so the dump has to escape them to remain well-formed.
    orvThemes::Language* language = original.GetLanguages().GetOrCreateLanguage(0, "C & <C++>");
    // Only the last of the six groups gets a value; the gaps before it must not shift its index
    // when the theme is read back.
    language->groups_.resize(6);
    language->groups_[5] = SyntaxColorGroup();
    language->groups_[5]->colors_ = ColorBgFgAuto(Color("#111111"), Color("#EEEEEE"), false);
    language->groups_[5]->fontStyle_ = SyntaxColorGroup::Bold;
    // A language with index -1 and an empty name is the odd case that the round trip also has to
    // keep.
    original.GetLanguages().GetOrCreateLanguage(-1, "");

    Theme again;
    ASSERT_TRUE(again.Load(original.Dump()));
    EXPECT_TRUE(themeTest::AllSectionsEqual(again, original));
    // Comparing the text as well shows that a second save writes the same document as the first.
    EXPECT_EQ(again.Dump(), original.Dump());
}

// Each lookup goes from the language's own group to the Default language's group and then to the
// editor's Text pair. Foreground, background and font style do not follow quite the same path, so
// they are checked separately.
TEST(Theme, SyntaxColoursFallBackToDefaultThenToTheEditorText)
{
    themeTest::LibraryScope scope;
    // The language argument is an index into this list: 0 is C, 1 is XML, and 7 lies past its end.
    // XML has no entry in the document, which makes it as unknown to the theme as index 7.
    scope.Library().LanguageNames() = {"C", "XML"};
    Theme theme;
    ASSERT_TRUE(theme.Load(
        "<XETheme><Editor><ColorPair Category=\"Text\" Foreground=\"#EEEEEE\" "
        "Background=\"#111111\"/></Editor><Languages>"
        "<Language Name=\"C\">"
        "<ColorPair Category=\"Comments\" Foreground=\"#00FF00\" Background=\"#222222\"/>"
        "<ColorPair Category=\"Strings\" Foreground=\"#FF0000\" Background=\"#333333\" "
        "Auto=\"false\"/><FontStyle Category=\"Strings\">Italic</FontStyle>"
        "</Language>"
        "<Language Name=\"Default\">"
        "<ColorPair Category=\"Comments\" Foreground=\"#0000FF\" Background=\"#444444\" "
        "Auto=\"false\"/><FontStyle Category=\"Comments\">Bold</FontStyle>"
        "<ColorPair Category=\"Numbers\" Foreground=\"#555555\" Background=\"#666666\"/>"
        "</Language></Languages></XETheme>"));
    const size_t c = 0, xml = 1, beyond = 7;
    // The language's own group; its automatic background falls to Default's.
    EXPECT_EQ(theme.GetFgColor(c, 1), Color("#00FF00"));
    // C's Comments pair has no Auto attribute and its background counts as automatic, so its own
    // #222222 is passed over for Default's #444444, which is marked Auto="false".
    EXPECT_EQ(theme.GetBgColor(c, 1), Color("#444444"));
    // The style does not fall back the way the background does: C has a Comments group without a
    // style, so the result is Normal and not Default's Bold.
    EXPECT_EQ(theme.GetFontStyle(c, 1), SyntaxColorGroup::Normal);
    // Auto="false" makes the language's own background count.
    EXPECT_EQ(theme.GetBgColor(c, 3), Color("#333333"));
    EXPECT_EQ(theme.GetFontStyle(c, 3), SyntaxColorGroup::Italic);
    // No such language: Default's group, then the editor's text.
    EXPECT_EQ(theme.GetFgColor(xml, 1), Color("#0000FF"));
    EXPECT_EQ(theme.GetFgColor(beyond, 1), Color("#0000FF"));
    EXPECT_EQ(theme.GetFontStyle(beyond, 1), SyntaxColorGroup::Bold);
    // Default's Numbers background is automatic as well, so #666666 is skipped and the editor's
    // #111111 is used, while the foreground #555555 of the same pair still applies.
    EXPECT_EQ(theme.GetBgColor(xml, 4), Color("#111111"));
    EXPECT_EQ(theme.GetFgColor(xml, 4), Color("#555555"));
    // Neither C nor Default defines group 24, so the editor's text colour is the answer. An index
    // as large as 1000 takes the same path instead of reading past the groups.
    EXPECT_EQ(theme.GetFgColor(c, 24), Color("#EEEEEE"));
    EXPECT_EQ(theme.GetBgColor(c, 1000), Color("#111111"));
    EXPECT_EQ(theme.GetFontStyle(c, 2), SyntaxColorGroup::Normal);
}

} // namespace
