#include "mainframe/UnattendedRemoteFiles.h"

#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/manager/ProgramNetManager.h"

#include <new>

UnattendedRemoteFiles::UnattendedRemoteFiles()
{
    try {
        m_manager = orv::MakeProgramNetManager(orv::ProgramNetManagerParams());
    } catch (const std::bad_alloc&) {
        return;
    }
    // Accounts that cannot be read serve no address, which the sides name.
    m_manager->StartUp();
    m_files = orv::InstallProgramRemoteFiles(*m_manager);
}

orv::AccountList UnattendedRemoteFiles::Accounts() const
{
    return m_manager ? m_manager->GetAccountList() : orv::AccountList();
}

UnattendedRemoteFiles::~UnattendedRemoteFiles()
{
    orv::RemoveProgramRemoteFiles(m_files);
    if (!m_manager)
        return;
    m_manager->ShutDown();
    // Its workers end before the library's download folder goes.
    m_manager.reset();
    orv::NetManager::ClassCleanup();
}
