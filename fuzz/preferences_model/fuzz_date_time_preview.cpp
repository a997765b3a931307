// The preview of the date and time pattern the user types. Input: four bytes of a
// time (seconds from 1970, any 32-bit value), a byte of alignment, two bytes of field
// width, then the pattern. The preview is the folder views' rendering of the same
// instant, and the shift only puts spaces before the trimmed text, as many as the
// alignment arithmetic gives.
#include "driver/FuzzInput.h"
#include "preferences/model/DateTimePreview.h"
#include "services/DateTimeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxDateTime when(static_cast<time_t>(static_cast<std::int32_t>(input.Word())));
    const int alignment = static_cast<int>(input.Byte() % 4) - 1;
    const int low = input.Byte();
    const int width = low | (input.Byte() << 8);
    const wxString pattern = TextOf(input.Rest());

    const wxString preview = EvaluateDateTimePattern(pattern, when);
    wxString views = pattern;
    GetDateTimeString(views, when);
    FUZZ_CHECK(preview == views);

    const auto measure = [](const wxString& text) { return 7 * static_cast<int>(text.length()); };
    const wxString shifted = SetAlignment(preview, alignment, width, measure);
    wxString trimmed = preview;
    trimmed.Trim(true).Trim(false);
    FUZZ_CHECK(shifted.EndsWith(trimmed));
    const size_t spaces = shifted.length() - trimmed.length();
    FUZZ_CHECK(static_cast<int>(spaces) ==
               AlignmentSpaces(width, measure(trimmed), measure(" "), alignment));
    FUZZ_CHECK(spaces == 0 || alignment == 0 || alignment == 1);
    return 0;
}
