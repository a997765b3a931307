// Painting in place of a native widget. The toolkit sends no paint events to its
// native controls on GTK; a window that paints its whole face itself takes over
// the native widget's drawing instead, children included.
#pragma once

#include <wx/dc.h>
#include <wx/window.h>

#include <functional>

namespace orvThemes {

// From now on the window's native widget is drawn by paint alone, into a device
// context whose origin is the widget's top left. False when the window has no
// native widget yet. paint must not outlive the window; the widget drops it when
// it goes.
bool PaintInPlaceOfNativeWidget(wxWindow& window, std::function<void(wxDC&)> paint);

// Whether the mouse is held down on the window's native widget.
bool IsNativeWidgetPressed(wxWindow& window);

} // namespace orvThemes
