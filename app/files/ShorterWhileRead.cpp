#include "files/ShorterWhileRead.h"

#include <wx/intl.h>

wxString ShorterWhileReadText(const wxString& path)
{
    return path + ": " + _("The file became shorter while it was read");
}
