// What closing the program needs of one open session (a tab of the notebook).
#pragma once

#include <wx/string.h>

class zdxClosableSession
{
public:
    virtual ~zdxClosableSession() = default;

    // Offers pending work for saving; false when the user cancels the close.
    virtual bool QueryClose() = 0;
    // The close was cancelled by a later session after this one agreed: it goes on
    // as before.
    virtual void KeepOpen() = 0;
    // The session string to reopen this very session at the next start.
    virtual wxString SessionString() = 0;
};
