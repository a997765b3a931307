// The side-by-side body of a text report: one output row per row the panes show in the
// report's show mode, each a 4-wide line-number field, a difference marker and each
// file's text in a column of width characters (60 in 2-way, 40 in 3-way), cut there.
// In the relational-lines view a side without a line is held back so the columns stay
// in step.
#pragma once

#include <string>

class ReportOut;
class zdxReportSession;
struct stReportCell;
struct stReportRow;

// Writes one output row of the four slots' display rows (as read from the line store)
// and texts (in the report's encoding, each already cut at width; null: the slot takes
// no part); returns the hold mask (1 slot 0, 2 slot 1, 4 slot 2, 8 slot 3). line is the
// caller's buffer, reused from row to row.
unsigned SideBySideResult(const zdxReportSession& session, ReportOut& out, int row,
                          const int lines[4], const stReportRow rows[4],
                          const stReportCell* const texts[4], int width, unsigned showMode,
                          std::string& line);

// The walk over the rows; nothing without a finished comparison.
void SideBySideReport(const zdxReportSession& session, ReportOut& out, int width,
                      unsigned showMode);
