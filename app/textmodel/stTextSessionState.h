#pragma once

#include <cstdint>

// The session record's options and results that the controller reads and writes.
struct stTextSessionState
{
    bool lineModeMerge = false;
    bool relationLines = false;
    bool wrapLongLines = false;
    bool scaledScroll = false;
    bool showLineNumbers = true;
    // "Use double click to select word", "Use triple click to select line".
    bool doubleClickWord = false;
    bool tripleClickLine = false;
    bool largeMode = false;
    // --- the access layer: the large-mode decision's second flag (huge-file engine)
    bool largeOnDisk = false;
    bool noResult = true; // no comparison result since the last load
    bool incomplete = false;
    bool openedWithPaths = false; // the window was started with the panes' paths
    int blocks = 0;               // the difference summary
    std::int64_t linesA = 0;
    std::int64_t linesB = 0;
};
