// What the central update handler knows of the active compare window at one update
// pass: a plain snapshot the frame fills, so the rules run without windows.
#pragma once

struct zdxUpdateContext
{
    bool hasWindow = false; // an active compare window W
    bool closing = false;
    bool busy = false;       // a comparison or operation runs
    bool commandsOn = false; // W's commands are enabled
    bool resultsShown = false;
    int mode = 0; // W's compare mode 1 to 7
    int objectCount = 2;
    bool loaded[3] = {false, false, false};
    int activePair = 1; // of W's text controller
    // What W's text controller allows for panes 1 to 3.
    bool textPrint[3] = {false, false, false};
    bool textPreview[3] = {false, false, false};
    // Whether W shows rows a printout of the result (0) or of pane 1 to 3 prints.
    bool printRows[4] = {false, false, false, false};
    // Whether the selected folder item exists on side 1 to 3 (UpdateMergeCmd).
    bool folderItemOnSide[3] = {false, false, false};
    // W's next / previous difference flags, and whether its active pair (or binary
    // result) holds a difference at all: flags left from a former result say nothing.
    bool gotoNext = false;
    bool gotoPrev = false;
    bool differences = false;
    bool promptOnNewer = false;
    bool refreshAfterMerge = false;
};
