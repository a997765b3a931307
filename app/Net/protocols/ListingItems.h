// One listing's entries as the program's items. What they all share (the account, the
// translated type words) is looked up once, and the moments they mostly share (a folder
// written at once, times to the minute) are converted once each, as every conversion
// asks the system's time zone.
#pragma once

#include "Net/forms/FileItem.h"
#include "Net/parse/FTPDirEntry.h"

#include <array>

namespace orv {

class ListingItems
{
public:
    explicit ListingItems(const wxString& accountId);
    FileItem Item(const FTPDirEntry& entry);

private:
    // The entry's moment (invalid when it has none) and its date as shown.
    void Dates(const FTPDirEntry& entry, FileItem& item);

    wxString accountId_;
    wxString fileText_, folderText_, linkText_;
    bool known_ = false;
    std::array<int, 7> moment_{};
    wxDateTime date_;
    wxString dateText_;
};

} // namespace orv
