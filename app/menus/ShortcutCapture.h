// A key combination pressed in the Key Mapping page's new-key field: the text the
// field shows and the text the commands file stores. Only keys the menus bind are
// taken (a stored key always fires), and the stored text is never translated.
#pragma once

#include <wx/string.h>

struct zdxCapturedShortcut
{
    wxString shown;        // translated modifier names, each followed by " + ", then the key
    wxString stored;       // the same untranslated and without blanks, such as "Cmd+Shift+N"
    bool complete = false; // a key the menus bind was pressed
};

// The combination of keyCode with the held modifiers, named "Cmd", "Alt", "Shift" in that
// order; a modifier key pressed counts as held. The command modifier is the toolkit's
// Ctrl key: this platform has no other Control key, so "Ctrl" is never captured.
zdxCapturedShortcut CaptureShortcut(int keyCode, bool command, bool alt, bool shift);
