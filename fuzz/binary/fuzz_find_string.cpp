// The find-string conversion over arbitrary typed text. The first byte chooses the
// mode (bit 0 text, bit 1 UTF-16 file); the rest is the text, as UTF-8 when it is
// valid and one character per byte otherwise.
#include "binary/FindString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/strconv.h>

namespace {

size_t HexDigits(const wxString& text)
{
    size_t digits = 0;
    for (wxUniChar ch : text)
        digits += IsValidTcharToHex(static_cast<wchar_t>(ch.GetValue())) ? 1 : 0;
    return digits;
}

void CheckFindString(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int asText = data[0] & 1;
    const int fileIsUtf16 = (data[0] >> 1) & 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    wxString text = wxString::FromUTF8(bytes, size - 1);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, size - 1);

    std::vector<unsigned char> pattern;
    const bool found = ConvertFindStringToBytes(text, pattern, asText, fileIsUtf16);
    CheckFindString(found == !pattern.empty());
    if (!asText)
        CheckFindString(pattern.size() == HexDigits(text) / 2);
    else if (!fileIsUtf16)
        CheckFindString(pattern.size() == text.length());
    else
        CheckFindString(pattern.size() >= 2 * text.length() && pattern.size() <= 4 * text.length());
    return 0;
}
