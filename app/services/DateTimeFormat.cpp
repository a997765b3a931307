/*
 * Renders dates through a format of letter runs, in two ways that share the broken-down local time
 * and the digit writer. One way splits the format into runs, gives each a code and turns code and
 * date into text, so that date or time parts can be hidden run by run. The other looks letters up
 * in a table of rules and either builds the whole text at once or replaces a single run inside the
 * format. Both leave a run without a rendering as it stands. The remaining functions supply a
 * default format and thin a format out for coarser times.
 */
#include "services/DateTimeFormat.h"
#include "services/IntegerText.h"

#include <algorithm>
#include <iterator>

#include <string>

namespace {

// These codes are positions in kRuns counted from 1, so the table, these limits and the cases of
// RunCodeText must change together: code 25 is the twenty-fifth entry, "~".
const uint8_t kFirstTimeCode = 1, kLastTimeCode = 10, kSpaceCode = 25, kSlashCode = 26,
              kColonCode = 27;

// The runs that have a code, in code order from 1.
const wxChar* const kRuns[] = {
    wxT("h"),   wxT("hh"), wxT("H"),   wxT("HH"),   wxT("m"),  wxT("mm"),   wxT("s"),
    wxT("ss"),  wxT("t"),  wxT("tt"),  wxT("d"),    wxT("dd"), wxT("ddd"),  wxT("dddd"),
    wxT("M"),   wxT("MM"), wxT("MMM"), wxT("MMMM"), wxT("yy"), wxT("yyyy"), wxT("D"),
    wxT("DDD"), wxT("w"),  wxT("ww"),  wxT("~"),    wxT("/"),  wxT(":"),
};

bool IsTimeCode(uint8_t code)
{
    return (code >= kFirstTimeCode && code <= kLastTimeCode) || code == kColonCode;
}

// Code 25 belongs to neither group, so a "~" run still gives its blank when both date and time are
// hidden.
bool IsDateCode(uint8_t code)
{
    return (code > kLastTimeCode && code < kSpaceCode) || code == kSlashCode;
}

// Hours 13 to 23 become 1 to 11; 0 to 12 stay as they are, so midnight reads 0.
int TwelveHour(int hour)
{
    return hour > 12 ? hour - 12 : hour;
}

// Appends value in at least width places, "0"s after the sign filling them (as "%0*d"),
// or blanks before it (as "%*d"), without the format's conversions: a folder view
// makes several per row.
void AppendPadded(wxString& text, int value, size_t width, wchar_t fill = L'0')
{
    // Filled from the back, because the digits come out last one first. The width is capped to the
    // array's size, so a large one cannot write before its start.
    wchar_t chars[32];
    wchar_t* const end = std::end(chars);
    // The value is widened to 64 bits before it is negated, so the lowest int, which has no
    // positive counterpart, still gives its digits.
    wchar_t* first = DecimalDigitsBefore(end, value < 0 ? 0 - static_cast<uint64_t>(value) : value);
    const size_t sign = value < 0 ? 1 : 0;
    const size_t shown = std::min<size_t>(std::max(width, sign), std::size(chars));
    // Zeros go in before the sign and leave room for it, blanks go in after it: -5 in width 3
    // gives "-05" or " -5". A number longer than width is not cut.
    if (fill == L'0')
        while (static_cast<size_t>(end - first) + sign < shown)
            *--first = L'0';
    if (sign)
        *--first = L'-';
    while (static_cast<size_t>(end - first) < shown)
        *--first = L' ';
    text.append(first, static_cast<size_t>(end - first));
}

wxString Padded(int value, size_t width)
{
    wxString text;
    AppendPadded(text, value, width);
    return text;
}

wxString Number(int value)
{
    return Padded(value, 1);
}

wxString TwoDigits(int value)
{
    return Padded(value, 2);
}

// The in-place "yy": the year without its first two characters.
wxString ShortYear(int year)
{
    return Number(year).Mid(2);
}

// Three places, leading blanks turned into "0".
wxString ThreeDigits(int value)
{
    return Padded(value, 3);
}

// A date broken into local time once; the ISO week is worked out only for the
// tokens that show it.
struct Moment
{
    // A reference, so a Moment must not outlive the date it was made from. WeekRun reads it; the
    // other tokens use the broken-down fields.
    const wxDateTime& when;
    wxDateTime::Tm tm;
    wxDateTime::WeekDay weekDay;
    int dayOfYear;
};

// tm.mon counts from 0 and indexes the days before each month of a common year; a leap day is
// added only after February. 1 March 2024 gives 59 + 1 + 1 = 61, 1 March 2023 gives 60.
int DayOfYear(const wxDateTime::Tm& tm)
{
    static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leapDay = tm.mon > wxDateTime::Feb && wxDateTime::IsLeapYear(tm.year);
    return kDaysBefore[tm.mon] + tm.mday + (leapDay ? 1 : 0);
}

// local is taken by value because GetWeekDay is not const and may store the weekday in the Tm.
// Both arguments must stand for the same moment, since the week number comes from when and the
// rest from local.
Moment Break(const wxDateTime& when, wxDateTime::Tm local)
{
    const wxDateTime::WeekDay weekDay = local.GetWeekDay();
    return Moment{when, local, weekDay, DayOfYear(local)};
}

Moment Break(const wxDateTime& when)
{
    return Break(when, when.GetTm(wxDateTime::Local));
}

wxString WeekDayName(const Moment& at, wxDateTime::NameFlags flags)
{
    return wxDateTime::GetWeekDayName(at.weekDay, flags);
}

wxString MonthName(const wxDateTime::Tm& tm, wxDateTime::NameFlags flags)
{
    return wxDateTime::GetMonthName(tm.mon, flags);
}

// Expects a code from 1 to 27, which GetUsersDateTimeString checks first: the default branch gives
// ":" for every unlisted code, 0 included. Short names are the library's abbreviations here,
// whereas the in-place rules cut the full name to three characters.
wxString RunCodeText(uint8_t code, const Moment& at)
{
    const wxDateTime::Tm& tm = at.tm;
    const bool pm = tm.hour >= 12;
    switch (code) {
    case 1:
        return Number(TwelveHour(tm.hour));
    case 2:
        return TwoDigits(TwelveHour(tm.hour));
    case 3:
        return Number(tm.hour);
    case 4:
        return TwoDigits(tm.hour);
    case 5:
        return Number(tm.min);
    case 6:
        return TwoDigits(tm.min);
    case 7:
        return Number(tm.sec);
    case 8:
        return TwoDigits(tm.sec);
    case 9:
        return pm ? "P" : "A";
    case 10:
        return pm ? "PM" : "AM";
    case 11:
        return Number(tm.mday);
    case 12:
        return TwoDigits(tm.mday);
    case 13:
        return WeekDayName(at, wxDateTime::Name_Abbr);
    case 14:
        return WeekDayName(at, wxDateTime::Name_Full);
    case 15:
        return Number(tm.mon + 1);
    case 16:
        return TwoDigits(tm.mon + 1);
    case 17:
        return MonthName(tm, wxDateTime::Name_Abbr);
    case 18:
        return MonthName(tm, wxDateTime::Name_Full);
    case 19: {
        const wxString year = Number(tm.year);
        // Taken from the right end: 2024 gives "24", and a year of one or two digits stays whole.
        return year.length() > 2 ? year.Right(2) : year;
    }
    case 20:
        return Number(tm.year);
    case 21:
        return Number(at.dayOfYear);
    case 22:
        return ThreeDigits(at.dayOfYear);
    // Counts blocks of seven days, not calendar weeks: day 6 gives 1, day 7 gives 2 and day 366
    // gives 53. WeekRun asks the library for the week instead, so the two renderings can differ.
    case 23:
        return Number(at.dayOfYear / 7 + 1);
    case 24:
        return TwoDigits(at.dayOfYear / 7 + 1);
    case 25:
        return " ";
    case 26:
        return "/";
    default:
        return ":";
    }
}

// Appends the text a run of the given length renders as; false when that length has
// none.
using RunText = bool (*)(int length, const Moment& at, wxString& text);

// Replaces the run of letter at position by its text for at.
void ReplaceRunAt(wxString& format, int& position, char letter, const Moment& at, RunText textFor)
{
    const int length = ConsecutiveCountOfChar(letter, position, format);
    wxString text;
    // A run that cannot be rendered is stepped over whole. At least one character is passed even
    // when letter is not at position, so a caller's loop moves on.
    if (length <= 0 || !textFor(length, at, text)) {
        position += length > 0 ? length : 1;
        return;
    }
    format.replace(static_cast<size_t>(position), static_cast<size_t>(length), text);
    // Moves past the inserted text, not the old length, so that letters of a name are not taken
    // for tokens: "dddd" at 0 becomes "Monday" and position 6, beyond the "d" inside the name.
    position += static_cast<int>(text.length());
}

void ReplaceRun(wxString& format, int& position, char letter, const wxDateTime& when,
                RunText textFor)
{
    // An invalid date has no fields to break down, so the run stays in the format and is only
    // stepped over.
    if (!when.IsValid()) {
        const int length = ConsecutiveCountOfChar(letter, position, format);
        position += length > 0 ? length : 1;
        return;
    }
    ReplaceRunAt(format, position, letter, Break(when), textFor);
}

// length serves as the width too: 7 gives "7" for one letter and "07" for two, 12 gives "12" for
// both. On false nothing has been appended, which the callers rely on when they keep the run.
bool OneOrTwoDigits(int length, int value, wxString& text)
{
    if (length != 1 && length != 2)
        return false;
    AppendPadded(text, value, static_cast<size_t>(length));
    return true;
}

// Names are looked up only for the runs that show them: a lookup costs more than
// the rest of a date.
bool NumberOrName(int length, int value, wxString (*fullName)(const Moment&), const Moment& at,
                  wxString& text)
{
    if (length == 3)
        text += fullName(at).Left(3);
    else if (length == 4)
        text += fullName(at);
    else
        return OneOrTwoDigits(length, value, text);
    return true;
}

wxString FullWeekDayName(const Moment& at)
{
    return WeekDayName(at, wxDateTime::Name_Full);
}

wxString FullMonthName(const Moment& at)
{
    return MonthName(at.tm, wxDateTime::Name_Full);
}

bool TwelveHourRun(int length, const Moment& at, wxString& text)
{
    return OneOrTwoDigits(length, TwelveHour(at.tm.hour), text);
}
bool HourRun(int length, const Moment& at, wxString& text)
{
    return OneOrTwoDigits(length, at.tm.hour, text);
}
bool MinuteRun(int length, const Moment& at, wxString& text)
{
    return OneOrTwoDigits(length, at.tm.min, text);
}
bool SecondRun(int length, const Moment& at, wxString& text)
{
    return OneOrTwoDigits(length, at.tm.sec, text);
}
bool MeridianRun(int length, const Moment& at, wxString& text)
{
    // The length is at least 1 here, because both callers count a run before they ask its rule;
    // Left then cuts "pm" to "p" for a single letter.
    if (length > 2)
        return false;
    text += wxString(at.tm.hour >= 12 ? L"pm" : L"am").Left(static_cast<size_t>(length));
    return true;
}
bool DayRun(int length, const Moment& at, wxString& text)
{
    return NumberOrName(length, at.tm.mday, &FullWeekDayName, at, text);
}
bool MonthRun(int length, const Moment& at, wxString& text)
{
    return NumberOrName(length, at.tm.mon + 1, &FullMonthName, at, text);
}
bool YearRun(int length, const Moment& at, wxString& text)
{
    // Runs of one, three or more than four letters have no rendering. The four places are filled
    // with blanks, not zeros, so the year 987 gives " 987".
    if (length == 2)
        text += ShortYear(at.tm.year);
    else if (length == 4)
        AppendPadded(text, at.tm.year, 4, L' ');
    else
        return false;
    return true;
}
bool DayOfYearRun(int length, const Moment& at, wxString& text)
{
    if (length != 1 && length != 3)
        return false;
    AppendPadded(text, at.dayOfYear, static_cast<size_t>(length));
    return true;
}
bool WeekRun(int length, const Moment& at, wxString& text)
{
    // OneOrTwoDigits would refuse these lengths too, but only after its argument, the week number,
    // had been worked out.
    if (length > 2)
        return false;
    return OneOrTwoDigits(length,
                          at.when.GetWeekOfYear(wxDateTime::Monday_First, wxDateTime::Local), text);
}

// Ties a letter to the rule that judges the run's length and appends its text. Case matters: "m"
// is minutes and "M" the month.
struct TokenRule
{
    char letter;
    RunText text;
};

const TokenRule kTokens[] = {{'h', &TwelveHourRun}, {'H', &HourRun},     {'m', &MinuteRun},
                             {'s', &SecondRun},     {'t', &MeridianRun}, {'d', &DayRun},
                             {'M', &MonthRun},      {'y', &YearRun},     {'D', &DayOfYearRun},
                             {'w', &WeekRun}};

} // namespace

