#include "mainframe/MainWindowPlace.h"

#include <algorithm>

namespace {

// The area a and b share; 0 when they do not meet.
long long Shared(const zdxScreenRect& a, const zdxScreenRect& b)
{
    const int width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
}

// The screen holding most of the stored window; null when it was never stored or lies
// off every screen.
const zdxScreenRect* ScreenOf(const zdxScreenRect& stored,
                              const std::vector<zdxScreenRect>& screens)
{
    if (stored.x == -1 && stored.y == -1)
        return nullptr;
    const zdxScreenRect* best = nullptr;
    long long most = 0;
    for (const zdxScreenRect& screen : screens)
        if (const long long shared = Shared(stored, screen); shared > most) {
            most = shared;
            best = &screen;
        }
    return best;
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
        return place;
    }
    // A window left partly off its screen comes back wholly onto it.
    place.x =
        std::clamp(place.x, screen.x, std::max(screen.x, screen.x + screen.width - place.width));
    place.y =
        std::clamp(place.y, screen.y, std::max(screen.y, screen.y + screen.height - place.height));
    return place;
}
