// The character converters over arbitrary bytes, called directly: UTF-8 symbol
// decoding and lower-casing, the wide and UTF-16 conversions with their legality
// checks, and the one-character decoders and encoders of every file encoding.
// Nothing may read or write outside its buffers, and what converts must convert
// back.
#include "driver/FuzzInput.h"
#include "encoding/CConvertor95.h"
#include "encoding/SymbolDecoders.h"
#include "encoding/Utf8Routines.h"
#include "encoding/Utf8SymbolConverters.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Tries every offset, not just character starts, so stray continuation bytes and sequences cut off
// by the end of the input are decoded too; on the last byte available is 1.
void CheckSymbols(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t at = 0; at < bytes.size(); ++at) {
        const size_t available = bytes.size() - at;
        char32_t codePoint = 0;
        const int size = DecodeUTF8Symbol(data + at, available, codePoint);
        const int detected = Detect1UTF8SymbolSize(data + at, available);
        // The decoder may refuse with 0 what the size detector accepts, but once it accepts, both
        // must give the same length.
        FUZZ_CHECK(size == 0 || size == detected);
        FUZZ_CHECK(!isLegalUTF8Sequence(data + at, data + bytes.size()) || detected > 0);
        if (size > 0) {
            unsigned char again[4] = {};
            // Encoding the code point again must give the very bytes read, which rules out
            // overlong forms: C0 AF taken as "/" would come back as the single byte 2F and fail on
            // size.
            FUZZ_CHECK(EncodeUTF8Symbol(codePoint, again) == size);
            FUZZ_CHECK(std::equal(again, again + size, data + at));
            FUZZ_CHECK(GetUTF8CharCount(data[at]) == size);
        }
        stUTF8Symbol symbol{};
        // A byte no symbol starts with goes in as a one-byte symbol, so lower-casing meets
        // malformed input as well; the minimum keeps the copy inside the input.
        symbol.size = std::min<int32_t>(static_cast<int32_t>(available), detected ? detected : 1);
        std::copy_n(data + at, symbol.size, symbol.bytes);
        const int32_t before = symbol.size;
        ZD_UTF8ToLower(symbol);
        FUZZ_CHECK(symbol.size > 0 && symbol.size <= before);
        // Lower-casing may shorten a symbol, and then the bytes it gave up must be zero; at
        // unchanged length the tail is not judged.
        FUZZ_CHECK(std::all_of(symbol.bytes + symbol.size, symbol.bytes + 8,
                               [](unsigned char b) { return b == 0; }) ||
                   symbol.size == before);
        // The result is dropped. A following byte that does not exist is passed as -1, which no
        // real byte (0 to 255) can equal.
        IsUTF8Symbol(data[at], available > 1 ? data[at + 1] : -1, available > 2 ? data[at + 2] : -1,
                     0);
    }
    GetUTFLength(data, static_cast<int>(bytes.size()));
}

void CheckWide(const std::string& bytes)
{
    // Encoded surrogates decode as themselves (on purpose); a pair of them is one
    // character in wide text, so only text without them must convert back as it was.
    std::wstring wide;
    const auto surrogate = [](wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; };
    if (UTF8toUNICODE(bytes.data(), bytes.size(), wide) &&
        std::none_of(wide.begin(), wide.end(), surrogate)) {
        // Four bytes are the most one character takes in UTF-8; the extra four keep the buffer
        // non-empty for empty text.
        std::vector<char> back(4 * wide.size() + 4);
        const int written = CConvertor95::WideCharToUTF8(
            wide.data(), static_cast<int>(wide.size()), back.data(), static_cast<int>(back.size()));
        // The count must leave out any terminator, since one NUL more would make the strings
        // differ.
        FUZZ_CHECK(std::string(back.data(), static_cast<size_t>(written)) == bytes);
    }
    for (int capacity : {0, 1, 3, 64}) {
        // One element more than the capacity passed, so a terminator written right after a full
        // result still lands inside the array.
        std::unique_ptr<wchar_t[]> out(new wchar_t[capacity + 1]);
        const int count = CConvertor95::UTF8ToWideChar(bytes.data(), static_cast<int>(bytes.size()),
                                                       out.get(), capacity);
        FUZZ_CHECK(count >= 0 && count <= capacity);
    }
    std::string ansi;
    UTF8toANSI(bytes.data(), bytes.size(), ansi);
}

