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

BatchEndReport BatchEndReportOf(const wxString& message);

} // namespace orv
