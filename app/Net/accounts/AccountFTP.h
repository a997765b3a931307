// The one concrete account record, whatever the protocol: a typed getter and setters
// for every key of an account's settings. A getter of a missing or empty key gives
// the key's default (flags true); a flag, number or enumeration also has a setter
// that stores a text unchanged. Pass that text as a wxString: a bare string literal
// would turn into a flag.
#pragma once

#include "Net/accounts/Account.h"

#include <wx/arrstr.h>

namespace orv {

class AccountFTP : public Account
{
public:
    explicit AccountFTP(const AccountSettings& settings) : Account(settings) {}
    AccountFTP(const wxString& id, const AccountSettings& settings) : Account(id, settings) {}
    ~AccountFTP() override = default;

    ProtocolType GetProtocol() const;
    void SetProtocol(ProtocolType value);
    void SetProtocol(const wxString& text);
    wxString GetUserName() const;
    void SetUserName(const wxString& value);
    wxString GetPassword() const;
    void SetPassword(const wxString& value);
    bool GetSavePassword() const;
    void SetSavePassword(bool value);
    void SetSavePassword(const wxString& text);
    void SetSavePassword(const char*) = delete;
    bool GetCachePassword() const;
    void SetCachePassword(bool value);
    void SetCachePassword(const wxString& text);
    void SetCachePassword(const char*) = delete;
    bool GetNoPassword() const;
    void SetNoPassword(bool value);
    void SetNoPassword(const wxString& text);
    void SetNoPassword(const char*) = delete;
    wxString GetUserAccount() const;
    void SetUserAccount(const wxString& value);
    TransferType GetTransferType() const;
    void SetTransferType(TransferType value);
    void SetTransferType(const wxString& text);
    bool GetUsingPassiveTransfer() const;
    void SetUsingPassiveTransfer(bool value);
    void SetUsingPassiveTransfer(const wxString& text);
    void SetUsingPassiveTransfer(const char*) = delete;
    bool GetIgnoreServerIPResponse() const;
    void SetIgnoreServerIPResponse(bool value);
    void SetIgnoreServerIPResponse(const wxString& text);
    void SetIgnoreServerIPResponse(const char*) = delete;
    bool GetUsingMDTMAndSIZE() const;
    void SetUsingMDTMAndSize(bool value);
    void SetUsingMDTMAndSize(const wxString& text);
    void SetUsingMDTMAndSize(const char*) = delete;
    int GetCWDMethod() const;
    void SetCWDMethod(int value);
    void SetCWDMethod(const wxString& text);
    FilterType GetFilterType() const;
    void SetFilterType(FilterType value);
    void SetFilterType(const wxString& text);
    wxString GetDefaultLISTFilter() const;
    void SetDefaultLISTFilter(const wxString& value);
    wxString GetLeadingCharacter() const;
    void SetLeadingCharacter(const wxString& value);
    wxString GetSeparatorCharacter() const;
    void SetSeparatorCharacter(const wxString& value);
    int GetNameIndex() const;
    void SetNameIndex(int value);
    void SetNameIndex(const wxString& text);
    int GetSizeIndex() const;
    void SetSizeIndex(int value);
    void SetSizeIndex(const wxString& text);
    int GetDateIndex() const;
    void SetDateIndex(int value);
    void SetDateIndex(const wxString& text);
    AuthenticationType GetSSHAuthenticationType() const;
    void SetSSHAuthenticationType(AuthenticationType value);
    void SetSSHAuthenticationType(const wxString& text);
    KeyFormat GetSSHKeyFormat() const;
    void SetSSHKeyFormat(KeyFormat value);
    void SetSSHKeyFormat(const wxString& text);
    bool GetSSHKeyRequiresPassword() const;
    void SetSSHKeyRequiresPassword(bool value);
    void SetSSHKeyRequiresPassword(const wxString& text);
    void SetSSHKeyRequiresPassword(const char*) = delete;
    wxString GetSSHPublicKeyPath() const;
    void SetSSHPublicKeyPath(const wxString& value);
    wxString GetSSHPrivateKeyPath() const;
    void SetSSHPrivateKeyPath(const wxString& value);
    bool GetEnableCompression() const;
    void SetEnableCompression(bool value);
    void SetEnableCompression(const wxString& text);
    void SetEnableCompression(const char*) = delete;
    int GetCompressionLevel() const;
    void SetCompressionLevel(int value);
    void SetCompressionLevel(const wxString& text);
    wxString GetSSHFingerPrint() const;
    void SetSSHFingerPrint(const wxString& value);
    AuthenticationType GetSSLAuthenticationType() const;
    void SetSSLAuthenticationType(AuthenticationType value);
    void SetSSLAuthenticationType(const wxString& text);
    bool GetSSLKeyRequiresPassword() const;
    void SetSSLKeyRequiresPassword(bool value);
    void SetSSLKeyRequiresPassword(const wxString& text);
    void SetSSLKeyRequiresPassword(const char*) = delete;
    wxString GetSSLCertificatePath() const;
    void SetSSLCertificatePath(const wxString& value);
    wxString GetSessionName() const;
    void SetSessionName(const wxString& value);
    wxString GetSendAfterLogin() const;
    void SetSendAfterLogin(const wxString& value);
    wxString GetInitialDirectory() const;
    void SetInitialDirectory(const wxString& value);
    wxString GetInitialLocalDirectory() const;
    void SetInitialLocalDirectory(const wxString& value);
    bool GetUseProxy() const;
    void SetUseProxy(bool value);
    void SetUseProxy(const wxString& text);
    void SetUseProxy(const char*) = delete;
    wxString GetProxyHostName() const;
    void SetProxyHostName(const wxString& value);
    int GetProxyPort() const;
    void SetProxyPort(int value);
    void SetProxyPort(const wxString& text);
    wxString GetProxyUserName() const;
    void SetProxyUserName(const wxString& value);
    wxString GetProxyPassword() const;
    void SetProxyPassword(const wxString& value);
    ProxyType GetProxyType() const;
    void SetProxyType(ProxyType value);
    void SetProxyType(const wxString& text);
    wxString GetRemoteLastDirectory() const;
    void SetRemoteLastDirectory(const wxString& value);
    wxArrayString GetRemotePathHistory() const;
    void SetRemotePathHistory(const wxArrayString& value);
    wxArrayString GetRemoteFilterHistory() const;
    void SetRemoteFilterHistory(const wxArrayString& value);
    wxString GetRemoteLastFilter() const;
    void SetRemoteLastFilter(const wxString& value);
    wxString GetLocalLastDirectory() const;
    void SetLocalLastDirectory(const wxString& value);
    wxArrayString GetLocalPathHistory() const;
    void SetLocalPathHistory(const wxArrayString& value);
    wxArrayString GetLocalFilterHistory() const;
    void SetLocalFilterHistory(const wxArrayString& value);
    wxString GetLocalLastFilter() const;
    void SetLocalLastFilter(const wxString& value);
    // 0 or 1; any other number reads as 0.
    int GetTreeDisplayType() const;
    void SetTreeDisplayType(int value);
    void SetTreeDisplayType(const wxString& text);
};

} // namespace orv
