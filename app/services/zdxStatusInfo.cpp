/*
 * Routes one progress record to the main window's event handler as a queued event, or deletes it
 * when there is no session to show it.
 */
#include "services/zdxStatusInfo.h"

#include "services/zdxEvents.h"
#include "services/zdxMainFrameLink.h"

void ClearStatusInfo(_STATUSINFO_*& record)
{
    delete record;
    record = nullptr;
}

void zdxPostPrgrsMessage(zdxMainFrameLink* frame, _STATUSINFO_* record, bool sync)
{
    if (!record)
        return;
    const zdxActiveWindowState active =
        frame ? frame->GetActiveWindowState() : zdxActiveWindowState();
    if (!active.window || !active.hasSession) {
        // The caller has given the record away on either path and must not use it after this call.
        delete record;
        return;
    }
    const bool syncUpdate = sync || (active.synchronising && record->m_nCompareMode == 7);
    orv::QueueCommandEvent(frame->GetFrameEventHandler(),
                           syncUpdate ? zdxEVT_SYNC_PRGRS_UPDATE : zdxEVT_WM_STATUS_BAR_WRITE, -1,
                           record);
}
