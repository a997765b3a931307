// A compare window's request to the path histories.
#pragma once

#include "services/zdxList.h"

#include <wx/string.h>

class zdxComboBox;

enum : unsigned char
{
    ZD_HISTORY_FROM_SESSION = 0, // copy a session's list into the history
    ZD_HISTORY_TO_SESSION = 1,   // copy the history into a session
    ZD_HISTORY_REMOVE = 2        // remove from the history
};

struct stHystoryParams
{
    unsigned char action = 0;
    unsigned char side = 0; // 1, 2 or 3
    int folder = 0;         // nonzero: the folder history
    int option = 0;         // the filter flag (from session) or the fill flag (to session)
    wxString filter;        // from session
    wxString path;          // remove
    wxString third;
    zdxList<wxString>* list = nullptr; // the session's list
    zdxComboBox* control = nullptr;    // the combo box (to session, remove)
    bool removeAll = false;            // remove
};
