#include "mainframe/ProgramWorkerFactory.h"

#include "Net/ThreadFactory.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/protocols/ProgramConnectionSettings.h"

orv::NetManager::WorkerFactory ProgramWorkerFactory()
{
    const orv::NetConnectionSettings connection = orv::ProgramConnectionSettings();
    return
        [connection](const orv::AccountSettings& account, std::shared_ptr<wxEvtHandler> handler) {
            return orv::ThreadFactory(account, std::move(handler), connection);
        };
}
