/*
 * Derives how many sides a compare mode has (3 for modes 2 and 4, otherwise 2) and sets or empties
 * one side, counted from 1.
 */
#include "sessions/zdSessionDetails.h"

int zdSessionDetails::ObjectCount() const
{
    return m_nCompareMode == 2 || m_nCompareMode == 4 ? 3 : 2;
}

void zdSessionDetails::SetSidePath(int side, const wxString& path)
{
    zdSessionSide& entry = Side(side);
    entry.path = path;
    entry.pathGiven = !path.empty();
}

void zdSessionDetails::ClearSide(int side)
{
    zdSessionSide& entry = Side(side);
    entry.path.clear();
    entry.pathGiven = false;
    entry.fileTime = 0;
}
