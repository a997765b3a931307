/*
 * The window's compare mode picks a binary, folder or text test, and a mode of none of these
 * families has nothing to print. The binary and text tests stop at the first pane with rows, and
 * the folder test asks for one item, so none of them walks the rows.
 */
#include "printing/PrintableRows.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "sessions/stSessionSettings.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

namespace {

bool Takes(int kind, int pane)
{
    return kind == 0 || kind == pane;
}

// A pane counts only with both a file name and rows; kind 3 matches neither pane and gives false.
bool BinaryHasRows(zdMDIChildFrame& window, int kind)
{
    for (int pane = 1; pane <= 2; ++pane) {
        const zdxBinaryCompareFrm* frame = window.BinaryFrame(pane);
        if (Takes(kind, pane) && frame && !window.BinaryFileName(pane).empty() &&
            frame->GetRowCount() > 0)
            return true;
    }
    return false;
}

bool FolderRows(zdMDIChildFrame& window)
{
    zdxFolderCompareWindow* session = window.FolderSession();
    const CZDTreeCtrlEx* view = session ? session->View(1) : nullptr;
    if (!view || !view->GetRootItem().IsOk())
        return false;
    // The root is not itself a row, so a tree without children under it has nothing to print.
    wxTreeItemIdValue cookie;
    return view->GetFirstChild(view->GetRootItem(), cookie).IsOk();
}

bool TextRows(zdMDIChildFrame& window, int kind)
{
    // The panes show the rows of a comparison only: loaded files wait for one with a
    // blank row, and what the controller kept is the last comparison's.
    const CTextModes* modes = window.TextController();
    if (!modes || !modes->AllIsHere(1) || window.Session().noResult)
        return false;
    // Pane 3 is reached in a three-way comparison only, so kind 3 gives false in a two-way one.
    for (int pane = 1; pane <= (modes->m_b3Way ? 3 : 2); ++pane) {
        const CListCtrlText3Ex* view = window.PaneView(pane);
        if (Takes(kind, pane) && modes->HasFile(pane) && view && view->GetItemCount() > 0)
            return true;
    }
    return false;
}

} // namespace

bool HasRowsToPrint(zdMDIChildFrame& window, int kind)
{
    const int mode = window.GetCompareMode();
    if (IsBinaryMode(mode))
        return BinaryHasRows(window, kind);
    if (IsFolderMode(mode))
        return FolderRows(window);
    return IsTextMode(mode) && TextRows(window, kind);
}
