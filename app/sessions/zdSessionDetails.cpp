#include "sessions/zdSessionDetails.h"

#include <wx/tokenzr.h>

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

int zdSessionDetails::GetSessionType(const wxString& session, wxString* name)
{
    wxStringTokenizer tokens(session, ";", wxTOKEN_RET_EMPTY_ALL);
    tokens.GetNextToken();
    const wxString nameToken = tokens.GetNextToken();
    if (name)
        *name = nameToken;
    long mode = 0;
    return tokens.GetNextToken().ToLong(&mode) ? static_cast<int>(mode) : 0;
}

wxString zdSessionDetails::HeaderTokens() const
{
    wxString text = m_strUUID + ";" + m_strName + ";" + wxString::Format("%d", m_nCompareMode);
    for (int side = 1; side <= ObjectCount(); ++side)
        text += ";" + (Side(side).hasTitle ? wxString() : Side(side).path);
    return text;
}

bool zdSessionDetails::ReadHeaderTokens(const wxString& session)
{
    wxStringTokenizer tokens(session, ";", wxTOKEN_RET_EMPTY_ALL);
    const wxString uuid = tokens.GetNextToken();
    const wxString name = tokens.GetNextToken();
    long mode = 0;
    if (!tokens.GetNextToken().ToLong(&mode) || mode < 1 || mode > 7)
        return false;
    m_strUUID = uuid;
    m_strName = name;
    m_nCompareMode = static_cast<int>(mode);
    for (int side = 1; side <= ObjectCount(); ++side)
        SetSidePath(side, tokens.GetNextToken());
    return true;
}
