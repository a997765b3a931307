// Where the compare window asks for the file a report ("Save Result...") is written to.
// The window uses the save dialog; tests give a scripted chooser.
#pragma once

#include <wx/string.h>

class zdxReportPathChooser
{
public:
    virtual ~zdxReportPathChooser() = default;
    // folder: where the dialog opens (the folder of the window's last report; empty:
    // the working folder). False when the user cancelled.
    virtual bool Choose(const wxString& folder, wxString& path) = 0;
};
