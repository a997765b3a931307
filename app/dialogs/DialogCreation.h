// The one way the program's dialogs come into being: the window, then its controls,
// then its size fitted to them, centred on the window that owns the parent.
#pragma once

#include <wx/dialog.h>

#include <functional>

// False (and no controls made) when the toolkit could not create the window.
bool CreateDialogWithControls(wxDialog& dialog, wxWindow* parent, int id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style,
                              const std::function<void()>& createControls,
                              const wxString& name = wxDialogNameStr);

// Widens dialog, where it is narrower, so that the window manager's title bar shows its
// whole title beside the bar's picture and buttons, and centres it again.
void WidenForTitle(wxDialog& dialog);
