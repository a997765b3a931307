/*
 * Checks a set of comparison colours from several sides: the index number each colour answers to,
 * what copying does to those indices, how XML elements are read and written, and which set a
 * caller gets for a theme or for none. The tests build a Compare by default construction or from a
 * short XML fragment and then look at its public fields. The last test also switches the static
 * flag Compare::BW, which outlives the test, so it must be false again at the end.
 */
#include "ORVThemes/Compare.h"
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/Theme.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvThemes::Color;
using orvThemes::ColorBgFg;
using orvThemes::Compare;

// Supplies the enclosing Compare element, so a test passes just the child elements it cares about
// and an empty string would stand for an empty section.
Compare ReadCompare(const std::string& children)
{
    return themeTest::ReadSection<Compare>("<Compare>" + children + "</Compare>");
}

TEST(Compare, DataIndicesFollowTheListingOrder)
{
    const Compare compare;
    EXPECT_EQ(compare.Colors().size(), 20u);
    // A pair takes two indices, so 20 single colours and 9 pairs give 20 + 2 * 9 = 38 indices, 0
    // to 37.
    EXPECT_EQ(compare.ColorPairs().size(), 9u);
    EXPECT_EQ(compare.textActiveLine_.GetDataIndex(), 0u);
    EXPECT_EQ(compare.textDifferencePair_.foreground.GetDataIndex(), 7u);
    EXPECT_EQ(compare.textDifferencePair_.background.GetDataIndex(), 8u);
    EXPECT_EQ(compare.textMatchPair_.foreground.GetDataIndex(), 11u);
    EXPECT_EQ(compare.binaryNavigationPair_.background.GetDataIndex(), 25u);
    EXPECT_EQ(compare.folderNewer_.GetDataIndex(), 33u);
    EXPECT_EQ(compare.folderStcd_.GetDataIndex(), 37u);
    for (size_t index = 0; index < 38; ++index)
        EXPECT_EQ(compare.GetColorFromDataIndex(index).GetDataIndex(), index);
    EXPECT_EQ(compare.GetColorFromDataIndex(38), Color());
    // Comparing addresses shows that two separate objects hand out the same fallback colour for an
    // index past the end, so it is shared and not a member of either.
    EXPECT_EQ(&compare.GetColorFromDataIndex(38), &Compare().GetColorFromDataIndex(1000));
}

TEST(Compare, CopiesResolveIndicesToTheirOwnColours)
{
    Compare original = ReadCompare("<Color ID=\"ID_FOLDER_NEWER\" Value=\"#00FF00\"/>");
    const Compare copy(original);
    // Equal values would not be enough here: the address shows that the lookup leads into the copy
    // itself and not back into the original.
    EXPECT_EQ(&copy.GetColorFromDataIndex(33), &copy.folderNewer_);
    EXPECT_EQ(copy.GetColorFromDataIndex(33), Color("#00FF00"));
    EXPECT_EQ(copy.folderNewer_.GetDataIndex(), 33u);

    Compare assigned;
    assigned = original;
    // The original changes after the assignment, so a lookup still tied to it would return (1, 1,
    // 1) instead of the green that was assigned.
    original.folderNewer_ = Color(1, 1, 1);
    EXPECT_EQ(assigned.GetColorFromDataIndex(33), Color("#00FF00"));
    EXPECT_EQ(assigned.folderNewer_.GetDataIndex(), 33u);
}

