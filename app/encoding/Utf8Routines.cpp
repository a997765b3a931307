/*
 * Holds the UTF-8 primitives and the conversions built on them. Detect1UTF8SymbolSize checks the
 * shape of a sequence, DecodeUTF8Symbol adds the range rules and extracts the code point, and
 * EncodeUTF8Symbol goes the other way. The conversions to wide text and Windows-1252 and the
 * lower-casing chain these together, and abandon the whole result at the first character that
 * fails. The functions after them stand alone: byte swapping, wxString and locale conversion, and
 * joining or splitting 64-bit values.
 */
#include "encoding/Utf8Routines.h"

#include "encoding/SingleByteEncoding.h"

#include <algorithm>
#include <cstring>
#include <unicode/uchar.h>
#include <wx/strconv.h>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsContinuationValue(int value)
{
    // The sign test must precede the cast: -65 would become 0xBF and pass as a continuation byte.
    return value >= 0 && IsContinuation(static_cast<unsigned char>(value));
}

int LeadSize(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes and F8 upward cannot start a character.
    return 0;
}

// The lead-byte rules of the reference converters: no overlong forms, nothing
// above U+10FFFF. Surrogate values are let through, as the decoders always did.
bool IsLegalStart(const unsigned char* bytes, int size)
{
    const unsigned char lead = bytes[0];
    switch (size) {
    case 2:
        // C0 and C1 would carry values below 0x80, which fit in one byte.
        return lead >= 0xC2;
    case 3:
        // E0 9F BF would be U+07FF, which fits in two bytes.
        return lead != 0xE0 || bytes[1] >= 0xA0;
    case 4:
        // F0 8F BF BF would be U+FFFF, which fits in three bytes.
        if (lead == 0xF0)
            return bytes[1] >= 0x90;
        // F4 90 80 80 would be U+110000, just past the last code point.
        if (lead == 0xF4)
            return bytes[1] <= 0x8F;
        return lead < 0xF4;
    default:
        return true;
    }
}

} // namespace

int GetUTF8CharCount(unsigned char lead)
{
    if ((lead & 0xC0) != 0xC0)
        return 1;
    if (!(lead & 0x20))
        return 2;
    if (!(lead & 0x10))
        return 3;
    if (!(lead & 0x08))
        return 4;
    return (lead & 0x04) ? 6 : 5;
}

int Detect1UTF8SymbolSize(const unsigned char* bytes, size_t available)
{
    if (!bytes || available == 0)
        return 0;
    const int size = LeadSize(bytes[0]);
    // Checked before the loop, so no continuation byte is read beyond available.
    if (size == 0 || available < static_cast<size_t>(size))
        return 0;
    for (int k = 1; k < size; ++k)
        if (!IsContinuation(bytes[k]))
            return 0;
    return size;
}

bool IsUTF8Symbol(unsigned char lead, int next1, int next2, int)
{
    if ((lead & 0xE0) == 0xC0)
        return IsContinuationValue(next1);
    if ((lead & 0xF0) == 0xE0)
        return IsContinuationValue(next1) && IsContinuationValue(next2);
    return false;
}

int GetUTFLength(const unsigned char* bytes, int length)
{
    if (!bytes)
        return 0;
    int extra = 0;
    for (int i = 0; i < length; ++i) {
        // Only lead bytes add to the sum: in E2 82 AC the lead announces 3 and adds 2, and the two
        // continuation bytes count as 1 and add nothing.
        const int count = GetUTF8CharCount(bytes[i]);
        if (count >= 2)
            extra += count - 1;
    }
    return extra;
}

std::uint64_t CountUTF8Characters(const char* text, std::uint64_t length)
{
    if (!text)
        return 0;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::uint64_t continuations = 0;
    std::uint64_t i = 0;
    for (std::uint64_t word = 0; i + 8 <= length; i += 8) {
        // The copy allows any alignment. Shifting the word left by one puts bit 6 of each byte in
        // the place of bit 7, so the mask keeps bytes with bit 7 set and bit 6 clear, in either
        // byte order.
        std::memcpy(&word, text + i, 8);
        // One bit a continuation byte at the bottom of its byte; the product sums them.
        const std::uint64_t marks = (word & ~(word << 1) & kHigh) >> 7;
        // The sum gathers in the top byte and is at most 8, so it cannot overflow.
        continuations += (marks * 0x0101010101010101ULL) >> 56;
    }
    for (; i < length; ++i)
        continuations += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 ? 1 : 0;
    return length - continuations;
}

int DecodeUTF8Symbol(const unsigned char* bytes, size_t available, char32_t& codePoint)
{
    const int size = Detect1UTF8SymbolSize(bytes, available);
    if (size == 0 || !IsLegalStart(bytes, size))
        return 0;
    // Indexed by size, it strips the length bits of the lead. E2 82 AC starts as 0x2, becomes 0x82
    // and ends as 0x20AC.
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = bytes[0] & kLeadMask[size];
    for (int k = 1; k < size; ++k)
        value = (value << 6) | (bytes[k] & 0x3F);
    codePoint = value;
    return size;
}

