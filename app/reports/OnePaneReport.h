// The one-pane body of a text report: the rows of the active pane alone, each with an
// optional line number, a marker ("* " changed, "!>" added, "<!" deleted, "!!" missing
// on both sides, blanks matching) and its text, runs of differences between "-------"
// lines; with a header and footer of its own.
#pragma once

class ReportOut;
class zdxReportSession;
struct stReportSettings;

// 1 when written; 0, writing nothing, without a finished text comparison.
int OnlyForOneFrameResult(const zdxReportSession& session, const stReportSettings& settings,
                          ReportOut& out, unsigned showMode);
