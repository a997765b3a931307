// The names of keys that are not single characters, in the stored key texts. The
// menus' reader and the Key Mapping page's capture both take them from this one
// table, so every name the page stores binds back to the key it was captured from.
#pragma once

#include <wx/string.h>

// The key code of a name: a single character stands for itself (letters as
// capitals), "F1" to "F24", and the table's names in any case. 0 for any other text.
int KeyCodeOfName(const wxString& name);

// How a pressed key is named: shown in the new-key field, stored without blanks.
struct zdxKeyName
{
    wxString shown;  // "Num 0"; empty for a key that cannot be part of a shortcut
    wxString stored; // "Num0"; empty also for a key the menus cannot bind
};

// Modifiers, Home, End, the page keys and the numeric pad's operators have no name; the
// lock keys are named but not stored (the menus cannot bind them), nor are ":", "|" and
// "+", which separate the stored texts, nor keys known only by a raw code.
zdxKeyName NameOfKey(int keyCode);

// A stored name as the toolkit's accelerator texts write it ("BACKSPACE" is "Back",
// "Num0" is "KP_0"); other names come back unchanged.
wxString AcceleratorNameOfKey(const wxString& name);
