#include "Net/protocols/NetProtocolFTP.h"

#include "Net/accounts/NetPathForms.h"

namespace orv {

NetProtocolFTP::~NetProtocolFTP() = default;

wxString NetProtocolFTP::BuildURL(const wxString& host, int port, const wxString& path, bool folder)
{
    return orv::BuildURL(Ftp(), host, port, path, folder);
}

} // namespace orv
