/*
 * Checks how colours, gradients, colour pairs and fonts behave as values and how they go between
 * theme XML and memory. Input snippets pass through Str2Xml, and each parsed document stays in a
 * local because Root only hands out a pointer into it. Written elements collect in a Scratch and
 * are compared as one string, so attribute order counts as much as the values. The colour rules
 * come first because pairs and gradients rest on them: unreadable or absent colour text gives
 * black instead of an error. The tests share no state and need neither a window nor a theme
 * library.
 */
#include "ORVThemes/ColorBgFgAuto.h"
#include "ORVThemes/Font.h"
#include "ORVThemes/Gradient.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvThemes::Color;
using orvThemes::ColorBgFg;
using orvThemes::ColorBgFgAuto;
using orvThemes::Font;
using orvThemes::Gradient;
using orvThemes::Str2Xml;
using themeTest::Root;

struct ColorText
{
    std::string text;
    int red, green, blue;
};

class ColorFromText : public ::testing::TestWithParam<ColorText>
{
};

TEST_P(ColorFromText, ReadsTheComponents)
{
    const ColorText& form = GetParam();
    const Color color(form.text);
    EXPECT_EQ(color.Red(), form.red);
    EXPECT_EQ(color.Green(), form.green);
    EXPECT_EQ(color.Blue(), form.blue);
}

// The digits are read as one hexadecimal number whose low 24 bits are the colour. So "#ABC" is
// 0x000ABC, giving 0, 10, 188 and not the doubled digits of CSS, and "#12FF8000" drops its leading
// 12. The limit is on the value, not the digit count: sixteen digits that are mostly zeros still
// work, while nine significant digits exceed 32 bits and give black. The last text passes its
// length, since the embedded null would otherwise end it at "#".
INSTANTIATE_TEST_SUITE_P(
    Forms, ColorFromText,
    ::testing::Values(
        // Written forms and the lenient ones stored files hold.
        ColorText{"#FF8000", 255, 128, 0}, ColorText{"#ffffff", 255, 255, 255},
        ColorText{"#ABC", 0, 10, 188}, ColorText{"#12FF8000", 255, 128, 0},
        ColorText{"# 80", 0, 0, 128}, ColorText{"#\t\n0000FF", 0, 0, 255},
        ColorText{"#FF0000 and more words", 255, 0, 0}, ColorText{"#00ff00;", 0, 255, 0},
        ColorText{"#00000000000000FF", 0, 0, 255},
        // Malformed: black, never a read past the text.
        ColorText{"", 0, 0, 0}, ColorText{"FF0000", 0, 0, 0}, ColorText{"#", 0, 0, 0},
        ColorText{"#   ", 0, 0, 0}, ColorText{"#xyz", 0, 0, 0}, ColorText{"#-1", 0, 0, 0},
        ColorText{"#123456789", 0, 0, 0}, ColorText{"#FFFFFFFFFFFFFFFFFFFF", 0, 0, 0},
        ColorText{" #FF0000", 0, 0, 0}, ColorText{std::string("#\0FF", 4), 0, 0, 0}));

// Output is padded to six digits, so the short form "#ABC" comes back as "#000ABC". Text already
// in the written form must survive a read and a write unchanged.
TEST(Color, WritesSixUpperCaseDigits)
{
    EXPECT_EQ(Color("#ffffff").GetString(), "#FFFFFF");
    EXPECT_EQ(Color("#ABC").GetString(), "#000ABC");
    EXPECT_EQ(Color(1, 2, 3).GetString(), "#010203");
    EXPECT_EQ(Color().GetString(), "#000000");
    for (const char* text : {"#1E395B", "#000000", "#FFFFFF", "#A0B0C0"})
        EXPECT_EQ(Color(text).GetString(), text);
}

TEST(Color, CopiesHaveNoDataIndexAndAssignmentKeepsIt)
{
    // The data index belongs to the object, not to the colour value: equality ignores it, a copy
    // starts at 0, and neither assignment nor Set, even with unreadable text, may change it.
    Color registered(10, 20, 30);
    registered.SetDataIndex(33);
    const Color copy(registered);
    EXPECT_EQ(copy.GetDataIndex(), 0u);
    EXPECT_EQ(copy, registered);

    registered = Color(1, 2, 3);
    EXPECT_EQ(registered.GetDataIndex(), 33u);
    EXPECT_EQ(registered, Color(1, 2, 3));
    registered.Set("nonsense");
    EXPECT_EQ(registered.GetDataIndex(), 33u);
    EXPECT_EQ(registered, Color());
}

