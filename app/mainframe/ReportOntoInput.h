// An unattended run never writes its report over a file it compares: the report would
// replace what it describes. The same file is told by device and inode, so another
// spelling of its path, a link to it or a hard link is the same file too.
#pragma once

#include <wx/string.h>

#include <vector>

// The first of inputs that is the very file the report path names; empty when none is
// (or the report path names nothing yet).
wxString InputAtReportPath(const wxString& report, const std::vector<wxString>& inputs);

// What the user is told when the report path is the compared path input.
wxString ReportOntoInputText(const wxString& report, const wxString& input);