// The whole run must match an entry, so "yyy" gets 0 and is later shown as literal text.
uint8_t GetDateTimeFormatData(const wxString& run)
{
    for (size_t i = 0; i < sizeof kRuns / sizeof kRuns[0]; ++i)
        if (run == kRuns[i])
            return static_cast<uint8_t>(i + 1);
    return 0;
}

wxString GetUsersDateTimeString(uint8_t code, const wxString& run, const wxDateTime* when,
                                int showDate, int showTime)
{
    // Comes before the literal runs are returned, so that without a date no stray separators are
    // left.
    if (!when || !when->IsValid())
        return wxString();
    // RunCodeText would print a colon for these codes, so they must not reach it.
    if (code < 1 || code > kColonCode)
        return run;
    // Slash and colon are hidden with their group, while a plain blank has code 0 and has already
    // been returned above.
    if ((IsTimeCode(code) && !showTime) || (IsDateCode(code) && !showDate))
        return wxString();
    return RunCodeText(code, Break(*when));
}

// Cuts wherever the character changes, with no quoting or escapes: "d/M" gives the codes 11, 26
// and 15, and "::" is one run of code 0. The runs joined in order give format again.
void ParseDateTimeFormatString(const wxString& format, std::vector<stDateTimeFormat>& list)
{
    list.clear();
    for (size_t start = 0; start < format.length();) {
        size_t end = start + 1;
        while (end < format.length() && format[end] == format[start])
            ++end;
        const wxString run = format.Mid(start, end - start);
        list.push_back(stDateTimeFormat{GetDateTimeFormatData(run), run});
        start = end;
    }
}

