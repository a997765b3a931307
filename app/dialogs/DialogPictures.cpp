/*
 * Turns a toolkit icon flag into a built-in bitmap's name and fetches that bitmap, falling back to
 * the information picture.
 */
#include "dialogs/DialogPictures.h"

#include "appgui/BuiltInBitmaps.h"

wxBitmap MessageBoxPicture(int iconKind)
{
    const char* name = "ICON_INFORMATION";
    if (iconKind == wxICON_EXCLAMATION)
        name = "ICON_EXCLAMATION";
    else if (iconKind == wxICON_ERROR)
        name = "ICON_ERROR";
    else if (iconKind == wxICON_QUESTION)
        name = "ICON_QUESTION";
    return GetBitmapFromName(name);
}
