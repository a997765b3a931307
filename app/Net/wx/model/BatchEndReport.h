// What a window tells of a batch's end: its first line on the status line, and, when
// the batch failed or left out items, every one of them with its reason, so that no
// item goes missing without a word.
#pragma once

#include <wx/string.h>

namespace orv {

struct BatchEndReport
{
    wxString status;
    wxString items; // empty when the batch did every item
};

// failed: the batch did not do every item, also when its message is a single failure.
BatchEndReport BatchEndReportOf(const wxString& message, bool failed);

} // namespace orv
