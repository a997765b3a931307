#include "Net/protocols/NetProtocolSFTP.h"

#include "Net/accounts/NetPathForms.h"

namespace orv {

NetProtocolSFTP::~NetProtocolSFTP() = default;

wxString NetProtocolSFTP::BuildURL(const wxString& host, int port, const wxString& path,
                                   bool folder)
{
    return orv::BuildURL(Ftp(), host, port, path, folder);
}

} // namespace orv
