// The classic-list body of a text report: the rows pair by pair (1-2, and 2-3 in a
// 3-way comparison), each with an optional line number, in 3-way a pair label, a marker
// ("* " changed, with the other side's text on a second line; "!>" only on the right,
// "<!" only on the left, "!!" on neither; blanks matching) and the text; runs of
// differing and of matching rows are separated by "=======".
#pragma once

#include <wx/string.h>

class ReportOut;
class zdxReportSession;

void SaveResToFile_Old(const zdxReportSession& session, ReportOut& out, unsigned showMode);
