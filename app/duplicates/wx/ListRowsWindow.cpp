#include "duplicates/wx/ListRowsWindow.h"

#include <wx/listctrl.h>

wxWindow* ListRowsWindow(wxListCtrl& list)
{
    // The header, when there is one, is the shorter of the two.
    wxWindow* rows = &list;
    for (wxWindow* child : list.GetChildren())
        if (rows == &list || child->GetSize().y > rows->GetSize().y)
            rows = child;
    return rows;
}
