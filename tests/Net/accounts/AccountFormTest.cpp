// The account manager's fields against the stored settings: what a stored value shows,
// what a field stores, and which fields keep what the account shown before left.
#include "Net/accounts/AccountForm.h"
#include "Net/accounts/AccountKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

// Every key the fields show, with values none of the defaults has.
AccountSettings Stored()
{
    // Protocol and account type have to agree in this map. Saving derives the type from the
    // protocol, so a pair that did not match would not come back as stored.
    return {{keyAccountId, "ID-1"},
            {keyAccountName, "Build server"},
            {keyProtocol, "FTPS - Control + Data"},
            {keyAccountType, "AccountTypeFTPS"},
            {keyServerAddress, "files.example.org"},
            {keyPort, "2121"},
            {keyUserName, "me"},
            {keyPassword, "pw $HOME"},
            {keySavePassword, "false"},
            {keyNoPassword, "true"},
            {keyCachePassword, "false"},
            {keyServerType, "HP3000/VeSoft Security"},
            {keyTransferMode, "TransferTypeASCII"},
            {keyPassiveMode, "false"},
            {keyOverridePassive, "true"},
            {keyUseExtendedFTPCommands, "true"},
            {keyConnectionLimit, "2"},
            {keyCWDMethod, "1"},
            {keyFilterType, "FilterTypeLocal"},
            {keyFTPLISTFilter, "-la"},
            {keyLeadingCharacter, ">"},
            {keySeparatorCharacter, "."},
            {keyNameIndex, "8"},
            {keySizeIndex, "4"},
            {keyDateIndex, "5"},
            {keySSHAuthenticationType, "AuthenticationTypePasswordPublicKey"},
            {keySSHKeyRequiresPassphrase, "true"},
            {keySSHPrivateKeyPath, "/k/id"},
            {keySSHPublicKeyPath, "/k/id.pub"},
            {keyUseSSHCompression, "true"},
            {keySSHCompressionLevel, "7"},
            {keySSLAuthenticationType, "AuthenticationTypePublicKey"},
            {keySSLCertificateRequiresPassphrase, "true"},
            {keySSLCertificatePath, "/c/me.pem"},
            {keySessionName, "s"},
            {keySendAfterLogin, "SITE UMASK 022"},
            {keyUserAccount, "acct"},
            {keyLocalRoot, "/home/me"},
            {keyInitialDirectory, "/pub"},
            {keyUseProxy, "true"},
            {keyProxyServerAddress, "proxy.example.org"},
            {keyProxyPort, "1080"},
            {keyProxyUser, "pu"},
            {keyProxyPassword, "ppw"},
            {keyProxyType, "SOCKS5"}};
}

TEST(AccountForm, EveryShownSettingComesBackAsStoredAndOtherKeysStay)
{
    AccountForm form;
    // Loading translates stored texts into what the controls work with: "SOCKS5" becomes a list
    // index and the level "7" a number.
    LoadAccountForm(Stored(), form);
    EXPECT_EQ(form.proxyType, 2); // "SOCKS 5"
    EXPECT_EQ(form.sshAuthentication, AccountForm::AuthPasswordAndKey);
    EXPECT_EQ(form.compressionLevel, 7);

    // Only keys that no field shows are in the target. Everything else found in it after the save
    // must have come from the form, and these two must survive.
    AccountSettings saved = {{keyDisplayType, "1"}, {keyRemotePathHistory, "/a|/b"}};
    SaveAccountForm(form, "ID-1", saved);
    AccountSettings expected = Stored();
    expected[keyDisplayType] = "1";
    expected[keyRemotePathHistory] = "/a|/b";
    EXPECT_EQ(saved, expected);
}

