#include "Net/protocols/ProtocolFactory.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/forms/EnumTextForms.h"
#include "Net/protocols/NetProtocolFTP.h"
#include "Net/protocols/NetProtocolFTPS.h"
#include "Net/protocols/NetProtocolSFTP.h"

namespace orv {

std::unique_ptr<NetProtocol> ProtocolFactory(const AccountSettings& settings, wxEvtHandler* handler)
{
    const auto type = settings.find(keyAccountType);
    switch (GetAccountType(type == settings.end() ? wxString() : type->second)) {
    case AccountTypeFTP:
        return std::make_unique<NetProtocolFTP>(settings, handler);
    case AccountTypeFTPS:
        return std::make_unique<NetProtocolFTPS>(settings, handler);
    case AccountTypeSFTP:
        return std::make_unique<NetProtocolSFTP>(settings, handler);
    default:
        return nullptr;
    }
}

} // namespace orv
