// The ignore options of one text comparison: lines skipped at both ends, lines left
// out by their text, and the five switches. Every text session keeps one; dialogs
// edit a copy. Plain record, copied field by field with CopyIgnoreOptions.
#pragma once

#include <wx/string.h>

class zdConfig;

struct stTMSIgnoreOptions
{
    int m_ignoreFirstLines = 0;
    int m_ignoreLastLines = 0;
    wxString m_linesStartingWith;
    wxString m_linesEndingWith;
    wxString m_linesContaining;
    int m_ignoreBlankLines = 0; // flags hold 0 or 1
    int m_ignoreWhiteSpace = 0;
    int m_ignoreCase = 0;
    int m_ignoreTabs = 0; // always loaded with the white-space setting
    int m_ignoreLineTerminators = 0;
    wxString m_ignoreFromText; // start of a stretch of ignored lines
    wxString m_ignoreToText;   // its end
};

// Copies every field of src into dest; true when dest differed from src in any
// field before the copy (the session then has to be compared again).
bool CopyIgnoreOptions(stTMSIgnoreOptions& dest, const stTMSIgnoreOptions& src);

// Every number 0 and every text empty, as a new record; null does nothing.
void ResetIgnoreOptions(stTMSIgnoreOptions* options);

// With load set, every field from the "IgnoreOptions" settings (booleans as 1 or
// 0); otherwise, or for null, nothing happens. User-interface thread only.
void ReadIgnoreOptions(stTMSIgnoreOptions* options, bool load);
void ReadIgnoreOptions(stTMSIgnoreOptions* options, bool load, const zdConfig& settings);
