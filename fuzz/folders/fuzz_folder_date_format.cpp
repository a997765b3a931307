// The folder views' date column renders every file time through the user's folder
// date format. Input: four bytes of a time (seconds from 1970), one byte of flags,
// then the format (to its first zero: the column holds C texts). The text handed
// back is the format rendered in place.
#include "driver/FuzzInput.h"
#include "folders/FolderColumnTexts.h"
#include "services/DateTimeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxDateTime when(static_cast<time_t>(static_cast<std::int32_t>(input.Word())));
    const int skipInvalid = input.Byte() & 1;
    const wxString format = TextOf(input.Rest()).BeforeFirst(wxUniChar(0));

    wchar_t* text = nullptr;
    GetTimeOutPutData(text, when, skipInvalid, format);
    wxString expected;
    if (when.IsValid() && when.GetYear(wxDateTime::Local) != 1970) {
        expected = format;
        GetDateTimeString(expected, when);
    }
    // An invalid time (the value -1 is one) leaves the text or empties it.
    FUZZ_CHECK(when.IsValid() ? text && expected == text : skipInvalid ? !text : text && !*text);
    const wxString before = text ? wxString(text) : wxString("<none>");
    GetTimeOutPutData(text, wxDateTime(), skipInvalid, format);
    FUZZ_CHECK(skipInvalid ? (text ? wxString(text) : wxString("<none>")) == before
                           : text && !*text);
    delete[] text;
    GetCurrentTimeString(format);
    return 0;
}
