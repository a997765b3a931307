// The compare window as the update of open sessions changes it: the new default
// session settings go into its session record, and the panes follow.
#pragma once

#include "dialogs/SessionDefaults.h"

class zdMDIChildFrame;

class zdxSessionDefaultsAdapter : public zdxSessionDefaultsTarget
{
public:
    explicit zdxSessionDefaultsAdapter(zdMDIChildFrame& window) : m_window(window) {}

    bool HasSession() const override;
    int GetCompareMode() const override;
    void StoreSessionDefaults(const zdxSessionDefaults& defaults) override;
    stTMSIgnoreOptions& SessionIgnoreOptions() override;
    // Which documents the window leaves unconverted; a pane's document follows a change
    // when its files are read again (Refresh, a new comparison of other files).
    int GetParsingState() const override;
    void SetParsingState(int state) override;
    bool HasLineTables() const override { return false; }
    void ResetConvertToUTF8(int) override {}
    void EnableGoButton(bool enable, bool keepSyncState) override;
    void SendRefresh(bool refresh, int compareMode, int value1, int value2) override;

private:
    zdMDIChildFrame& m_window;
};
