#include "appgui/BuiltInBitmaps.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

struct BuiltInPicture
{
    const char* name;
    const unsigned char* normal;
    std::size_t normalSize;
    const unsigned char* doubleSize;
    std::size_t doubleSizeSize;
};

#include "appgui/BuiltInBitmapsData.inc"

// Shown for a name the table does not know: a grey page with an olive corner.
// clang-format off
const char* const k_placeholderXpm[] = {
    "16 16 5 1",
    "  c None",
    ". c #808000",
    "+ c #808080",
    "@ c #C0C0C0",
    "# c #FFFFFF",
    "                ",
    "  ++++++++++.   ",
    "  +########+..  ",
    "  +########+... ",
    "  +########++++ ",
    "  +#@@@@@@@@##+ ",
    "  +##########@+ ",
    "  +#@@@@@@@@##+ ",
    "  +##########@+ ",
    "  +#@@@@@@@@##+ ",
    "  +##########@+ ",
    "  +#@@@@@@####+ ",
    "  +##########@+ ",
    "  +@@@@@@@@@@@+ ",
    "  +++++++++++++ ",
    "                ",
};
// clang-format on

std::atomic<bool> g_highResolution{false};

wxBitmap CreateBitmap(const BuiltInPicture& picture)
{
    if (!g_highResolution)
        return wxBitmap(DecodePng(picture.normal, picture.normalSize));
    // The double-size image at scale 2 keeps the picture's logical size.
    return wxBitmap(DecodePng(picture.doubleSize, picture.doubleSizeSize), -1, 2.0);
}

} // namespace

void SetBuiltInBitmapsHighResolution(bool highResolution)
{
    g_highResolution = highResolution;
}

bool IsBuiltInBitmapsHighResolution()
{
    return g_highResolution;
}

wxBitmap GetBitmapFromName(const wxString& name)
{
    const wxScopedCharBuffer utf8 = name.utf8_str();
    for (const BuiltInPicture& picture : k_pictures)
        if (std::strcmp(picture.name, utf8.data()) == 0)
            return CreateBitmap(picture);
    return wxBitmap(k_placeholderXpm);
}

wxBitmap GetLanguageSpecificBitmap(const wxString& language)
{
    static const char* const k_languages[] = {"de", "es", "fr", "it", "ja", "ko", "zh"};
    for (const char* code : k_languages)
        if (language == code)
            return GetBitmapFromName(wxString("Open_New_Session_") + code);
    return GetBitmapFromName("Open_New_Session");
}

wxImage DecodePng(const unsigned char* data, std::size_t size)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(data, size);
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}
