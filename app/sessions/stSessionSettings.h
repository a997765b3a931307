// What a compare session keeps in its one-line session string: the mode, the
// panes' paths and titles and the folder, text and binary options. The compare
// window fills it from its session record and panes before writing, and a read
// string fills it back. Plain record, copied freely.
#pragma once

#include "diff/stTMSIgnoreOptions.h"

#include <wx/string.h>

// A from-to column pair; a 0 in either end means the range is unset.
struct stColumnRange
{
    int from = 0;
    int to = 0;
};

constexpr int kColumnRanges = 4;

struct stSessionPane
{
    wxString path;          // the path the pane shows
    bool hasObject = false; // a file or folder was named for the pane
    bool pasted = false;    // the pane holds pasted text
    bool hasTitle = false;  // a title was given on the command line
    wxString title;
    int lockedEncoding = -1; // -1: the encoding is detected
    int encoding = 0;        // the current encoding
    wxString hiddenPaths;    // folder modes: each hidden path followed by "|"
    wxString columnLayout;   // folder modes: the tree's column layout text
};

struct stSessionSettings
{
    wxString guid;
    wxString name;
    int mode = 3; // 1 folder, 2 3-way folder, 3 text, 4 3-way text, 5 and 6 binary, 7 sync
    stSessionPane panes[3];

    // Folder options.
    int folderCompareMethod = 0; // 0 basic, 1 full, 2 smart
    int textModeInResult = 0;
    int recursive = 1;  // modes 1 and 7
    int recursive3 = 1; // mode 2
    wxString ignoreFilter = "*.svn";
    int ignoreTimestamps = 0;
    int hideFilter = 0;
    int displayRootFolders = 0;
    bool promptBeforeReplacingNewer = false;
    bool refreshAfterMerge = false;
    int syncCompareMethod = 0;
    int useCRC = 0;

    // Text options.
    int relationalLines = 0;
    int wordWrap = 0;
    int lineModeMerge = 0;
    int charToCharLines = 0;
    stTMSIgnoreOptions ignore;
    int columnRangeUse = 0; // 0 none, 1 compare ranges, 2 ignore ranges
    stColumnRange compareRanges[kColumnRanges];
    stColumnRange ignoreRanges[kColumnRanges];
    unsigned char markEmptyLines = 0;
    int showScaledMap = 0;
    int showTabsAndSpaces = 0;
    int disableCharHighlighting = 0;
    int showLineTerminators = 0;
    int tabStop = 2;
    int textLineNumbers = 1;
    int showMode = 0; // 0 all lines, 1 differences only, 2 matching only

    // Binary options.
    unsigned char binaryLineNumbers = 1;
    unsigned char decimalOffsets = 0;

    // Side by side (1) or stacked (0), per layout.
    unsigned char verticalText3 = 1;
    unsigned char verticalText = 1;
    unsigned char verticalBinary = 1;
};

bool IsFolderMode(int mode);
bool IsTextMode(int mode);
bool IsBinaryMode(int mode);
// Modes 2 and 4 have a third pane.
bool IsThreeWayMode(int mode);
