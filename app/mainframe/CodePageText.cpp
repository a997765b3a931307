/*
 * Converts in both directions by building the whole result in a local string first and handing it
 * to Deliver, which copies it or reports the needed size. A failure at any character therefore
 * leaves the target untouched. Code pages 0 and 2 are converted character by character here, UTF-8
 * is checked before the toolkit's converter sees it, and other values go straight to the toolkit.
 * A caller can ask for the size with a null target and then call again with a buffer.
 */
#include "mainframe/CodePageText.h"

#include "common/Utf8Check.h"
#include "encoding/SingleByteEncoding.h"
#include "encoding/SymbolDecoders.h"

#include <wx/fontenc.h>
#include <wx/strconv.h>

#include <memory>
#include <string>

namespace {

constexpr unsigned kAnsi = 0;
constexpr unsigned kLatin1 = 2;
constexpr unsigned kUtf8 = 65001;

// The table holds each byte's character as UTF-8; an empty entry means that the byte has no
// character, which fails the whole text. Byte 0x80, the euro sign in Windows-1252, is three bytes
// in UTF-8 but must come out as one wide character.
bool DecodeAnsi(const char* source, int length, std::wstring& text)
{
    const ByteDecoding* table = ByteDecodingTable(0);
    for (int i = 0; i < length; ++i) {
        const ByteDecoding& entry = table[static_cast<unsigned char>(source[i])];
        if (entry.length == 0)
            return false;
        const wxString character =
            wxString::FromUTF8(reinterpret_cast<const char*>(entry.bytes), entry.length);
        if (character.length() != 1)
            return false;
        text += character[0];
    }
    return true;
}

// A negative value from the encoders means that the character has no byte; the whole text then
// fails and no substitute character is put in.
bool EncodeEightBit(unsigned codePage, const wchar_t* source, int length, std::string& bytes)
{
    for (int i = 0; i < length; ++i) {
        const char32_t ch = static_cast<char32_t>(source[i]);
        const int byte = codePage == kAnsi ? EncodeWindows1252(ch) : EncodeLatin1(ch);
        if (byte < 0)
            return false;
        bytes += static_cast<char>(byte);
    }
    return true;
}

std::unique_ptr<wxMBConv> ConverterFor(unsigned codePage)
{
    if (codePage == kUtf8)
        return std::make_unique<wxMBConvUTF8>();
    return std::make_unique<wxCSConv>(static_cast<wxFontEncoding>(codePage));
}

// A count of 5 with a target of 4 writes nothing and returns 5, so the result has to be compared
// with targetLength. No terminating NUL is added.
template <typename Char>
int Deliver(const std::basic_string<Char>& text, Char* target, int targetLength)
{
    const int count = static_cast<int>(text.size());
    if (!target || count > targetLength)
        return count;
    text.copy(target, text.size());
    return count;
}

} // namespace

int zdMultiByteToWideChar(unsigned codePage, unsigned, const char* source, int length,
                          wchar_t* target, int targetLength)
{
    if (!source || length <= 0)
        return 0;
    std::wstring text;
    if (codePage == kAnsi) {
        if (!DecodeAnsi(source, length, text))
            return 0;
    } else if (codePage == kLatin1) {
        // Goes through unsigned char because a plain char may be signed: 0xE9 must become U+00E9
        // and not a negative value.
        for (int i = 0; i < length; ++i)
            text += static_cast<wchar_t>(static_cast<unsigned char>(source[i]));
    } else if (codePage == kUtf8 && !orv::IsWellFormedUtf8(std::string(source, length))) {
        // The toolkit's decoder takes overlong forms, surrogates and values above
        // U+10FFFF, which would not come back as the same bytes.
        return 0;
    } else {
        // By the converted count: a NUL byte is a character, not the text's end.
        size_t count = 0;
        const wxWCharBuffer wide =
            ConverterFor(codePage)->cMB2WC(source, static_cast<size_t>(length), &count);
        if (!wide.data())
            return 0;
        text.assign(wide.data(), count);
    }
    return Deliver(text, target, targetLength);
}

int zdWideCharToMultiByte(unsigned codePage, unsigned, const wchar_t* source, int length,
                          char* target, int targetLength)
{
    if (!source || length <= 0)
        return 0;
    std::string bytes;
    if (codePage == kAnsi || codePage == kLatin1) {
        if (!EncodeEightBit(codePage, source, length, bytes))
            return 0;
    } else if (codePage == kUtf8 && !orv::IsUnicodeText(wxString(source, length))) {
        // A lone surrogate or a value above U+10FFFF has no UTF-8.
        return 0;
    } else {
        size_t size = 0;
        const wxCharBuffer converted =
            ConverterFor(codePage)->cWC2MB(source, static_cast<size_t>(length), &size);
        if (!converted.data())
            return 0;
        bytes.assign(converted.data(), size);
    }
    return Deliver(bytes, target, targetLength);
}
