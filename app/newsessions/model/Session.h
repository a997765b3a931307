// What a session window's main panel knows of the window that owns it: the settings
// record, and the path, history and compare requests of its address bars and Go
// buttons. Panes and address bars are numbered 1 to 3. User-interface thread only.
#pragma once

#include "newsessions/model/CSessionSettings.h"
#include "newsessions/model/PathObject.h"

class Session
{
public:
    virtual ~Session() = 0;

    virtual CSessionSettings GetSessionSettings() = 0;
    virtual CSessionSettings* SessionSettings() = 0;
    virtual void SetSessionSettings(const CSessionSettings& settings) = 0;
    virtual void SwitchCompareMode(int mode) = 0;
    // Brings the record and the window's controls into agreement.
    virtual void UpdateSessionSettingsFromGUI() = 0;
    virtual void UpdateSessionGlobalSettingsFromConfig() = 0;
    // Checks path for the pane and, when it passes (or accept is set and it is not
    // empty), stores it and shows it in the pane's address bar.
    virtual void ValidatePath(int pane, const PathObject& path, bool accept) = 0;
    virtual void ClosePath(int pane, const PathObject& path) = 0;
    virtual void StartComparePorcess() = 0;
    virtual void ClearAddressBarHistory(int pane) = 0;

protected:
    CSessionSettings m_sessionSettings;
};

inline Session::~Session() = default;
