// One saved session: its session string, its GUID and its title.
#pragma once

#include <wx/string.h>

struct stSessionProp_Instances
{
    wxString settings; // the session string; its first token is guid
    wxString guid;
    wxString title;
};
