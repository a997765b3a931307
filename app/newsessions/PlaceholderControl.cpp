/*
 * Creates a plain wxControl and adds no drawing or event handling.
 */
#include "newsessions/PlaceholderControl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlaceholderControl, wxControl);

PlaceholderControl::PlaceholderControl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // The result is dropped here; a caller that must know of a failure uses the default
    // constructor and then Create.
    Create(parent, id, pos, size, style);
}

bool PlaceholderControl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style)
{
    return wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
}
