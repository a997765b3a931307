// What worker-side services need of a compare window (one session). The compare
// window implements it; tests use a fake. Both calls may come from any thread, so the
// window keeps its compare mode in an atomic and only queues events to the handler.
#pragma once

#include <wx/event.h>

class zdxCompareWindowLink
{
public:
    virtual ~zdxCompareWindowLink() = default;

    // Compare mode 1..7 of the window's session.
    virtual int GetCompareMode() const = 0;
    // The handler that queued events for this window go to.
    virtual wxEvtHandler* GetWindowEventHandler() = 0;
};
