// The user's home folder, the program's per-user data folder and the hidden
// "$HOME/.orv" folder (application-wide helpers). Start-up checks and creates
// them before anything else is written.
#pragma once

#include <wx/string.h>

// $HOME as the environment gives it; empty when it is not set.
wxString GetHomeDirectory();

// The per-user data folder, the folder of the settings file, without a trailing
// "/"; set up by the settings store's paths, so empty before those are fixed.
wxString GetZdxUserDirectoryPath();
bool IsExistsZdxUserDirectory();

// False when the data folder is missing; else true only when it holds nothing at
// all, hidden entries counted.
bool zdxUserDirectoryIsEmpty();

// Creates "$HOME/.orv" and the data folder, with missing parents, when they are
// missing; both are private (0700). The result is the outcome of the last
// creation attempted, false when neither had to be made. Without $HOME no
// ".orv" is made (it would land at the root of the file system). A failure is
// described in *error.
bool CreateZdxUserDirectory(wxString* error = nullptr);
