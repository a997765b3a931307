// The themed panel: the toolkit's panel with the theme background of its context.
#pragma once

#include "ORVThemes/ThemePropertyPanel.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/panel.h>

namespace orvThemes {

// Lets a panel be made in one step by a constructor, or in two by the default constructor and
// Create. The forms without a context use context 0, and they all end in the Create that takes
// one.
class orvPanel : public ThemedWindowOf<wxPanel, ThemePropertyPanel>
{
public:
    orvPanel() = default;
    orvPanel(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
        : orvPanel(0, parent, id, pos, size, style)
    {
    }
    orvPanel(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The two Create overloads hide the toolkit's own, so a call that starts with the parent is
    // themed too, in context 0.
    bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
    {
        return Create(0, parent, id, pos, size, style);
    }

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvPanel);
};

} // namespace orvThemes
