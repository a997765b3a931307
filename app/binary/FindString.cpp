/*
 * Turns typed search text into the byte pattern of a binary find and refreshes find requests.
 * ConvertFindStringToBytes hands the text to a hexadecimal or a character conversion, both of
 * which append to the caller's vector, so it is emptied first. TcharToHex decides for all the
 * helpers what a hexadecimal digit is.
 */
#include "binary/FindString.h"

namespace {

// Low byte first: unit 0x20AC is stored as AC 20.
void AppendUnit(std::vector<unsigned char>& bytes, unsigned unit)
{
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>((unit >> 8) & 0xFF));
}

// U+1F600 has offset 0xF600, which splits into D83D and DE00, stored as 3D D8 00 DE. Values below
// 0x10000, including surrogate halves already in the text, pass as one unit.
void AppendUtf16(std::vector<unsigned char>& bytes, char32_t ch)
{
    if (ch < 0x10000 || ch > 0x10FFFF) {
        AppendUnit(bytes, static_cast<unsigned>(ch));
        return;
    }
    const char32_t offset = ch - 0x10000;
    AppendUnit(bytes, 0xD800 | (offset >> 10));
    AppendUnit(bytes, 0xDC00 | (offset & 0x3FF));
}

void TextToBytes(const wxString& text, bool utf16, std::vector<unsigned char>& bytes)
{
    for (wxUniChar ch : text) {
        const char32_t value = ch.GetValue();
        if (utf16)
            AppendUtf16(bytes, value);
        else
            bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    }
}

void HexToBytes(const wxString& text, std::vector<unsigned char>& bytes)
{
    int high = -1;
    for (wxUniChar ch : text) {
        const int digit = TcharToHex(static_cast<wchar_t>(ch.GetValue()));
        // Skipping leaves high pending, so digits pair up across separators: "4-8" gives the byte
        // 0x48.
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
            continue;
        }
        bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
        high = -1;
    }
}

} // namespace

bool ConvertFindStringToBytes(const wxString& text, std::vector<unsigned char>& bytes, int asText,
                              int fileIsUtf16)
{
    bytes.clear();
    if (asText)
        TextToBytes(text, fileIsUtf16 != 0, bytes);
    else
        HexToBytes(text, bytes);
    return !bytes.empty();
}

void ResetFindData(stBinFindParams& request, const stBinFindParams* source,
                   std::optional<int> activeViewState)
{
    if (!source) {
        request = stBinFindParams();
        return;
    }
    if (!activeViewState)
        return;
    if (source != &request)
        request = *source;
    // Set after the copy, so the source's own side and found values do not survive in the request.
    request.side = static_cast<uint8_t>(*activeViewState & 0xFF);
    request.found = 0;
}

int IsValidTcharToHex(wchar_t ch)
{
    return TcharToHex(ch) >= 0 ? 1 : 0;
}

int TcharToHex(wchar_t ch)
{
    if (ch >= L'0' && ch <= L'9')
        return ch - L'0';
    if (ch >= L'A' && ch <= L'F')
        return ch - L'A' + 10;
    if (ch >= L'a' && ch <= L'f')
        return ch - L'a' + 10;
    return -1;
}

bool TcharsToHex(wchar_t high, wchar_t low, unsigned char& out)
{
    // Both digits are checked before out is written; '4' and 'F' give 4 * 16 + 15 = 79.
    const int h = TcharToHex(high);
    const int l = TcharToHex(low);
    if (h < 0 || l < 0)
        return false;
    out = static_cast<unsigned char>(h * 16 + l);
    return true;
}
