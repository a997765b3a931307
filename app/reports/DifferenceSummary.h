// The difference summary of a session: the plain-text account of what was compared,
// the report type and the line, block, file and folder counts, or why there are none.
// Lines end in LF. Built on demand from the session, never stored; each text pair is
// counted from its own change list, so building it changes nothing in the session.
#pragma once

#include <wx/string.h>

class zdxReportSession;
class zdxResult;

// The result code of a text comparison worker that ran out of memory.
constexpr int kSummaryOutOfMemory = 88;

// The full summary: the name lines first with withNames; resultCode is the code of the
// comparison worker that just ended (kSummaryOutOfMemory names the out-of-memory text).
wxString GetDiffInfoString(const zdxReportSession& session, bool withNames, int resultCode);

// The short account the output window shows when another session becomes active:
// names, report type and, in folder sessions, the counters.
wxString ShowDiffInfo(const zdxReportSession& session);

// One counter line of a folder summary (empty when its counters are all zero): n the
// group's counter, base 0 files or 30 folders; newerAndOlder sums the newer and older
// file counters per side; single shows one number. threeWay shows a third number.
wxString SetDiffInfo(const int* counters, int n, const wxString& label, int base,
                     bool newerAndOlder, bool single, bool threeWay);

// What a pair's change list holds: difference blocks (ignored-line blocks left out),
// lines of the first side in changed and deleted blocks, of the second side in changed
// and added blocks.
struct stPairCounts
{
    long long blocks = 0;
    long long linesA = 0;
    long long linesB = 0;
};
stPairCounts CountPair(const zdxResult* list);

// The report type's name: "All (Matching and Differences)", "Just Differences",
// "Just Matching", else "Unknown".
wxString ReportTypeName(int reportType);
