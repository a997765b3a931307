// The session record of one compare window: its identity, the compare mode, the
// paths of its sides with their titles, and the options the command line and the
// session string set (the compare window writes and reads that string). Plain
// record; the compare window that owns it is its only writer, on the user-interface
// thread.
#pragma once

#include "diff/stTMSIgnoreOptions.h"

#include <wx/string.h>

#include <ctime>

struct zdSessionSide
{
    wxString path; // whole, never cut
    bool pathGiven = false;
    std::time_t fileTime = 0; // modification time of the side's file when it exists
    bool hasTitle = false;
    wxString title;
};

struct zdSessionDetails
{
    wxString m_strUUID;
    wxString m_strName;
    int m_nCompareMode = 3;
    zdSessionSide m_sides[3];
    stTMSIgnoreOptions m_stIgnore;
    int m_nShowMode = 0; // 0 all, 1 differences, 2 matching
    bool m_bVertical = true;
    // Folder comparison of this run: method 0 Basic, 1 Full, 2 Smart, recursion 0 off,
    // 1 on (-1 for either: the settings' default), and a forced file kind (0 none, 1
    // text, 2 binary).
    int m_nFolderMethod = -1;
    int m_nRecursive = -1;
    int m_nForceKind = 0;

    // 2, or 3 in the 3-way modes.
    int ObjectCount() const;
    // Side 1 to 3: the path (empty text empties the side) and its given flag.
    void SetSidePath(int side, const wxString& path);
    void ClearSide(int side);
    zdSessionSide& Side(int side) { return m_sides[side - 1]; }
    const zdSessionSide& Side(int side) const { return m_sides[side - 1]; }
};
