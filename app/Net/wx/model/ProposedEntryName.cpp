#include "Net/wx/model/ProposedEntryName.h"

#include <wx/intl.h>

namespace orv {

wxString ProposedEntryName(bool folder, const std::function<bool(const wxString&)>& shown)
{
    wxString name = folder ? _("New Folder") : _("newfile");
    for (int n = 1; shown(name); ++n)
        name = wxString::Format(folder ? _("New Folder %d") : _("newfile%d"), n);
    return name;
}

} // namespace orv
