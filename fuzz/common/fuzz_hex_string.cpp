// The hexadecimal codec reads string values from settings files and remote records.
// Any input must decode without a crash to well-formed text, and every well-formed
// UTF-8 text must survive the round trip.
#include "common/HexString.h"
#include "common/Utf8Check.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckHexString(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsUpperHex(const wxString& hex)
{
    for (wxUniChar c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

void CheckRoundTrip(const wxString& text)
{
    const wxString hex = orv::ToHexString(text);
    CheckHexString(hex.length() == 2 * std::string(text.utf8_str().data()).size());
    CheckHexString(IsUpperHex(hex));
    CheckHexString(orv::FromHexString(hex) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Every byte as one character, so non-ASCII characters and U+0000 reach the decoder.
    const wxString latin1(bytes.data(), wxConvISO8859_1, bytes.size());
    const wxString decoded = orv::FromHexString(latin1);
    CheckHexString(orv::IsWellFormedUtf8(std::string(decoded.utf8_str().data())));
    CheckHexString(decoded.Find(wxUniChar(0)) == wxNOT_FOUND);
    CheckRoundTrip(decoded);

    const std::string text = bytes.substr(0, bytes.find('\0'));
    if (orv::IsWellFormedUtf8(text))
        CheckRoundTrip(wxString::FromUTF8(text.data(), text.size()));
    return 0;
}
