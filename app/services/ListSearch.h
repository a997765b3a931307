// Case-insensitive search of a string list (application-wide helper).
#pragma once

#include "services/zdxList.h"

#include <wx/string.h>

// The position of the first of the list's elements, from the head, equal to text
// ignoring case (the toolkit's CmpNoCase); null when none or without a list. A
// null text compares as the empty string.
__zdxNode FindInListIgnoreCase(const zdxList<wxString>* list, const wchar_t* text);
