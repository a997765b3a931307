// Dates and times in reports, in the user's date-and-time format (Display/"Set Date
// and Time Format"): the run rendering with its fixed fallback, and the "%" items of
// report headers and footers.
#pragma once

#include "services/DateTimeFormat.h"

#include <vector>
#include <wx/datetime.h>
#include <wx/string.h>

// Empty without a (valid) time. With useList and a list, the runs rendered for the
// wanted halves; when that is empty (or without a list) the fixed form: month, day,
// year (order 1 day, month, year; 2 year, month, day; any other the local order, month
// first) joined by "/" and a blank, then H:mm and, with seconds, :ss.
wxString GetDateString(const wxDateTime* when, int dateOrder, int useList, int wantDate,
                       int wantTime, int seconds, const std::vector<stDateTimeFormat>* list);

// One "%" item of a header or footer for a time: "%X" the time half of the user's
// format, "%x" its date half without trailing blanks, any other the strftime meaning of
// the item; at most 781 characters. Empty for an invalid time.
wxString GetDateTimeFormattetString(const wxString& item, const wxDateTime& when,
                                    const wxString& userFormat);
