#include "appgui/OwnerCentring.h"

#include "services/ScreenPlace.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <cstdlib>

namespace {

wxWindow* g_questionOwner = nullptr;

// A slid-out pane: it closes when it loses the focus, so it cannot own a box.
bool IsSlidOutPane(const wxWindow* window)
{
    return window->HasFlag(wxFRAME_FLOAT_ON_PARENT) && window->HasFlag(wxFRAME_NO_TASKBAR);
}

zdxScreenRect ScreenRect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// The window's place, at its present size cut to the screen, centred on the owner of its
// parent.
wxRect PlaceOnOwner(const wxTopLevelWindow& window)
{
    wxWindow* owner = OwnerWindow(window.GetParent());
    if (owner == &window || (owner && !owner->IsShown()))
        owner = nullptr;
    const int display = wxDisplay::GetFromWindow(owner ? owner : &window);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    const wxSize size = window.GetSize();
    const zdxScreenRect place =
        CentredPlace(owner ? ScreenRect(owner->GetScreenRect()) : zdxScreenRect(), size.x, size.y,
                     ScreenRect(screen));
    return wxRect(place.x, place.y, place.width, place.height);
}

// Between its sizes the toolkit may show a window a few pixels large for a moment.
bool AtItsSize(const wxWindow& window)
{
    constexpr int kLeast = 50;
    const wxSize size = window.GetSize();
    return size.x >= kLeast && size.y >= kLeast;
}

void PlaceAgainWhenShown(wxSizeEvent& event)
{
    event.Skip();
    auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    if (!window || !window->IsShown())
        return;
    wxWeakRef<wxTopLevelWindow> shown(window);
    window->CallAfter([shown] {
        if (!shown || !AtItsSize(*shown))
            return;
        shown->Unbind(wxEVT_SIZE, &PlaceAgainWhenShown);
        // Where the manager kept the place, up to its frame's few pixels, it stays.
        constexpr int kFrameSlack = 32;
        const wxPoint place = PlaceOnOwner(*shown).GetPosition();
        const wxPoint at = shown->GetPosition();
        if (std::abs(place.x - at.x) > kFrameSlack || std::abs(place.y - at.y) > kFrameSlack)
            shown->Move(place);
    });
}

} // namespace

wxWindow* OwnerWindow(wxWindow* near)
{
    wxWindow* top = near ? wxGetTopLevelParent(near) : nullptr;
    while (top && IsSlidOutPane(top) && top->GetParent())
        top = wxGetTopLevelParent(top->GetParent());
    if (!top && wxTheApp)
        top = wxTheApp->GetTopWindow();
    return top;
}

wxWindow* QuestionOwner()
{
    return OwnerWindow(g_questionOwner ? g_questionOwner : wxWindow::FindFocus());
}

QuestionOwnerScope::QuestionOwnerScope(wxWindow* owner) : m_previous(g_questionOwner)
{
    g_questionOwner = owner;
}

QuestionOwnerScope::~QuestionOwnerScope()
{
    g_questionOwner = m_previous;
}

void CentreOnOwner(wxTopLevelWindow& window)
{
    window.SetSize(PlaceOnOwner(window));
    // Placed again once shown at its size: the window manager may map a window where it
    // likes while the toolkit sizes it anew for the frame of a kind of window it has
    // not framed before.
    window.Unbind(wxEVT_SIZE, &PlaceAgainWhenShown);
    window.Bind(wxEVT_SIZE, &PlaceAgainWhenShown);
}
