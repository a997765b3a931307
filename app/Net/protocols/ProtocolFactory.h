// Picks the protocol class by the settings' "Account Type": FTP (also for a
// missing or unknown type), FTPS or SFTP; none for the account types without a
// protocol. Throws as the NetProtocol constructor does.
#pragma once

#include "Net/protocols/NetProtocol.h"

namespace orv {

std::unique_ptr<NetProtocol> ProtocolFactory(const AccountSettings& settings,
                                             wxEvtHandler* handler);

} // namespace orv
