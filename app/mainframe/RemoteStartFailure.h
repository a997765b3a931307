// What the main window says where remote files would be when its remote-files
// manager could not be made at start-up (the only cause: memory ran out).
#pragma once

#include <wx/string.h>

wxString RemoteStartFailureText();
