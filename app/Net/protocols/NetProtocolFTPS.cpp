#include "Net/protocols/NetProtocolFTPS.h"

#include "Net/accounts/NetPathForms.h"

namespace orv {

NetProtocolFTPS::~NetProtocolFTPS() = default;

wxString NetProtocolFTPS::BuildURL(const wxString& host, int port, const wxString& path,
                                   bool folder)
{
    const wxString url = orv::BuildURL(Ftp(), host, port, path, folder);
    const wxString plain = "ftp://";
    if (Ftp().GetProtocol() != ProtocolTypeFTPSImplicit || !url.StartsWith(plain))
        return url;
    return "ftps://" + url.Mid(plain.length());
}

} // namespace orv