// Holds separators back until the next run shows whether they are needed. Without seconds,
// "H:mm:ss tt" gives "H:mm tt": the ":" before "ss" and the blank after it both wait, and only the
// later one is kept. With withoutClock, "yyyy/M/d H:mm:ss" gives "yyyy/M/d".
wxString CoarserDateTimeFormat(const wxString& format, bool withoutClock)
{
    const uint8_t kFirstSecondsCode = 7, kLastSecondsCode = 8;
    std::vector<stDateTimeFormat> runs;
    ParseDateTimeFormatString(format, runs);
    const auto dropped = [&](uint8_t code) {
        return withoutClock ? code >= kFirstTimeCode && code <= kLastTimeCode
                            : code >= kFirstSecondsCode && code <= kLastSecondsCode;
    };
    // Code 0 counts as well, so a plain blank, but also a run such as "yyy", is held back like a
    // separator.
    const auto separator = [](uint8_t code) {
        return code == 0 || code == kSpaceCode || code == kSlashCode || code == kColonCode;
    };
    wxString kept;
    std::vector<wxString> between; // separators since the last run kept
    bool anyKept = false;
    bool droppedSince = false;
    for (const stDateTimeFormat& run : runs) {
        if (separator(run.code)) {
            between.push_back(run.run);
        } else if (dropped(run.code)) {
            droppedSince = true;
        } else {
            // With nothing dropped in between, all waiting separators go in unchanged. After a
            // drop the last one goes in, and none if no run was kept before: "H:mm d/M" without
            // the clock begins at "d".
            if (!droppedSince)
                for (const wxString& text : between)
                    kept += text;
            else if (anyKept && !between.empty())
                kept += between.back();
            kept += run.run;
            between.clear();
            anyKept = true;
            droppedSince = false;
        }
    }
    // Separators at the end are lost once a run after the last kept one was dropped, so "H:mm:ss"
    // does not end up as "H:mm:".
    if (!droppedSince)
        for (const wxString& text : between)
            kept += text;
    return kept;
}

