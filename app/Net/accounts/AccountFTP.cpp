#include "Net/accounts/AccountFTP.h"

#include "Net/accounts/AccountKeys.h"

namespace orv {

ProtocolType AccountFTP::GetProtocol() const
{
    return Read(keyProtocol, ProtocolType(ProtocolTypeFTP));
}

void AccountFTP::SetProtocol(ProtocolType value)
{
    Write(keyProtocol, value);
}

void AccountFTP::SetProtocol(const wxString& text)
{
    SetConfigValue(keyProtocol, text);
}

wxString AccountFTP::GetUserName() const
{
    return GetConfigValue(keyUserName);
}

void AccountFTP::SetUserName(const wxString& value)
{
    SetConfigValue(keyUserName, value);
}

wxString AccountFTP::GetPassword() const
{
    return GetConfigValue(keyPassword);
}

void AccountFTP::SetPassword(const wxString& value)
{
    SetConfigValue(keyPassword, value);
}

bool AccountFTP::GetSavePassword() const
{
    return Read(keySavePassword, bool(true));
}

void AccountFTP::SetSavePassword(bool value)
{
    Write(keySavePassword, value);
}

void AccountFTP::SetSavePassword(const wxString& text)
{
    SetConfigValue(keySavePassword, text);
}

bool AccountFTP::GetCachePassword() const
{
    return Read(keyCachePassword, bool(true));
}

void AccountFTP::SetCachePassword(bool value)
{
    Write(keyCachePassword, value);
}

void AccountFTP::SetCachePassword(const wxString& text)
{
    SetConfigValue(keyCachePassword, text);
}

bool AccountFTP::GetNoPassword() const
{
    return Read(keyNoPassword, bool(true));
}

void AccountFTP::SetNoPassword(bool value)
{
    Write(keyNoPassword, value);
}

void AccountFTP::SetNoPassword(const wxString& text)
{
    SetConfigValue(keyNoPassword, text);
}

wxString AccountFTP::GetUserAccount() const
{
    return GetConfigValue(keyUserAccount);
}

void AccountFTP::SetUserAccount(const wxString& value)
{
    SetConfigValue(keyUserAccount, value);
}

TransferType AccountFTP::GetTransferType() const
{
    return Read(keyTransferMode, TransferType(TransferTypeBinary));
}

void AccountFTP::SetTransferType(TransferType value)
{
    Write(keyTransferMode, value);
}

void AccountFTP::SetTransferType(const wxString& text)
{
    SetConfigValue(keyTransferMode, text);
}

bool AccountFTP::GetUsingPassiveTransfer() const
{
    return Read(keyPassiveMode, bool(true));
}

void AccountFTP::SetUsingPassiveTransfer(bool value)
{
    Write(keyPassiveMode, value);
}

void AccountFTP::SetUsingPassiveTransfer(const wxString& text)
{
    SetConfigValue(keyPassiveMode, text);
}

bool AccountFTP::GetIgnoreServerIPResponse() const
{
    return Read(keyOverridePassive, bool(true));
}

void AccountFTP::SetIgnoreServerIPResponse(bool value)
{
    Write(keyOverridePassive, value);
}

void AccountFTP::SetIgnoreServerIPResponse(const wxString& text)
{
    SetConfigValue(keyOverridePassive, text);
}

bool AccountFTP::GetUsingMDTMAndSIZE() const
{
    return Read(keyUseExtendedFTPCommands, bool(true));
}

void AccountFTP::SetUsingMDTMAndSize(bool value)
{
    Write(keyUseExtendedFTPCommands, value);
}

void AccountFTP::SetUsingMDTMAndSize(const wxString& text)
{
    SetConfigValue(keyUseExtendedFTPCommands, text);
}

int AccountFTP::GetCWDMethod() const
{
    return Read(keyCWDMethod, int(0));
}

void AccountFTP::SetCWDMethod(int value)
{
    Write(keyCWDMethod, value);
}

void AccountFTP::SetCWDMethod(const wxString& text)
{
    SetConfigValue(keyCWDMethod, text);
}

FilterType AccountFTP::GetFilterType() const
{
    return Read(keyFilterType, FilterType(FilterTypeRemote));
}

void AccountFTP::SetFilterType(FilterType value)
{
    Write(keyFilterType, value);
}

void AccountFTP::SetFilterType(const wxString& text)
{
    SetConfigValue(keyFilterType, text);
}

wxString AccountFTP::GetDefaultLISTFilter() const
{
    return GetConfigValue(keyFTPLISTFilter);
}

void AccountFTP::SetDefaultLISTFilter(const wxString& value)
{
    SetConfigValue(keyFTPLISTFilter, value);
}

wxString AccountFTP::GetLeadingCharacter() const
{
    return GetConfigValue(keyLeadingCharacter);
}

void AccountFTP::SetLeadingCharacter(const wxString& value)
{
    SetConfigValue(keyLeadingCharacter, value);
}

wxString AccountFTP::GetSeparatorCharacter() const
{
    return GetConfigValue(keySeparatorCharacter);
}

void AccountFTP::SetSeparatorCharacter(const wxString& value)
{
    SetConfigValue(keySeparatorCharacter, value);
}

int AccountFTP::GetNameIndex() const
{
    return Read(keyNameIndex, int(-1));
}

void AccountFTP::SetNameIndex(int value)
{
    Write(keyNameIndex, value);
}

void AccountFTP::SetNameIndex(const wxString& text)
{
    SetConfigValue(keyNameIndex, text);
}

int AccountFTP::GetSizeIndex() const
{
    return Read(keySizeIndex, int(-1));
}

void AccountFTP::SetSizeIndex(int value)
{
    Write(keySizeIndex, value);
}

void AccountFTP::SetSizeIndex(const wxString& text)
{
    SetConfigValue(keySizeIndex, text);
}

int AccountFTP::GetDateIndex() const
{
    return Read(keyDateIndex, int(-1));
}

void AccountFTP::SetDateIndex(int value)
{
    Write(keyDateIndex, value);
}

void AccountFTP::SetDateIndex(const wxString& text)
{
    SetConfigValue(keyDateIndex, text);
}

AuthenticationType AccountFTP::GetSSHAuthenticationType() const
{
    return Read(keySSHAuthenticationType, AuthenticationType(AuthenticationTypePassword));
}

void AccountFTP::SetSSHAuthenticationType(AuthenticationType value)
{
    Write(keySSHAuthenticationType, value);
}

void AccountFTP::SetSSHAuthenticationType(const wxString& text)
{
    SetConfigValue(keySSHAuthenticationType, text);
}

KeyFormat AccountFTP::GetSSHKeyFormat() const
{
    return Read(keySSHKeyFormat, KeyFormat(KeyFormatOpenSSH));
}

void AccountFTP::SetSSHKeyFormat(KeyFormat value)
{
    Write(keySSHKeyFormat, value);
}

void AccountFTP::SetSSHKeyFormat(const wxString& text)
{
    SetConfigValue(keySSHKeyFormat, text);
}

bool AccountFTP::GetSSHKeyRequiresPassword() const
{
    return Read(keySSHKeyRequiresPassphrase, bool(true));
}

void AccountFTP::SetSSHKeyRequiresPassword(bool value)
{
    Write(keySSHKeyRequiresPassphrase, value);
}

void AccountFTP::SetSSHKeyRequiresPassword(const wxString& text)
{
    SetConfigValue(keySSHKeyRequiresPassphrase, text);
}

wxString AccountFTP::GetSSHPublicKeyPath() const
{
    return GetConfigValue(keySSHPublicKeyPath);
}

void AccountFTP::SetSSHPublicKeyPath(const wxString& value)
{
    SetConfigValue(keySSHPublicKeyPath, value);
}

wxString AccountFTP::GetSSHPrivateKeyPath() const
{
    return GetConfigValue(keySSHPrivateKeyPath);
}

void AccountFTP::SetSSHPrivateKeyPath(const wxString& value)
{
    SetConfigValue(keySSHPrivateKeyPath, value);
}

bool AccountFTP::GetEnableCompression() const
{
    return Read(keyUseSSHCompression, bool(true));
}

void AccountFTP::SetEnableCompression(bool value)
{
    Write(keyUseSSHCompression, value);
}

void AccountFTP::SetEnableCompression(const wxString& text)
{
    SetConfigValue(keyUseSSHCompression, text);
}

int AccountFTP::GetCompressionLevel() const
{
    return Read(keySSHCompressionLevel, int(0));
}

void AccountFTP::SetCompressionLevel(int value)
{
    Write(keySSHCompressionLevel, value);
}

void AccountFTP::SetCompressionLevel(const wxString& text)
{
    SetConfigValue(keySSHCompressionLevel, text);
}

wxString AccountFTP::GetSSHFingerPrint() const
{
    return GetConfigValue(keySFTPServerFingerprint);
}

void AccountFTP::SetSSHFingerPrint(const wxString& value)
{
    SetConfigValue(keySFTPServerFingerprint, value);
}

AuthenticationType AccountFTP::GetSSLAuthenticationType() const
{
    return Read(keySSLAuthenticationType, AuthenticationType(AuthenticationTypePassword));
}

void AccountFTP::SetSSLAuthenticationType(AuthenticationType value)
{
    Write(keySSLAuthenticationType, value);
}

void AccountFTP::SetSSLAuthenticationType(const wxString& text)
{
    SetConfigValue(keySSLAuthenticationType, text);
}

bool AccountFTP::GetSSLKeyRequiresPassword() const
{
    return Read(keySSLCertificateRequiresPassphrase, bool(true));
}

void AccountFTP::SetSSLKeyRequiresPassword(bool value)
{
    Write(keySSLCertificateRequiresPassphrase, value);
}

void AccountFTP::SetSSLKeyRequiresPassword(const wxString& text)
{
    SetConfigValue(keySSLCertificateRequiresPassphrase, text);
}

wxString AccountFTP::GetSSLCertificatePath() const
{
    return GetConfigValue(keySSLCertificatePath);
}

void AccountFTP::SetSSLCertificatePath(const wxString& value)
{
    SetConfigValue(keySSLCertificatePath, value);
}

wxString AccountFTP::GetSessionName() const
{
    return GetConfigValue(keySessionName);
}

void AccountFTP::SetSessionName(const wxString& value)
{
    SetConfigValue(keySessionName, value);
}

wxString AccountFTP::GetSendAfterLogin() const
{
    return GetConfigValue(keySendAfterLogin);
}

void AccountFTP::SetSendAfterLogin(const wxString& value)
{
    SetConfigValue(keySendAfterLogin, value);
}

wxString AccountFTP::GetInitialDirectory() const
{
    return GetConfigValue(keyInitialDirectory);
}

void AccountFTP::SetInitialDirectory(const wxString& value)
{
    SetConfigValue(keyInitialDirectory, value);
}

wxString AccountFTP::GetInitialLocalDirectory() const
{
    return GetConfigValue(keyLocalRoot);
}

void AccountFTP::SetInitialLocalDirectory(const wxString& value)
{
    SetConfigValue(keyLocalRoot, value);
}

bool AccountFTP::GetUseProxy() const
{
    return Read(keyUseProxy, bool(true));
}

void AccountFTP::SetUseProxy(bool value)
{
    Write(keyUseProxy, value);
}

void AccountFTP::SetUseProxy(const wxString& text)
{
    SetConfigValue(keyUseProxy, text);
}

wxString AccountFTP::GetProxyHostName() const
{
    return GetConfigValue(keyProxyServerAddress);
}

void AccountFTP::SetProxyHostName(const wxString& value)
{
    SetConfigValue(keyProxyServerAddress, value);
}

int AccountFTP::GetProxyPort() const
{
    return Read(keyProxyPort, int(0));
}

void AccountFTP::SetProxyPort(int value)
{
    Write(keyProxyPort, value);
}

void AccountFTP::SetProxyPort(const wxString& text)
{
    SetConfigValue(keyProxyPort, text);
}

wxString AccountFTP::GetProxyUserName() const
{
    return GetConfigValue(keyProxyUser);
}

void AccountFTP::SetProxyUserName(const wxString& value)
{
    SetConfigValue(keyProxyUser, value);
}

wxString AccountFTP::GetProxyPassword() const
{
    return GetConfigValue(keyProxyPassword);
}

void AccountFTP::SetProxyPassword(const wxString& value)
{
    SetConfigValue(keyProxyPassword, value);
}

ProxyType AccountFTP::GetProxyType() const
{
    return Read(keyProxyType, ProxyType(ProxyTypeSOCKS4));
}

void AccountFTP::SetProxyType(ProxyType value)
{
    Write(keyProxyType, value);
}

void AccountFTP::SetProxyType(const wxString& text)
{
    SetConfigValue(keyProxyType, text);
}

wxString AccountFTP::GetRemoteLastDirectory() const
{
    return GetConfigValue(keyRemoteLastDirectory);
}

void AccountFTP::SetRemoteLastDirectory(const wxString& value)
{
    SetConfigValue(keyRemoteLastDirectory, value);
}

wxArrayString AccountFTP::GetRemotePathHistory() const
{
    return Read(keyRemotePathHistory, wxArrayString());
}

void AccountFTP::SetRemotePathHistory(const wxArrayString& value)
{
    Write(keyRemotePathHistory, value);
}

wxArrayString AccountFTP::GetRemoteFilterHistory() const
{
    return Read(keyRemoteFilterHistory, wxArrayString());
}

void AccountFTP::SetRemoteFilterHistory(const wxArrayString& value)
{
    Write(keyRemoteFilterHistory, value);
}

wxString AccountFTP::GetRemoteLastFilter() const
{
    return GetConfigValue(keyRemoteLastFilter);
}

void AccountFTP::SetRemoteLastFilter(const wxString& value)
{
    SetConfigValue(keyRemoteLastFilter, value);
}

wxString AccountFTP::GetLocalLastDirectory() const
{
    return GetConfigValue(keyLocalLastDirectory);
}

void AccountFTP::SetLocalLastDirectory(const wxString& value)
{
    SetConfigValue(keyLocalLastDirectory, value);
}

wxArrayString AccountFTP::GetLocalPathHistory() const
{
    return Read(keyLocalPathHistory, wxArrayString());
}

void AccountFTP::SetLocalPathHistory(const wxArrayString& value)
{
    Write(keyLocalPathHistory, value);
}

wxArrayString AccountFTP::GetLocalFilterHistory() const
{
    return Read(keyLocalFilterHistory, wxArrayString());
}

void AccountFTP::SetLocalFilterHistory(const wxArrayString& value)
{
    Write(keyLocalFilterHistory, value);
}

wxString AccountFTP::GetLocalLastFilter() const
{
    return GetConfigValue(keyLocalLastFilter);
}

void AccountFTP::SetLocalLastFilter(const wxString& value)
{
    SetConfigValue(keyLocalLastFilter, value);
}

int AccountFTP::GetTreeDisplayType() const
{
    const int type = Read(keyDisplayType, 0);
    return type == 1 ? 1 : 0;
}

void AccountFTP::SetTreeDisplayType(int value)
{
    Write(keyDisplayType, value);
}

void AccountFTP::SetTreeDisplayType(const wxString& text)
{
    SetConfigValue(keyDisplayType, text);
}

} // namespace orv
