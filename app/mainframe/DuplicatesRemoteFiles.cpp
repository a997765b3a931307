#include "mainframe/DuplicatesRemoteFiles.h"

#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/manager/ProgramNetManager.h"
#include "Net/wx/NetWindowPrompts.h"

DuplicatesRemoteFiles::DuplicatesRemoteFiles(const orv::NetManager& main, wxWindow* parent)
    : m_prompts(std::make_unique<orv::NetWindowPrompts>(parent))
{
    orv::NET_MANAGER_PARAMS params = main.GetParams();
    // Its answers go to its remote files only; it shows no windows of its own.
    params.eventHandler = nullptr;
    params.eventIds.clear();
    params.managerFlags = orv::NET_MANAGER_OWN_TRANSFER_VIEW;
    m_manager = std::make_unique<orv::NetManager>(params, orv::ProgramWorkerFactory());
    m_manager->SetPromptAnswerer(m_prompts.get());
    m_manager->StartUp();
    const orv::AccountList accounts = main.GetAccountList();
    if (main.HasAccountList() && !accounts.Empty())
        m_manager->SetAccountList(accounts);
    m_files = std::make_shared<orv::NetRemoteFiles>(*m_manager);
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
