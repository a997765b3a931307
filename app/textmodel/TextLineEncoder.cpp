#include "textmodel/TextLineEncoder.h"

#include "encoding/TextEncodings.h"
#include "encoding/Utf8SymbolConverters.h"

bool EncodeLineText(const char* text, std::uint64_t length, int encoding, bool storedMac,
                    std::string& out)
{
    const unsigned char kind = ConversionKind(static_cast<unsigned>(encoding));
    const auto* begin = reinterpret_cast<const unsigned char*>(text);
    const auto* at = begin;
    const unsigned char* end = at + length;
    bool ok = true;
    while (at < end) {
        const unsigned char c = *at;
        // The line's end: its first LF, except the LF a Mac CR LF line holds after its CR.
        const bool lineEnd = c == '\n' && !(storedMac && at > begin && at[-1] == '\r' &&
                                            at + 1 < end && at[1] == '\n');
        if (storedMac && c == '\n' && at > begin && at[-1] == '\r') {
            // The LF held after every CR of Mac text is not part of the file.
            ++at;
        } else if (kind == 0 || kind == 3) {
            out += static_cast<char>(c);
            ++at;
        } else {
            unsigned char buffer[kMaxSymbolBytes];
            unsigned char* cursor = buffer;
            const unsigned char* before = at;
            int afterCR = 0;
            const int written =
                kind == 1
                    ? Convert1SymbolFromUTF8(at, end, cursor, encoding, nullptr)
                    : Convert1SymbolFromUTF8ForMac(at, end, cursor, encoding, nullptr, afterCR);
            if (written < 0) {
                ok = false;
                if (at == before)
                    ++at;
            } else {
                out.append(reinterpret_cast<const char*>(buffer),
                           static_cast<std::size_t>(written));
            }
        }
        if (lineEnd)
            break;
    }
    return ok;
}

namespace {

// Bytes of the line before its end. Lines end in LF; a CR before it belongs to the end
// (text decoded in the Mac family holds CR as CR LF, so a file's CR LF is CR LF LF).
std::uint64_t BodyLength(const char* text, std::uint64_t length, bool storedMac)
{
    if (length == 0 || text[length - 1] != '\n')
        return length;
    std::uint64_t body = length - 1;
    if (storedMac && body >= 2 && text[body - 1] == '\n' && text[body - 2] == '\r')
        body -= 2;
    else if (body >= 1 && text[body - 1] == '\r')
        body -= 1;
    return body;
}

} // namespace

bool EncodeLineWithEnd(const char* text, std::uint64_t length, int encoding, bool storedMac,
                       int lineEnd, std::string& out)
{
    if (lineEnd != LE_CRLF && lineEnd != LE_CR && lineEnd != LE_LF)
        return EncodeLineText(text, length, encoding, storedMac, out);
    const std::uint64_t body = BodyLength(text, length, storedMac);
    bool ok = EncodeLineText(text, body, encoding, storedMac, out);
    if (body == length)
        return ok;
    // Each character alone, so that no converter takes the pair for a held CR.
    if (lineEnd != LE_LF)
        ok = EncodeLineText("\r", 1, encoding, false, out) && ok;
    if (lineEnd != LE_CR)
        ok = EncodeLineText("\n", 1, encoding, false, out) && ok;
    return ok;
}

std::string SavedByteOrderMark(int encoding, bool hadMark, unsigned decodedFrom)
{
    const bool fromUtf8 = decodedFrom == ENC_UTF8 || decodedFrom == ENC_UTF8_MAC;
    switch (encoding) {
    case ENC_UNICODE:
        // A file read as BOM-less UTF-16 stays without one.
        return hadMark || decodedFrom != ENC_UNICODE ? std::string("\xFF\xFE") : std::string();
    case ENC_UNICODE_MAC:
        return hadMark || decodedFrom != ENC_UNICODE_MAC ? std::string("\xFE\xFF") : std::string();
    case ENC_UTF8:
    case ENC_UTF8_MAC:
        return hadMark && fromUtf8 ? std::string("\xEF\xBB\xBF") : std::string();
    default:
        return std::string();
    }
}
