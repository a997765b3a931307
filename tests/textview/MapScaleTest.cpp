// The scaled map keeps every difference visible and converts rows, pages and clicks
// the same way.
#include "textview/model/MapScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace textview;

TEST(MapScale, DifferenceSpansJoinNeighbouringRows)
{
    const std::vector<bool> rows = {false, true, true, false, true, false, false, true};
    // Both ends of a span are included, unlike the half-open text runs. The last row is a
    // difference too, which checks that a span still open when the rows run out is closed and
    // kept.
    EXPECT_EQ((std::vector<RowSpan>{{1, 2}, {4, 4}, {7, 7}}),
              DifferenceSpans(static_cast<int>(rows.size()), [&](int r) { return rows[r]; }));
    EXPECT_TRUE(DifferenceSpans(0, [](int) { return true; }).empty());
}

TEST(MapScale, BandsAtEveryScale)
{
    struct Case
    {
        const char* name;
        std::vector<RowSpan> spans;
        int rows;
        int height;
        // Pixel bands include both ends, and a row starts at row * height / rows, rounded down.
        // Row 1 of 10 on 100 pixels fills 10 to 19; row 123457 of a million lands on pixel 12.
        // Rows 0 and 1 of 20 on 10 pixels share pixel 0 and so become one band.
        std::vector<PixelBand> bands;
    };
    const Case cases[] = {
        {"one pixel per row", {{2, 3}}, 10, 10, {{2, 3}}},
        {"stretched", {{1, 1}}, 10, 100, {{10, 19}}},
        {"squeezed, one row keeps a pixel", {{500, 500}}, 1000000, 100, {{0, 0}}},
        {"squeezed, rows inside a merged pixel", {{123457, 123457}}, 1000000, 100, {{12, 12}}},
        {"last row", {{999999, 999999}}, 1000000, 100, {{99, 99}}},
        {"neighbouring bands join", {{0, 0}, {1, 1}}, 20, 10, {{0, 0}}},
        {"apart bands stay apart", {{0, 1}, {8, 9}}, 20, 10, {{0, 0}, {4, 4}}},
        {"no rows", {{0, 0}}, 0, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bands, ScaleSpans(c.spans, c.rows, c.height)) << c.name;
}

TEST(MapScale, EveryDifferenceIsOnTheMapAtAnyScale)
{
    // The fixed seed repeats the same maps on each run, so a failure can be reproduced from the
    // printed sizes.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int rows = 1 + static_cast<int>(random() % 5000);
        const int height = 1 + static_cast<int>(random() % 700);
        std::vector<RowSpan> spans;
        for (int row = 0; row < rows; ++row)
            if (random() % 97 == 0)
                spans.push_back({row, row});
        const auto bands = ScaleSpans(spans, rows, height);
        for (const RowSpan& span : spans) {
            const int y = MapYOfRow(span.first, rows, height);
            const bool covered = std::any_of(bands.begin(), bands.end(), [&](const PixelBand& b) {
                // The row's pixel is held to the last one of the map before it is looked up in the
                // bands.
                return b.top <= std::min(y, height - 1) && std::min(y, height - 1) <= b.bottom;
            });
            EXPECT_TRUE(covered) << rows << " rows, " << height << " px, row " << span.first;
        }
        for (const PixelBand& band : bands) {
            EXPECT_LE(band.top, band.bottom);
            EXPECT_LT(band.bottom, height);
        }
    }
}

// Spans of one to a few hundred rows, touching, close or far apart.
std::vector<RowSpan> RandomSpans(std::mt19937& random, int rows, int gap)
{
    std::vector<RowSpan> spans;
    // The gap must be at least 1, as it is a divisor. The step starts from the previous span's
    // last row, so a new span begins 1 to gap rows after it.
    for (int row = int(random() % gap); row < rows; row += 1 + int(random() % gap)) {
        const int last = std::min(rows - 1, row + int(random() % (random() % 8 ? 3 : 300)));
        // Touching spans are joined, which leaves the list sorted with a free row between
        // neighbours. The binary search in the test below relies on that order.
        if (!spans.empty() && row <= spans.back().last + 1)
            spans.back().last = std::max(spans.back().last, last);
        else
            spans.push_back({row, last});
        row = last;
    }
    return spans;
}

TEST(MapScale, BandsAskedSpanBySpanAreTheBandsOfAllSpans)
{
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        // Three rounds in four allow up to 20000 rows, mostly squeezed; the fourth stays at 300 or
        // below, where the map is often stretched.
        const int rows = 1 + int(random() % (round % 4 ? 20000 : 300));
        const int height = 1 + int(random() % 900);
        const std::vector<RowSpan> spans = RandomSpans(random, rows, 2 + int(random() % 400));
        int asked = 0;
        const auto bands = ScaleRuns(rows, height, [&](int row, RowSpan& span) {
            ++asked;
            // Finds the first span that ends at or after the row, so it may already contain the
            // row or lie further down.
            const auto at = std::lower_bound(spans.begin(), spans.end(), row,
                                             [](const RowSpan& s, int r) { return s.last < r; });
            if (at == spans.end())
                return false;
            span = *at;
            return true;
        });
        ASSERT_EQ(ScaleSpans(spans, rows, height), bands) << rows << " rows, " << height << " px";
        // The number of questions is bounded by the height, not by the rows or spans, so a long
        // file costs no more than its map is tall.
        EXPECT_LE(asked, 2 * height + 2) << rows << " rows, " << height << " px";
    }
}

TEST(MapScale, AClickFindsTheRowItsBandShows)
{
    const int rows = 1000000;
    const int height = 640;
    for (int row : {0, 1, 4999, 500000, 999999}) {
        const int y = MapYOfRow(row, rows, height);
        const int back = MapRowAtY(y, rows, height);
        // Several rows share a pixel, so the way back needn't give the same row. Row 4999 is on
        // pixel 3 (4999 * 640 / 1000000 = 3.2), and rows 4688 to 4999 pass.
        EXPECT_EQ(y, MapYOfRow(back, rows, height)) << row;
        EXPECT_LE(back, row);
    }
    // Clicks above or below the map count as clicks on its first or last pixel.
    EXPECT_EQ(0, MapRowAtY(-5, rows, height));
    EXPECT_EQ(MapRowAtY(height - 1, rows, height), MapRowAtY(height + 5, rows, height));
    EXPECT_EQ(7, MapRowAtY(70, 10, 100));
    EXPECT_EQ((PixelBand{10, 29}), PageBand(1, 2, 10, 100));
    // A page too small for the scale still keeps one pixel.
    EXPECT_EQ((PixelBand{0, 0}), PageBand(0, 60, 1000000, 640));
}

} // namespace
