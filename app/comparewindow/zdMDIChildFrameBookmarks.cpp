// The window's bookmarks stay on the text they mark when a merge or an in-place edit
// adds or removes lines above them, and go back when that is undone.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/PaneEditing.h"
#include "textcompare/CEditUndoList.h"
#include "textcompare/CTextModes.h"
#include "textcompare/stUndoRedoData.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/CBookmarkList.h"

void zdMDIChildFrame::LinesMerged(const stUndoRedoData& record)
{
    if (!m_group || !m_modes || record.slot > 3)
        return;
    std::vector<CBookmarkList::merged_lines> blocks;
    for (const stUndoRedoSegment& segment : record.segments) {
        const auto before = static_cast<std::int64_t>(segment.lower);
        const auto removed = static_cast<std::int64_t>(segment.removed.size());
        blocks.push_back(
            {before, before + removed + 1, static_cast<std::int64_t>(segment.inserted)});
    }
    m_group->Bookmarks().apply_merges(m_modes->GetPanePath(PaneOfSlot(record.slot)), blocks);
}

void zdMDIChildFrame::ChopMergedBlock(int pair)
{
    TextSessionHost::ChopMergedBlock(pair);
    if (m_group)
        m_group->Bookmarks().undo_last_merge();
}

void zdMDIChildFrame::LinesEdited()
{
    const std::vector<stEditUndoItem> steps = EditUndo().NewestGroup();
    if (m_group && m_modes && !steps.empty())
        m_group->Bookmarks().apply_edit(m_modes->GetPanePath(PaneOfSlot(steps.front().slot)),
                                        steps);
}

bool zdMDIChildFrame::UndoItemFromList()
{
    const std::vector<stEditUndoItem> steps = EditUndo().NewestGroup();
    if (!TextSessionHost::UndoItemFromList())
        return false;
    if (m_group && !steps.empty())
        m_group->Bookmarks().undo_edit(steps.front().groupId);
    // The caret goes back where it stood before the undone edit, so typing goes on there.
    if (!steps.empty() && steps.front().caretLine > 0) {
        const stEditUndoItem& first = steps.front();
        Editing().PlaceCaret(PaneOfSlot(first.slot), first.slot, first.caretLine, first.caretCol,
                             false);
        ShowCaretRow();
    }
    return true;
}
