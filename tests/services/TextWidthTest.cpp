#include "services/TextWidth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 10 pixels per character, 20 for the wide East Asian block, 0 for U+200B (a
// zero-width space) and a height of 12; widthBias shifts every answer.
class FakeMeasurer : public PathTextMeasurer
{
public:
    wxSize zdxGetTextExtent(const wchar_t* text, int length) const override
    {
        int width = widthBias;
        for (int i = 0; i < length; ++i)
            width += CharWidth(text[i]);
        lengths.push_back(length);
        return wxSize(width, 12);
    }
    int widthBias = 0;
    mutable std::vector<int> lengths;

private:
    static int CharWidth(wchar_t c)
    {
        if (c == 0x200B)
            return 0;
        return c >= 0x4E00 && c <= 0x9FFF ? 20 : 10;
    }
};

struct ExtentCase
{
    wchar_t character;
    int width;
};

TEST(TextWidth, CharacterExtentReadsZeroWidthAsSeven)
{
    const ExtentCase cases[] = {
        {L'a', 10},
        {0x4E2D, 20},  // wide East Asian
        {0x1F600, 10}, // outside the Basic Multilingual Plane: one character
        {0x200B, 7},   // measured 0
    };
    FakeMeasurer dc;
    for (const ExtentCase& c : cases) {
        EXPECT_EQ(ZDGetTextExtent(&dc, c.character), wxSize(c.width, 12)) << int(c.character);
        EXPECT_EQ(ZDGetTextExtent_Print(&dc, c.character), wxSize(c.width, 12));
    }
}

TEST(TextWidth, CharacterExtentWithoutContextIsSevenBySeven)
{
    EXPECT_EQ(ZDGetTextExtent(nullptr, L'a'), wxSize(7, 7));
    EXPECT_EQ(ZDGetTextExtent_Print(nullptr, L'a'), wxSize(7, 7));
}

struct StringCase
{
    const wchar_t* text;
    int length;
    int bias;
    int width;
};

TEST(TextWidth, StringWidthMeasuresTheWholeTextUpToItsTerminator)
{
    const StringCase cases[] = {
        {L"abc", 3, 0, 30},
        {L"abc", 1, 0, 30},           // the length only has to be positive
        {L"a\x4E2D\x6587", 3, 0, 50}, // wide East Asian characters
        {L"x\U0001F600y", 3, 0, 30},  // outside the Basic Multilingual Plane
        {L"abc", 0, 0, 0},
        {L"abc", -2, 0, 0},
        {L"", 5, 0, 0},
        {L"ab", 2, -25, 0}, // a negative width reads as 0
    };
    for (const StringCase& c : cases) {
        FakeMeasurer dc;
        dc.widthBias = c.bias;
        EXPECT_EQ(GetStringWidthW(&dc, c.text, c.length), c.width)
            << wxString(c.text) << " " << c.length;
    }
}

TEST(TextWidth, StringWidthWithoutContextOrTextIsZero)
{
    FakeMeasurer dc;
    EXPECT_EQ(GetStringWidthW(nullptr, L"abc", 3), 0);
    EXPECT_EQ(GetStringWidthW(&dc, nullptr, 3), 0);
    EXPECT_TRUE(dc.lengths.empty());
}

} // namespace
