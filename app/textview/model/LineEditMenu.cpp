#include "textview/model/LineEditMenu.h"

namespace textview {

std::vector<LineEditMenuItem> LineEditMenuItems(bool canUndo, bool hasSelection,
                                                bool clipboardHasText)
{
    return {
        {kLineEditUndo, "Undo", 30123, canUndo},
        {},
        {kLineEditCut, "Cut", 30023, hasSelection},
        {kLineEditCopy, "Copy", 30024, hasSelection},
        {kLineEditPaste, "Paste", 30026, clipboardHasText},
        {kLineEditDelete, "Delete", 30225, hasSelection},
        {},
        {kLineEditSelectAll, "Select All", 30226, true},
    };
}

} // namespace textview
