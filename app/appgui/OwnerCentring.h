// Where the program's windows open: centred on the window that owns them (the main
// window, or the dialog in front of it), never larger than the screen's free area and
// wholly on it. A window floating on its owner (a slid-out pane) owns nothing itself:
// what it opens stands over the window it floats on. User-interface thread only.
#pragma once

class wxTopLevelWindow;
class wxWindow;

// The top-level window a window opened from near is to stand over: near's own, past
// any floating one; without one the application's main window. Null when there is
// none.
wxWindow* OwnerWindow(wxWindow* near);
// The window a question stands over: the owner of the window with the keyboard focus.
wxWindow* QuestionOwner();
// Places window, at its present size, centred on the owner of its parent.
void CentreOnOwner(wxTopLevelWindow& window);
