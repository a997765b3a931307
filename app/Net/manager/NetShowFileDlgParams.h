// What the remote file dialog shows and hands back. The bits are read by the dialog.
#pragma once

#include "Net/events/NetUserData.h"

#include <wx/string.h>

namespace orv {

// buttons: main button shown 0x01, enabled 0x02; extra buttons one to three shown
// 0x04, 0x10, 0x40 and enabled 0x08, 0x20, 0x80.
// options: 0x02 pick a file, 0x04 pick a folder (the choice goes back to the caller
// instead of being opened), 0x08 "Close after transfer" ticked and locked, 0x10
// single selection, 0x20 no progress bar.
struct NET_SHOW_FILEDLG_PARAMS
{
    int buttons = 0;
    int options = 0;
    wxString mainButtonLabel;
    wxString firstButtonLabel;
    wxString secondButtonLabel;
    wxString thirdButtonLabel;
    NET_USER_DATA userData;
};

extern const NET_SHOW_FILEDLG_PARAMS NET_SHOW_FILEDLG_DEFAULT;

} // namespace orv
