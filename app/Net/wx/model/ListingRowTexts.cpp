#include "Net/wx/model/ListingRowTexts.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/regex.h>

namespace orv {
namespace {

// The locale's time of day to the minute: its seconds gone, with the separator before.
wxString LocaleTimeWithoutSeconds()
{
    wxString format = wxLocale::GetInfo(wxLOCALE_TIME_FMT);
    wxRegEx(".?%S").Replace(&format, wxString());
    return format;
}

} // namespace

wxString RowSizeText(wxLongLong_t size)
{
    if (size <= 1023)
        return wxString::Format(_("%lld bytes"), static_cast<long long>(size));
    return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(size)),
                                            _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
}

wxString RowDateTimeText(const wxDateTime& date, TimeGrain grain)
{
    if (!date.IsValid())
        return wxString();
    const wxString day = date.FormatDate();
    switch (grain) {
    case TimeGrain::Day:
        return day;
    case TimeGrain::Minute:
        return day + " " + date.Format(LocaleTimeWithoutSeconds());
    case TimeGrain::Second:
        break;
    }
    return day + " " + date.FormatTime();
}

} // namespace orv
