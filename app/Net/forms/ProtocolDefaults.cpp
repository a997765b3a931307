/*
 * Answers both queries with fixed values; the proxy parameters stay unnamed because nothing is
 * written to them.
 */
#include "Net/forms/ProtocolDefaults.h"

namespace orv {

wxString GetProtocolPort(ProtocolType protocol)
{
    switch (protocol) {
    case ProtocolTypeSFTP:
        return "22";
    case ProtocolTypeFTPSImplicit:
        return "990";
    default:
        return "21";
    }
}

int GetIEProxySettings(wxString&, wxString&, wxString&, wxString&)
{
    return 9;
}

} // namespace orv
