// Where the program's windows open: centred on the window that owns them (the main
// window, or the dialog in front of it), never larger than the screen's free area and
// wholly on it. A pane slid out over its owner (floating, without a taskbar entry of its
// own) owns nothing itself: what it opens stands over the window it floats on. A window
// of its own that floats on the main window (Find Duplicates, a preview) owns what it
// opens. User-interface thread only.
#pragma once

class wxTopLevelWindow;
class wxWindow;

// The top-level window a window opened from near is to stand over: near's own, past
// any floating one; without one the application's main window. Null when there is
// none.
wxWindow* OwnerWindow(wxWindow* near);
// The window a question stands over: the one a QuestionOwnerScope names, else the owner
// of the window with the keyboard focus.
wxWindow* QuestionOwner();
// While it lives, the questions asked stand over owner's window, wherever the keyboard
// focus is: a box belongs to the window that asked it.
class QuestionOwnerScope
{
public:
    explicit QuestionOwnerScope(wxWindow* owner);
    ~QuestionOwnerScope();
    QuestionOwnerScope(const QuestionOwnerScope&) = delete;
    QuestionOwnerScope& operator=(const QuestionOwnerScope&) = delete;

private:
    wxWindow* m_previous;
};
// Places window, at its present size, centred on the owner of its parent.
void CentreOnOwner(wxTopLevelWindow& window);
