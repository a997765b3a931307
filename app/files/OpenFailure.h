// Why a file cannot be opened, in the system's own words, for the messages that say a
// file could not be opened: they name the path and the reason.
#pragma once

#include <wx/string.h>

// The reason the file at path cannot be opened for reading ("No such file or
// directory", "Permission denied", "Is a directory", "it is not a regular file");
// empty when it can be: a regular file, or the null device, which reads as empty.
wxString OpenFailureReason(const wxString& path);

// "Cannot open file "PATH": REASON." (the reason left out when there is none).
wxString CannotOpenFileText(const wxString& path);

// "The file PATH cannot be opened: REASON." (the reason left out when there is none),
// as an unattended run says it.
wxString FileCannotBeOpenedText(const wxString& path);
