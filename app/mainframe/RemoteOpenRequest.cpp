#include "mainframe/RemoteOpenRequest.h"

#include <wx/intl.h>

orv::NET_SHOW_FILEDLG_PARAMS RemoteOpenRequest(std::uint64_t windowId, unsigned char side,
                                               int compareMode, bool fromWindow, bool returnChoice)
{
    orv::NET_SHOW_FILEDLG_PARAMS params;
    params.firstButtonLabel = _("Open First");
    params.secondButtonLabel = _("Open Second");
    params.thirdButtonLabel = _("Open Third");
    const bool threeWay = compareMode == 2 || compareMode == 4;
    params.buttons = 0x54;
    if (side == 1 || fromWindow)
        params.buttons |= 0x08;
    if (side == 2 || fromWindow)
        params.buttons |= 0x20;
    if (side == 3 || (fromWindow && threeWay))
        params.buttons |= 0x80;
    if (returnChoice)
        params.options |= 0x08;
    if (compareMode >= 3 && compareMode <= 6)
        params.options |= 0x02;
    else if (compareMode == 1 || compareMode == 2 || compareMode == 7)
        params.options |= 0x04;
    params.userData.target = windowId;
    params.userData.pane = side;
    return params;
}
