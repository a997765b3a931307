/*
 * Decodes listing lines to UTF-8 and turns names back into the bytes the server wrote. Decoding
 * tries UTF-8, the locale's encoding and ISO-8859-1 in that order and records which one fitted;
 * encoding must be given that same value. An empty result from encoding means that the name cannot
 * be written, so callers have to check for it before sending.
 */
#include "Net/forms/RemoteNameEncoding.h"

#include "common/Utf8Check.h"

#include <wx/strconv.h>

#include <langinfo.h>

namespace orv {
namespace {

// UTF-8 was tried already, and the C locale's ASCII reads no byte above 127.
bool LocaleAddsNothing(const char* codeset)
{
    // Upper case makes the comparison independent of how a system spells the name; ANSI_X3.4-1968
    // is what glibc reports for the C locale.
    const wxString name = wxString(codeset).Upper();
    return name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII" ||
           name == "US-ASCII";
}

// The locale's multibyte encoding, or null when it adds nothing or cannot be loaded.
std::unique_ptr<wxCSConv> LocaleConverter()
{
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || !*codeset || LocaleAddsNothing(codeset))
        return nullptr;
    auto converter = std::make_unique<wxCSConv>(wxString(codeset));
    if (!converter->IsOk())
        return nullptr;
    return converter;
}

std::string Bytes(const wxCharBuffer& buffer, size_t length)
{
    return buffer.data() ? std::string(buffer.data(), length) : std::string();
}

std::string ToLocale(const wxString& text, const wxCSConv& converter)
{
    size_t length = 0;
    // The length is passed along, so a zero character does not end the text early. A failed
    // conversion comes out as an empty string, which also makes the comparison in ReadLossless
    // fail for a line with content.
    const wxCharBuffer buffer = converter.cWC2MB(text.wc_str(), text.length(), &length);
    return length == wxCONV_FAILED ? std::string() : Bytes(buffer, length);
}

// The locale's reading of bytes when writing it back gives the same bytes.
bool ReadLossless(const std::string& bytes, const wxCSConv& converter, wxString& text)
{
    size_t length = 0;
    const wxWCharBuffer wide = converter.cMB2WC(bytes.data(), bytes.size(), &length);
    if (length == wxCONV_FAILED || !wide.data())
        return false;
    text = wxString(wide.data(), length);
    // An encoding may read different byte sequences as the same character. Writing the text back
    // and comparing shows this, and such a line is left to ISO-8859-1.
    return IsUnicodeText(text) && ToLocale(text, converter) == bytes;
}

std::string Utf8Of(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

} // namespace

DecodedLine DecodeListingLine(const std::string& bytes)
{
    if (IsWellFormedUtf8(bytes))
        return {bytes, RemoteNameEncoding::Utf8};
    if (const std::unique_ptr<wxCSConv> converter = LocaleConverter()) {
        wxString text;
        if (ReadLossless(bytes, *converter, text))
            return {Utf8Of(text), RemoteNameEncoding::Locale};
    }
    // This last resort fits any input, as each byte is one character. In a UTF-8 locale a lone
    // byte E9 ends up here, becomes C3 A9 in utf8 and is sent back as E9.
    return {Utf8Of(wxString(bytes.data(), wxConvISO8859_1, bytes.size())),
            RemoteNameEncoding::Latin1};
}

std::string EncodeRemoteName(const wxString& name, RemoteNameEncoding encoding)
{
    switch (encoding) {
    case RemoteNameEncoding::Utf8:
        return IsUnicodeText(name) ? Utf8Of(name) : std::string();
    case RemoteNameEncoding::Locale:
        // The locale is looked up again for each name, so it must not change between reading the
        // listing and sending the command.
        if (const std::unique_ptr<wxCSConv> converter = LocaleConverter())
            return ToLocale(name, *converter);
        return std::string();
    case RemoteNameEncoding::Latin1:
        break;
    }
    std::string bytes;
    for (const wxUniChar c : name) {
        // One character beyond a byte rejects the whole name; cutting it down would name a
        // different entry.
        if (c.GetValue() > 0xFF)
            return std::string();
        bytes += static_cast<char>(c.GetValue());
    }
    return bytes;
}

wxString RemoteNameText(const std::string& utf8)
{
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

} // namespace orv
