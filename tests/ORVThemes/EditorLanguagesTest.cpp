#include "ORVThemes/Editor.h"
#include "ORVThemes/Languages.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using orvThemes::Color;
using orvThemes::ColorBgFg;
using orvThemes::Editor;
using orvThemes::Language;
using orvThemes::Languages;
using orvThemes::Str2Xml;
using orvThemes::SyntaxColorGroup;
using themeTest::Root;

Editor ReadEditor(const std::string& children, const Editor& editor = Editor())
{
    return themeTest::ReadSection("<Editor>" + children + "</Editor>", editor);
}

Language ReadLanguage(const std::string& element)
{
    return themeTest::ReadSection<Language>(element);
}

Languages ReadLanguages(const std::string& children)
{
    return themeTest::ReadSection<Languages>("<Languages>" + children + "</Languages>");
}

TEST(Editor, AnEmptySectionOnlyFixesTheHighlightedItems)
{
    Editor before;
    before.plainText_ = ColorBgFg(Color(1, 1, 1), Color(2, 2, 2));
    before.bookmarks_ = Color(3, 3, 3);
    before.activeLineEnabled_ = false;
    const Editor after = ReadEditor("", before);
    EXPECT_EQ(after.plainText_, before.plainText_);
    EXPECT_EQ(after.bookmarks_, before.bookmarks_);
    EXPECT_FALSE(after.activeLineEnabled_);
    EXPECT_EQ(after.highlightedControlItem_, ColorBgFg(Color("#0950D0"), Color("#FFFFFF")));
    EXPECT_EQ(after.highlightedControlItemInactive_, ColorBgFg(Color("#B0B0B0"), Color("#000000")));
}

TEST(Editor, PlacesEachElementKindByItsCategory)
{
    const Editor editor = ReadEditor(
        "<ColorPair Category=\"Active Line\" Foreground=\"#111111\" Background=\"#222222\"/>"
        "<ColorPair Category=\"Bookmarks\" Foreground=\"#333333\" Background=\"#444444\"/>"
        "<Color Category=\"Bookmarks\" Value=\"#555555\"/>"
        "<Color Category=\"Text\" Value=\"#666666\"/>"
        "<Boolean Category=\"Active Line\"/>"
        "<ColorPair Category=\"Highlighted Control Item\" Foreground=\"#777777\"/>"
        "<Color Category=\"text\" Value=\"#888888\"/>");
    EXPECT_EQ(editor.activeLine_, ColorBgFg(Color("#222222"), Color("#111111")));
    EXPECT_EQ(editor.bookmarks_, Color("#555555"));
    EXPECT_EQ(editor.plainText_, ColorBgFg());
    EXPECT_FALSE(editor.activeLineEnabled_);
    EXPECT_EQ(editor.highlightedControlItem_, ColorBgFg(Color(), Color("#777777")));
}

TEST(Editor, WritesPairsColoursAndTheBooleanInFileOrder)
{
    themeTest::Scratch scratch;
    Editor().ParseToXML(scratch.Parent());
    std::string order;
    for (const xmlNode* child = scratch.Parent()->children->children; child; child = child->next)
        order += std::string(reinterpret_cast<const char*>(child->name)) + ":" +
                 orvThemes::AttributeText(child->properties) + ";";
    EXPECT_EQ(order, "ColorPair:Text;ColorPair:Selected Text;ColorPair:Active Line;"
                     "ColorPair:Active Column;ColorPair:Highlight All;ColorPair:HTML/XML Tags;"
                     "ColorPair:Auto Templates;ColorPair:Folding Controls;"
                     "ColorPair:Brace Highlight;ColorPair:Line Numbers and Ruler;"
                     "ColorPair:Highlighted Control Item;"
                     "ColorPair:Highlighted Control Item Inactive;"
                     "Color:Spaces, Tabs, Line Terminators;Color:Bookmarks;Color:Column Markers;"
                     "Color:Read-Only Background;Color:LCI Saved;Color:LCI Unsaved;"
                     "Boolean:Active Line;");
    EXPECT_NE(scratch.Written().find("<Boolean Category=\"Active Line\" Value=\"true\"/>"),
              std::string::npos);
}

