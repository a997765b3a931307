// The two test logs, application-wide helpers that append lines to text files in
// the current folder. They write nothing when the file cannot be opened.
#pragma once

#include <wx/longlong.h>
#include <wx/string.h>

// Appends text, as UTF-8 and with nothing added, to fileName, or to "ZDX_Test.txt"
// when fileName is null; the file is created when missing.
void ZDx_WriteTestLog(const wxString& text, const wchar_t* fileName = nullptr);

// Appends "<label> - <milliseconds since last>\n" to "ZDX_TimeTest.txt" and sets last
// to now (milliseconds); does nothing when label is null.
void ZDx_WriteTestLogTiming(const wchar_t* label, wxLongLong& last);
