/*
 * Answers the report's questions straight from a binary session held by reference, so the session
 * must outlive this object. HasPath checks the side before the other methods index the arrays with
 * side - 1.
 */
#include "comparewindow/model/BinaryReportSession.h"

#include "binary/zdxBinarySession.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"

#include <wx/filename.h>

BinaryReportSession::BinaryReportSession(const zdxBinarySession& session, int mode, int showMode)
    : m_session(session), m_mode(mode), m_showMode(showMode)
{
}

bool BinaryReportSession::HasPath(int side) const
{
    return (side == 1 || side == 2) && !m_session.paths[side - 1].empty();
}

wxString BinaryReportSession::GetPath(int side) const
{
    if (!HasPath(side))
        return wxString();
    const wxString& path = m_session.paths[side - 1];
    return IsRemoteAddress(path) ? StripUrlUserInfo(path, true) : path;
}

wxDateTime BinaryReportSession::GetFileTime(int side) const
{
    wxDateTime time;
    if (!HasPath(side))
        return time;
    // A server's file is dated by the copy it was compared as.
    const wxString& path = m_session.paths[side - 1];
    const wxString local = IsRemoteAddress(path) ? m_session.localCopies[side - 1] : path;
    // Reads the modification time; without a local copy or an existing file the returned time
    // stays invalid.
    if (!local.empty() && wxFileName::FileExists(local))
        wxFileName(local).GetTimes(nullptr, &time, nullptr);
    return time;
}

bool BinaryReportSession::IsAborted() const
{
    return m_session.interrupted;
}

bool BinaryReportSession::CannotOpen() const
{
    // Interruption takes precedence: a session both failed and interrupted counts as aborted, not
    // as one that could not open.
    return m_session.failed && !m_session.interrupted;
}
