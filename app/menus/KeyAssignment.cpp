/*
 * Edits one column of a ":"-joined key text by splitting, padding and joining it, and strips
 * labels for display and sorting.
 */
#include "menus/KeyAssignment.h"

#include <wx/arrstr.h>

#include <algorithm>

namespace {

constexpr size_t kKeySets = 5;

} // namespace

wxString PrepareCustomShortcut(int keySet, const wxString& keys, const wxString& key)
{
    if (keySet < 0 || keySet >= static_cast<int>(kKeySets) || (keys.empty() && key.empty()))
        return wxString();
    wxArrayString columns = wxSplit(keys, wxS(':'), 0);
    // Rounds up to whole groups: 7 columns give (7 + 4) / 5 = 2 groups, padded to 10, and key set
    // 1 lands at index 6.
    const size_t groups = std::max<size_t>(1, (columns.size() + kKeySets - 1) / kKeySets);
    columns.resize(groups * kKeySets);
    columns[(groups - 1) * kKeySets + static_cast<size_t>(keySet)] = key;
    return wxJoin(columns, wxS(':'), 0);
}

wxString NormalizeLabel(wxString label)
{
    label.Replace(wxS("."), wxString());
    label.Replace(wxS("&"), wxString());
    return label;
}