int ConsecutiveCountOfChar(char ch, int from, const wxString& text)
{
    // Tested before the cast, which would turn a negative from into a huge index.
    if (from < 0)
        return 0;
    int count = 0;
    for (size_t i = static_cast<size_t>(from); i < text.length() && text[i] == ch; ++i)
        ++count;
    return count;
}

void GetDateTimeString(wxString& format, const wxDateTime& when)
{
    if (when.IsValid())
        GetDateTimeString(format, when, when.GetTm(wxDateTime::Local));
}

void GetDateTimeString(wxString& format, const wxDateTime& when, const wxDateTime::Tm& local)
{
    if (!when.IsValid())
        return;
    // One local-time breakdown serves every token of the date, and the text is built
    // by appending: what a token inserts is never read again as a token.
    const Moment at = Break(when, local);
    wxString text;
    text.reserve(format.length() + 16);
    for (size_t position = 0; position < format.length();) {
        const wxChar letter = format[position].GetValue();
        const TokenRule* rule =
            std::find_if(std::begin(kTokens), std::end(kTokens),
                         [letter](const TokenRule& r) { return r.letter == letter; });
        // Characters without a rule are taken one at a time, so each "~" gives its own blank.
        if (rule == std::end(kTokens)) {
            text += letter == '~' ? wxChar(' ') : letter;
            ++position;
            continue;
        }
        const int length = ConsecutiveCountOfChar(rule->letter, static_cast<int>(position), format);
        // A rule that refuses the length has appended nothing, so the run is copied as it was:
        // "ddddd" stays "ddddd".
        if (!rule->text(length, at, text))
            text.append(format, position, static_cast<size_t>(length));
        position += static_cast<size_t>(length);
    }
    // format is read up to the end of the loop, so the result replaces it only now.
    format.swap(text);
}

