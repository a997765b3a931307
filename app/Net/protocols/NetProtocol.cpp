#include "Net/protocols/NetProtocol.h"

#include "Net/accounts/AccountFactory.h"
#include "Net/accounts/AccountKeys.h"

#include <stdexcept>

namespace orv {

NetProtocol::NetProtocol(const AccountSettings& settings, wxEvtHandler* handler)
    : account_(AccountFactory(settings)), handler_(handler)
{
    if (!account_)
        throw std::runtime_error("Account could not be created");
}

NetProtocol::~NetProtocol() = default;

void NetProtocol::SetAccountData(const AccountSettings& settings)
{
    CloseStart();
    account_->SetConfig(settings);
}

void NetProtocol::SetAccountSetting(const wxString& key, const wxString& value)
{
    CloseStart();
    account_->SetConfigValue(key, value);
}

void NetProtocol::SetCommandIdentity(const wxString& handlerName, const wxString& operationId,
                                     const wxString& workerId)
{
    handlerName_ = handlerName;
    operationId_ = operationId;
    workerId_ = workerId;
}

wxString NetProtocol::AccountId() const
{
    return account_->GetConfigValue(keyAccountId);
}

void NetProtocol::ClearAbort()
{
    abortRequest_ = false;
    aborted_ = false;
}

} // namespace orv