TEST(Compare, ReadsColoursPairsAndFontsByKind)
{
    const Compare compare =
        ReadCompare("<Color ID=\"ID_TEXT_MATCH_PAIR\" Value=\"#FF0000\"/>"
                    "<ColorPair ID=\"ID_TEXT_MATCH_PAIR\" Foreground=\"#123456\"/>"
                    "<ColorPair ID=\"ID_FOLDER_NEWER\" Foreground=\"#654321\"/>"
                    "<Color ID=\"ID_TEXT_LINE_NUMBER\" Value=\"#ABCDEF\"/>"
                    "<Color ID=\"ID_UNKNOWN\" Value=\"#ABCDEF\"/>"
                    "<Font Category=\"Binary Compare Font\" Face=\"B\" Size=\"9\"/>"
                    "<Font Category=\"Dockable Windows\" Face=\"D\" Size=\"9\"/>");
    // The element kind must suit the field: the Color element naming a pair and the ColorPair
    // naming a single colour both leave no trace. ColorBgFg takes the background first, and the
    // missing Background attribute leaves it at the default.
    EXPECT_EQ(compare.textMatchPair_, ColorBgFg(Color(), Color("#123456")));
    EXPECT_EQ(compare.folderNewer_, Color());
    EXPECT_EQ(compare.textLineNumber_, Color("#ABCDEF"));
    EXPECT_EQ(compare.binaryCompareFont_.face, "B");
    EXPECT_TRUE(!compare.textCompareFont_);

    // A font without a category goes to the text font, while the unrelated category above reached
    // neither font.
    const Compare noCategory = ReadCompare("<Font Face=\"T\" Size=\"10\"/>");
    EXPECT_EQ(noCategory.textCompareFont_.face, "T");
    EXPECT_TRUE(!noCategory.binaryCompareFont_);
}

TEST(Compare, WritesEveryColourThenEveryPair)
{
    themeTest::Scratch scratch;
    Compare().ParseToXML(scratch.Parent());
    const std::string written = scratch.Written();
    size_t colors = 0, pairs = 0;
    // The space after the tag name keeps ColorPair elements out of this count. Stepping one
    // character on keeps find from returning the same match forever.
    for (size_t at = 0; (at = written.find("<Color ", at)) != std::string::npos; ++at)
        ++colors;
    for (size_t at = 0; (at = written.find("<ColorPair ", at)) != std::string::npos; ++at)
        ++pairs;
    EXPECT_EQ(colors, 20u);
    EXPECT_EQ(pairs, 9u);
    EXPECT_EQ(written.find("<Font"), std::string::npos);
    EXPECT_LT(written.rfind("<Color "), written.find("<ColorPair "));
    EXPECT_NE(written.find("<Color ID=\"ID_TEXT_ACTIVE_LINE\" Value=\"#000000\"/>"),
              std::string::npos);
    EXPECT_NE(written.find("<ColorPair ID=\"ID_TEXT_DIFFERENCE_PAIR\" Foreground=\"#000000\" "
                           "Background=\"#000000\"/>"),
              std::string::npos);
}

TEST(CompareColors, PrintingAndNoThemeGiveBlackOnWhite)
{
    orvThemes::Theme theme;
    theme.GetCompare().textMatchPair_ = ColorBgFg(Color(1, 2, 3), Color(4, 5, 6));
    const Compare* ownSet = orvThemes::GetCompare(&theme);
    EXPECT_EQ(ownSet, &theme.GetCompare());

    const Compare* paper = orvThemes::GetCompare(nullptr);
    EXPECT_EQ(paper->textMatchPair_, ColorBgFg(Color("#FFFFFF"), Color("#000000")));
    EXPECT_EQ(paper->textDifferencePair_, ColorBgFg(Color("#C0C0C0"), Color("#000000")));
    EXPECT_EQ(paper->folderSplitter_, Color("#C0C0C0"));
    EXPECT_EQ(paper->folderStripe_, Color("#FFFFFF"));
    EXPECT_EQ(paper->textAlignedBlock_, Color());
    EXPECT_EQ(paper->textActiveLine_, Color("#FFFFFF"));

    // The flag wins even over a theme that has its own colours. EXPECT_EQ carries on after a
    // failure, so the reset below still runs and later tests don't inherit black on white.
    Compare::BW = true;
    EXPECT_EQ(orvThemes::GetCompare(&theme), paper);
    Compare::BW = false;
    EXPECT_EQ(orvThemes::GetCompare(&theme), ownSet);
}

} // namespace
