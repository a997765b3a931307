// The context menu of the one-line editor: its entries in order, with the command
// picture each shows and whether it is enabled for the editor's state when the menu
// opens. Display-free.
#pragma once

#include <vector>

namespace textview {

enum LineEditCommand
{
    kLineEditUndo = 12690,
    kLineEditCut = 12691,
    kLineEditCopy = 12692,
    kLineEditPaste = 12693,
    kLineEditDelete = 12694,
    kLineEditSelectAll = 12695,
};

struct LineEditMenuItem
{
    int id = 0; // 0 for a separator
    const char* label = "";
    int imageId = 0;
    bool enabled = false;
};

std::vector<LineEditMenuItem> LineEditMenuItems(bool canUndo, bool hasSelection,
                                                bool clipboardHasText);

} // namespace textview
