// How a window lets the user pick a remote file or folder: the program's remote file
// dialog, shown modally, hands back the picked address. The main window installs the
// program's picker while its remote-files manager lives; windows that offer remote
// opens ask for it and say so when there is none.
#pragma once

#include <wx/string.h>

#include <memory>

class wxWindow;

namespace orv {

class RemotePicker
{
public:
    virtual ~RemotePicker() = default;
    // User-interface thread. side 1 to 3 names the dialog's button; folder: a folder
    // is picked, else a file. The picked address ("ftp://...", "sftp://..."); empty
    // when the user picked nothing.
    virtual wxString Pick(wxWindow* parent, int side, bool folder) = 0;
};

// Null before the main window made its manager, after it went, or when it could not.
std::shared_ptr<RemotePicker> ProgramRemotePicker();
void SetProgramRemotePicker(std::shared_ptr<RemotePicker> picker);

} // namespace orv
