// Where the progress gauge sits after the progress text, and when there is no room.
#include "mainframe/StatusGaugePlace.h"

#include <gtest/gtest.h>

TEST(StatusGaugePlace, SitsAtTheFieldsRightEndWithinItsRoomOrNotAtAll)
{
    const struct
    {
        const char* name;
        StatusGaugeRect field;
        int text, bar, reserve;
        bool shown;
        StatusGaugeRect gauge;
    } cases[] = {
        // 200 pixels past the text at most: room 190, right end 599.
        {"wide bar", {100, 2, 500, 20}, 120, 1400, 0, true, {404, 4, 191, 16}},
        // Three quarters of a narrow bar: (3 * 400 - 3) / 4 = 299, room 169.
        {"narrow bar", {0, 0, 400, 20}, 120, 400, 0, true, {225, 2, 170, 16}},
        // The Stop button's room at the right end moves the gauge left.
        {"button kept free", {100, 2, 500, 20}, 120, 1400, 60, true, {344, 4, 191, 16}},
        // Never over the text: the field leaves 54 pixels after it and its gaps.
        {"short field", {0, 0, 210, 20}, 140, 1400, 0, true, {150, 2, 55, 16}},
        {"no room after the text", {0, 0, 200, 20}, 140, 1400, 0, false, {}},
        // (3 * 212 - 3) / 4 = 158 leaves 48 past the text.
        {"too few pixels", {0, 0, 800, 20}, 100, 212, 0, false, {}},
    };
    for (const auto& c : cases) {
        const auto gauge = StatusGaugePlace(c.field, c.text, c.bar, c.reserve);
        ASSERT_EQ(gauge.has_value(), c.shown) << c.name;
        if (!gauge)
            continue;
        EXPECT_EQ(gauge->x, c.gauge.x) << c.name;
        EXPECT_EQ(gauge->y, c.gauge.y) << c.name;
        EXPECT_EQ(gauge->width, c.gauge.width) << c.name;
        EXPECT_EQ(gauge->height, c.gauge.height) << c.name;
        EXPECT_GE(gauge->x, c.field.x + c.text) << c.name;
    }
}

TEST(StatusGaugePlace, AnEmptyTextTakesNoWidth)
{
    EXPECT_EQ(StatusTextWidth(80, true), 0);
    EXPECT_EQ(StatusTextWidth(80, false), 95);
}
