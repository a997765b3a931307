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

// The combination of keyCode with the held modifiers. The Ctrl key is captured under
// the name the key set's defaults give it: "Cmd" in key set 4, "Ctrl" in the others;
// it is shown as "Ctrl", as the menus name it.
zdxCapturedShortcut CaptureShortcut(int keyCode, bool control, bool alt, bool shift, int keySet);
