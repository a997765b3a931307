// Report headers and footers: a template (PrintSettings/"Page Header", "Page Footer")
// expanded into four records, the common line and one line per compared file, each
// laid out 120 wide. "&l", "&c", "&r" choose the part; "&f" and "&n" put "[ N ] " and
// each file's path or name, escaped as report names are, into its line; "&p", "&t"
// the page number and count; "%" items dates and times of each file (or of now with
// "Page Select Time"). One literal character right after a per-file item joins the
// file lines, the others go to the common line.
#pragma once

#include "reports/HeaderFooterLine.h"

class ReportOut;
class zdxReportSession;
struct stReportSettings;

constexpr int kReportWidth = 120;
constexpr unsigned kNoPageCount = 0xFFFFFFFFu;

// Common, side 1, side 2, side 3.
struct stHeaderFooterSet
{
    stHeaderFooter records[4];
};

// kind 1 header, 2 footer; page < 0 and pageCount kNoPageCount for none. With
// reportFlag a footer drops its "&rPage:" and the first "&p" after it. Paths are taken
// whole. Each record is marked filled when any part is non-empty.
stHeaderFooterSet GetStrHeaderOrFooter(const zdxReportSession& session,
                                       const stReportSettings& settings, int kind, int page,
                                       unsigned pageCount, int reportFlag);

// One filled record as a 120-wide line and CR LF; nothing for a record not filled.
void WriteHeaderFooterLine(ReportOut& out, const stHeaderFooter& record);

// The footer of a report: every filled record, common first.
void WriteFooterLines(const zdxReportSession& session, const stReportSettings& settings,
                      ReportOut& out);
