// The one way the program's dialogs come into being: the window, then its controls,
// then its size fitted to them, centred on the parent.
#pragma once

#include <wx/dialog.h>

#include <functional>

// False (and no controls made) when the toolkit could not create the window.
bool CreateDialogWithControls(wxDialog& dialog, wxWindow* parent, int id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style,
                              const std::function<void()>& createControls,
                              const wxString& name = wxDialogNameStr);
