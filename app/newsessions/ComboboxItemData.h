// The full path of a history entry that the path box lists shortened.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

class ComboboxItemData : public wxClientData
{
public:
    explicit ComboboxItemData(const wxString& fullPath) : m_fullPath(fullPath) {}

    wxString m_fullPath;
};
