/*
 * Opens, appends to and closes a text file on each call; the timing form builds its line and
 * passes it to the plain one.
 */
#include "common/TestLog.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/time.h>

void ZDx_WriteTestLog(const wxString& text, const wchar_t* fileName)
{
    wxLogNull quiet; // a test log that cannot be written is simply skipped
    wxFile file;
    if (!file.Open(fileName ? wxString(fileName) : wxString("ZDX_Test.txt"), wxFile::write_append))
        return;
    file.Write(text, wxConvUTF8);
}

void ZDx_WriteTestLogTiming(const wchar_t* label, wxLongLong& last)
{
    if (!label)
        return;
    const wxLongLong now = wxGetLocalTimeMillis();
    const int elapsed = static_cast<int>((now - last).GetValue());
    ZDx_WriteTestLog(wxString::Format("%s - %d\n", label, elapsed), L"ZDX_TimeTest.txt");
    // Since now was read before the write, file time counts in the next interval.
    last = now;
}
