// The settings of one account as the account manager's fields show them, and the
// rules between the two: what a stored value does to a field (some values leave the
// field as the account shown before left it) and what each field stores. A save
// starts from the account's settings, so keys no field shows keep their values.
#pragma once

#include "Net/accounts/AccountSettings.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orv {

struct AccountForm
{
    // The group's button that is on; -1 none.
    enum Authentication
    {
        AuthNone = -1,
        AuthPassword = 0,
        AuthKey = 1,
        AuthPasswordAndKey = 2
    };

    wxString accountName;
    wxString protocol = "FTP"; // an entry of ProtocolEntries()
    wxString serverHost;
    wxString port = "21";
    wxString userName;
    wxString password;
    bool savePassword = true;
    bool noPassword = false;
    bool cachePassword = true;
    wxString serverType = "Auto"; // an entry of ServerTypeEntries()
    bool ascii = false;
    bool useMdtmSize = false;
    bool passive = true;
    bool ignoreServerIp = false;
    wxString connectionLimit = "4";
    bool cwdSingle = false;
    bool remoteFilter = false;
    bool localFilter = false;
    wxString listFilter;
    wxString leadingChar = "/";
    wxString separator = "/";
    wxString nameIndex = "-1";
    wxString sizeIndex = "-1";
    wxString dateIndex = "-1";
    int sshAuthentication = AuthPassword;
    bool keyNeedsPassword = false;
    wxString privateKey;
    wxString publicKey;
    bool compression = false;
    int compressionLevel = 0;
    int sslAuthentication = AuthPassword;
    bool certNeedsPassphrase = false;
    wxString certificate;
    wxString sessionName;
    wxString sendAfterLogin;
    wxString userAccount;
    wxString initialDir;
    wxString initialLocalDir;
    bool useProxy = false;
    wxString proxyServer;
    wxString proxyPort;
    wxString proxyUser;
    wxString proxyPassword;
    int proxyType = 3; // the entry number is the proxy type; HTTP
};

// The choices' entries, in their order.
const wxArrayString& ProtocolEntries();
const wxArrayString& ServerTypeEntries();
const wxArrayString& ProxyTypeEntries();

// Sets the fields from settings; values that leave a field alone leave form's.
void LoadAccountForm(const AccountSettings& settings, AccountForm& form);
// Writes every field into settings under its key, with id as "Account Id"; an empty
// password field leaves a record without a password so (the keyring keeps the saved
// one until a connection reads it).
void SaveAccountForm(const AccountForm& form, const wxString& id, AccountSettings& settings);

// The "Account Type" of a protocol entry.
wxString AccountTypeOfProtocol(const wxString& protocol);

// "New Account " (translated) with the smallest number from 1 whose name no label
// holds, compared without regard to case.
wxString NewAccountName(const wxArrayString& labels);

// The new account's settings: a new id, the name and the starting values.
AccountSettings NewAccountSettings(const wxString& name);

} // namespace orv
