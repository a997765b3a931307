// Staged uploads whose connection was lost before they could be removed: the account's
// next request removes them, once the server can be reached again. Only names this
// program gave its own uploads are ever kept here. Process-wide, so a worker that
// starts later for the account finds what another left; its own lock guards it.
#pragma once

#include <wx/string.h>

#include <vector>

namespace orv {

class StagedLeftovers
{
public:
    static void Note(const wxString& accountId, const wxString& remotePath);
    // The account's paths, taken out; given back with Note when they stay.
    static std::vector<wxString> Take(const wxString& accountId);
};

} // namespace orv
