// The theme manager window the main window opens and keeps, and the theme menu it
// rebuilds when themes are added or deleted.
#include "mainframe/ZandolinXFrame.h"

#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"
#include "menus/wx/PerModeMenus.h"

#include <wx/intl.h>

namespace {

constexpr int kThemeManagerId = 10000;

} // namespace

void ZandolinXFrame::OnChooseManageThemes(wxCommandEvent&)
{
    int category = 0;
    if (orvThemes::xeManageThemesFrameZDX* open = m_themeManager.get()) {
        if (open->IsShown()) {
            open->Raise();
            open->SetFocus();
            open->RestorePosition();
            return;
        }
        // A hidden manager is made again, at the page it showed.
        category = open->GetCurrentCategory();
        open->Destroy();
    }
    auto* manager = new orvThemes::xeManageThemesFrameZDX();
    manager->Create(this, category, kThemeManagerId, _("Manage Themes"), wxDefaultPosition,
                    wxSize(400, 300),
                    wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    manager->SetThemeMenuRebuild([this] { AddThemesToMenuBar(GetMenuBar(), ThemeNames()); });
    m_themeManager = manager;
    manager->Show();
    manager->RestorePosition();
}