void CheckUcs2(const std::string& bytes)
{
    // A character never needs more UTF-16 units than UTF-8 bytes (four bytes give two units), so
    // one unit per byte is enough.
    std::vector<unsigned short> units(bytes.size() + 1);
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    unsigned short* target = units.data();
    // The converter moves target past the last unit written, and the way back uses it as the end
    // of its source.
    const ConversionResult result =
        ConvertUTF8toUCS2(&source, source + bytes.size(), &target, units.data() + units.size());
    if (result != conversionOK)
        return;
    std::vector<unsigned char> back(bytes.size() + 4);
    const unsigned short* from = units.data();
    unsigned char* to = back.data();
    FUZZ_CHECK(ConvertUCS2toUTF8(&from, target, &to, back.data() + back.size()) == conversionOK);
    FUZZ_CHECK(std::string(back.data(), to) == std::string(bytes.begin(), bytes.end()));
}

// Decodes the bytes in encoding as a file would be, and encodes what decoded back.
void CheckFileEncoding(const std::string& bytes, unsigned encoding, bool mac)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = in + bytes.size();
    std::string decoded;
    while (in < end) {
        const unsigned char* before = in;
        unsigned char out[kMaxDecodedBytes] = {};
        unsigned char* to = out;
        const int written = mac ? Convert1SymbolForMac(in, end, to, encoding)
                                : Convert1Symbol(in, end, to, encoding);
        FUZZ_CHECK(written >= -1 && written <= kMaxDecodedBytes);
        if (written < 0) {
            // A refused symbol must leave the input pointer alone, so that skipping exactly one
            // byte resumes at the right place.
            FUZZ_CHECK(in == before);
            in = before + 1;
            continue;
        }
        // Success must consume input even when nothing is written, or this loop would never end.
        FUZZ_CHECK(in > before && to == out + written);
        decoded.append(reinterpret_cast<char*>(out), static_cast<size_t>(written));
    }
    const auto* text = reinterpret_cast<const unsigned char*>(decoded.data());
    const auto* textEnd = text + decoded.size();
    // One variable serves the whole text, not one per symbol, and starts at 0 for each encoding;
    // only the Mac encoder takes it.
    int afterCR = 0;
    while (text < textEnd) {
        const unsigned char* before = text;
        unsigned char out[kMaxSymbolBytes] = {};
        unsigned char* to = out;
        std::uint64_t size = 0;
        const int written =
            mac ? Convert1SymbolFromUTF8ForMac(text, textEnd, to, static_cast<int>(encoding), &size,
                                               afterCR)
                : Convert1SymbolFromUTF8(text, textEnd, to, static_cast<int>(encoding), &size);
        // Only the bounds are checked: bytes refused while decoding are absent from the text, so
        // the result need not equal the input.
        FUZZ_CHECK(written >= -1 && written <= kMaxSymbolBytes && to <= out + kMaxSymbolBytes);
        if (text == before)
            text = before + 1; // not UTF-8: the decoders above never write that
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckSymbols(bytes);
    CheckWide(bytes);
    CheckUcs2(bytes);
    for (unsigned encoding = 0; encoding < 8; ++encoding)
        for (bool mac : {false, true})
            CheckFileEncoding(bytes, encoding, mac);
    for (unsigned encoding : {0u, 3u, 6u, 7u}) {
        const ByteDecoding* table = ByteDecodingTable(encoding);
        // Reading each char as unsigned keeps the index within 0 to 255; as a signed char, E9
        // would index at -23.
        for (unsigned char byte : bytes)
            FUZZ_CHECK(table[byte].length <= 3);
    }
    return 0;
}
