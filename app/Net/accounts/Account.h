// An account: its settings with its id and the values every protocol needs. The id
// is a copy beside the map: SetAccountId changes the copy only.
#pragma once

#include "Net/accounts/Base.h"
#include "Net/forms/AccountValueTypes.h"

namespace orv {

class Account : public Base
{
public:
    // The map's "Account Id"; when it has none, a new id, written into the map too.
    explicit Account(const AccountSettings& settings);
    // The given id, even an empty one; the map's "Account Id" is left alone.
    Account(const wxString& id, const AccountSettings& settings);
    ~Account() override = 0;

    wxString GetAccountId() const { return m_accountId; }
    void SetAccountId(const wxString& id) { m_accountId = id; }

    // Marked deleted by any text but "" and "0".
    bool IsDeleted() const;
    AccountType GetAccountType() const;

    int GetConnectionLimit() const; // 1 when the key is missing
    void SetConnectionLimit(int value);
    void SetConnectionLimit(const wxString& text);
    wxString GetHostName() const;
    void SetHostName(const wxString& value);
    int GetPort() const; // 0, the protocol's own port, when missing
    void SetPort(int value);
    void SetPort(const wxString& text);
    ServerType GetServerType() const;
    void SetServerType(ServerType value);
    void SetServerType(const wxString& text);

private:
    wxString m_accountId;
};

} // namespace orv
