// What the empty main window offers when no session is open: the "New Session"
// picture and the banner beside it, centred in the notebook's area, and the popup of
// the six compare modes a click on the picture (or the New Session command) opens.
#pragma once

#include "mainframe/ContextMenuModel.h"

#include <vector>

// Where the picture (1) and the banner (2) go in frame coordinates, for an area whose
// top-left pixel is (left, top).
struct zdxNewSessionPlacement
{
    bool shown = false;
    // False when there is no room: the two are hidden where they stand.
    bool moved = false;
    int pictureX = 0;
    int pictureY = 0;
    int bannerX = 0;
    int bannerY = 0;
};

// The gap between the picture and the banner.
constexpr int kNewSessionGap = 30;

// The pair side by side, centred on the area's middle pixel; hidden unless show and
// the pair and its gap are narrower than the area.
zdxNewSessionPlacement PlaceNewSessionOption(int left, int top, int width, int height,
                                             int pictureWidth, int pictureHeight, int bannerWidth,
                                             int bannerHeight, bool show);

// The new-session popup: the 2-way and 3-way text, binary and folder modes, each with
// its mode's picture; no folder synchronisation.
std::vector<zdxContextMenuEntry> NewSessionPopupEntries();
