// Which session commands of the main window apply to the active compare window:
// one table from command id to enabled (and checked) state, read from a snapshot of
// the window so the table runs without windows. A command the table does not cover,
// or one that does not apply to the window's mode, is left to the frame's other rules.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <utility>
#include <vector>

struct zdxSessionCommandContext
{
    bool hasWindow = false;
    bool closing = false;
    int mode = 0;
    bool running = false;
    bool loaded[3] = {};    // panes 1-3 hold a file
    bool hasResult = false; // the text controller has its files and a result
    int showMode = 0;       // 0 all rows, 1 differing rows, 2 matching rows
    bool toolsEnabled = true;
    bool noCharHighlights = false; // the session's "Disable character highlighting"
    // The active pane has a run of differing characters before (0) and after (1) its
    // caret.
    bool diffChars[2] = {};
    int activePair = 1;
    bool mergeLeftToRight = false; // the controller's answers for its active pair
    bool mergeRightToLeft = false;
    bool canDeleteLine = false;
    int activePane = 1;
    int previousPane = 0;            // the text pane active before the last click moved it
    int readOnlyPane = 0;            // the pane no merge may change (read-only merge)
    int alignment[3] = {-1, -1, -1}; // manual alignment line of panes 1-3
    bool browserView[3] = {};        // panes 1-3 show their file as a web page
    bool bookmarkAdd = false;
    bool bookmarkDelete = false;
    bool lineModeMerge = false;
    // Ignore blank lines, white space, case, line terminators.
    bool ignore[4] = {};
    bool decimalOffset = false;
    int promptOnMerge = 1;
    bool goEnabled = false; // the window's Go button
    bool vertical = true;   // the panes stand side by side
    // Synchronised vertical, horizontal and bottom scrolling.
    bool scrollSync[3] = {};
    int sessions = 0; // the main window's session tabs
};

std::vector<int> SessionCommandIds();
std::optional<zdxCommandState> GetSessionCommandState(int id, const zdxSessionCommandContext& c);
// The panes Flip Frames swaps, lower first: 1 and 2, in 3-way the pane active before
// the last click and the active pane; 0 and 0 when there is no such pair.
std::pair<int, int> FlippedPanes(int mode, int previousPane, int activePane);
