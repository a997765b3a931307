// The session record the command line and the main frame fill (zdSessionDetails)
// as the settings of a compare window's session, so a window can be opened from it.
#pragma once

#include "sessions/stSessionSettings.h"

struct zdSessionDetails;

// Id, name, mode, the sides' paths and titles, the ignore options, the show mode,
// the orientation of the mode's layout and the folder method and recursion, over
// base for everything the record does not hold.
stSessionSettings SettingsFromDetails(const zdSessionDetails& details,
                                      stSessionSettings base = stSessionSettings());
