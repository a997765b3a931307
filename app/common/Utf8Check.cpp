#include "common/Utf8Check.h"

namespace orv {
namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// The length of the sequence that starts with lead and the allowed range of its
// second byte (later bytes are always 80..BF); 0 for a byte that cannot start one.
int SequenceOf(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (InRange(lead, 0xC2, 0xDF))
        return 2;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    if (InRange(lead, 0xE0, 0xEF))
        return 3;
    if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    return InRange(lead, 0xF0, 0xF4) ? 4 : 0;
}

} // namespace

bool IsWellFormedUtf8(const std::string& bytes)
{
    const size_t size = bytes.size();
    for (size_t i = 0; i < size;) {
        unsigned char low = 0, high = 0;
        const int length = SequenceOf(static_cast<unsigned char>(bytes[i]), low, high);
        if (length == 0 || size - i < static_cast<size_t>(length))
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char byte = static_cast<unsigned char>(bytes[i + k]);
            if (!(k == 1 ? InRange(byte, low, high) : InRange(byte, 0x80, 0xBF)))
                return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

bool IsUnicodeText(const wxString& text)
{
    for (wxUniChar c : text) {
        const wxUint32 value = c.GetValue();
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
    }
    return true;
}

} // namespace orv
