// Rectangles of windows on the screen, and where a window stands over the window that
// owns it: centred on it, no larger than the screen's free area and wholly on it.
#pragma once

struct zdxScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const zdxScreenRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// A window of width × height centred on owner (on screen itself when owner is empty),
// shrunk to screen's size where it is larger and moved wholly onto screen.
zdxScreenRect CentredPlace(const zdxScreenRect& owner, int width, int height,
                           const zdxScreenRect& screen);
