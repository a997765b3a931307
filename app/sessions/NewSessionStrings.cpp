/*
 * Finds the row of a fixed table whose translated label matches and joins a new UUID to that row's
 * defaults.
 */
#include "sessions/NewSessionStrings.h"

#include "common/UuidText.h"

#include <wx/intl.h>

namespace {

struct stNewSession
{
    const char* label;
    int mode;
    // Repeats the mode as its second field, as in "Text Compare;3;", so it must be changed
    // together with mode.
    const char* defaults;
};

// A synchronisation session starts from the folder defaults in its own mode.
const stNewSession kNewSessions[] = {
    {"Text Mode | Text Mode", 3,
     "Text Compare;3;;;;0;;;;;;;;;#-#:#-#:#-#:#-#;#-#:#-#:#-#:#-#;1;2;;;;;;1"},
    {"Binary Fast Mode | Binary Fast Mode", 5, "Binary Fast Compare;5;;;false;true;0;1"},
    {"Binary Smart Mode | Binary Smart Mode", 6, "Binary Smart Compare;6;;;false;true;0;1"},
    {"Folder Mode | Folder Mode", 1, "Folder Compare;1;;;;true;false;*.svn;0;0;0;0;0;0;0;"},
    {"Folder Sync Mode | Folder Sync Mode", 7,
     "Folder Compare;7;;;;true;false;*.svn;0;0;0;0;0;0;0;"},
};

} // namespace

wxString NewSessionString(const wxString& label, int& mode)
{
    const wxString uuid = orv::GenerateUUID() + ";";
    // Labels are translated at each call, so a label matches only in the language in use at that
    // moment.
    for (const stNewSession& session : kNewSessions)
        if (label == wxGetTranslation(session.label)) {
            mode = session.mode;
            return uuid + session.defaults;
        }
    mode = -1;
    return uuid;
}
