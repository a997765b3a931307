// Places every native widget of a window again, as a resize of the window does. A
// modal question asked while the window was being laid out the first time (at the
// program's start) can leave the toolkit's placement of its widgets behind the
// window's own: they stay undrawn until the window is resized.
#pragma once

#include <wx/window.h>

void RedoNativeLayout(wxWindow& window);
