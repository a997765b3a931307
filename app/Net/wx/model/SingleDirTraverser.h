// The direct entries of one local folder as listing entries. Hidden entries (names
// beginning with ".") are left out, and no subfolder is entered.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/dir.h>

namespace orv {

class SingleDirTraverser : public wxDirTraverser
{
public:
    // The entries go to the end of items, which the caller owns.
    explicit SingleDirTraverser(FileItemList* items) : m_items(items) {}
    ~SingleDirTraverser() override = default;

    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    FileItemList* m_items;
};

// The entries of folder in the order the system lists them; none when it cannot be
// read.
FileItemList ListLocalFolder(const wxString& folder);

} // namespace orv
