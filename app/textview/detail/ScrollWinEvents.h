// The toolkit's vertical scroll-window events as the scroll requests of the panes and
// the map strips.
#pragma once

#include "textview/model/ScrollModel.h"

#include <wx/event.h>

namespace textview::detail {

// Binds handler to the eight scroll-window events of window.
template <typename Window, typename Handler>
void BindScrollWinEvents(Window& window, Handler handler)
{
    for (const auto& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        window.Bind(type, handler, &window);
}

inline ScrollRequest RequestOf(wxEventType type)
{
    if (type == wxEVT_SCROLLWIN_TOP)
        return ScrollRequest::Top;
    if (type == wxEVT_SCROLLWIN_BOTTOM)
        return ScrollRequest::Bottom;
    if (type == wxEVT_SCROLLWIN_LINEUP)
        return ScrollRequest::LineUp;
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        return ScrollRequest::LineDown;
    if (type == wxEVT_SCROLLWIN_PAGEUP)
        return ScrollRequest::PageUp;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        return ScrollRequest::PageDown;
    if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        return ScrollRequest::ThumbTrack;
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        return ScrollRequest::ThumbRelease;
    return ScrollRequest::Again;
}

} // namespace textview::detail
