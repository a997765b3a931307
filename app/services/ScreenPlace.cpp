/*
 * Fixes the size first, then the centred position, then the shift onto the screen, each step using
 * the one before.
 */
#include "services/ScreenPlace.h"

#include <algorithm>

zdxScreenRect CentredPlace(const zdxScreenRect& owner, int width, int height,
                           const zdxScreenRect& screen)
{
    const zdxScreenRect& over = owner.width > 0 && owner.height > 0 ? owner : screen;
    zdxScreenRect place;
    place.width = std::min(width, screen.width);
    place.height = std::min(height, screen.height);
    place.x = over.x + (over.width - place.width) / 2;
    place.y = over.y + (over.height - place.height) / 2;
    // The size is already capped, so the upper limit cannot fall below the lower one. On a screen
    // from 0 to 1000, a width of 400 over an owner at 900 that is 200 wide gives 800, moved to
    // 600.
    place.x = std::clamp(place.x, screen.x, screen.x + screen.width - place.width);
    place.y = std::clamp(place.y, screen.y, screen.y + screen.height - place.height);
    return place;
}
