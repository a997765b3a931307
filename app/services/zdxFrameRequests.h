// Requests of the application to its main window, made on the user-interface thread
// or, where marked, from any thread. Application-wide helpers; each returns false
// when there is no main window (or no active compare window) to take the request.
#pragma once

class zdxMainFrameLink;
struct stORVSendMessageParams;

// The id of the refresh command (ID_VIEW_REFRESH of the command catalogue).
constexpr int zdxREFRESH_COMMAND_ID = 30045;

// Any thread: queues the refresh command to the main window, as its menu command, so
// the window's refresh handler re-runs the active comparison.
bool SendRefreshMessage(zdxMainFrameLink* frame);

// Processes zdxEVT_UPDATE_FRAME carrying record (client data) at once on the active
// compare window's handler, which takes the record as usual. Without an active compare
// window nothing is sent and the record stays the caller's.
bool SendUpdateMessageToActiveFrame(zdxMainFrameLink* frame, stORVSendMessageParams* record);

// Stops the operation of the active compare window (or asks with null when the active
// child is no compare window).
bool OnStop(zdxMainFrameLink* frame);
