/*
 * Fills an image list with stock pictures from wxArtProvider, one for each index.
 */
#include "Net/wx/NetTreeImages.h"

#include <wx/artprov.h>
#include <wx/imaglist.h>

wxImageList* MakeNetTreeImages()
{
    const wxSize size(16, 16);
    auto art = [&](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_OTHER, size); };
    auto* images = new wxImageList(size.x, size.y, true, 17);
    // Add appends, so each round must add exactly one picture: index 5 has no case and still adds
    // the file picture, or 13 would no longer be the account's.
    for (int index = 0; index < 17; ++index) {
        wxArtID id = wxART_NORMAL_FILE;
        switch (index) {
        case 0:
        case 11:
            id = wxART_FOLDER;
            break;
        case 10:
        case 12:
            id = wxART_GOTO_LAST;
            break;
        case 13:
            id = wxART_HARDDISK;
            break;
        case 14:
            id = wxART_GO_DIR_UP;
            break;
        case 15:
            id = wxART_INFORMATION;
            break;
        }
        images->Add(art(id));
    }
    return images;
}
