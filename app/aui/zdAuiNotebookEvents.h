// The notebook events the docking layer adds to the toolkit's: a double click on a
// tab or on a strip button, its selection the position inside the tab strip (-1 for
// a button), as the strip reported it; and a right button released over a strip's
// empty part, which the toolkit's strips keep to themselves.
#pragma once

#include <wx/aui/auibook.h>

wxDECLARE_EVENT(zdEVT_AUINOTEBOOK_TAB_DCLICK, wxAuiNotebookEvent);
wxDECLARE_EVENT(zdEVT_AUINOTEBOOK_STRIP_RIGHT_UP, wxAuiNotebookEvent);

namespace zdAui {

// Tab strips take window ids from 5380 upwards and the notebook answers them by
// this range, so a notebook's own id must lie outside it.
constexpr int tabControlFirstId = 5380;
constexpr int tabControlLastId = 5880;

inline bool IsTabControlId(int id)
{
    return id >= tabControlFirstId && id <= tabControlLastId;
}

} // namespace zdAui
