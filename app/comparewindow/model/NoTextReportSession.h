// What a session without text panes tells the summary and the report of text: no
// controller, no lines, no rows, and the display options such a report starts from.
#pragma once

#include "reports/zdxReportSession.h"

class NoTextReportSession : public zdxReportSession
{
public:
    bool IsRetrieved(int) const override { return true; }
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
};
