/*
 * Builds the shown and the stored text of a key combination side by side, modifiers first and the
 * key last.
 */
#include "menus/ShortcutCapture.h"

#include "menus/KeyNameTable.h"

#include <wx/defs.h>
#include <wx/translation.h>

zdxCapturedShortcut CaptureShortcut(int keyCode, bool command, bool alt, bool shift)
{
    zdxCapturedShortcut captured;
    const auto hold = [&captured](bool held, const char* name) {
        if (!held)
            return;
        captured.shown += wxGetTranslation(name) + wxGetTranslation(" + ");
        captured.stored += wxString(name) + "+";
    };
    hold(command || keyCode == WXK_CONTROL, "Cmd");
    hold(alt || keyCode == WXK_ALT, "Alt");
    hold(shift || keyCode == WXK_SHIFT, "Shift");
    const zdxKeyName key = NameOfKey(keyCode);
    captured.shown += key.shown;
    // Without a bound key, stored can be left ending in "+", as in "Cmd+", so check complete
    // before using it.
    captured.complete = !key.stored.empty();
    if (captured.complete)
        captured.stored += key.stored;
    return captured;
}
