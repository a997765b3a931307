// Before a saved session opens, the paths its sides name are checked: a local side
// whose file (in the folder modes, whose folder or archive) is gone is cleared, and
// all such paths are told in one message ("... is not a valid path."). Remote paths
// and web addresses are not checked. The other sides and every option stay.
#pragma once

#include "sessions/stSessionSettings.h"

// True when a side was cleared.
bool CheckNames(stSessionSettings& session);
