// What applying the session properties dialog changes in an open session: only the
// values that differ from the session's current ones. A change of the result compares
// again at once, so what is shown follows the options just accepted.
#pragma once

#include "sessions/stSessionSettings.h"
#include "sessions/zdxSessionPropertiesTarget.h"

struct stSessionPropertyChanges
{
    bool title = false;
    bool paths[3] = {false, false, false}; // compared exactly: "a.txt" is not "A.txt"
    bool recompare = false;                // the result changes: compared again
    bool display = false;                  // panes drawn again
    bool relational = false;
    bool wrap = false;
    bool lineModeMerge = false;
    bool scaledMap = false;
    bool binaryOffsets = false;
    bool folder = false; // any folder option
};

// ignoreOptionsChanged: the Text Ignore Options dialog was confirmed.
stSessionPropertyChanges CompareSessionProperties(const stSessionSettings& current,
                                                  const stSessionSettings& accepted,
                                                  bool ignoreOptionsChanged);

// Hands the window the accepted string, then carries the changes to it. compareNow
// false: the caller compares next itself (OK and Run), so a change only enables Go.
void ApplySessionProperties(const stSessionPropertyChanges& changes,
                            const stSessionSettings& accepted, const wxString& acceptedString,
                            zdxSessionPropertiesTarget& target, bool compareNow);
