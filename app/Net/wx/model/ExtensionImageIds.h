// The icon index of each file-name extension in a remote listing's image list. The
// windows own the image list and add an extension's icon the first time it is asked
// for; the table only grows, for the life of its owner. Extensions are compared
// exactly: "TXT" and "txt" are two entries. User-interface thread only.
#pragma once

#include <wx/string.h>

#include <functional>
#include <map>

namespace orv {

class ExtensionImageIds
{
public:
    // The first indices of the list are the library's fixed icons.
    static constexpr int firstExtensionImage = 17;

    // addImage appends the extension's icon to the list and returns its index.
    int GetImageId(const wxString& extension,
                   const std::function<int(const wxString& extension)>& addImage);

private:
    std::map<wxString, int> m_ids;
};

} // namespace orv
