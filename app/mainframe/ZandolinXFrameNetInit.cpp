// The main window's remote files: the program's manager, made at start-up, with the
// library's windows and the themed controls, and the sessions' remote files over it,
// which ask the user to choose among several accounts for one server; both shut down
// when the window closes.
#include "mainframe/ZandolinXFrame.h"

#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/manager/ProgramNetManager.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetWindowPrompts.h"
#include "Net/wx/SelectFTPaccountDlg.h"
#include "Net/wx/zdxThemedControlsObjectFactory.h"

#include <new>

bool ZandolinXFrame::NetInit()
{
    orv::NET_MANAGER_PARAMS params = orv::ProgramNetManagerParams();
    params.eventHandler = GetEventHandler();
    params.parentWindow = this;
    params.eventIds = {orv::orvID_NET_PROTOCOL_FILE_OPEN,
                       orv::orvID_NET_PROTOCOL_FILE_SAVE,
                       orv::orvID_NET_LOGGING_ALL,
                       orv::orvID_NET_PROTOCOL_RETRIEVE_URL,
                       orv::orvID_NET_PROTOCOL_BATCH_DOWNLOAD,
                       orv::orvID_NET_PROTOCOL_BATCH_UPLOAD,
                       orv::orvID_NET_PROTOCOL_BATCH_DELETE,
                       orv::orvID_NET_PROTOCOL_LIST,
                       orv::orvID_NET_PROTOCOL_REMOTE_CRC_OPEN,
                       orv::orvID_NET_PROTOCOL_CHECK_FEATURES,
                       orv::orvID_NET_ACCOUNTS_ALL};
    // The window shows the transfers on its own page.
    params.managerFlags = orv::NET_MANAGER_OWN_TRANSFER_VIEW;
    try {
        m_netManager = orv::MakeProgramNetManager(params);
        auto windows = std::make_unique<orv::NetManagerWindows>(*m_netManager);
        windows->SetControlsFactory(std::make_unique<zdxThemedControlsObjectFactory>());
        m_netManager->SetWindows(std::move(windows));
        m_netPrompts = std::make_unique<orv::NetWindowPrompts>(this);
        m_netManager->SetPromptAnswerer(m_netPrompts.get());
    } catch (const std::bad_alloc&) {
        m_netManager.reset();
        return false;
    }
    // The tree, made with the panes, lists the accounts it finds then.
    const bool started = m_netManager->StartUp();
    Bind(orvEVT_NET_LOGGING_EVENT, &ZandolinXFrame::OnNetLogging, this);
    Bind(orvEVT_NET_PROTOCOL_EVENT, &ZandolinXFrame::OnNetProtocolAnswer, this);
    m_remoteFiles = orv::InstallProgramRemoteFiles(*m_netManager);
    m_accountChooser = std::make_unique<SelectFTPaccountChooser>(this);
    m_remoteFiles->SetAccountChooser(m_accountChooser.get());
    m_remoteFiles->SetRecentAddresses(&ProgramRecentRemotes());
    return started;
}

void ZandolinXFrame::RemoteFilesShutDown()
{
    if (m_remoteFiles)
        m_remoteFiles->SetAccountChooser(nullptr);
    orv::RemoveProgramRemoteFiles(m_remoteFiles);
}

bool ZandolinXFrame::NetShutDown()
{
    RemoteFilesShutDown();
    if (!m_netManager)
        return true;
    m_netManager->ShutDown();
    return m_netManager->IsShutdownComplete();
}
