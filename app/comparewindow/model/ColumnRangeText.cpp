/*
 * Reads the column ranges typed into a settings field and stores them in a session.
 * ReadColumnRanges splits and checks the text without touching the session; StoreColumnRanges then
 * writes the slots of one kind and marks that kind as in use.
 */
#include "comparewindow/model/ColumnRangeText.h"

#include "sessions/SessionOptionText.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace {

// A column takes a byte of the rule's map: longer numbers are not columns.
constexpr size_t kMostDigits = 6;

const char kIncorrectValue[] = "You have entered an incorrect value";
const char kZeroStart[] = "0 - inadmissible value. Please enter a different value for the range";
const char kTooManyRanges[] = "Enter at most four ranges";

bool IsSeparator(wxUniChar c)
{
    return c == ';' || c == ':';
}

// The item's first two numbers; false when a number is too long to be a column.
bool ReadItem(const wxString& item, stColumnRange& range)
{
    // Anything but a digit separates numbers, and a third number is ignored. "5-12" gives 5 to 12,
    // "12-5" is swapped to the same, "7" gives 7 to 7, and "1234567" is refused.
    int numbers[2] = {0, 0};
    int found = 0;
    size_t i = 0;
    while (i < item.size() && found < 2) {
        if (!wxIsdigit(item[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < item.size() && wxIsdigit(item[end]))
            ++end;
        if (end - i > kMostDigits)
            return false;
        long value = 0;
        item.Mid(i, end - i).ToLong(&value);
        numbers[found++] = static_cast<int>(value);
        i = end;
    }
    range.from = numbers[0];
    range.to = numbers[0] != 0 && numbers[1] == 0 ? numbers[0] : numbers[1];
    if (range.from > range.to && range.to != 0)
        std::swap(range.from, range.to);
    return true;
}

} // namespace

ColumnRangeReading ReadColumnRanges(const wxString& text)
{
    ColumnRangeReading reading;
    int slot = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const wxString item = text.Mid(start, end - start);
        start = end + 1;
        // Blank items take no slot, so "3-4;;8" fills two, and a trailing separator after four
        // ranges is not refused.
        if (wxString(item).Trim().Trim(false).empty())
            continue;
        if (slot == kColumnRanges) {
            reading.refusal = kTooManyRanges;
            return reading;
        }
        if (!ReadItem(item, reading.ranges[slot])) {
            reading.refusal = kIncorrectValue;
            return reading;
        }
        ++slot;
    }
    // Catches items such as "0-5" once the others have been read. A refusal can leave ranges
    // filled, so only accepted tells whether they count.
    for (stColumnRange& range : reading.ranges)
        if (range.from == 0 && range.to != 0) {
            reading.refusal = kZeroStart;
            return reading;
        }
    reading.accepted = true;
    return reading;
}

wxString ColumnRangesFieldText(const stSessionSettings& session, int kind)
{
    wxString text = GetCompareIgnoreString(session, kind == kCompareColumnRanges ? 1 : 0);
    text.Replace(":", ";");
    return text;
}

bool SwitchOffColumnRanges(stSessionSettings& session, int kind)
{
    // Acts only when this kind is the one in use, and keeps the stored ranges. The result tells
    // whether anything changed.
    if (session.columnRangeUse != kind)
        return false;
    session.columnRangeUse = 0;
    return true;
}

void StoreColumnRanges(stSessionSettings& session, int kind,
                       const stColumnRange (&ranges)[kColumnRanges])
{
    stColumnRange* target =
        kind == kCompareColumnRanges ? session.compareRanges : session.ignoreRanges;
    bool any = false;
    for (int i = 0; i < kColumnRanges; ++i) {
        target[i] = ranges[i];
        any = any || ranges[i].from != 0 || ranges[i].to != 0;
    }
    // One field names the kind in use, so storing ranges of one kind takes the other out of use
    // without clearing its array. Four empty ranges switch both off.
    session.columnRangeUse = any ? kind : 0;
}
