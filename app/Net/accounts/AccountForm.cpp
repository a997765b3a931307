#include "Net/accounts/AccountForm.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/forms/EnumTextForms.h"
#include "Net/forms/ProtocolDefaults.h"
#include "common/UuidText.h"

#include <wx/intl.h>

namespace orv {
namespace {

// An account whose record holds no secret keeps the keyring's: an empty field is no
// order to remove what it never showed.
void KeepSecret(AccountSettings& settings, const char* key, const wxString& typed)
{
    if (!typed.empty() || settings.count(key))
        settings[key] = typed;
}

const char* const kAuthenticationTexts[] = {"AuthenticationTypePassword",
                                            "AuthenticationTypePublicKey",
                                            "AuthenticationTypePasswordPublicKey"};

wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

wxString Value(const AccountSettings& settings, const char* key)
{
    const auto found = settings.find(key);
    return found == settings.end() ? wxString() : found->second;
}

const char* Flag(bool on)
{
    return on ? "true" : "false";
}

// Only "false" clears it: an absent flag is on.
bool OnUnlessFalse(const AccountSettings& settings, const char* key)
{
    return Value(settings, key) != "false";
}

bool OnOnlyWhenTrue(const AccountSettings& settings, const char* key)
{
    return Value(settings, key) == "true";
}

void LoadWhenNotEmpty(const AccountSettings& settings, const char* key, wxString& field)
{
    const wxString value = Value(settings, key);
    if (!value.empty())
        field = value;
}

void LoadEntry(const wxString& value, const wxArrayString& entries, wxString& field)
{
    if (entries.Index(value) != wxNOT_FOUND)
        field = value;
}

void LoadAuthentication(const wxString& value, int& button)
{
    for (int i = 0; i < 3; ++i)
        if (value == kAuthenticationTexts[i])
            button = i;
}

void SaveAuthentication(int button, const char* key, AccountSettings& settings)
{
    if (button >= 0 && button < 3)
        settings[key] = kAuthenticationTexts[button];
}

wxString PortOfProtocol(const wxString& protocol)
{
    ProtocolType type = ProtocolTypeFTP;
    FromString(type, protocol);
    return GetProtocolPort(type);
}

} // namespace

const wxArrayString& ProtocolEntries()
{
    static const wxArrayString entries =
        Entries({"FTP", "SFTP", "FTPS - Control Only", "FTPS - Control + Data", "FTPS - Implicit"});
    return entries;
}

const wxArrayString& ServerTypeEntries()
{
    static const wxArrayString entries =
        Entries({"AIX", "AS400", "Auto", "BS2000", "File Name Only", "HP3000 MPE",
                 "HP3000/VeSoft Security", "MVS", "OpenVMS", "OS9000", "Stratus VOS",
                 "Tandem Guardian", "Tandem OSS", "UNIX", "VShell", "MLSD"});
    return entries;
}

const wxArrayString& ProxyTypeEntries()
{
    static const wxArrayString entries =
        Entries({"SOCKS 4", "SOCKS 4A", "SOCKS 5", "HTTP", "Relay", "FTP USER", "FTP SITE",
                 "FTP OPEN", "Windows (Internet Explorer)"});
    return entries;
}

wxString AccountTypeOfProtocol(const wxString& protocol)
{
    if (protocol == "SFTP")
        return "AccountTypeSFTP";
    return protocol.StartsWith("FTPS") ? "AccountTypeFTPS" : "AccountTypeFTP";
}

void LoadAccountForm(const AccountSettings& settings, AccountForm& form)
{
    form.accountName = Value(settings, keyAccountName);
    wxString protocol = Value(settings, keyProtocol);
    if (protocol.empty())
        protocol = "FTP";
    LoadEntry(protocol, ProtocolEntries(), form.protocol);
    form.serverHost = Value(settings, keyServerAddress);
    form.port = Value(settings, keyPort);
    if (form.port.empty())
        form.port = PortOfProtocol(protocol);
    form.userName = Value(settings, keyUserName);
    form.password = Value(settings, keyPassword);
    form.savePassword = OnUnlessFalse(settings, keySavePassword);
    form.noPassword = OnOnlyWhenTrue(settings, keyNoPassword);
    form.cachePassword = OnUnlessFalse(settings, keyCachePassword);
    const wxString serverType = Value(settings, keyServerType);
    if (!serverType.empty())
        LoadEntry(serverType, ServerTypeEntries(), form.serverType);
    form.ascii = Value(settings, keyTransferMode) == "TransferTypeASCII";
    form.passive = OnUnlessFalse(settings, keyPassiveMode);
    form.ignoreServerIp = OnOnlyWhenTrue(settings, keyOverridePassive);
    form.useMdtmSize = OnOnlyWhenTrue(settings, keyUseExtendedFTPCommands);
    LoadWhenNotEmpty(settings, keyConnectionLimit, form.connectionLimit);
    form.cwdSingle = Value(settings, keyCWDMethod) == "1";
    form.localFilter =
        form.protocol == "SFTP" || Value(settings, keyFilterType) == "FilterTypeLocal";
    form.remoteFilter = !form.localFilter;
    form.listFilter = Value(settings, keyFTPLISTFilter);
    LoadWhenNotEmpty(settings, keyLeadingCharacter, form.leadingChar);
    LoadWhenNotEmpty(settings, keySeparatorCharacter, form.separator);
    LoadWhenNotEmpty(settings, keyNameIndex, form.nameIndex);
    LoadWhenNotEmpty(settings, keySizeIndex, form.sizeIndex);
    LoadWhenNotEmpty(settings, keyDateIndex, form.dateIndex);
    LoadAuthentication(Value(settings, keySSHAuthenticationType), form.sshAuthentication);
    form.keyNeedsPassword = OnOnlyWhenTrue(settings, keySSHKeyRequiresPassphrase);
    form.privateKey = Value(settings, keySSHPrivateKeyPath);
    form.publicKey = Value(settings, keySSHPublicKeyPath);
    form.compression = OnOnlyWhenTrue(settings, keyUseSSHCompression);
    long level = 0;
    if (Value(settings, keySSHCompressionLevel).ToLong(&level) && level >= 0 && level <= 9)
        form.compressionLevel = static_cast<int>(level);
    LoadAuthentication(Value(settings, keySSLAuthenticationType), form.sslAuthentication);
    form.certNeedsPassphrase = OnOnlyWhenTrue(settings, keySSLCertificateRequiresPassphrase);
    form.certificate = Value(settings, keySSLCertificatePath);
    form.sessionName = Value(settings, keySessionName);
    form.sendAfterLogin = Value(settings, keySendAfterLogin);
    form.userAccount = Value(settings, keyUserAccount);
    form.initialLocalDir = Value(settings, keyLocalRoot);
    form.initialDir = Value(settings, keyInitialDirectory);
    form.useProxy = OnOnlyWhenTrue(settings, keyUseProxy);
    form.proxyServer = Value(settings, keyProxyServerAddress);
    form.proxyPort = Value(settings, keyProxyPort);
    form.proxyUser = Value(settings, keyProxyUser);
    form.proxyPassword = Value(settings, keyProxyPassword);
    const wxString proxy = Value(settings, keyProxyType);
    ProxyType proxyType = static_cast<ProxyType>(-1);
    if (!proxy.empty())
        FromString(proxyType, proxy);
    if (proxyType >= ProxyTypeSOCKS4 && proxyType <= ProxyTypeSystem)
        form.proxyType = proxyType;
}

void SaveAccountForm(const AccountForm& form, const wxString& id, AccountSettings& settings)
{
    const bool sftp = form.protocol == "SFTP";
    settings[keyAccountId] = id;
    settings[keyAccountName] = form.accountName;
    settings[keyProtocol] = form.protocol;
    settings[keyAccountType] = AccountTypeOfProtocol(form.protocol);
    settings[keyServerAddress] = form.serverHost;
    settings[keyPort] = form.port;
    settings[keyUserName] = form.userName;
    KeepSecret(settings, keyPassword, form.password);
    settings[keySavePassword] = Flag(form.savePassword);
    settings[keyNoPassword] = Flag(form.noPassword);
    settings[keyCachePassword] = Flag(form.cachePassword);
    settings[keyServerType] = form.serverType;
    settings[keyTransferMode] = form.ascii ? "TransferTypeASCII" : "TransferTypeBinary";
    settings[keyPassiveMode] = Flag(form.passive);
    settings[keyOverridePassive] = Flag(form.ignoreServerIp);
    settings[keyUseExtendedFTPCommands] = Flag(form.useMdtmSize);
    settings[keyConnectionLimit] = form.connectionLimit;
    settings[keyCWDMethod] = form.cwdSingle ? "1" : "0";
    settings[keyFilterType] = sftp || !form.remoteFilter ? "FilterTypeLocal" : "FilterTypeRemote";
    settings[keyFTPLISTFilter] = form.listFilter;
    settings[keyLeadingCharacter] = form.leadingChar;
    settings[keySeparatorCharacter] = form.separator;
    settings[keyNameIndex] = form.nameIndex;
    settings[keySizeIndex] = form.sizeIndex;
    settings[keyDateIndex] = form.dateIndex;
    SaveAuthentication(form.sshAuthentication, keySSHAuthenticationType, settings);
    settings[keySSHKeyRequiresPassphrase] = Flag(form.keyNeedsPassword);
    settings[keySSHPrivateKeyPath] = form.privateKey;
    settings[keySSHPublicKeyPath] = form.publicKey;
    settings[keyUseSSHCompression] = Flag(form.compression);
    settings[keySSHCompressionLevel] = wxString::Format("%d", form.compressionLevel);
    SaveAuthentication(form.sslAuthentication, keySSLAuthenticationType, settings);
    settings[keySSLCertificateRequiresPassphrase] = Flag(form.certNeedsPassphrase);
    settings[keySSLCertificatePath] = form.certificate;
    settings[keySessionName] = form.sessionName;
    settings[keySendAfterLogin] = form.sendAfterLogin;
    settings[keyUserAccount] = form.userAccount;
    settings[keyLocalRoot] = form.initialLocalDir;
    settings[keyInitialDirectory] = form.initialDir;
    settings[keyUseProxy] = Flag(form.useProxy);
    settings[keyProxyServerAddress] = form.proxyServer;
    settings[keyProxyPort] = form.proxyPort;
    settings[keyProxyUser] = form.proxyUser;
    KeepSecret(settings, keyProxyPassword, form.proxyPassword);
    wxString proxy;
    ToString(static_cast<ProxyType>(form.proxyType), proxy);
    settings[keyProxyType] = proxy;
}

wxString NewAccountName(const wxArrayString& labels)
{
    for (int n = 1;; ++n) {
        const wxString name = _("New Account ") + wxString::Format("%d", n);
        bool taken = false;
        for (const wxString& label : labels)
            taken |= label.IsSameAs(name, false);
        if (!taken)
            return name;
    }
}

AccountSettings NewAccountSettings(const wxString& name)
{
    return {{keyAccountId, GenerateUUID()},
            {keyAccountName, name},
            {keyFTPLISTFilter, "-al"},
            {keyAccountNew, "true"},
            {keyDisplayType, "1"}};
}

} // namespace orv
