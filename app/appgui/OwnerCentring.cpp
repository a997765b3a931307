#include "appgui/OwnerCentring.h"

#include "services/ScreenPlace.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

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
    wxWindow* owner = OwnerWindow(window.GetParent());
    if (owner == &window || (owner && !owner->IsShown()))
        owner = nullptr;
    const int display = wxDisplay::GetFromWindow(owner ? owner : &window);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    const wxSize size = window.GetSize();
    const zdxScreenRect place =
        CentredPlace(owner ? ScreenRect(owner->GetScreenRect()) : zdxScreenRect(), size.x, size.y,
                     ScreenRect(screen));
    window.SetSize(place.x, place.y, place.width, place.height);
}
