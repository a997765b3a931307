#pragma once

#include "Net/protocols/NetProtocolCurl.h"

namespace orv {

// Implicit FTPS speaks TLS from the first byte: its address has the ftps scheme.
class NetProtocolFTPS : public NetProtocolCurl
{
public:
    using NetProtocolCurl::NetProtocolCurl;
    ~NetProtocolFTPS() override;

    wxString BuildURL(const wxString& host, int port, const wxString& path, bool folder) override;
};

} // namespace orv
