/*
 * Answers the toolkit's requests for stock art from the program's own pictures. CreateBitmap looks
 * the id up in two fixed tables: a file-view id picks a picture from the list the constructor
 * filled, a message id goes to MessagePicture for scaling. An id in neither table gets a null
 * bitmap, which passes the request down the provider chain. zdInitNativeProvider puts the provider
 * on top, so it is asked first.
 */
#include "menus/wx/zdArtProvider.h"

#include "appgui/BuiltInBitmaps.h"
#include "menus/wx/CommandImages.h"

#include <array>
#include <utility>

namespace {

// Art ids answered from the file-view strips, by picture; the tenth picture is not
// handed out.
const std::array<std::pair<const char*, int>, 9> kFileViewArt = {{
    {"wxART_FOLDER", 0},
    {"wxART_FOLDER_OPEN", 1},
    {"wxART_CMN_DIALOG_C", 2},
    {"wxART_HARDDISK", 3},
    {"wxART_CDROM", 4},
    {"wxART_FLOPPY", 5},
    {"wxART_REMOVABLE", 6},
    {"wxART_NORMAL_FILE", 7},
    {"wxART_EXECUTABLE_FILE", 8},
}};

// The message pictures: the program's message-box icons, scaled to the size asked for.
const std::array<std::pair<const char*, const char*>, 4> kMessageArt = {{
    {"wxART_WARNING", "ICON_EXCLAMATION"},
    {"wxART_QUESTION", "ICON_QUESTION"},
    {"wxART_ERROR", "ICON_ERROR"},
    {"wxART_INFORMATION", "ICON_INFORMATION"},
}};

wxBitmap MessagePicture(const char* name, const wxSize& size)
{
    const wxBitmap picture = GetBitmapFromName(name);
    // The width is turned into a size class and back, so the side is one the image lists know; a
    // size not fully specified counts as 32.
    const int side = wxResImgLists::SizeTypeToSize(
        wxResImgLists::SizeToSizeType(size.IsFullySpecified() ? size.GetWidth() : 32));
    if (!picture.IsOk() || picture.GetWidth() == side)
        return picture;
    return wxBitmap(picture.ConvertToImage().Scale(side, side, wxIMAGE_QUALITY_HIGH));
}

} // namespace

zdArtProvider::zdArtProvider() : m_fileView(std::make_unique<wxImageList>(16, 16, true, 10))
{
    // If the strip can't be made the list stays empty, and CreateBitmap then returns an invalid
    // bitmap for these ids, so the next provider is asked.
    const wxBitmap strip = wxResImgLists::CreateBitmap(FileViewStrip(0), FileViewStrip(1), 16, 16);
    if (strip.IsOk())
        m_fileView->Add(strip);
}

zdArtProvider::~zdArtProvider() = default;

wxBitmap zdArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size)
{
    for (const auto& [art, picture] : kFileViewArt)
        if (id == art)
            return picture < m_fileView->GetImageCount() ? m_fileView->GetBitmap(picture)
                                                         : wxBitmap();
    for (const auto& [art, name] : kMessageArt)
        if (id == art)
            return MessagePicture(name, size);
    return wxNullBitmap; // the next provider, the platform's, answers
}

wxIconBundle zdArtProvider::CreateIconBundle(const wxArtID& id, const wxArtClient& client)
{
    // The open folder in lists borrows the closed folder's bundle. The nested request comes back
    // here with wxART_FOLDER, fails this test and goes on, so it can't recurse.
    if (client == wxART_LIST && id == wxART_FOLDER_OPEN)
        return wxArtProvider::GetIconBundle(wxART_FOLDER, client);
    return wxNullIconBundle;
}

void zdInitNativeProvider()
{
    // The toolkit owns a pushed provider and deletes it.
    wxArtProvider::Push(new zdArtProvider);
}
