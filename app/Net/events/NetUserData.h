// The caller's own values of a remote request. The library never reads them; it
// copies them unchanged into the queued command and into every answer, so the caller
// can tell which of its windows, panes or steps an answer belongs to.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

namespace orv {

struct NET_USER_DATA
{
    std::uint64_t flags = 0;  // a batch download's flags word
    std::uint64_t target = 0; // the caller's handle
    std::uint64_t pane = 0;   // the file dialog writes the extra button used here (1 to 3)
    wxString text;
    wxArrayString includeFilters;
    wxArrayString excludeFilters;
    int value = 0; // a batch download's checksum kind
    void* pointer = nullptr;

    void Swap(NET_USER_DATA& other);
};

// Passed where a request carries no caller data.
extern const NET_USER_DATA NET_USER_DATA_DEFAULT;

} // namespace orv
