// A binary session as the summary and the report read it: its two sides' paths (a
// server's file by its address, without user information) and their files' times, and
// whether its comparison was stopped or could not open a file. It has no rows to list:
// a binary report is its header, footer and summary.
#pragma once

#include "comparewindow/model/NoTextReportSession.h"

struct zdxBinarySession;

class BinaryReportSession : public NoTextReportSession
{
public:
    BinaryReportSession(const zdxBinarySession& session, int mode, int showMode);

    int GetCompareMode() const override { return m_mode; }
    int GetShowMode() const override { return m_showMode; }
    bool HasPath(int side) const override;
    wxString GetPath(int side) const override;
    wxDateTime GetFileTime(int side) const override;
    bool IsFileLoaded(int side) const override { return HasPath(side); }
    bool IsAborted() const override;
    bool CannotOpen() const override;

private:
    const zdxBinarySession& m_session;
    int m_mode;
    int m_showMode;
};
