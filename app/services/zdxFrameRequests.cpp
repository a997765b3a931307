#include "services/zdxFrameRequests.h"

#include "services/zdxCompareWindowLink.h"
#include "services/zdxEvents.h"
#include "services/zdxMainFrameLink.h"

bool SendRefreshMessage(zdxMainFrameLink* frame)
{
    wxEvtHandler* handler = frame ? frame->GetFrameEventHandler() : nullptr;
    if (!handler)
        return false;
    wxQueueEvent(handler, frame->NewMenuCommand(zdxREFRESH_COMMAND_ID));
    return true;
}

bool SendUpdateMessageToActiveFrame(zdxMainFrameLink* frame, stORVSendMessageParams* record)
{
    zdxCompareWindowLink* window = frame ? frame->GetActiveWindowState().window : nullptr;
    wxEvtHandler* handler = window ? window->GetWindowEventHandler() : nullptr;
    if (!handler)
        return false;
    orvCommandEvent event(zdxEVT_UPDATE_FRAME, -1);
    event.SetClientData(record);
    handler->ProcessEvent(event);
    return true;
}

bool OnStop(zdxMainFrameLink* frame)
{
    if (!frame)
        return false;
    frame->OnStop(frame->GetActiveWindowState().window);
    return true;
}
