// The open compare window as the session properties dialog changes it: the operations
// its View and Options commands use, and taking the accepted session string. The
// compare window implements it; tests implement a fake.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

class zdxSessionPropertiesTarget
{
public:
    virtual ~zdxSessionPropertiesTarget() = default;
    // The session's values as the window holds them now.
    virtual const stSessionSettings& CurrentSettings() const = 0;
    // Tab title and session name.
    virtual void SetSessionTitle(const wxString& title) = 0;
    // What the session's tab shows; empty when the window cannot say.
    virtual wxString ShownName() const { return wxString(); }
    // Pane 1 to 3's path box shows path, first in its history.
    virtual void SetPanePath(int pane, const wxString& path) = 0;
    // The next comparison runs when the user asks for it.
    virtual void EnableGo() = 0;
    virtual void Relayout() = 0;
    // Each switches the window's own option when it differs and shows the result;
    // relational lines compares again.
    virtual void SetRelationalLines(bool on) = 0;
    virtual void SetWordWrap(bool on) = 0;
    virtual void SetScaledMap(bool on) = 0;
    virtual void SetRowMarks(bool tabsAndSpaces, bool lineEnds, int tabStop) = 0;
    virtual void SetLineModeMerge(bool on) = 0;
    virtual void SetCharacterHighlighting(bool disabled) = 0;
    virtual void SetDecimalOffsets(bool decimal) = 0;
    // The window's record reads the accepted string (its other options with it; its
    // name comes only through SetSessionTitle).
    virtual void TakeSessionString(const wxString& text) = 0;
    // "OK and Run": the panes' files or folders are read and compared again.
    virtual void RunComparison() = 0;
};
