#include "Net/wx/model/ListingRowTexts.h"

#include "Config/zdConfig.h"
#include "services/DateTimeFormat.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {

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
    const wxString format = GetSystemDTF(0, zdConfig::Instance()->m_setDateAndTimeFormat);
    return TimeOutPutText(date, grain == TimeGrain::Second
                                    ? format
                                    : CoarserDateTimeFormat(format, grain == TimeGrain::Day));
}

} // namespace orv
