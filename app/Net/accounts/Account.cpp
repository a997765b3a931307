#include "Net/accounts/Account.h"

#include "Net/accounts/AccountKeys.h"
#include "common/UuidText.h"

namespace orv {

Account::Account(const AccountSettings& settings) : Base(settings)
{
    if (!GetConfigValue(keyAccountId, m_accountId)) {
        m_accountId = GenerateUUID();
        SetConfigValue(keyAccountId, m_accountId);
    }
}

Account::Account(const wxString& id, const AccountSettings& settings)
    : Base(settings), m_accountId(id)
{
}

Account::~Account() = default;

bool Account::IsDeleted() const
{
    const wxString mark = GetConfigValue(keyAccountDeleted);
    return !mark.empty() && mark != "0";
}

AccountType Account::GetAccountType() const
{
    return orv::GetAccountType(GetConfigValue(keyAccountType));
}

int Account::GetConnectionLimit() const
{
    // Without a limit the manager would start no worker at all.
    return Read(keyConnectionLimit, 1);
}

void Account::SetConnectionLimit(int value)
{
    Write(keyConnectionLimit, value);
}

void Account::SetConnectionLimit(const wxString& text)
{
    SetConfigValue(keyConnectionLimit, text);
}

wxString Account::GetHostName() const
{
    return GetConfigValue(keyServerAddress);
}

void Account::SetHostName(const wxString& value)
{
    SetConfigValue(keyServerAddress, value);
}

int Account::GetPort() const
{
    return Read(keyPort, 0);
}

void Account::SetPort(int value)
{
    Write(keyPort, value);
}

void Account::SetPort(const wxString& text)
{
    SetConfigValue(keyPort, text);
}

ServerType Account::GetServerType() const
{
    return Read(keyServerType, ServerTypeAuto);
}

void Account::SetServerType(ServerType value)
{
    Write(keyServerType, value);
}

void Account::SetServerType(const wxString& text)
{
    SetConfigValue(keyServerType, text);
}

} // namespace orv
