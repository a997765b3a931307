// The width the "Places & Sessions" pane slides out at: its whole tab strip or its
// widest entry, whichever is wider, but never below the old fixed 150 pixels nor above
// a third of the frame, so the sessions keep most of the room.
#pragma once

constexpr int kPlacesPaneNarrowest = 150;

int PlacesPaneWidth(int tabStrip, int widestEntry, int frameWidth);
