#include "places/model/PlaceColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceColumns, InitialWidthsAndTheSavedSetting)
{
    EXPECT_EQ(InitialPlaceColumnWidths(81), (PlaceColumnWidths{162, 82, 41, 41, 0}));
    EXPECT_EQ(SavedPlaceColumnWidths("100|60|50|70|30"), (std::array<int, 4>{100, 60, 50, 70}));
    EXPECT_EQ(SavedPlaceColumnWidths("100|60"), (std::array<int, 4>{100, 60, 0, 0}));
    EXPECT_EQ(SavedPlaceColumnWidths("12px|x|7"), (std::array<int, 4>{12, 0, 7, 0}));
    EXPECT_EQ(SavedPlaceColumnWidths(""), std::nullopt);
    EXPECT_EQ(PlaceColumnWidthsText({200, 120, 60, 60, 0}), "200|120|60|60|0");
}

} // namespace
