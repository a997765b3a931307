// The main window as the saved-session tree sees it: open tabs as session strings.
#pragma once

#include "sessions/zdxSessionTreeHost.h"

#include <utility>
#include <vector>

class FakeSessionTreeHost : public zdxSessionTreeHost
{
public:
    std::vector<wxString> open;
    std::vector<std::pair<size_t, wxString>> retitled;
    std::vector<bool> runs;
    bool closeAllSucceeds = true;
    int active = -1; // the active tab, -1 none
    std::vector<wxString> activeUuids;
    int closeAllCalls = 0;

    size_t OpenSessionCount() const override { return open.size(); }
    std::vector<wxString> OpenSessionStrings() const override { return open; }
    bool OpenSession(const wxString& text, bool run) override
    {
        open.push_back(text);
        runs.push_back(run);
        return true;
    }
    void RetitleSession(size_t tab, const wxString& name) override
    {
        retitled.emplace_back(tab, name);
    }
    bool HasActiveSession() const override { return active >= 0; }
    wxString ActiveSessionString() const override { return open.at(active); }
    wxString ActiveSessionUuid() const override { return open.at(active).BeforeFirst(';'); }
    wxString ActiveSessionName() const override
    {
        return open.at(active).AfterFirst(';').BeforeFirst(';');
    }
    void SetActiveSessionUuid(const wxString& uuid) override
    {
        activeUuids.push_back(uuid);
        open.at(active).Replace(ActiveSessionUuid(), uuid);
    }
    std::vector<stSessionProp_Instances> OpenSessionRecords() override
    {
        std::vector<stSessionProp_Instances> records;
        for (wxString& text : open) {
            const wxString uuid = wxString::Format("R%zu", ++renewals);
            text.Replace(text.BeforeFirst(';'), uuid);
            records.push_back({text, uuid, text.AfterFirst(';').BeforeFirst(';')});
        }
        return records;
    }
    size_t renewals = 0;
    void SavedSessionsChanged() override { ++savedChanges; }
    size_t savedChanges = 0;
    bool CloseAllSessions() override
    {
        ++closeAllCalls;
        if (closeAllSucceeds)
            open.clear();
        return closeAllSucceeds;
    }
};
