// Which view, option, pane, toolbar and theme commands of the main window apply, and
// their check marks: one table from command id to state, read from a snapshot of the
// main window and its active compare window, so the table runs without windows. A
// command the table does not cover is left to the frame's other rules.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

struct zdxViewCommandContext
{
    // The active compare window.
    bool hasWindow = false;
    bool closing = false;
    int mode = 0;
    bool running = false;
    bool hasText = false; // a text controller in a text mode
    // The session's display options where it has them, the settings otherwise: line
    // numbers (text or binary), tabs and spaces, line terminators.
    bool lineNumbers = false;
    bool showTabs = false;
    bool showTerminators = false;
    bool wordWrap = false;
    bool relationalLines = false;
    bool scaledMaps = false;      // the difference maps are scaled to the whole file
    int showMode = 0;             // 0 all, 1 differences, 2 matching
    int columnRule = 0;           // 0 none, 1 compare ranges, 2 ignore ranges
    bool goEnabled = false;       // the window's Go button
    int maximisedPane = 0;        // 1 to 3: the pane that has the room; 0 none
    bool anyLoaded = false;       // a pane holds a file
    bool remotePane = false;      // a pane names a remote file
    bool toolsEnabled = false;    // the window's tools are enabled
    bool folderBoxFilled[3] = {}; // folder modes: the path box of pane 1-3 holds text
    // Settings and the application's working values.
    bool activeLineWindow = false;
    bool mergeButtons = false;
    bool backups = false;
    bool unicodeResults = false;
    bool showProgress = false;
    bool ftpLocked = false;
    int toolbarStyle = 3; // 1 icons, 2 text, 3 both
    // Docked panes shown: output window, places and sessions, file preview.
    bool paneShown[3] = {};
    // Toolbars: none without a toolbar manager.
    bool hasToolbarManager = false;
    int toolbarCount = 0;
    bool allToolbarsShown = false;
    int imageSize = 0; // 0 small, 1 large
    // Themes: the library's size and the current one's position.
    int themeCount = 0;
    int currentTheme = -1;
};

std::vector<int> ViewCommandIds();
std::optional<zdxCommandState> GetViewCommandState(int id, const zdxViewCommandContext& c);
