#pragma once

#include "Net/protocols/NetProtocolCurl.h"

namespace orv {

class NetProtocolSFTP : public NetProtocolCurl
{
public:
    using NetProtocolCurl::NetProtocolCurl;
    ~NetProtocolSFTP() override;

    wxString BuildURL(const wxString& host, int port, const wxString& path, bool folder) override;
};

} // namespace orv
