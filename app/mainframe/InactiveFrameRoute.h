// What the main window does with an event while another window of the program (a
// dialog, or a tool window) is the active one. Behind a dialog the compare commands must
// not act on the session, the clipboard keys belong to the dialog's own fields, and a
// Close is the dialog's.
#pragma once

enum class zdxInactiveRoute
{
    kProcess,      // the frame's own handling, as when it is active
    kDisable,      // an update query: answered as disabled, and nothing else answers it
    kLeaveToFocus, // not processed: the focused control handles it
    kToDialog,     // handed to the dialog that holds the focus
    kSwallow,      // taken and dropped
};

struct zdxInactiveEvent
{
    bool updateQuery = false;   // an update-UI query
    int id = 0;                 // the event's id
    bool frameActive = false;   // the frame's own record of its last activation
    bool toolkitActive = false; // the toolkit's test of the frame being active now
    bool focusInDialog = false; // the focused window's top-level window is a dialog
};

// Whether the route reads focusInDialog for the id, so it can be left unasked.
bool InactiveRouteReadsFocus(int id);
zdxInactiveRoute InactiveFrameRoute(const zdxInactiveEvent& event);