TEST(Language, GroupIndexOfEveryCategory)
{
    const struct
    {
        const char* category;
        int index;
    } cases[] = {
        {"Text", 0},
        {"Comments", 1},
        {"Alternate Block Comments", 2},
        {"Strings", 3},
        {"Numbers", 4},
        {"Color Group 1", 5},
        {"Color Group 20", 24},
        {"Color Group 21", 0},
        {"Color Group 0", 0},
        {"Color Group x", 0},
        {"Color Group 7b", 11},
        {"Color Group", -1},
        {"Keywords", -1},
        {"text", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Language::GetSyntaxColorGroupIndex(c.category), c.index) << c.category;
}

TEST(Language, FontStyleIsTheFirstWordFoundInEnumerationOrder)
{
    const struct
    {
        const char* element;
        const char* category;
        SyntaxColorGroup::FONT_STYLE style;
    } cases[] = {
        {"<FontStyle Category=\"Text\">Bold</FontStyle>", "Text", SyntaxColorGroup::Bold},
        {"<FontStyle Category=\"Text\">Italic Bold</FontStyle>", "Text", SyntaxColorGroup::Bold},
        {"<FontStyle Category=\"A\">  Underline </FontStyle>", "A", SyntaxColorGroup::Underline},
        {"<FontStyle Category=\"A\">NormalItalic</FontStyle>", "A", SyntaxColorGroup::Normal},
        {"<FontStyle Category=\"A\">bold</FontStyle>", "", SyntaxColorGroup::Normal},
        {"<FontStyle Category=\"A\"/>", "", SyntaxColorGroup::Normal},
        {"<FontStyle>Bold</FontStyle>", "", SyntaxColorGroup::Bold},
        {"<Other Category=\"A\">Bold</Other>", "", SyntaxColorGroup::Normal},
    };
    for (const auto& c : cases) {
        const auto document = Str2Xml(c.element);
        const auto [category, style] = SyntaxColorGroup::ParseFontStyle(Root(document));
        EXPECT_EQ(category, c.category) << c.element;
        EXPECT_EQ(style, c.style) << c.element;
    }
    EXPECT_EQ(SyntaxColorGroup::GetFontStyleString(SyntaxColorGroup::Italic), "Italic");
    EXPECT_EQ(SyntaxColorGroup::GetFontStyleString(4), "");
}

TEST(Language, CollectsGroupsByIndexAndIgnoresWhatItCannotPlace)
{
    const Language language = ReadLanguage(
        "<Language Name=\"XML\">"
        "<FontStyle Category=\"Comments\">Italic</FontStyle>"
        "<ColorPair Category=\"Color Group 3\" Foreground=\"#111111\" Background=\"#222222\" "
        "Auto=\"false\"/>"
        "<FontStyle Category=\"Color Group 3\">Bold</FontStyle>"
        "<ColorPair Foreground=\"#333333\"/>"
        "<ColorPair Category=\"Keywords\" Foreground=\"#444444\"/>"
        "<FontStyle Category=\"Strings\">nothing</FontStyle>"
        "</Language>");
    EXPECT_EQ(language.name_, "XML");
    ASSERT_EQ(language.groups_.size(), 8u);
    EXPECT_FALSE(language.groups_[0]);
    ASSERT_TRUE(language.groups_[1]);
    EXPECT_EQ(language.groups_[1]->colors_, orvThemes::ColorBgFgAuto());
    EXPECT_EQ(language.groups_[1]->fontStyle_, SyntaxColorGroup::Italic);
    EXPECT_FALSE(language.groups_[3]);
    ASSERT_TRUE(language.groups_[7]);
    EXPECT_EQ(language.groups_[7]->colors_,
              orvThemes::ColorBgFgAuto(Color("#222222"), Color("#111111"), false));
    EXPECT_EQ(language.groups_[7]->fontStyle_, SyntaxColorGroup::Bold);

    EXPECT_TRUE(ReadLanguage("<Language Name=\"Empty\"/>").groups_.empty());
    Language other;
    const auto notALanguage = Str2Xml("<Lang Name=\"X\"/>");
    EXPECT_FALSE(other.ParseFromXML(Root(notALanguage)));
}

TEST(Language, WritesPresentGroupsAsPairThenStyle)
{
    Language language("Lua");
    language.groups_.resize(8);
    language.groups_[0] = SyntaxColorGroup();
    language.groups_[7] = SyntaxColorGroup();
    language.groups_[7]->fontStyle_ = SyntaxColorGroup::Underline;
    themeTest::Scratch scratch;
    language.ParseToXML(scratch.Parent());
    EXPECT_EQ(scratch.Written(),
              "<Language Name=\"Lua\">"
              "<ColorPair Category=\"Text\" Foreground=\"#000000\" Background=\"#000000\" "
              "Auto=\"true\"/><FontStyle Category=\"Text\">Normal</FontStyle>"
              "<ColorPair Category=\"Color Group 3\" Foreground=\"#000000\" "
              "Background=\"#000000\" Auto=\"true\"/>"
              "<FontStyle Category=\"Color Group 3\">Underline</FontStyle></Language>");
}

TEST(Languages, KeepsTheLastDefaultAndEveryOtherLanguageInOrder)
{
    themeTest::LibraryScope scope;
    scope.Library().LanguageNames() = {"Python", "XML", "Perl"};
    const Languages languages = ReadLanguages(
        "<Language Name=\"Default\"><FontStyle Category=\"Text\">Bold</FontStyle></Language>"
        "<Language Name=\"XML\"><FontStyle Category=\"Text\">Italic</FontStyle></Language>"
        "<Other/>"
        "<Language Name=\"XML\"/>"
        "<Language Name=\"Default\"/>"
        "<Language Name=\"Python\"/>");
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages.at(0).name_, "XML");
    EXPECT_EQ(languages.at(2).name_, "Python");
    EXPECT_THROW(languages.at(3), std::out_of_range);
    ASSERT_NE(languages.GetDefaultLanguage(), nullptr);
    EXPECT_TRUE(languages.GetDefaultLanguage()->groups_.empty());
    EXPECT_EQ(languages.LookUp(0), &languages.at(2));
    EXPECT_EQ(languages.LookUp(1), &languages.at(0));
    EXPECT_EQ(languages.LookUp(2), nullptr);
    EXPECT_EQ(languages.LookUp(99), nullptr);

    themeTest::Scratch scratch;
    languages.ParseToXML(scratch.Parent());
    EXPECT_EQ(scratch.Written().rfind("<Language Name=\"Default\"/></Languages>"),
              scratch.Written().size() -
                  std::string("<Language Name=\"Default\"/></Languages>").size());
}

