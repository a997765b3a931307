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
    const auto hold = [&captured](bool held, const char* shown, const char* stored) {
        if (!held)
            return;
        captured.shown += wxGetTranslation(shown) + wxGetTranslation(" + ");
        captured.stored += wxString(stored) + "+";
    };
    // The field names the keys as the menus do: the Cmd key is the toolkit's Ctrl.
    hold(control, "Ctrl", keySet == kMacKeySet ? "Cmd" : "Ctrl");
    hold(alt, "Alt", "Alt");
    hold(shift, "Shift", "Shift");
    const wxString key = StoredNameOfKey(keyCode);
    captured.complete = !key.empty();
    captured.shown += key;
    if (captured.complete)
        captured.stored += key;
    return captured;
}
