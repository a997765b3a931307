// The status bar's result text of a folder session: how its last run ended and, when
// it gave a result, the compare method that judged it, so a pair shown as older or
// newer says why.
#pragma once

#include <wx/string.h>

struct FolderRunReport;

// Empty before a run; "Comparison interrupted" for a stopped one; else "Matching" or
// "Different", " | " and the compare method.
wxString FolderStatusSummary(const FolderRunReport& report);
