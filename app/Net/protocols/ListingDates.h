// The moments of one listing's entries as the listing shows them. Entries mostly share
// their moments (a folder written at once, times to the minute) and each conversion
// asks the system's time zone, so a moment met just before is not converted again.
#pragma once

#include "Net/parse/FTPDirEntry.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <array>

namespace orv {

class ListingDates
{
public:
    // The entry's moment (invalid when it has none) and its date as shown.
    void Fill(const FTPDirEntry& entry, wxDateTime& date, wxString& text);

private:
    bool known_ = false;
    std::array<int, 7> moment_{};
    wxDateTime date_;
    wxString text_;
};

} // namespace orv
