// The theme hook of the toolkit's generic list and tree: four selection colours
// per control, painted by a renderer that stands in for the native one when a
// themed control asks for its selection rectangle. Controls without colours keep
// the native selection.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

namespace orvThemes {

struct SelectionColors
{
    // Text and fill of selected rows while the control has the focus ...
    wxColour focusedText;
    wxColour focusedFill;
    // ... and while it has not.
    wxColour unfocusedText;
    wxColour unfocusedFill;
};

// White on the system highlight colour, white on the button-shadow colour.
SelectionColors DefaultSelectionColors();

// Gives control (a generic list or tree) its selection colours; the next repaint
// shows them. Installs the renderer on first use.
void SetSelectionColors(const wxWindow* control, const SelectionColors& colors);
// Back to the native selection; called by the control's destructor.
void ForgetSelectionColors(const wxWindow* control);
// The colours the renderer paints for control; the defaults when none were set.
SelectionColors GetSelectionColors(const wxWindow* control);

} // namespace orvThemes
