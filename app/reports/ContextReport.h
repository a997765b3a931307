// The differences-in-context body of a text report: the file lines ("+++ ", "--- ",
// "~~~ " and path, with the file's date), then each pair's hunks: a header
// "@@ +row,lines -row,lines @@" (pair 2-3: "@@ -... ~... @@") of display rows, up to
// three matching lines around the differing ones, which carry "+ " (file 1), "- "
// (file 2) or "~ " (file 3). A 3-way report has one section per pair.
#pragma once

class ReportOut;
class zdxReportRows;
class zdxReportSession;
struct stReportSettings;

// The counters of one measured hunk; Measure only adds to them.
struct stContextBlock
{
    int linesA = 0;
    int linesB = 0;
    int padA = 0;
    int padB = 0;
    int found = 0;
};

// Measures the hunk that starts at rowA/rowB of the pair's slots, never past lastA and
// lastB: up to three matching rows before the first difference (four give up), runs of
// differences one or two matching rows apart, three matching rows after.
void GetDiffInContextBlockData(const zdxReportRows& rows, int slotA, int slotB, int rowA, int rowB,
                               int lastA, int lastB, stContextBlock& block);

// The hunk header of pair 1 or 2; a side whose start row is 0 shows "--". Pair 2 only
// in 3-way sessions; nothing without a finished comparison.
void PutDownBlockIndex2(const zdxReportSession& session, ReportOut& out, int pair, int rowA,
                        int rowB, int linesA, int linesB);

void DifferencesInContext(const zdxReportSession& session, const stReportSettings& settings,
                          ReportOut& out, unsigned showMode);
