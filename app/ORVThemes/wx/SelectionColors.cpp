#include "ORVThemes/wx/SelectionColors.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <map>

namespace orvThemes {
namespace {

std::map<const wxWindow*, SelectionColors>& Registered()
{
    static auto* registered = new std::map<const wxWindow*, SelectionColors>;
    return *registered;
}

// The generic list asks with its inner main window, the tree with itself.
const SelectionColors* ColorsFor(const wxWindow* win)
{
    if (!win)
        return nullptr;
    for (const wxWindow* w : {win, static_cast<const wxWindow*>(win->GetParent())}) {
        const auto found = Registered().find(w);
        if (found != Registered().end())
            return &found->second;
    }
    return nullptr;
}

// Paints the selection of registered controls as a plain rectangle; everything
// else goes to the native renderer.
class SelectionRenderer : public wxDelegateRendererNative
{
public:
    // The native renderer, not the generic one the default constructor takes.
    SelectionRenderer() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}

    void DrawItemSelectionRect(wxWindow* win, wxDC& dc, const wxRect& rect, int flags) override
    {
        const SelectionColors* colors = ColorsFor(win);
        if (!colors || !(flags & wxCONTROL_SELECTED)) {
            wxDelegateRendererNative::DrawItemSelectionRect(win, dc, rect, flags);
            return;
        }
        const bool focused = (flags & wxCONTROL_FOCUSED) != 0;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(focused ? colors->focusedFill : colors->unfocusedFill));
        dc.DrawRectangle(rect);
        // The control draws the row's text right after this call.
        dc.SetTextForeground(focused ? colors->focusedText : colors->unfocusedText);
    }
};

void InstallRenderer()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The toolkit sets up its renderer slot on the first Get and would then drop
    // one set before; so ask first. It owns the renderer it is given and deletes
    // it at exit; none was set before, so there is none to give back.
    wxRendererNative::Get();
    delete wxRendererNative::Set(new SelectionRenderer);
}

} // namespace

SelectionColors DefaultSelectionColors()
{
    return {*wxWHITE, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), *wxWHITE,
            wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)};
}

void SetSelectionColors(const wxWindow* control, const SelectionColors& colors)
{
    InstallRenderer();
    Registered()[control] = colors;
}

void ForgetSelectionColors(const wxWindow* control)
{
    Registered().erase(control);
}

SelectionColors GetSelectionColors(const wxWindow* control)
{
    const auto found = Registered().find(control);
    return found != Registered().end() ? found->second : DefaultSelectionColors();
}

} // namespace orvThemes
