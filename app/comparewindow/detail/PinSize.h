// Fixes a window at a size: minimum, maximum and size; -1 leaves that dimension as
// it is now.
#pragma once

#include <wx/window.h>

inline void PinSize(wxWindow* window, const wxSize& size)
{
    window->SetMinSize(size);
    window->SetMaxSize(size);
    window->SetSize(wxSize(size.x < 0 ? window->GetSize().x : size.x,
                           size.y < 0 ? window->GetSize().y : size.y));
}
