// Events as a person's clicks send them, and waiting for the toolkit's loop.
#pragma once

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/stopwatch.h>
#include <wx/window.h>

inline wxPoint Centre(const wxRect& rect)
{
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// A mouse event as the toolkit delivers it to a window.
inline void SendMouse(wxWindow* window, wxEventType type, const wxPoint& at)
{
    wxMouseEvent event(type);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    event.SetEventObject(window);
    event.SetId(window->GetId());
    window->GetEventHandler()->ProcessEvent(event);
}

inline void FlushEvents()
{
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
}

// Paints window until done says yes or three seconds have passed; window parts
// learn their places when they paint.
template <typename Done> bool PaintUntil(wxWindow* window, Done done)
{
    wxStopWatch watch;
    FlushEvents();
    while (!done() && watch.Time() < 3000) {
        window->Refresh();
        window->Update();
        FlushEvents();
    }
    return done();
}

// The first tab strip of a notebook.
inline wxAuiTabCtrl* FirstStrip(wxWindow* book)
{
    for (wxWindow* child : book->GetChildren())
        if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
            return strip;
    return nullptr;
}

// What a click on the close button of a strip's tab sends.
inline void PressCloseButton(wxAuiTabCtrl* strip, int position)
{
    wxAuiNotebookEvent event(wxEVT_AUINOTEBOOK_BUTTON, strip->GetId());
    event.SetInt(wxAUI_BUTTON_CLOSE);
    event.SetSelection(position);
    event.SetEventObject(strip);
    strip->GetEventHandler()->ProcessEvent(event);
}
