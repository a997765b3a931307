// How the archive processors ask the user for the password of a protected entry. The
// main window installs the implementation: on the user-interface thread it shows the
// password dialog at once; from a worker it sends the blocking request 60004 and
// waits for the dialog's answer. Tests install a scripted one.
//
// Passwords are kept in memory only: nothing here logs, stores or shows them.
#pragma once

#include <wx/string.h>

enum : int
{
    ZD_PASSWORD_OK = 5100,
    ZD_PASSWORD_CANCEL = 5101
};

class ArchivePasswordPrompt
{
public:
    virtual ~ArchivePasswordPrompt() = default;

    // Any thread. repack: the dialog says the password is needed to repack, not to
    // read. password: in, the initial text (the processors give an empty one); out,
    // the typed text. Answers ZD_PASSWORD_OK or ZD_PASSWORD_CANCEL.
    virtual int AskArchivePassword(int sessionId, bool repack, wxString& password) = 0;
};

// The prompt in use (not owned; null: none, and every question is answered Cancel).
// Returns the one installed before.
ArchivePasswordPrompt* SetArchivePasswordPrompt(ArchivePasswordPrompt* prompt);
// Asks through the installed prompt; Cancel without one.
int AskArchivePassword(int sessionId, bool repack, wxString& password);
