// One key assignment of the Key Mapping page: one element of the commands file, a
// command (by its id name) with a key text of five key-set columns joined by ":".
#pragma once

#include <wx/string.h>

enum class zdxKeyChange
{
    kNone,    // as read
    kAdded,   // a new element holding one key
    kUpdated, // the element's keys change
    kRemoved, // the element goes
};

struct zdxKeyAssignment
{
    wxString label;
    wxString name; // the command's id name, which rows and elements are matched by
    wxString keys;
    wxString description;
    wxString group;
    zdxKeyChange change = zdxKeyChange::kNone;
    wxString fileKeys; // the keys the element held when read, which a save finds it by
};

// The key text with the column of keySet replaced by key, in the last group of five as
// the menus read it (missing columns are empty). Empty when both texts are empty or
// the key set is outside 0 to 4.
wxString PrepareCustomShortcut(int keySet, const wxString& keys, const wxString& key);

// The label without its "." and "&".
wxString NormalizeLabel(wxString label);
