// Before a comparison starts (and before a saved session opens) the paths its sides
// name are checked: a local side whose file (in the folder modes, whose folder or
// archive) is gone is marked missing, and all such paths are told in one message
// ("... is not a valid path."). Remote paths and web addresses are not checked. The
// comparison itself is never refused here: the caller drops the missing sides.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

#include <vector>

// One side as the check sees it.
struct stNameCheckSide
{
    wxString name;           // the name that stands for the side
    bool checked = false;    // a local side: not remote, not a web view, no title
    bool archive = false;    // folder modes: the side shows an archive file
    bool missing = false;    // out: its path does not exist
    bool webAddress = false; // out: a web address, left unchecked
};

// Checks the sides of a session of mode; true when one is missing.
bool CheckNames(std::vector<stNameCheckSide>& sides, int mode);

// A saved session's sides: a missing one is cleared. True when a side was cleared.
bool CheckNames(stSessionSettings& session);
