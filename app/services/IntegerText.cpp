/*
 * Turns integers into text, through the library's formatting or, for decimal digits alone, by
 * repeated division.
 */
#include "services/IntegerText.h"

#include <algorithm>

void orv_itot_S(int value, wxString& out, int radix)
{
    out.clear();
    if (radix == 16)
        out.Printf("%x", static_cast<unsigned>(value));
    else
        out.Printf("%i", value);
}

void orv_itot_s(int value, wchar_t* buffer, int capacity, int radix)
{
    if (!buffer || capacity <= 0)
        return;
    wxString text;
    orv_itot_S(value, text, radix);
    const std::wstring wide = text.ToStdWstring();
    // One place is kept for the terminator: 12345 with capacity 4 gives "123".
    const size_t count = std::min(wide.size(), static_cast<size_t>(capacity - 1));
    std::copy_n(wide.begin(), count, buffer);
    buffer[count] = L'\0';
}

wchar_t* DecimalDigitsBefore(wchar_t* end, uint64_t value)
{
    // The test comes last so that 0 still gives one digit.
    do {
        *--end = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}
