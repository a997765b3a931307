// The programs the explorer and the Places list start: a file's default application
// and the desktop's terminal in a folder. Always from an argument vector, never a
// shell; tests pass a fake starter.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// Starts argv with workingFolder as its current folder (empty: this process's own).
using PlacesStarter =
    std::function<bool(const std::vector<std::string>& argv, const std::string& workingFolder)>;

// The starter the program uses (detached, reaped in the background).
PlacesStarter SystemPlacesStarter();

// Opens each path that is not a folder with its default application, one start per
// file, the absolute path its only argument. The number started.
int OpenInDefaultApplication(const std::vector<wxString>& paths, const PlacesStarter& start);

// The terminal (x-terminal-emulator) with folder as its working folder; false, with
// the message to show, when none could be started.
bool OpenTerminalHere(const wxString& folder, const PlacesStarter& start, wxString& message);