// This formatter and those down to GetWeekNumberFormat differ only in letter and rule, which must
// agree with kTokens. Each call breaks the date down anew.
void GetTwelveHoursFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'h', when, &TwelveHourRun);
}

void GetTwentyFourHoursFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'H', when, &HourRun);
}

void GetMinutesFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'm', when, &MinuteRun);
}

void GetSecondsFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 's', when, &SecondRun);
}

void GetAntePostMeridianFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 't', when, &MeridianRun);
}

void GetDayOfMonthFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'd', when, &DayRun);
}

void GetMonthFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'M', when, &MonthRun);
}

void GetYearFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'y', when, &YearRun);
}

void GetDayOfYearFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'D', when, &DayOfYearRun);
}

void GetWeekNumberFormat(wxString& format, int& position, const wxDateTime& when)
{
    ReplaceRun(format, position, 'w', when, &WeekRun);
}

void GetSpaceFormat(wxString& format, int& position, const wxDateTime&)
{
    // The count is 0 outside the text, which guards the index below. Only one character is handled
    // per call, so a run of "~" takes several.
    if (ConsecutiveCountOfChar('~', position, format) > 0)
        format[static_cast<size_t>(position)] = ' ';
    ++position;
}

wxString GetSystemDateTimeSeparator(int dateSeparator)
{
    return dateSeparator ? "/" : ":";
}

wxString GetSystemDTF(int order, const wxString& dateTimeFormatSetting)
{
    if (!dateTimeFormatSetting.empty())
        return dateTimeFormatSetting;
    const wxString date = GetSystemDateTimeSeparator(1);
    const wxString time = GetSystemDateTimeSeparator(0);
    wxString format;
    if (order == 2)
        format = "yyyy" + date + "M" + date + "d";
    else if (order == 1)
        format = "d" + date + "M" + date + "yyyy";
    else
        format = "M" + date + "d" + date + "yyyy";
    return format + " H" + time + "mm" + time + "ss";
}

wxString TimeOutPutText(const wxDateTime& time, const wxString& format)
{
    if (!time.IsValid())
        return wxString();
    // Broken down once: the year decides whether there is a text, and the same fields are then
    // rendered. The work is done on a copy, since GetDateTimeString rewrites its argument.
    const wxDateTime::Tm local = time.GetTm(wxDateTime::Local);
    wxString expanded;
    if (local.year != 1970) {
        expanded = format;
        GetDateTimeString(expanded, time, local);
    }
    return expanded;
}
