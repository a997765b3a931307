// A binary session as the summary and the report read it: its two sides' paths (a
// server's file by its address, without user information) and their files' times, and
// whether its comparison was stopped or could not open a file. It has no rows to list:
// a binary report is its header, footer and summary.
#pragma once

#include "reports/zdxReportSession.h"

struct zdxBinarySession;

class BinaryReportSession : public zdxReportSession
{
public:
    BinaryReportSession(const zdxBinarySession& session, int mode, int showMode);

    int GetCompareMode() const override { return m_mode; }
    int GetShowMode() const override { return m_showMode; }
    bool HasPath(int side) const override;
    wxString GetPath(int side) const override;
    wxDateTime GetFileTime(int side) const override;
    bool IsFileLoaded(int side) const override { return HasPath(side); }
    bool IsRetrieved(int) const override { return true; }
    bool IsAborted() const override;
    bool CannotOpen() const override;
    int GetTabWidth() const override { return 4; }
    bool ShowsWhitespace() const override { return false; }
    bool ShowsLineEnds() const override { return false; }
    bool IsRelationLinesMode() const override { return false; }
    bool ShowsLineNumbers() const override { return false; }
    bool HasTextController() const override { return false; }
    int ActivePane() const override { return 0; }
    int ActivePair() const override { return 1; }
    int RealLineCount(int) const override { return 0; }
    const zdxResult* PairResult(int) const override { return nullptr; }
    bool AllIsHere() const override { return false; }
    const zdxReportRows* Rows() const override { return nullptr; }

private:
    const zdxBinarySession& m_session;
    int m_mode;
    int m_showMode;
};
