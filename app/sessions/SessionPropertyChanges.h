// What applying the session properties dialog changes in an open session: only the
// values that differ from the session's current ones; a change that needs a new
// comparison enables Go instead of comparing, except relational lines, which compares
// again at once.
#pragma once

#include "sessions/stSessionSettings.h"
#include "sessions/zdxSessionPropertiesTarget.h"

struct stSessionPropertyChanges
{
    bool title = false;
    bool paths[3] = {false, false, false}; // compared exactly: "a.txt" is not "A.txt"
    bool recompare = false;                // Go is enabled
    bool display = false;                  // panes drawn again
    bool relational = false;
    bool wrap = false;
    bool lineModeMerge = false;
    bool scaledMap = false;
    bool binaryOffsets = false;
    bool folder = false; // any folder option; the folder result is marked for Go
};

// ignoreOptionsChanged: the Text Ignore Options dialog was confirmed.
stSessionPropertyChanges CompareSessionProperties(const stSessionSettings& current,
                                                  const stSessionSettings& accepted,
                                                  bool ignoreOptionsChanged);

// Carries the changes to the window, then hands it the accepted string.
void ApplySessionProperties(const stSessionPropertyChanges& changes,
                            const stSessionSettings& accepted, const wxString& acceptedString,
                            zdxSessionPropertiesTarget& target);
