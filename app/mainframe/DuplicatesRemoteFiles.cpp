#include "mainframe/DuplicatesRemoteFiles.h"

#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/manager/ProgramNetManager.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetWindowPrompts.h"

DuplicatesRemoteFiles::DuplicatesRemoteFiles(orv::NetManager& main, wxWindow* parent)
    : m_prompts(std::make_unique<orv::NetWindowPrompts>(parent))
{
    orv::NET_MANAGER_PARAMS params = main.GetParams();
    // Its answers go to its remote files and to the window that subscribes for them;
    // its file dialog shows no transfer window of its own.
    params.eventHandler = nullptr;
    params.eventIds.clear();
    params.managerFlags = orv::NET_MANAGER_OWN_TRANSFER_VIEW;
    m_manager = std::make_unique<orv::NetManager>(params, orv::ProgramWorkerFactory());
    auto windows = std::make_unique<orv::NetManagerWindows>(*m_manager);
    // Accounts applied in its own account manager are the main manager's too, which
    // would otherwise save its older list over them.
    windows->SetAppliedAccountsHandler(
        [&main](const orv::AccountList& accounts) { main.SetAccountList(accounts); });
    m_manager->SetWindows(std::move(windows));
    m_manager->SetPromptAnswerer(m_prompts.get());
    m_manager->StartUp();
    const orv::AccountList accounts = main.GetAccountList();
    if (main.HasAccountList() && !accounts.Empty())
        m_manager->SetAccountList(accounts);
    m_files = std::make_shared<orv::NetRemoteFiles>(*m_manager);
    // The workers already logged in for a changed account take its new settings.
    m_accountEvents.Bind(orvEVT_NET_ACCOUNT_EVENT, [this](orvCommandEvent& event) {
        if (const auto applied = orv::TakeClientObject<orv::AccountEventData>(event))
            m_manager->SetAccountList(applied->GetAccountList());
    });
    main.RegisterForEvents(m_manager->GetHandlerName(), &m_accountEvents,
                           {orv::orvID_NET_ACCOUNTS_CHANGED});
}

DuplicatesRemoteFiles::~DuplicatesRemoteFiles()
{
    m_files->Close();
    m_manager->ShutDown();
}

std::shared_ptr<orv::RemoteFiles> DuplicatesRemoteFiles::Files() const
{
    return m_files;
}
