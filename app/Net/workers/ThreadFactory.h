// Makes the worker of an account from its settings: a file-based worker for FTP, FTPS
// and SFTP accounts, none for the account types without a protocol or for settings
// that make no account. Its connections use the given program-wide settings
// (ProgramConnectionSettings in the program). The worker is created, not started; the
// caller runs it (or deletes it). It keeps its event handler alive for as long as it
// can post.
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "Net/protocols/NetConnectionSettings.h"

#include <memory>

class wxEvtHandler;

namespace orv {

class NetThread;

NetThread* ThreadFactory(const AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler,
                         const NetConnectionSettings& connection);
// The same, its connections asking source for the settings each time one is made.
NetThread* ThreadFactory(const AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler,
                         NetConnectionSource source);

} // namespace orv