TEST(Color, ArithmeticClampsAndRoundsDown)
{
    // 200 * 1.5 is 300 and stops at 255; 99 * 0.5 is 49.5 and becomes 49; a negative factor stops
    // at 0 instead of wrapping round.
    Color scaled(200, 100, 0);
    scaled *= 1.5f;
    EXPECT_EQ(scaled, Color(255, 150, 0));
    Color darker(9, 99, 255);
    darker *= 0.5f;
    EXPECT_EQ(darker, Color(4, 49, 127));
    Color negative(9, 9, 9);
    negative *= -2.0f;
    EXPECT_EQ(negative, Color());

    // Lightness is the largest component as a percentage of 255: 51 / 255 gives 20, and a single
    // full channel already gives 100.
    EXPECT_FLOAT_EQ(Color().GetLightness(), 0.0f);
    EXPECT_FLOAT_EQ(Color(0, 255, 3).GetLightness(), 100.0f);
    EXPECT_FLOAT_EQ(Color(51, 0, 0).GetLightness(), 20.0f);

    // The weight runs from 0, which keeps the colour, to 255, which gives the target exactly.
    // Black towards white at 128 therefore lands on 0x80 in each channel.
    const Color black, white(255, 255, 255);
    EXPECT_EQ(black.BlendTo(white, 128), Color(0x80, 0x80, 0x80));
    EXPECT_EQ(Color(10, 20, 30).BlendTo(white, 0), Color(10, 20, 30));
    EXPECT_EQ(Color(10, 20, 30).BlendTo(white, 255), white);
    EXPECT_EQ(Color(10, 20, 30).BlendTo(white, 192).GetDataIndex(), 0u);
}

TEST(Color, AttributeWithoutValueIsBlack)
{
    // Starting from a colour other than black shows that Set really resets it. Set also accepts
    // text, so the cast names the attribute overload.
    Color color(1, 2, 3);
    color.Set(static_cast<const xmlAttr*>(nullptr));
    EXPECT_EQ(color, Color());

    const auto document = Str2Xml("<E A=\"\" B=\"#102030\"/>");
    const xmlAttr* empty = Root(document)->properties;
    color = Color(1, 2, 3);
    color.Set(empty);
    EXPECT_EQ(color, Color());
    color.Set(empty->next);
    EXPECT_EQ(color, Color(0x10, 0x20, 0x30));
}

struct AverageCase
{
    const char* start;
    const char* finish;
    const char* average;
};

// The examples the format's authors give: the sum is kept in 8 bits.
TEST(Gradient, AverageIsStartPlusHalfFinishIn8Bits)
{
    // The start counts in full and the finish by half, so swapping them changes the result. Each
    // channel wraps on its own without a carry: 0x31 + 0x18 is 0x49, while 0xC0 + 0x60 is 0x120
    // and keeps only 0x20.
    const AverageCase cases[] = {
        {"#31302C", "#31302C", "#494842"}, {"#808080", "#808080", "#C0C0C0"},
        {"#C00000", "#C00000", "#200000"}, {"#FFFFFF", "#FFFFFF", "#7E7E7E"},
        {"#808080", "#C0C0C0", "#E0E0E0"}, {"#000000", "#FFFFFF", "#7F7F7F"},
        {"#FFFFFF", "#000000", "#FFFFFF"},
    };
    for (const AverageCase& c : cases)
        EXPECT_EQ(Gradient(Color(c.start), Color(c.finish)).Average().GetString(), c.average)
            << c.start << " " << c.finish;
}

TEST(ColorPair, WritesCategoryForegroundBackgroundInOrder)
{
    // The constructors take the background first, but the element is written with the foreground
    // first. A default pair is black on black with Auto on.
    themeTest::Scratch scratch;
    ColorBgFg(Color("#000000"), Color("#CDCBC2")).ParseToXML(scratch.Parent(), "Text");
    ColorBgFgAuto(Color("#101010"), Color("#FFFFFF"), false)
        .ParseToXML(scratch.Parent(), "Comments");
    ColorBgFgAuto().ParseToXML(scratch.Parent(), "Strings");
    EXPECT_EQ(scratch.Written(),
              "<ColorPair Category=\"Text\" Foreground=\"#CDCBC2\" Background=\"#000000\"/>"
              "<ColorPair Category=\"Comments\" Foreground=\"#FFFFFF\" Background=\"#101010\" "
              "Auto=\"false\"/>"
              "<ColorPair Category=\"Strings\" Foreground=\"#000000\" Background=\"#000000\" "
              "Auto=\"true\"/>");
}

TEST(ColorPair, ReadsAttributesInDocumentOrder)
{
    // Attributes are matched by name, so their order is free and unknown ones are skipped. A
    // missing colour reads as black, and an element with another name gives an empty category.
    const auto document = Str2Xml("<ColorPair Background=\"#111111\" Category=\"Text\" "
                                  "Foreground=\"#222222\" Unknown=\"#333333\"/>");
    const auto [category, pair] = ColorBgFg::ParseFromXML(Root(document));
    EXPECT_EQ(category, "Text");
    EXPECT_EQ(pair, ColorBgFg(Color("#111111"), Color("#222222")));

    const auto missing = Str2Xml("<ColorPair Category=\"X\" Foreground=\"#222222\"/>");
    EXPECT_EQ(ColorBgFg::ParseFromXML(Root(missing)).second.background, Color());

    const auto other = Str2Xml("<Color Category=\"Text\" Foreground=\"#222222\"/>");
    EXPECT_EQ(ColorBgFg::ParseFromXML(Root(other)).first, "");
}

