// A text session as the summary and the reports read it: the session host's record and
// the controller's pairs and line store. The display rows are the line store's under
// the show mode, never the pane lists' items, so word wrap and pane widths change
// nothing and a window's report and an unattended run's are the same bytes.
// Built where it is used, on the thread that writes the report, after the comparison.
#pragma once

#include "reports/zdxReportSession.h"

class CMainTextWrapper;
class CTextModes;
class TextSessionHost;

class TextReportSession : public zdxReportSession, private zdxReportRows
{
public:
    // The session's display options the reports lay lines out with.
    struct Options
    {
        bool showWhitespace = false; // tabs and blanks shown as marks
        bool showLineEnds = false;   // line ends shown as marks
        bool showLineNumbers = true;
    };
    TextReportSession(TextSessionHost& host, Options options);

    int GetCompareMode() const override;
    int GetShowMode() const override;
    bool HasPath(int side) const override;
    wxString GetPath(int side) const override;
    wxDateTime GetFileTime(int side) const override;
    bool IsFileLoaded(int side) const override;
    bool IsRetrieved(int) const override { return true; }
    bool IsAborted() const override;
    bool CannotOpen() const override { return false; }
    int GetTabWidth() const override;
    bool ShowsWhitespace() const override { return m_options.showWhitespace; }
    bool ShowsLineEnds() const override { return m_options.showLineEnds; }
    bool IsRelationLinesMode() const override;
    bool ShowsLineNumbers() const override { return m_options.showLineNumbers; }
    bool HasTextController() const override { return m_modes != nullptr; }
    int ActivePane() const override;
    int ActivePair() const override;
    int RealLineCount(int file) const override;
    const zdxResult* PairResult(int pair) const override;
    bool AllIsHere() const override;
    const zdxReportRows* Rows() const override { return m_modes ? this : nullptr; }

private:
    // zdxReportRows
    bool Inited() const override;
    int ShownCount(int slot, int showMode) const override;
    int RowOfItem(int slot, int item, int showMode) const override;
    int GetDiff(int slot, int row) const override;
    int GetSymb(int slot, int row) const override;
    int GetRealLineNum(int slot, int row) const override;
    stReportRow ReadRow(int slot, int row) const override;

    CMainTextWrapper& Store() const;

    TextSessionHost& m_host;
    CTextModes* m_modes;
    Options m_options;
};
