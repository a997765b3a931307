// The transfer list of the remote-files library: a scrolled panel of transfer
// rows in the dockable-window background and font, with themed scroll bars. Its
// rows come from a NetQueueItemFactory.
#pragma once

#include "ORVThemes/ThemePropertyScrollWindow.h"
#include "ORVThemes/wx/NetQueueItemFactory.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/scrolwin.h>

namespace orvThemes {

class orvNetQueueControl : public ThemedWindowOf<wxScrolledWindow, ThemePropertyScrollWindow>
{
public:
    orvNetQueueControl() = default;
    // factory may be null: the list then shows that transfers are not available.
    // A style with neither scroll bar gets both.
    orvNetQueueControl(int context, NetQueueItemFactory* factory, wxWindow* parent,
                       int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxVSCROLL | wxHSCROLL);

    // A new row at the bottom, made by the factory; null without a factory.
    wxWindow* AddItem(int id = wxID_ANY);

    // The text shown when nothing makes rows.
    static wxString NotAvailableText();

    void ApplyTheme() override { ApplyThemeLocal(); }
    // Background, font and scroll bars; no repaint of its own.
    void ApplyThemeLocal();

protected:
    // Rows may have grown with the new theme's font.
    void AfterThemesApplied() override;

private:
    NetQueueItemFactory* factory_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvNetQueueControl);
};

} // namespace orvThemes
