#include "aui/zdAuiNotebookEvents.h"

wxDEFINE_EVENT(zdEVT_AUINOTEBOOK_TAB_DCLICK, wxAuiNotebookEvent);
wxDEFINE_EVENT(zdEVT_AUINOTEBOOK_STRIP_RIGHT_UP, wxAuiNotebookEvent);
