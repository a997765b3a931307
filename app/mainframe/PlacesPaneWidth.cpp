#include "mainframe/PlacesPaneWidth.h"

#include <algorithm>

int PlacesPaneWidth(int tabStrip, int widestEntry, int frameWidth)
{
    const int widest = std::max(kPlacesPaneNarrowest, frameWidth / 3);
    return std::clamp(std::max(tabStrip, widestEntry), kPlacesPaneNarrowest, widest);
}