TEST(Languages, CopiesAreDeepAndCompareByLanguageAndGroups)
{
    themeTest::LibraryScope scope;
    scope.Library().LanguageNames() = {"C"};
    const Languages original = ReadLanguages(
        "<Language Name=\"C\"><FontStyle Category=\"Comments\">Italic</FontStyle></Language>"
        "<Language Name=\"Default\"/>");
    Languages copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.LookUp(0), &copy.at(0));
    EXPECT_NE(&copy.at(0), &original.at(0));

    Languages longer =
        ReadLanguages("<Language Name=\"C\"><FontStyle Category=\"Comments\">Italic</FontStyle>"
                      "<FontStyle Category=\"Numbers\">Normal</FontStyle></Language><Language "
                      "Name=\"Default\"/>");
    EXPECT_NE(longer, original);
    longer = original;
    EXPECT_EQ(longer, original);
    EXPECT_NE(ReadLanguages("<Language Name=\"C\"/>"),
              ReadLanguages("<Language Name=\"C\"/><Language Name=\"Default\"/>"));
}

TEST(Languages, GetOrCreateLanguageFillsTheSlotOrTheDefault)
{
    Languages languages;
    Language* created = languages.GetOrCreateLanguage(2, "Ruby");
    EXPECT_EQ(created->name_, "Ruby");
    EXPECT_EQ(languages.GetOrCreateLanguage(2, "Other"), created);
    EXPECT_EQ(languages.LookUp(2), created);
    EXPECT_EQ(languages.size(), 1u);
    Language* fallback = languages.GetOrCreateLanguage(-1, "ignored");
    EXPECT_EQ(fallback->name_, "Default");
    EXPECT_EQ(languages.GetDefaultLanguage(), fallback);
    EXPECT_EQ(languages.size(), 1u);
}

} // namespace
