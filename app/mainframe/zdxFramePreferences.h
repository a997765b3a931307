// The main window as the preferences dialog reaches it: the commit after OK and
// Apply, the session notebook, the open compare windows, the toolbars and menus.
#pragma once

#include "dialogs/SessionDefaults.h"
#include "preferences/zdxPreferencesHost.h"

#include <memory>

class ZandolinXFrame;
class zdxSessionDefaultsAdapter;

class zdxFramePreferences : public zdxPreferencesHost, public zdxOpenSessions
{
public:
    explicit zdxFramePreferences(ZandolinXFrame& frame);
    ~zdxFramePreferences() override;

    // zdxPreferencesHost
    void ComittConfigurationChanges(bool settingsWritten, bool keysWritten) override;
    void SetSessionTabsAtTop(bool top) override;
    void RepaintActiveWindow() override;
    void RefreshApplicationCopies(const zdConfig& settings) override;
    void ChangeAccountStore() override;
    void UpdateLAFPreviewColorsAndFonts() override;
    zdxOpenSessions& OpenSessions() override { return *this; }
    std::optional<int> ActiveCompareMode() override;
    CToolbarManager* PreferencesToolbarManager() override;
    std::vector<wxString> CommandGroups() override;
    void LoadViewMenu() override;
    void CustomizeMenus() override;
    void OpenActiveSessionProperties() override;

    // zdxOpenSessions
    zdxSessionDefaultsTarget* ActiveCompareWindow() override;
    std::vector<zdxSessionDefaultsTarget*> CompareWindowsLastFirst() override;

private:
    ZandolinXFrame& m_frame;
    std::vector<std::unique_ptr<zdxSessionDefaultsAdapter>> m_adapters;
    int m_keyMapMode;
};

// Opens the kept preferences dialog, making it at the first call.
void OpenPreferences(ZandolinXFrame& frame);
