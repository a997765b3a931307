// The user's date and time format for file dates: a text of letter runs such as
// "yyyy" or "hh" mixed with literal characters, rendered in two independent ways.
// Application-wide helpers; all values are taken in the local time zone, and day and
// month names follow the process locale.
//
// Run-code rendering (report headers, footers and the differences-in-context report):
// the format is split into runs (ParseDateTimeFormatString), each run gets its code
// (GetDateTimeFormatData), and a date is the concatenation of GetUsersDateTimeString
// over the runs.
//
// In-place rendering (file dates in folder views and duplicate lists): the walk of
// GetDateTimeString calls, at each letter that starts a token, the token formatter
// below, which replaces the run inside the format and moves the position past it.
//
// The 12-hour clock runs 12, 1, ..., 11 in both renderings: midnight is 12 AM.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/datetime.h>
#include <wx/string.h>

// One run of a parsed format.
struct stDateTimeFormat
{
    uint8_t code;
    wxString run;
};

// The run code: 1 "h", 2 "hh", 3 "H", 4 "HH", 5 "m", 6 "mm", 7 "s", 8 "ss", 9 "t",
// 10 "tt", 11 "d", 12 "dd", 13 "ddd", 14 "dddd", 15 "M", 16 "MM", 17 "MMM",
// 18 "MMMM", 19 "yy", 20 "yyyy", 21 "D", 22 "DDD", 23 "w", 24 "ww", 25 "~", 26 "/",
// 27 ":"; 0 (literal text) for every other run.
uint8_t GetDateTimeFormatData(const wxString& run);

// One run of the run-code rendering. Empty without a (valid) date. Code 0 and codes
// above 27 give the run itself; time codes (1 to 10, 27) give nothing unless
// showTime, date codes (11 to 24, 26) nothing unless showDate. The week number of
// "w" and "ww" is the day of the year divided by 7, plus 1.
wxString GetUsersDateTimeString(uint8_t code, const wxString& run, const wxDateTime* when,
                                int showDate, int showTime);

// Splits format into runs of one repeated character, each with its run code.
void ParseDateTimeFormatString(const wxString& format, std::vector<stDateTimeFormat>& list);

// format for a time known only to the minute (its seconds runs gone), or with
// withoutClock only to the day (every run of the time of day gone, AM/PM too); of the
// separators around what went, one stays between the runs left.
wxString CoarserDateTimeFormat(const wxString& format, bool withoutClock);

// How many characters equal to ch follow one another in text from position from on
// (0 when the character there differs or from is outside the text).
int ConsecutiveCountOfChar(char ch, int from, const wxString& text);

// The in-place rendering of format for when. An invalid date leaves it unchanged.
void GetDateTimeString(wxString& format, const wxDateTime& when);
// The same for when already broken into local time (its GetTm(wxDateTime::Local)).
void GetDateTimeString(wxString& format, const wxDateTime& when, const wxDateTime::Tm& local);

// Token formatters of the in-place rendering, called with position at the token's
// first letter. A run length without a rendering is left and passed over. Two-digit
// forms put "0" before a single digit; "ddd" and "MMM" are the first three
// characters of the full name; "yy" drops the first two digits of the year, "yyyy"
// is the year in four places; "DDD" is the day of the year in three digits; "w" is
// the ISO 8601 week number (weeks start on Monday); "t" and "tt" give "a"/"p" and
// "am"/"pm"; each "~" becomes one space.
void GetTwelveHoursFormat(wxString& format, int& position, const wxDateTime& when);
void GetTwentyFourHoursFormat(wxString& format, int& position, const wxDateTime& when);
void GetMinutesFormat(wxString& format, int& position, const wxDateTime& when);
void GetSecondsFormat(wxString& format, int& position, const wxDateTime& when);
void GetAntePostMeridianFormat(wxString& format, int& position, const wxDateTime& when);
void GetDayOfMonthFormat(wxString& format, int& position, const wxDateTime& when);
void GetMonthFormat(wxString& format, int& position, const wxDateTime& when);
void GetYearFormat(wxString& format, int& position, const wxDateTime& when);
void GetDayOfYearFormat(wxString& format, int& position, const wxDateTime& when);
void GetWeekNumberFormat(wxString& format, int& position, const wxDateTime& when);
void GetSpaceFormat(wxString& format, int& position, const wxDateTime& when);

// "/" when dateSeparator is nonzero, else ":".
wxString GetSystemDateTimeSeparator(int dateSeparator);

// The user's format: dateTimeFormatSetting (Display/"Set Date and Time Format") when
// it is not empty, else one built from the date order: 2 "yyyy/M/d", 1 "d/M/yyyy",
// any other "M/d/yyyy", then " H:mm:ss".
wxString GetSystemDTF(int order, const wxString& dateTimeFormatSetting);

// A file's date in format (the in-place rendering): empty for an invalid time or one in
// the year 1970 of local time.
wxString TimeOutPutText(const wxDateTime& time, const wxString& format);
