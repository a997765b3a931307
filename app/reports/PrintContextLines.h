// The lines of the differences-in-context report, for printing them as text rows.
#pragma once

#include <vector>
#include <wx/string.h>

class zdxReportSession;
struct stReportSettings;

std::vector<wxString> DifferencesInContextLines(const zdxReportSession& session,
                                                const stReportSettings& settings);
