/*
 * Turns a mode number into its name, translated on each call, so the name follows the language in
 * force when it is asked for.
 */
#include "mainframe/CompareModeNames.h"

#include <wx/intl.h>

wxString CompareModeName(int mode)
{
    switch (mode) {
    case 1:
        return _("Folder");
    case 2:
        return _("3-Way Folder");
    case 3:
        return _("Text");
    case 4:
        return _("3-Way Text");
    case 5:
        return _("Binary (fast)");
    case 6:
        return _("Binary (smart)");
    case 7:
        return _("Folder Sync");
    default:
        return wxString();
    }
}
