// A free name for a new file saved next to an existing one: report.txt gives
// report1.txt, report7.txt gives report8.txt. Application-wide helper.
#pragma once

#include <wx/string.h>

// Flag bit of CreateFileName: try the name without its trailing number first.
enum : unsigned short
{
    ZD_FILENAME_TRY_BARE_NAME = 1 << 4
};

// path itself when nothing exists there; otherwise the first candidate that is not
// taken. Candidates are the name cut before its trailing decimal digits (N, 0 when
// there are none), first bare when flags holds ZD_FILENAME_TRY_BARE_NAME, then
// followed by N + 1, N + 2, ...; the folder and extension stay. A candidate is
// taken when anything (a file, a folder, a link) exists at it or, with checkAvoid,
// when it equals *avoid1 or *avoid2 (null pointers are skipped).
wxString CreateFileName(const wxString& path, unsigned short flags, const wxString* avoid1,
                        const wxString* avoid2, bool checkAvoid);
