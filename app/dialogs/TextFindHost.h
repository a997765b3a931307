// What the text Find dialog needs of the main window and of the active compare
// window. The main window implements zdxTextFindHost; tests use fakes.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class zdxTextFinder
{
public:
    virtual ~zdxTextFinder() = default;
    virtual int GetCompareMode() const = 0;
    // The text controller's search: selects the next occurrence; 1 found, 0 not.
    virtual int FindNext(wxString text, int matchCase, int wholeWord, int down) = 0;
};

class zdxTextFindHost
{
public:
    virtual ~zdxTextFindHost() = default;
    // The main window's handler, which destroys the dialog on zdxEVT_FIND_CLOSE_EVENT.
    virtual wxEvtHandler* GetMainFrameHandler() = 0;
    // The active compare window's search, when it has a session with a text
    // controller; null otherwise.
    virtual zdxTextFinder* GetActiveTextFinder() = 0;
    // The application's find text, shared by every Find dialog.
    virtual wxString& AppFindText() = 0;
};
