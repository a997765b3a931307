/*
 * Reads the values of SIZE and MDTM replies strictly, character by character, and writes the
 * caller's result only once the whole value has passed. A refused value therefore leaves the
 * caller's earlier size or date as it was.
 */
#include "Net/protocols/FtpReplyValues.h"

#include <ctime>

namespace orv {
namespace {

// The caller must make sure that from + count lies within value. On false, number may hold the
// digits read so far.
bool Digits(const wxString& value, size_t from, size_t count, int& number)
{
    number = 0;
    for (size_t i = from; i < from + count; ++i) {
        const wxUniChar c = value[i];
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

} // namespace

bool ParseSizeValue(const wxString& value, std::int64_t& size)
{
    wxString digits = value;
    digits.Trim(false).Trim(true);
    // Eighteen digits reach at most 999999999999999999, which fits in 64 signed bits, so the sum
    // below cannot overflow. Leading zeros count towards the limit.
    if (digits.empty() || digits.length() > 18)
        return false;
    std::int64_t number = 0;
    for (const wxUniChar c : digits) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    size = number;
    return true;
}

bool ParseMdtmValue(const wxString& value, wxDateTime& date)
{
    int year, month, day, hour, minute, second;
    // The length test comes first because Digits indexes without a check of its own.
    if (value.length() < 14 || !Digits(value, 0, 4, year) || !Digits(value, 4, 2, month) ||
        !Digits(value, 6, 2, day) || !Digits(value, 8, 2, hour) || !Digits(value, 10, 2, minute) ||
        !Digits(value, 12, 2, second))
        return false;
    if (value.length() > 14 && value[14] != '.')
        return false;
    // The month is checked before GetNumberOfDays uses it, so month - 1 is a real month;
    // 20230229000000 fails here because February 2023 has 28 days.
    if (month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year) || hour > 23 ||
        minute > 59 || second > 60)
        return false;
    const wxDateTime::wxDateTime_t milliseconds = date.IsValid() ? date.GetMillisecond() : 0;
    // The C library's own UTC conversion: the toolkit's keeps the first zone it saw.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // A leap second is shown as the last second of its minute.
    fields.tm_sec = second == 60 ? 59 : second;
    date = wxDateTime(timegm(&fields));
    date.SetMillisecond(milliseconds);
    return true;
}

} // namespace orv
