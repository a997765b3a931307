/*
 * Turns a time into report text by two routes: the user's format, rendered run by run, and a fixed
 * numeric form for when that yields nothing. GetDateTimeFormattetString parses the format on each
 * call and passes the runs to GetDateString, which picks the route; other items go straight to
 * wxDateTime.
 */
#include "reports/ReportDates.h"

namespace {

constexpr size_t kItemLimit = 781;

wxString FixedForm(const wxDateTime& when, int dateOrder, int wantDate, int wantTime, int seconds)
{
    const wxDateTime::Tm tm = when.GetTm();
    // wxDateTime counts months from 0, so March arrives as 2 and prints as 3.
    const int month = tm.mon + 1;
    const int day = tm.mday;
    const int year = tm.year;
    const wxString date = GetSystemDateTimeSeparator(1);
    const wxString time = GetSystemDateTimeSeparator(0);
    wxString text;
    if (wantDate) {
        if (dateOrder == 1)
            text << day << date << month << date << year;
        else if (dateOrder == 2)
            text << year << date << month << date << day;
        else
            text << month << date << day << date << year;
        text << " ";
    }
    if (wantTime) {
        // The hour is not padded but minutes and seconds are: five past nine gives 9, the
        // separator, 05.
        text << tm.hour << time << wxString::Format("%02d", tm.min);
        if (seconds)
            text << time << wxString::Format("%02d", tm.sec);
    }
    return text;
}

} // namespace

wxString GetDateString(const wxDateTime* when, int dateOrder, int useList, int wantDate,
                       int wantTime, int seconds, const std::vector<stDateTimeFormat>* list)
{
    if (!when || !when->IsValid())
        return wxString();
    if (useList && list) {
        wxString text;
        for (const stDateTimeFormat& run : *list)
            text << GetUsersDateTimeString(run.code, run.run, when, wantDate, wantTime);
        // An empty list renders to nothing, and the fixed form then takes over.
        if (!text.empty())
            return text;
    }
    return FixedForm(*when, dateOrder, wantDate, wantTime, seconds);
}

wxString GetDateTimeFormattetString(const wxString& item, const wxDateTime& when,
                                    const wxString& userFormat)
{
    if (!when.IsValid())
        return wxString();
    std::vector<stDateTimeFormat> runs;
    ParseDateTimeFormatString(GetSystemDTF(0, userFormat), runs);
    wxString text;
    if (item == "%X") {
        text = GetDateString(&when, 0, 1, 0, 1, 1, &runs);
    } else if (item == "%x") {
        // The fixed form ends a date with a blank even when no time follows, so the trim is needed
        // on that route too.
        text = GetDateString(&when, 0, 1, 1, 0, 1, &runs);
        text.Trim(true);
    } else {
        text = when.Format(item);
    }
    return text.Left(kItemLimit);
}
