#pragma once

#include "Net/protocols/NetProtocolCurl.h"

namespace orv {

class NetProtocolFTP : public NetProtocolCurl
{
public:
    using NetProtocolCurl::NetProtocolCurl;
    ~NetProtocolFTP() override;

    wxString BuildURL(const wxString& host, int port, const wxString& path, bool folder) override;
};

} // namespace orv
