// The toolkit leaves a message box untitled when its caption is the toolkit's own
// default ("Message"); boxes that are meant to carry that title get it while they are
// shown. User-interface thread.
#pragma once

#include <wx/string.h>
#include <wx/timer.h>

class UntitledBoxTitle
{
public:
    // Titles the untitled message boxes once the next modal box runs.
    explicit UntitledBoxTitle(const wxString& title);
    UntitledBoxTitle(const UntitledBoxTitle&) = delete;
    UntitledBoxTitle& operator=(const UntitledBoxTitle&) = delete;

private:
    wxString m_title;
    wxTimer m_timer;
};
