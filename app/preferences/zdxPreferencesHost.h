// What the preferences dialog reaches of the main window. The main window implements
// it; window tests may use a fake. User-interface thread.
#pragma once

#include "Config/zdConfig.h"

#include <optional>
#include <vector>

class CToolbarManager;
class zdxOpenSessions;

class zdxPreferencesHost
{
public:
    virtual ~zdxPreferencesHost() = default;
    // After a successful OK or Apply: flushes the store and applies what changed.
    virtual void ComittConfigurationChanges(bool settingsWritten, bool keysWritten) = 0;
    virtual void SetSessionTabsAtTop(bool top) = 0;
    virtual void RepaintActiveWindow() = 0;
    virtual void RefreshApplicationCopies(const zdConfig& settings) = 0;
    // The remote accounts move to the store the settings name now, when it is another.
    virtual void ChangeAccountStore() = 0;
    virtual void UpdateLAFPreviewColorsAndFonts() = 0;
    virtual zdxOpenSessions& OpenSessions() = 0;
    // The compare mode of the active compare window, none without one.
    virtual std::optional<int> ActiveCompareMode() = 0;
    virtual CToolbarManager* PreferencesToolbarManager() = 0;
    // The command groups, untranslated, for the toolbar customisation.
    virtual std::vector<wxString> CommandGroups() = 0;
    virtual void LoadViewMenu() = 0;
    virtual void CustomizeMenus() = 0;
    virtual void OpenActiveSessionProperties() = 0;
};
