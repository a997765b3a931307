// A remote-files manager whose workers run over the recording fake protocol, and a
// frame to put the remote windows in. Each account gets one connection, so every
// request of an account lands on the same fake, whose calls the test reads.
#pragma once

#include "../FakeNetProtocol.h"
#include "../NetWorkerFixture.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/manager/NetManager.h"
#include "support/ConsoleEventLoop.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

class RemoteWindowsFixture : public ::testing::Test
{
protected:
    RemoteWindowsFixture() { frame->Show(); }

    ~RemoteWindowsFixture() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        for (auto& [account, control] : controls)
            control->Release();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }));
    }

    static orv::AccountSettings Account(const wxString& id, const wxString& name,
                                        int displayType = 0)
    {
        orv::AccountSettings settings;
        settings[orv::keyAccountId] = id;
        settings[orv::keyAccountName] = name;
        settings[orv::keyServerAddress] = "h.example";
        settings[orv::keyConnectionLimit] = "1";
        settings[orv::keyDisplayType] = displayType == 1 ? "1" : "0";
        return settings;
    }

    void SetAccounts(const std::vector<orv::AccountSettings>& accounts)
    {
        orv::AccountList list;
        for (const orv::AccountSettings& account : accounts)
            list.Insert(account);
        manager->SetAccountList(list);
    }

    // The fake of the account's worker; made before the worker, so a test can set
    // the first listing up front.
    FakeProtocolControl& Fake(const wxString& accountId)
    {
        auto& control = controls[accountId];
        if (!control)
            control = std::make_shared<FakeProtocolControl>();
        return *control;
    }

    // Waits until the account's fake saw a call starting with prefix; the call.
    std::string WaitCall(const wxString& accountId, const std::string& prefix)
    {
        std::string found;
        ProcessEventsUntil([&] {
            for (const std::string& call : Fake(accountId).Calls())
                if (call.rfind(prefix, 0) == 0)
                    found = call;
            return !found.empty();
        });
        return found;
    }

    std::vector<std::string> CallsStartingWith(const wxString& accountId, const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& call : Fake(accountId).Calls())
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    static orv::FileItem Listed(const wxString& name, orv::FileItemType type)
    {
        orv::FileItem item;
        item.name = name;
        item.type = type;
        return item;
    }

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "remote", wxDefaultPosition, wxSize(500, 400));
    std::map<wxString, std::shared_ptr<FakeProtocolControl>> controls;
    std::unique_ptr<orv::NetManager> manager = std::make_unique<orv::NetManager>(
        [this](const orv::AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler) {
            FakeProtocolControl& fake = Fake(settings.at(orv::keyAccountId));
            std::shared_ptr<FakeProtocolControl> shared = controls[settings.at(orv::keyAccountId)];
            auto* worker = new TestWorker(
                std::make_unique<FakeNetProtocol>(settings, handler.get(), shared), handler);
            fake.prompts = &worker->Prompts();
            return worker;
        });
};
