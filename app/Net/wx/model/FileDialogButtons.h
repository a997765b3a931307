// What the remote file dialog's buttons show for a request: the main button, the
// three extra buttons, the progress gauge, and which of them a typed name or a
// selected entry enables. Kept apart from the window so that the flag rules can be
// checked without a display. The flag bits are those of NET_SHOW_FILEDLG_PARAMS.
#pragma once

#include "Net/forms/FileItem.h"
#include "Net/manager/NetShowFileDlgParams.h"

#include <wx/string.h>

#include <array>

namespace orv {

struct FileDialogButton
{
    bool shown = false;
    bool enabled = false;
    wxString label; // empty: the button keeps the label it has
};

struct FileDialogButtons
{
    FileDialogButton main;
    std::array<FileDialogButton, 3> extra;
    bool gaugeShown = true;
    bool singleSelection = false;
    bool closeLocked = false; // "Close after transfer" ticked and disabled
    bool pickMode = false;
};

// The buttons of an open request.
FileDialogButtons OpenModeButtons(const NET_SHOW_FILEDLG_PARAMS& params);
// The buttons of a save-as request.
FileDialogButtons SaveAsModeButtons(const NET_SHOW_FILEDLG_PARAMS& params);

// Whether a typed name that matches no row enables the buttons: any text but the
// empty one, and ".", ".." or "/" only when folders may be picked.
bool TypedNameEnables(const wxString& text, int options);
// Whether a selected entry enables the buttons of a pick request.
bool SelectionEnables(const FileItem& item, int options);
// Sets the enabled state of each button whose enable bit the request has.
void ApplyEnableBits(FileDialogButtons& buttons, int buttonFlags, bool enable);

} // namespace orv
