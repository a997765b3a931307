#include "SingleByteEncoding.h"

#include <wx/strconv.h>

namespace {

int EncodeWith(const wxCSConv& converter, char32_t ch)
{
    if (!converter.IsOk())
        return -1;
    const wchar_t wide[1] = {static_cast<wchar_t>(ch)};
    char bytes[8];
    const size_t written = converter.FromWChar(bytes, sizeof bytes, wide, 1);
    if (written != 1)
        return -1;
    return static_cast<unsigned char>(bytes[0]);
}

} // namespace

int EncodeWindows1252(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    static const wxCSConv converter(wxFONTENCODING_CP1252);
    return EncodeWith(converter, ch);
}

int EncodeMacRoman(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    // The toolkit's own encoding number for Mac Roman finds no converter here; the
    // system converter knows the code page by this name.
    static const wxCSConv converter(wxString("MACINTOSH"));
    return EncodeWith(converter, ch);
}

int EncodeLatin1(char32_t ch)
{
    return ch <= 0xFF ? static_cast<int>(ch) : -1;
}
