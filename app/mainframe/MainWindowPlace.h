// Where the main window opens: the rectangle stored from the last run when it still
// lies on one of the screens (moved wholly onto the screen holding most of it), else
// (a first start, or a screen that has gone) centred on the main screen. The window is never
// smaller than its minimum size, nor, on the screen it opens on, larger than that screen's free
// area.
#pragma once

#include "services/ScreenPlace.h"

#include <vector>

// stored: the settings' window rectangle, x and y -1 when none was stored; screens: the
// free areas of the screens (without panels and docks), the main screen first.
zdxScreenRect PlaceMainWindow(const zdxScreenRect& stored, int minWidth, int minHeight,
                              const std::vector<zdxScreenRect>& screens);
