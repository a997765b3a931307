// The theme manager window the main window opens and keeps, the theme menu it
// rebuilds when themes are added or deleted, and a new theme put on the whole frame.
#include "mainframe/ZandolinXFrame.h"

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/wx/PerModeMenus.h"

#include <wx/intl.h>

namespace {

constexpr int kThemeManagerId = 10000;

// A window's own refresh does not reach the windows inside it on GTK.
void RefreshWithChildren(wxWindow& window)
{
    window.Refresh();
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            RefreshWithChildren(*child);
}

} // namespace

void ZandolinXFrame::ApplyNewTheme()
{
    orvThemes::ThemableControl::ApplyThemes();
    for (zdxSessionPage* page : Sessions())
        page->SetFont(1);
    m_manager.Update();
    UpdateLAFPreviewColorsAndFonts();
    RefreshWithChildren(*this);
}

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
    manager->SetThemeApply([this] { ApplyNewTheme(); });
    m_themeManager = manager;
    manager->Show();
    manager->RestorePosition();
}
