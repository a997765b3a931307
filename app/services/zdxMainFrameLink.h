// What the progress and application services need of the main window. The main
// window implements it; tests use a fake. Calls marked "any thread" are made by
// workers while the user-interface thread switches tabs and closes sessions, so the
// main window answers them from state it updates under its own lock or in atomics.
#pragma once

#include <wx/event.h>

class zdxCompareWindowLink;

// A copy of the active compare window's state, taken at one moment. The window
// pointer only identifies the window: workers pass it along, never call it.
struct zdxActiveWindowState
{
    zdxCompareWindowLink* window = nullptr; // null: no active child, or not a compare window
    bool hasSession = false;                // the window has its session record
    int sessionId = -1;
    int compareMode = -1;
    int stopToggle = 0;         // changes whenever a stop is requested for the window
    bool synchronising = false; // its folder controller is synchronising
};

class zdxMainFrameLink
{
public:
    virtual ~zdxMainFrameLink() = default;

    // Any thread.
    virtual zdxActiveWindowState GetActiveWindowState() const = 0;
    // Any thread: sets the progress-running mark of that window if it is still open.
    virtual void SetProgressRunningMark(zdxCompareWindowLink* window, int mark) = 0;
    // Any thread, for queued events only.
    virtual wxEvtHandler* GetFrameEventHandler() = 0;
    // Any thread: a new heap menu-command event with that id, as the frame's command
    // handlers receive them (the toolkit's menu command belongs to its GUI library,
    // which base code cannot build).
    virtual wxEvent* NewMenuCommand(int id) const = 0;

    // User-interface thread only: stops the operation of that window (null: none).
    virtual void OnStop(zdxCompareWindowLink* window) = 0;
};
