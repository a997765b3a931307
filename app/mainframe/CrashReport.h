// The report offered when the program meets a fatal error: the toolkit's debug report
// (system and stack information, the version) packed into one file in the program's
// own folder. The user sees what it holds first and may refuse it; nothing is sent
// anywhere.
#pragma once

#include <wx/debugrpt.h>

// Shows the report's preview; accepted, the packed file is written and named to the
// user. context: the toolkit's report context (an exception or the current state).
void GenerateReport(wxDebugReport::Context context);
