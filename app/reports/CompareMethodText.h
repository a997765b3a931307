// How a folder result names the compare method its pairs were judged by, in the words
// the method is chosen with, so the status bar, the summary and the reports agree.
#pragma once

#include <wx/string.h>

// "Compare method: " and the method's name (0 basic, 1 full, 2 smart).
wxString FolderCompareMethodText(int method);
