#include "mainframe/MainWindowPlace.h"

#include <algorithm>

namespace {

bool Overlap(const zdxScreenRect& a, const zdxScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The stored window's screen; null when it was never stored or lies off every screen.
const zdxScreenRect* ScreenOf(const zdxScreenRect& stored,
                              const std::vector<zdxScreenRect>& screens)
{
    if (stored.x == -1 && stored.y == -1)
        return nullptr;
    for (const zdxScreenRect& screen : screens)
        if (Overlap(stored, screen))
            return &screen;
    return nullptr;
}

} // namespace

zdxScreenRect PlaceMainWindow(const zdxScreenRect& stored, int minWidth, int minHeight,
                              const std::vector<zdxScreenRect>& screens)
{
    zdxScreenRect place = stored;
    place.width = std::max(stored.width, minWidth);
    place.height = std::max(stored.height, minHeight);
    if (screens.empty())
        return place;
    const zdxScreenRect* kept = ScreenOf(place, screens);
    const zdxScreenRect& screen = kept ? *kept : screens.front();
    place.width = std::max(minWidth, std::min(place.width, screen.width));
    place.height = std::max(minHeight, std::min(place.height, screen.height));
    if (!kept) {
        place.x = screen.x + (screen.width - place.width) / 2;
        place.y = screen.y + (screen.height - place.height) / 2;
    }
    return place;
}
