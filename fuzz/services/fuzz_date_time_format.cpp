// The date and time format is a setting the user types. Input: four bytes of a
// time (seconds from 1970, any 32-bit value), one byte of switches, then the format.
// Both renderings must end, the run split must give back the format, and the token
// formatters, which rewrite the format in place, must move forward and stay inside
// it from any position.
#include "driver/FuzzInput.h"
#include "services/DateTimeFormat.h"

#include <vector>

namespace {

using Formatter = void (*)(wxString&, int&, const wxDateTime&);

const Formatter kFormatters[] = {
    GetTwelveHoursFormat,      GetTwentyFourHoursFormat, GetMinutesFormat, GetSecondsFormat,
    GetAntePostMeridianFormat, GetDayOfMonthFormat,      GetMonthFormat,   GetYearFormat,
    GetDayOfYearFormat,        GetWeekNumberFormat,      GetSpaceFormat};

void CheckRuns(const wxString& format, const wxDateTime& when, int showDate, int showTime)
{
    std::vector<stDateTimeFormat> runs;
    ParseDateTimeFormatString(format, runs);
    wxString joined;
    for (const stDateTimeFormat& run : runs) {
        FUZZ_CHECK(!run.run.empty());
        FUZZ_CHECK(run.run.find_first_not_of(run.run[0]) == wxString::npos);
        FUZZ_CHECK(run.code == GetDateTimeFormatData(run.run));
        const wxUniChar first = run.run[0];
        if (first.IsAscii())
            FUZZ_CHECK(ConsecutiveCountOfChar(static_cast<char>(first.GetValue()),
                                              static_cast<int>(joined.length()),
                                              format) == static_cast<int>(run.run.length()));
        joined += run.run;
        GetUsersDateTimeString(run.code, run.run, &when, showDate, showTime);
        GetUsersDateTimeString(run.code, run.run, nullptr, showDate, showTime);
    }
    FUZZ_CHECK(joined == format);
}

void CheckFormatters(const wxString& format, const wxDateTime& when)
{
    const int length = static_cast<int>(format.length());
    for (Formatter formatter : kFormatters)
        for (int start = 0; start <= length && start < 64; ++start) {
            wxString text = format;
            int position = start;
            formatter(text, position, when);
            FUZZ_CHECK(position > start && position <= static_cast<int>(text.length()) + 1);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxDateTime when(static_cast<time_t>(static_cast<std::int32_t>(input.Word())));
    const std::uint8_t switches = input.Byte();
    const wxString format = TextOf(input.Rest());

    CheckRuns(format, when, switches & 1, switches & 2);
    CheckFormatters(format, when);
    wxString rendered = format;
    GetDateTimeString(rendered, when);
    wxString unchanged = format;
    GetDateTimeString(unchanged, wxDateTime());
    FUZZ_CHECK(unchanged == format);
    GetSystemDTF(switches >> 2, format);
    GetSystemDateTimeSeparator(switches & 4);
    return 0;
}
