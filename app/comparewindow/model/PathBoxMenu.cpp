/*
 * Holds the menu's fixed entries in one table built on first use and probes the clipboard for
 * Paste's state.
 */
#include "comparewindow/model/PathBoxMenu.h"

#include "textcompare/zdxClipboard.h"

const std::vector<stPathBoxMenuItem>& PathBoxMenuItems()
{
    static const std::vector<stPathBoxMenuItem> items = {
        {kPathBoxCut, "Cut", 30023, true},
        {kPathBoxCopy, "Copy", 30024, true},
        {kPathBoxPaste, "Paste", 30026, false},
        {kPathBoxDelete, "Delete", 30200, true},
    };
    return items;
}

bool PathBoxPasteEnabled(zdxClipboard& clipboard)
{
    // A clipboard that does not open cannot be checked, so Paste stays offered.
    if (!clipboard.Open())
        return true;
    wxString text;
    const bool offered = clipboard.GetText(text);
    clipboard.Close();
    return !offered || !text.empty();
}
