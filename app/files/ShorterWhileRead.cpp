/*
 * Builds the message with the path escaped by ShownName, keeping it on one line.
 */
#include "files/ShorterWhileRead.h"

#include "files/ShownName.h"

#include <wx/intl.h>

wxString ShorterWhileReadText(const wxString& path)
{
    return ShownName(path) + ": " + _("The file became shorter while it was read");
}
