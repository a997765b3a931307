#include "platform/LocaleDateFormat.h"

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace zdPlatform {

wxString FormatMediumDate(int year, int month, int day, const std::string& localeName)
{
    const icu::Locale locale =
        localeName.empty() ? icu::Locale::getDefault() : icu::Locale(localeName.c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    if (!format)
        return wxString();
    // The caller has already taken the date in its own time zone: noon of that date in
    // UTC, formatted in UTC, is that date whatever zone this machine is in.
    format->setTimeZone(*icu::TimeZone::getGMT());
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), locale, status);
    calendar.setLenient(false);
    calendar.clear();
    calendar.set(year, month - 1, day, 12, 0, 0);
    const UDate instant = calendar.getTime(status);
    if (U_FAILURE(status))
        return wxString();
    icu::UnicodeString text;
    format->format(instant, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

} // namespace zdPlatform
