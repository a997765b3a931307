// The column ranges field holds whatever the user types. Input: the typed text. An
// accepted text gives sound ranges (both ends set or neither, low not above high,
// at most six digits each) whose shown text reads back to the same ranges, and a
// rule whose map covers them; a refused text names why.
#include "comparewindow/model/ColumnRangeText.h"
#include "comparewindow/model/ColumnRule.h"
#include "driver/FuzzInput.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    const ColumnRangeReading reading = ReadColumnRanges(text);
    if (!reading.accepted) {
        FUZZ_CHECK(!reading.refusal.empty());
        return 0;
    }
    for (const stColumnRange& range : reading.ranges) {
        FUZZ_CHECK((range.from == 0) == (range.to == 0));
        FUZZ_CHECK(range.from <= range.to && range.to <= 999999 && range.from >= 0);
    }
    stSessionSettings session;
    StoreColumnRanges(session, kIgnoreColumnRanges, reading.ranges);
    const ColumnRangeReading again =
        ReadColumnRanges(ColumnRangesFieldText(session, kIgnoreColumnRanges));
    FUZZ_CHECK(again.accepted);
    for (int i = 0; i < kColumnRanges; ++i)
        FUZZ_CHECK(again.ranges[i].from == reading.ranges[i].from &&
                   again.ranges[i].to == reading.ranges[i].to);
    const ColumnRule rule(session);
    for (const stColumnRange& range : reading.ranges)
        if (range.from > 0)
            FUZZ_CHECK(rule.LeavesOut(range.from - 1) && rule.LeavesOut(range.to - 1));
    return 0;
}
