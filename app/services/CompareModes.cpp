#include "services/CompareModes.h"

#include "services/HeapWideString.h"

#include <wx/translation.h>

bool IsBMSMode(int mode)
{
    return mode == ZDX_MODE_BINARY_FAST || mode == ZDX_MODE_BINARY_SMART;
}

bool IsFMSMode(int mode)
{
    return mode == ZDX_MODE_FOLDER || mode == ZDX_MODE_FOLDER_3WAY || mode == ZDX_MODE_FOLDER_SYNC;
}

bool IsTMSMode(int mode)
{
    return mode == ZDX_MODE_TEXT || mode == ZDX_MODE_TEXT_3WAY;
}

bool Is3WayMode(int mode)
{
    return mode == ZDX_MODE_FOLDER_3WAY || mode == ZDX_MODE_TEXT_3WAY;
}

static wxString ModeTitle(int mode)
{
    switch (mode) {
    case ZDX_MODE_FOLDER:
    case ZDX_MODE_FOLDER_SYNC:
        return _("Folder Compare");
    case ZDX_MODE_FOLDER_3WAY:
        return _("3-way Folder Compare");
    case ZDX_MODE_TEXT_3WAY:
        return _("3-way Text Compare");
    case ZDX_MODE_BINARY_FAST:
        return _("Binary(fast) Compare");
    case ZDX_MODE_BINARY_SMART:
        return _("Binary(smart) Compare");
    default:
        return _("Text Compare");
    }
}

wxString GetActiveModeTitle(int mode, wchar_t*& buffer)
{
    const wxString title = ModeTitle(mode);
    RewriteString(buffer, title, 1);
    return title;
}
