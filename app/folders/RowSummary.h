// The summary class of a result row, which the views, the filters and the
// difference navigation read: ZD_ROW_DIFFERS when a loaded side is not settled
// (absent, newer, older, different, same time, error, not judged), ZD_ROW_IDENTICAL
// when every loaded side is identical, 0 otherwise; ZD_ROW_UNJUDGED added when every
// loaded side shows present without a judgement (and the row is not all identical, or
// has no parent). With exactly one side loaded the answer is ZD_ROW_UNJUDGED alone.
// A pure function; the folder controller's GetDirResultStatusData wraps it.
#pragma once

struct directory_result_file_data;

// Decodes the row's display codes into it (the synchronisation rule of compare mode 7
// spares rows without a parent) and answers the class; with store the class replaces
// bits 0-2 of row_flags (bit 3 is only ever added). loaded: the sides in the session.
int DirResultSummaryClass(directory_result_file_data& row, const bool loaded[3], int compareMode,
                          int store);
