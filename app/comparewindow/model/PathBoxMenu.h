// The right-button menu of a path box: Cut, Copy, Paste and Delete, each with its
// command's picture. Cut, Copy and Delete need a selection; Paste is offered unless the
// clipboard is known to hold an empty text.
#pragma once

#include <vector>

class zdxClipboard;

struct stPathBoxMenuItem
{
    int id;
    const char* label; // translated when shown
    int imageId;       // the command id of its 16-pixel picture
    bool needsSelection;
};

enum
{
    kPathBoxCut = 29900,
    kPathBoxCopy = 29901,
    kPathBoxPaste = 29902,
    kPathBoxDelete = 29903,
    kPathBoxSelectAll = 29904
};

const std::vector<stPathBoxMenuItem>& PathBoxMenuItems();

// Paste's state: off only when the clipboard opens, offers text and that text is empty.
bool PathBoxPasteEnabled(zdxClipboard& clipboard);
