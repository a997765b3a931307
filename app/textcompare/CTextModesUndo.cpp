// Line deletion, merge undo and back to original of the text-mode controller.
#include "textcompare/CTextModes.h"

#include "services/PromptService.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CNavigation.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CTextFile.h"

#include <wx/intl.h>

#include <algorithm>

void CTextModes::EditDeleteSelectedLine()
{
    if (!HasSession())
        return;
    // The deletion is a block merge whatever the session's merge style.
    bool& lineMode = m_pFrame->Session().lineModeMerge;
    const bool kept = lineMode;
    lineMode = false;
    if (m_nActivePair == 2 && m_nActivePane == 3)
        MergeLeftToRight(3, 0, std::string(), 0, 0, 0);
    else if (m_nActivePair == 2 && m_nActivePane == 2)
        MergeRightToLeft(3, 0, std::string(), 0, 0, 0);
    else if (m_nActivePair == 1 && m_nActivePane == 2)
        MergeLeftToRight(3, 0, std::string(), 0, 0, 0);
    else if (m_nActivePair == 1 && m_nActivePane == 1)
        MergeRightToLeft(3, 0, std::string(), 0, 0, 0);
    m_pFrame->Session().lineModeMerge = kept;
}

int CTextModes::CanDeleteLine() const
{
    if (!HasSession())
        return 0;
    switch (m_nActivePane) {
    case 1:
        return HasFile(1) && m_nActiveLine12 >= 0 ? 1 : 0;
    case 2:
        return HasFile(2) && (m_nActivePair == 1 ? m_nActiveLine12 : m_nActiveLine23) >= 0 ? 1 : 0;
    case 3:
        return HasFile(3) && m_nActiveLine23 >= 0 ? 1 : 0;
    default:
        return 0;
    }
}

void CTextModes::EditMergeUndoRedo()
{
    // Nothing is taken back while a comparison is prepared or runs.
    if (!HasSession() || m_pFrame->IsCompareRunning())
        return;
    if (m_pFrame->UndoItemFromList() || !m_pUndoRedo)
        return;
    const unsigned char newest = m_pUndoRedo->GetFrame();
    int pair = 0;
    if (newest <= 1)
        pair = 1;
    else if ((newest == 2 || newest == 3) && m_b3Way)
        pair = 2;
    else
        return;
    if (newest == 2)
        m_pFrame->SetSavedSinceLastMerge(false);
    m_nActivePair = pair;
    m_pFrame->ChopMergedBlock(pair);
    SetMerge3Mode();
    CMerge3Mode* list = GetMerge3Mode(pair);
    int row = 0;
    unsigned char slot = 0;
    unsigned char kind = 0;
    m_undonePatch.reset();
    stUndoRedoData undo;
    const bool undoKnown = UndoOfNewestMerge(undo);
    if (!list || !list->MakeUndoRedo(&row, slot, kind, wxS("zd_"), wxS("bak")))
        return;
    int& count = MergeCount(slot);
    count = std::max(0, count - 1);
    const bool pair1 = pair == 1;
    if ((pair1 ? m_nMerged1 + m_nMerged2Of12 : m_nMerged2Of23 + m_nMerged3) == 0)
        list->SetToOrigin(0);
    m_nActiveSlot = slot;
    m_nSavedActiveLine = row;
    (pair1 ? m_bUndo12 : m_bUndo23) = m_pUndoRedo->IsMerged(static_cast<unsigned char>(pair));
    // The undo has put the destination table back as it stood before the merge, an
    // accept-all included: decoding the file again would drop the earlier unsaved
    // merges of that pane.
    m_bReconvert = 0;
    SetNeedScrollData(false);
    // An accept-all is undone by a comparison: its lines come back whole.
    if (kind == 0)
        Compare(0, 0, false, false);
    else
        ShowUndoneResult(m_undonePatch, undoKnown ? &undo : nullptr);
    m_undonePatch.reset();
}

void CTextModes::ToOriginal()
{
    // Nothing is dropped while a comparison is prepared or runs.
    if (!HasSession() || m_pFrame->IsCompareRunning())
        return;
    if (m_nActivePair != 1 && m_nActivePair != 2)
        return;
    const bool pair1 = m_nActivePair == 1;
    CMerge3Mode* list = GetMerge3Mode(m_nActivePair);
    if (!list)
        return;
    const wxString question = _("Do you really want to undo all merges?");
    if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo, L"Confirm") != zdxANSWER_YES)
        return;
    if (m_pNavigation)
        m_pNavigation->ResetLast();
    m_pFrame->ResetMergedBlocks();
    if (m_pUndoRedo)
        m_pUndoRedo->DeleteUndoRedo();
    const int panes[2] = {pair1 ? 1 : 3, 2};
    for (int pane : panes)
        if (CTextFile* file = GetFile(pane))
            file->m_nEncoding = static_cast<unsigned>(m_pFrame->PaneSession(pane).encoding);
    SetNeedScrollData(false);
    for (int pane : {1, 2})
        if (zdxTextPaneList* paneList = m_pFrame->GetPaneList(pane))
            paneList->SetItemCountEx(0);
    // The pair's tables are read again; the other pair keeps its merged lines.
    const int slots[3] = {pair1 ? 0 : 2, pair1 ? 1 : 3, pair1 ? 2 : 1};
    for (int i = 0; i < (m_b3Way ? 3 : 2); ++i)
        m_pTextWrapper->CloseFileData(slots[i], false);
    (pair1 ? m_bUndo12 : m_bUndo23) = 0;
    m_bReconvert = 0;
    Compare(0, 0, false, false);
    m_pFrame->ClearUndoLines();
    list->SetToOrigin(0);
    if (pair1)
        m_nMerged1 = m_nMerged2Of12 = 0;
    else
        m_nMerged2Of23 = m_nMerged3 = 0;
    if (m_pNavigation)
        SetNavigator(m_pNavigation->GetComparemMode(), m_pNavigation->GetViewMode());
}
