// The save dialog of "Save Result...": titled "Save As", default name "Result", text
// files or all files, asking before an existing file is replaced. User-interface thread.
#pragma once

#include "comparewindow/zdxReportPathChooser.h"

class wxWindow;

class ReportFileDialog : public zdxReportPathChooser
{
public:
    explicit ReportFileDialog(wxWindow* parent) : m_parent(parent) {}
    bool Choose(const wxString& folder, wxString& path) override;

private:
    wxWindow* m_parent;
};