TEST(ColorPair, AutoIsTrueUnlessExactlyAnotherWord)
{
    // An absent attribute means true, but a present one must be exactly "true": case matters, and
    // an empty value is false. The last element checks that Auto2 is not taken for Auto.
    const struct
    {
        const char* element;
        bool autoBackground;
    } cases[] = {
        {"<ColorPair Category=\"A\"/>", true},
        {"<ColorPair Category=\"A\" Auto=\"true\"/>", true},
        {"<ColorPair Category=\"A\" Auto=\"True\"/>", false},
        {"<ColorPair Category=\"A\" Auto=\"\"/>", false},
        {"<ColorPair Category=\"A\" Auto=\"false\" Auto2=\"true\"/>", false},
    };
    for (const auto& c : cases) {
        const auto document = Str2Xml(c.element);
        EXPECT_EQ(ColorBgFgAuto::ParseFromXML(Root(document)).second.Auto, c.autoBackground)
            << c.element;
    }
}

TEST(Font, WritesOnlySetFontsWithTrueFlagsOnly)
{
    // A face without a size does not count as a set font, so nothing is written for it. Flags that
    // are false are left out, as italic is here.
    themeTest::Scratch scratch;
    Font unset;
    unset.face = "Menlo";
    unset.ParseToXML(scratch.Parent(), "Dockable Windows");
    EXPECT_EQ(scratch.Written(), "");

    Font font;
    font.face = "DejaVu Sans Mono";
    font.size = 11;
    font.bold = true;
    font.underline = true;
    font.ParseToXML(scratch.Parent(), "Text Compare Font");
    EXPECT_EQ(scratch.Written(), "<Font Category=\"Text Compare Font\" Face=\"DejaVu Sans Mono\" "
                                 "Bold=\"true\" Underline=\"true\" Size=\"11\"/>");
}

struct FontCase
{
    const char* element;
    bool taken;
    int size;
};

TEST(Font, ReadsItsCategoryOrNoneAndKeepsSizesBelow200)
{
    // Sizes are read from their leading digits, so "12pt" gives 12; 200 and above, or text without
    // a number, give 0 and the font is still taken. A missing category matches, but one that
    // differs only in case does not.
    const FontCase cases[] = {
        {"<Font Category=\"C\" Face=\"F\" Size=\"199\"/>", true, 199},
        {"<Font Category=\"C\" Face=\"F\" Size=\"200\"/>", true, 0},
        {"<Font Category=\"C\" Face=\"F\" Size=\"0\"/>", true, 0},
        {"<Font Category=\"C\" Face=\"F\" Size=\"12pt\"/>", true, 12},
        {"<Font Category=\"C\" Face=\"F\" Size=\"big\"/>", true, 0},
        {"<Font Category=\"C\" Face=\"F\" Size=\"99999999999999999999\"/>", true, 0},
        {"<Font Face=\"F\" Size=\"9\"/>", true, 9},
        {"<Font Category=\"c\" Face=\"F\" Size=\"9\"/>", false, 5},
        {"<Color Category=\"C\" Face=\"F\" Size=\"9\"/>", false, 5},
    };
    for (const FontCase& c : cases) {
        // These values must survive when the element is refused, which shows that a refusal leaves
        // the font untouched.
        Font font;
        font.face = "Before";
        font.size = 5;
        const auto document = Str2Xml(c.element);
        EXPECT_EQ(font.ParseFromXML(Root(document), "C"), c.taken) << c.element;
        EXPECT_EQ(font.size, c.size) << c.element;
        EXPECT_EQ(font.face, c.taken ? "F" : "Before") << c.element;
    }
}

TEST(Font, FlagsAreTrueExactlyForTrueAndTheFontIsReplacedWhole)
{
    // Italic is set beforehand and absent from the element, so it must come back false: reading
    // does not merge with the old font.
    Font font;
    font.italic = true;
    const auto document =
        Str2Xml("<Font Category=\"C\" Face=\"F\" Bold=\"true\" Underline=\"TRUE\" Size=\"10\"/>");
    ASSERT_TRUE(font.ParseFromXML(Root(document), "C"));
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_FALSE(font.underline);
    EXPECT_TRUE(static_cast<bool>(font));

    Font sizeOnly;
    sizeOnly.size = 10;
    EXPECT_TRUE(!sizeOnly);
}

} // namespace
