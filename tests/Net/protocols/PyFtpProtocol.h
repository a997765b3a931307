// A protocol object on an account of the pyftpdlib server, for the listing tests.
#pragma once

#include "Net/protocols/ProtocolSites.h"

#include "support/LoopbackPyFtpServer.h"

#include <memory>

// The account's server type as its text form ("MLSD"; "Auto" for the default).
inline std::unique_ptr<orv::NetProtocolCurl>
PyFtpProtocol(const LoopbackPyFtpServer& server, const wxString& serverType, EventRecorder& events)
{
    const orv::AccountSettings account{
        {"Account Id", "4F0C2B8E-0000-4000-8000-000000009001"},
        {"Account Type", "AccountTypeFTP"},
        {"Protocol", "FTP"},
        {"Server Address", "127.0.0.1"},
        {"Port", wxString::Format("%d", server.Port())},
        {"User Name", LoopbackPyFtpServer::kUser},
        {"Password", LoopbackPyFtpServer::kPassword},
        {"No Password", "false"},
        {"Use Proxy", "false"},
        {"Server Type", serverType},
    };
    std::unique_ptr<orv::NetProtocol> made = orv::ProtocolFactory(account, &events);
    std::unique_ptr<orv::NetProtocolCurl> protocol(dynamic_cast<orv::NetProtocolCurl*>(made.get()));
    if (!protocol)
        return nullptr;
    made.release();
    orv::NetConnectionSettings connection;
    connection.connectTimeoutSeconds = 10;
    protocol->SetConnectionSettings(connection);
    return protocol;
}
