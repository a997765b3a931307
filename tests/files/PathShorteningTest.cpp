/*
 * Checks how a path is shortened to fit a pixel width by replacing middle segments with "(...)". A
 * measurer with fixed character widths stands in for real fonts, so each expected result can be
 * worked out by counting characters. The last test drives the segment list directly, without a
 * path or rectangle.
 */
#include "files/PathShortening.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every character is 10 pixels wide.
class FixedWidth : public PathTextMeasurer
{
public:
    wxSize zdxGetTextExtent(const wchar_t*, int length) const override
    {
        return length > 0 ? wxSize(10 * length, 12) : wxSize(0, 0);
    }
};

struct ShortenCase
{
    const char* path;
    int width;
    const char* expected;
};

TEST(PathShortening, RemovesMiddleSegmentsUntilItFits)
{
    // A text exactly as wide as the rectangle fits: "/a/b/c/d" is 8 characters, 80 pixels. At 130,
    // "/aa/bb/cc/dd/ee" needs 150, and "/aa/(...)/dd/ee" would need 150 too, so "dd" goes as well
    // and 120 fits.
    const ShortenCase cases[] = {
        {"/a/b/c/d", 10, "/a/(...)/d"},              // narrow: stops at three segments
        {"/a/b/c/d", 80, "/a/b/c/d"},                // fits as it is
        {"/a/b/c/d/", 90, "/a/b/c/d/"},              // fits: keeps its trailing "/"
        {"/a/bbbbbbbbbb/c/d/", 130, "/a/(...)/c/d"}, // shortened: loses it
        {"/aa/bb/cc/dd/ee", 130, "/aa/(...)/ee"},
        {"/a/b", 1, "/a/b"}, // three segments stay however narrow
        {"x", 1, "x"},
    };
    FixedWidth measurer;
    for (const ShortenCase& c : cases) {
        wxString path = c.path;
        const wxRect rect(0, 0, c.width, 20);
        GetShortenPath(path, &rect, &measurer, nullptr);
        EXPECT_EQ(path, c.expected) << c.path << " in " << c.width;
    }
}

TEST(PathShortening, FullPathCopyOnlyWhenShortened)
{
    FixedWidth measurer;
    const wxRect narrow(0, 0, 10, 20);
    wchar_t* full = nullptr;
    wxString path = "/a/b/c/d/";
    GetShortenPath(path, &narrow, &measurer, &full);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(std::wstring(full), L"/a/b/c/d/");
    // The copy belongs to the caller and is released with free, not delete. It keeps the trailing
    // slash that the shortened path loses.
    std::free(full);

    // Starting from null again shows that a path left whole yields no copy, even when it is wider
    // than the rectangle.
    full = nullptr;
    wxString shortPath = "/a/b";
    GetShortenPath(shortPath, &narrow, &measurer, &full);
    EXPECT_EQ(full, nullptr);
}

TEST(PathShortening, NothingWithoutRectangleMeasurerOrWidth)
{
    FixedWidth measurer;
    const wxRect none(0, 0, 0, 20);
    wxString path = "/a/b/c/d";
    GetShortenPath(path, nullptr, &measurer, nullptr);
    GetShortenPath(path, &none, &measurer, nullptr);
    GetShortenPath(path, &none, nullptr, nullptr);
    EXPECT_EQ(path, "/a/b/c/d");
}

TEST(PathShortening, RemoveAbbItemSumsTheOthers)
{
    const wchar_t text[] = L"/ab/c";
    AbbriviateList list(10);
    // Each item points into the shared text and carries its length and its width, so the text must
    // outlive the list.
    list.AddTail(stAbbriviateItem{text, 1, 10});
    list.AddTail(stAbbriviateItem{text + 1, 3, 30});
    list.AddTail(stAbbriviateItem{text + 4, 1, 10});
    int length = -1;
    // Indexes count from 0: without the middle item, widths 10 + 10 give 20 and lengths 1 + 1 give
    // 2.
    EXPECT_EQ(RemoveAbbItem(&list, 1, length), 20);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(RemoveAbbItem(&list, 5, length), 20); // outside: nothing removed
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(RemoveAbbItem(nullptr, 0, length), 0);
    EXPECT_EQ(length, 0);
}

} // namespace
