/*
 * Builds the translated label from two parts; a method other than 1 or 2 is named as basic.
 */
#include "reports/CompareMethodText.h"

#include <wx/intl.h>

wxString FolderCompareMethodText(int method)
{
    const wxString name = method == 1   ? _("Full (byte-by-byte)")
                          : method == 2 ? _("Smart (includes text compare with ignore options)")
                                        : _("Basic (size and date only)");
    return _("Compare method: ") + name;
}
