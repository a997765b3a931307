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
    // Documents are not converted to text lines here, so there is nothing to reset.
    int GetParsingState() const override { return 0; }
    void SetParsingState(int) override {}
    bool HasLineTables() const override { return false; }
    void ResetConvertToUTF8(int) override {}
    void EnableGoButton(bool enable, bool keepSyncState) override;
    void SendRefresh(bool refresh, int compareMode, int value1, int value2) override;

private:
    zdMDIChildFrame& m_window;
};