int EncodeUTF8Symbol(char32_t codePoint, unsigned char* out)
{
    if (codePoint < 0x80) {
        out[0] = static_cast<unsigned char>(codePoint);
        return 1;
    }
    int size = 0;
    if (codePoint < 0x800)
        size = 2;
    else if (codePoint < 0x10000)
        size = 3;
    else if (codePoint <= 0x10FFFF)
        size = 4;
    else
        return 0;
    static const unsigned char kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // Fills from the last byte back, six bits at a time, until only the lead's bits remain: 0x20AC
    // writes AC, then 82, and leaves 0x2 for the lead E2.
    for (int k = size - 1; k > 0; --k) {
        out[k] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    out[0] = static_cast<unsigned char>(kLeadMark[size] | codePoint);
    return size;
}

bool UTF8toUNICODE(const char* utf8, size_t length, std::wstring& out)
{
    out.clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8);
    for (size_t at = 0; bytes && at < length;) {
        char32_t codePoint = 0;
        const int size = DecodeUTF8Symbol(bytes + at, length - at, codePoint);
        if (size == 0) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<wchar_t>(codePoint));
        at += static_cast<size_t>(size);
    }
    // Null or empty text skips the loop and ends here as false, just like text that fails to
    // decode.
    return !out.empty();
}

bool UTF8toANSI(const char* utf8, size_t length, std::string& out)
{
    out.clear();
    std::wstring wide;
    if (!UTF8toUNICODE(utf8, length, wide))
        return false;
    for (wchar_t ch : wide) {
        const int byte = EncodeWindows1252(static_cast<char32_t>(ch));
        if (byte < 0) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

void ZD_UTF8ToLower(stUTF8Symbol& symbol)
{
    const size_t size = static_cast<size_t>(std::clamp<int32_t>(symbol.size, 0, 8));
    // Before each write at most 8 bytes are used and a character takes at most 4, so the growth
    // test may follow the write.
    unsigned char lower[8 + 4] = {};
    size_t written = 0;
    for (size_t at = 0; at < size;) {
        char32_t codePoint = 0;
        const int length = DecodeUTF8Symbol(symbol.bytes + at, size - at, codePoint);
        if (length == 0)
            return;
        at += static_cast<size_t>(length);
        written += static_cast<size_t>(EncodeUTF8Symbol(
            static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint))), lower + written));
        // U+023A takes two bytes but its lower case U+2C65 takes three; returning here leaves the
        // symbol untouched.
        if (written > size)
            return;
    }
    if (written == 0)
        return;
    std::memset(symbol.bytes, 0, sizeof symbol.bytes);
    std::memcpy(symbol.bytes, lower, written);
    symbol.size = static_cast<int32_t>(written);
}

uint16_t ReverseByteOrderWORD(uint16_t value)
{
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

wxString cstr_to_uni_s_to_s(const std::string& bytes)
{
    // The explicit length keeps zero bytes inside the text from ending it.
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string uni_to_cstr_New_STL_W(const wchar_t* text)
{
    if (!text || !*text)
        return std::string();
    const wxCharBuffer bytes = wxConvLibc.cWC2MB(text);
    // A null buffer is how wxWidgets reports text it could not convert.
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

std::string uni_to_cstr_New_STL_S(const wxString& text)
{
    return uni_to_cstr_New_STL_W(text.wc_str());
}

void cstr_to_uni(const wxString& text, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    std::fill(buffer, buffer + size, L'\0');
    // The last cell is left out, so the buffer ends in a zero even when the text is cut.
    const size_t count = std::min(static_cast<size_t>(size - 1), text.length());
    std::copy_n(text.wc_str(), count, buffer);
}

uint64_t Get64ValueD(uint64_t low, uint64_t high)
{
    // Without the mask, a sign-extended negative low half would overwrite the high half with ones.
    return (high << 32) | (low & 0xFFFFFFFFu);
}

int64_t Get64ValueL(int64_t low, int64_t high)
{
    return static_cast<int64_t>(
        Get64ValueD(static_cast<uint64_t>(low), static_cast<uint64_t>(high)));
}

void GetLowHighD(uint64_t value, uint64_t& low, uint64_t& high)
{
    low = value & 0xFFFFFFFFu;
    high = value >> 32;
}

void GetLowHighL(int64_t value, int64_t& low, int64_t& high)
{
    // The low half is sign-extended from 32 bits: 0xFFFFFFFF splits into low -1 and high 0, and
    // Get64ValueL masks that back to 0xFFFFFFFF.
    low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
    high = value >> 32;
}
