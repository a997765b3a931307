// A docking parent frame for the session windows' tests: it serves them as their host
// with path histories over the test's own settings, counts how often they reload, and
// answers remote account lookups from a table (a path missing from it is a cancelled
// choice).
#pragma once

#include "newsessions/model/SessionHost.h"
#include "sessions/PathHistories.h"

#include <wx/app.h>
#include <wx/aui/tabmdi.h>

#include <map>

class TestDockingParent : public wxAuiMDIParentFrame, public SessionHost
{
public:
    explicit TestDockingParent(zdConfig& settings) : m_histories(settings)
    {
        Create(nullptr, wxID_ANY, "sessions", wxPoint(0, 0), wxSize(1000, 700));
        Show();
    }

    // Document frames leave their parent frame before it goes.
    void DestroyWithDocuments()
    {
        if (wxAuiMDIClientWindow* pages = GetClientWindow())
            for (size_t left = pages->GetPageCount(); left > 0; --left)
                pages->GetPage(0)->Destroy();
        Destroy();
        wxTheApp->ProcessIdle();
    }

    void ReloadAccountsAndHistories() override
    {
        ++reloads;
        m_histories.ReadHistory();
    }
    PathHistories* Histories() override { return &m_histories; }
    bool FindRemoteAccount(const wxString& path, wxString& account) override
    {
        const auto found = accounts.find(path);
        if (found == accounts.end())
            return false;
        if (account.empty())
            account = found->second;
        return true;
    }
    void OpenRemote(wxWindow& requester, int side) override
    {
        remoteRequester = &requester;
        remoteSide = side;
    }

    int reloads = 0;
    std::map<wxString, wxString> accounts;
    wxWindow* remoteRequester = nullptr;
    int remoteSide = 0;

private:
    PathHistories m_histories;
};