// A loaded account holds no saved password (the keyring keeps it until a connection
// reads it): its empty field leaves it so, while one typed or cleared is written.
TEST(AccountForm, AnEmptyPasswordFieldOfAnAccountWithoutOneLeavesTheKeyringsAlone)
{
    // "written" tells whether the password key must exist after the save. The cases tell a field
    // that was empty from the start from one the user emptied.
    const struct
    {
        const char* name;
        bool heldOne;
        const char* typed;
        bool written;
    } cases[] = {
        {"not loaded, left empty", false, "", false},
        {"not loaded, typed", false, "new secret", true},
        {"loaded, cleared", true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountSettings settings = Stored();
        // Both secrets are taken out, and the proxy password is never put back, so its key must
        // stay absent in all three cases.
        settings.erase(keyPassword);
        settings.erase(keyProxyPassword);
        if (c.heldOne)
            settings[keyPassword] = "old secret";
        AccountForm form;
        LoadAccountForm(settings, form);
        form.password = c.typed;
        // The form is saved into the settings it was loaded from. An empty password written where
        // there was none would be an order to the account store to delete the keyring's entry.
        SaveAccountForm(form, "ID-1", settings);
        EXPECT_EQ(settings.count(keyPassword), c.written ? 1u : 0u);
        if (c.written)
            EXPECT_EQ(settings.at(keyPassword), c.typed);
        EXPECT_EQ(settings.count(keyProxyPassword), 0u);
    }
}

TEST(AccountForm, AnAccountWithoutValuesKeepsWhatTheFieldsShowedForTheKeptOnes)
{
    AccountForm form;
    // Both loads go into the same form on purpose. The second account has only five keys, so
    // whatever remains of the first one becomes visible.
    LoadAccountForm(Stored(), form);
    LoadAccountForm(NewAccountSettings("New Account 1"), form);

    // Cleared, or set by the rule for an absent value.
    EXPECT_EQ(form.accountName, "New Account 1");
    // No protocol is stored, so the field falls back to FTP, and the port follows from it: 21 in
    // place of the 2121 shown before.
    EXPECT_EQ(form.protocol, "FTP");
    EXPECT_EQ(form.port, "21");
    EXPECT_EQ(form.listFilter, "-al");
    EXPECT_EQ(form.password, "");
    // An absent flag has a default for each field, whatever the account before had. The form shows
    // "No Password" and "Use Proxy" as off when they are absent, while the getters of AccountFTP
    // answer true.
    EXPECT_TRUE(form.savePassword && form.cachePassword && form.passive);
    EXPECT_FALSE(form.noPassword || form.ascii || form.cwdSingle || form.useProxy);
    EXPECT_TRUE(form.remoteFilter);
    // Kept from the account shown before.
    EXPECT_EQ(form.serverType, "HP3000/VeSoft Security");
    // These fields have no rule for an absent value. Saving now would store the other account's
    // values in the new one.
    EXPECT_EQ(form.connectionLimit, "2");
    EXPECT_EQ(form.leadingChar, ">");
    EXPECT_EQ(form.dateIndex, "5");
    EXPECT_EQ(form.compressionLevel, 7);
    EXPECT_EQ(form.proxyType, 2);
    EXPECT_EQ(form.sshAuthentication, AccountForm::AuthPasswordAndKey);
    EXPECT_EQ(form.sslAuthentication, AccountForm::AuthKey);
}

TEST(AccountForm, TheProtocolDecidesTypeDefaultPortAndFilter)
{
    struct Case
    {
        const char* protocol;
        const char* accountType;
        const char* defaultPort;
        const char* filterSaved; // with Remote on
    };
    // The three FTPS variants share one account type, and only the implicit one changes the port,
    // to 990. SFTP is the only protocol that forces the local filter.
    const Case cases[] = {
        {"FTP", "AccountTypeFTP", "21", "FilterTypeRemote"},
        {"SFTP", "AccountTypeSFTP", "22", "FilterTypeLocal"},
        {"FTPS - Control Only", "AccountTypeFTPS", "21", "FilterTypeRemote"},
        {"FTPS - Control + Data", "AccountTypeFTPS", "21", "FilterTypeRemote"},
        {"FTPS - Implicit", "AccountTypeFTPS", "990", "FilterTypeRemote"},
    };
    for (const Case& c : cases) {
        AccountForm form;
        // No port is stored, so the one shown must come from the protocol.
        LoadAccountForm({{keyProtocol, c.protocol}, {keyFilterType, "FilterTypeRemote"}}, form);
        EXPECT_EQ(form.port, c.defaultPort) << c.protocol;
        // For SFTP the load switches to the local filter although the stored text asks for the
        // remote one.
        EXPECT_EQ(form.localFilter, wxString(c.protocol) == "SFTP") << c.protocol;
        // The filter is set back by hand so that the save is tested apart from the load. With SFTP
        // it must write the local filter even though the remote one is on.
        form.remoteFilter = true;
        form.localFilter = false;
        AccountSettings saved;
        SaveAccountForm(form, "X", saved);
        EXPECT_EQ(saved[keyAccountType], c.accountType) << c.protocol;
        EXPECT_EQ(saved[keyFilterType], c.filterSaved) << c.protocol;
    }
}

TEST(AccountForm, UnknownStoredTextsLeaveTheirFields)
{
    AccountForm form;
    // The form starts with values that differ from the stored ones, so a field that falls back to
    // a default or is cleared would be noticed.
    form.protocol = "SFTP";
    form.serverType = "MVS";
    form.proxyType = 5;
    form.sshAuthentication = AccountForm::AuthKey;
    LoadAccountForm({{keyProtocol, "Gopher"},
                     {keyServerType, "CP/M"},
                     {keyProxyType, "Carrier pigeon"},
                     {keySSHAuthenticationType, "Telepathy"},
                     {keyPort, "2200"}},
                    form);
    EXPECT_EQ(form.protocol, "SFTP");
    EXPECT_EQ(form.serverType, "MVS");
    EXPECT_EQ(form.proxyType, 5);
    EXPECT_EQ(form.sshAuthentication, AccountForm::AuthKey);
    // One unknown text does not stop the load; the port in the same map is still taken.
    EXPECT_EQ(form.port, "2200");

    form.proxyType = 8;
    // With no authentication chosen there is no text to write, so the save leaves the key as it
    // found it.
    form.sslAuthentication = AccountForm::AuthNone;
    AccountSettings saved = {{keySSLAuthenticationType, "kept"}};
    SaveAccountForm(form, "X", saved);
    EXPECT_EQ(saved[keyProxyType], "Windows (Internet Explorer)");
    EXPECT_EQ(saved[keySSLAuthenticationType], "kept");
}

TEST(AccountForm, ANewAccountTakesTheFirstFreeNumber)
{
    // Labels are compared whole and without regard to letter case. "NEW ACCOUNT 2" therefore takes
    // the number 2, while "New Account 10" does not take the number 1. A gap is filled first: with
    // 1 and 3 in use the answer is 2.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "New Account 1"},
        {{"New Account 1", "New Account 3"}, "New Account 2"},
        {{"new account 1", "NEW ACCOUNT 2"}, "New Account 3"},
        {{"New Account 10", "Office"}, "New Account 1"},
    };
    for (const auto& [labels, expected] : cases) {
        wxArrayString shown;
        for (const char* label : labels)
            shown.Add(label);
        EXPECT_EQ(NewAccountName(shown), expected);
    }
    const AccountSettings made = NewAccountSettings("New Account 1");
    // The five keys are the id, the name, the list filter, the mark of a new account and the
    // display type. Other settings stay absent, so that the form's rules for absent values apply
    // to them.
    EXPECT_EQ(made.size(), 5u);
    EXPECT_EQ(made.at(keyAccountId).length(), 36u);
    EXPECT_EQ(made.at(keyAccountId), made.at(keyAccountId).Upper());
    EXPECT_EQ(made.at(keyFTPLISTFilter), "-al");
    EXPECT_EQ(made.at(keyAccountNew), "true");
    EXPECT_EQ(made.at(keyDisplayType), "1");
}

} // namespace
