#include "appgui/OwnerCentring.h"

#include "services/ScreenPlace.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

namespace {

zdxScreenRect ScreenRect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

wxWindow* OwnerWindow(wxWindow* near)
{
    wxWindow* top = near ? wxGetTopLevelParent(near) : nullptr;
    while (top && top->HasFlag(wxFRAME_FLOAT_ON_PARENT) && top->GetParent())
        top = wxGetTopLevelParent(top->GetParent());
    if (!top && wxTheApp)
        top = wxTheApp->GetTopWindow();
    return top;
}

wxWindow* QuestionOwner()
{
    return OwnerWindow(wxWindow::FindFocus());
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
