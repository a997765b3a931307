// The rows of the Key Mapping page's command list for one key set: every catalogue
// command but the internal ones, ordered by label and then by key, each carrying its
// id name.
#pragma once

#include <wx/string.h>

#include <vector>

class zdxKeyAssignments;

struct zdxKeyMappingRow
{
    wxString name;  // the command's id name
    wxString label; // without "." and "&", untranslated
    wxString group;
    bool bold = false; // the command holds a key in the key set
};

std::vector<zdxKeyMappingRow> KeyMappingRows(const zdxKeyAssignments& assignments, int keySet);

// Whether a command shows as holding a key: it has one, and its custom key for the key
// set is not "NONE".
bool ShowsKey(const zdxKeyAssignments& assignments, const wxString& name, int keySet);
