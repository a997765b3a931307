// A file or folder given to the program that does not exist is said by the file error
// dialog, until its "Do not show this message again" box switches the message off.
#pragma once

#include <wx/string.h>

class wxWindow;

// kind: zdxFileErrorDialog::KIND_FILE or KIND_FOLDER. The dialog's answer; wxID_NONE
// when "Show Message if file does not exist" is off and nothing is shown.
int ReportMissingPath(wxWindow* parent, const wxString& path, int kind);
