// The names of keys that are not single characters, in the stored key texts. The
// menus' reader and the Key Mapping page's capture both take them from this one
// table, so every name the page stores binds back to the key it was captured from.
#pragma once

#include <wx/string.h>

// The key code of a name: a single character stands for itself (letters as
// capitals), "F1" to "F24", and the table's names in any case. 0 for any other text.
int KeyCodeOfName(const wxString& name);

// The name a key is stored under; empty for a key the table cannot name back to its
// code (modifiers, locks, the numeric pad, keys known only by a raw code), and for
// ":", "|" and "+", which separate the stored texts.
wxString StoredNameOfKey(int keyCode);
