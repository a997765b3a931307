// Accepting every difference of the active pair from one side.
#include "textcompare/CTextModes.h"

#include "textcompare/CMerge3Mode.h"
#include "textcompare/zdxMergeCommandHost.h"
#include "textcompare/zdxTextModesHost.h"

int CTextModes::AcceptAll(int fromLeft)
{
    const int mode = GetCompareMode();
    if (!HasSession() || (mode != 3 && mode != 4) || m_pFrame->IsCompareRunning() ||
        MergesIntoReadOnlyPane(fromLeft))
        return 0;
    // The question asks only while the remembered answer says so (bit 0 of the
    // "Prompt on merge" setting).
    if (!ConfirmMerge())
        return 0;
    SetMerge3Mode();
    CMerge3Mode* list = GetMerge3Mode(0);
    if (!list)
        return 0;
    list->SetLeftToRight(fromLeft ? 1 : 0);
    list->sort();
    const unsigned char left = list->GetLeftSlot();
    const unsigned char right = list->GetRightSlot();
    if (!list->MergeAcceptAll(fromLeft ? left : right, fromLeft ? right : left, wxS("zd_"),
                              wxS("bak"))) {
        list->reset();
        return 0;
    }
    // Like every merge into pane 2, it is a change since the last save there.
    const bool pair1 = m_nActivePair != 2;
    if (pair1 == (fromLeft != 0))
        m_pFrame->SetSavedSinceLastMerge(false);
    list->SetToOrigin(1);
    list->reset();
    SetNeedScrollData(false);
    if (zdxMergeCommandHost* host = MergeHost()) {
        host->SetMergeNavigation(1);
        host->SetNavigateRequests(0, 1);
    }
    // The tables hold the merge: decoding the files again would drop it.
    m_bReconvert = 0;
    Compare(0, 0, false, false);
    return 1;
}
