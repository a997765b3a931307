// A remote window's file pictures: the fixed pictures of the remote lists, then each
// file-name extension's icon from the desktop's file types, added on first use.
// User-interface thread only.
#pragma once

#include "Net/wx/model/ExtensionImageIds.h"

#include <wx/string.h>

#include <memory>

class wxImageList;

namespace orv {

class ExtensionImages
{
public:
    ExtensionImages();
    ~ExtensionImages();
    ExtensionImages(const ExtensionImages&) = delete;
    ExtensionImages& operator=(const ExtensionImages&) = delete;

    wxImageList* List() const { return m_list.get(); }
    // The picture of a file of that name: its extension's icon, or the plain file
    // picture (7) when it has no extension.
    int ForFileName(const wxString& name);

private:
    std::unique_ptr<wxImageList> m_list;
    ExtensionImageIds m_ids;
};

} // namespace orv
