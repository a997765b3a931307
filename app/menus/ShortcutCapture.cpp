#include "menus/ShortcutCapture.h"

#include "menus/KeyNameTable.h"

#include <wx/defs.h>
#include <wx/translation.h>

namespace {

constexpr int kMacKeySet = 4;

} // namespace

zdxCapturedShortcut CaptureShortcut(int keyCode, bool control, bool alt, bool shift, int keySet)
{
    zdxCapturedShortcut captured;
    const auto hold = [&captured](bool held, const char* name) {
        if (!held)
            return;
        captured.shown += wxGetTranslation(name) + wxGetTranslation(" + ");
        captured.stored += wxString(name) + "+";
    };
    hold(control && keySet == kMacKeySet, "Cmd");
    hold(control && keySet != kMacKeySet, "Ctrl");
    hold(alt, "Alt");
    hold(shift, "Shift");
    const wxString key = StoredNameOfKey(keyCode);
    captured.complete = !key.empty();
    captured.shown += key;
    if (captured.complete)
        captured.stored += key;
    return captured;
}
