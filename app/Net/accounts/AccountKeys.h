// The keys of an account's settings, exact in case and spaces: they are the entry
// names of the account file.
#pragma once

namespace orv {

// AccountList::Insert files settings under this value; settings without it go under the empty id,
// so a second set without it replaces the first.
constexpr const char* keyAccountId = "Account Id";
// Looked up by exact text, case included, when an account is found from its name; accounts may
// share a name, and then the smallest id is taken.
constexpr const char* keyAccountName = "Account Name";
// URL matching compares this with "AccountTypeFTP", "AccountTypeFTPS" and "AccountTypeSFTP" in
// exact case; an account with another value or none matches no URL.
constexpr const char* keyAccountType = "Account Type";
constexpr const char* keyAccountNew = "Account New"; // "true" on an account just made
constexpr const char* keyAccountDeleted = "Account Deleted";
// URL matching ignores case and the spaces at both ends here, so " Host " serves a URL that names
// "host".
constexpr const char* keyServerAddress = "Server Address";
// Kept as text. When it is missing or does not read as a number, URL matching uses the protocol's
// own port, so an empty text does not count as port 0.
constexpr const char* keyPort = "Port";
constexpr const char* keyServerType = "Server Type";
constexpr const char* keyConnectionLimit = "Connection Limit";
// URL matching reads this only when the port gives no number, to find the default port that stands
// in for it.
constexpr const char* keyProtocol = "Protocol";
// URL matching compares this with the URL's user after its percent escapes are decoded, so "a:b"
// here matches "a%3Ab" in a URL; case counts.
constexpr const char* keyUserName = "User Name";
constexpr const char* keyPassword = "Password";
constexpr const char* keySavePassword = "Save Password";
constexpr const char* keyCachePassword = "Cache Password";
constexpr const char* keyNoPassword = "No Password";
constexpr const char* keyUserAccount = "User Account";
constexpr const char* keyTransferMode = "Transfer Mode";
constexpr const char* keyPassiveMode = "Passive Mode";
constexpr const char* keyOverridePassive = "Override Passive";
constexpr const char* keyUseExtendedFTPCommands = "Use Extended FTP Commands";
constexpr const char* keyCWDMethod = "CWD Method";
constexpr const char* keyFilterType = "Filter Type";
constexpr const char* keyFTPLISTFilter = "FTP LIST Filter";
constexpr const char* keyLeadingCharacter = "Leading Character";
constexpr const char* keySeparatorCharacter = "Separator Character";
constexpr const char* keyNameIndex = "Name Index";
constexpr const char* keySizeIndex = "Size Index";
constexpr const char* keyDateIndex = "Date Index";
constexpr const char* keySSHAuthenticationType = "SSH Authentication Type";
constexpr const char* keySSHKeyFormat = "SSH Key Format";
constexpr const char* keySSHKeyRequiresPassphrase = "SSH Key Requires Passphrase";
constexpr const char* keySSHPublicKeyPath = "SSH Public Key Path";
constexpr const char* keySSHPrivateKeyPath = "SSH Private Key Path";
constexpr const char* keyUseSSHCompression = "Use SSH Compression";
constexpr const char* keySSHCompressionLevel = "SSH Compression Level";
constexpr const char* keySFTPServerFingerprint = "SFTP Server Fingerprint";
constexpr const char* keySSLAuthenticationType = "SSL Authentication Type";
constexpr const char* keySSLCertificateRequiresPassphrase = "SSL Certificate Requires Passphrase";
constexpr const char* keySSLCertificatePath = "SSL Certificate Path";
constexpr const char* keySessionName = "Session Name";
constexpr const char* keySendAfterLogin = "Send After Login";
constexpr const char* keyInitialDirectory = "Initial Directory";
constexpr const char* keyLocalRoot = "Local Root";
constexpr const char* keyUseProxy = "Use Proxy";
constexpr const char* keyProxyServerAddress = "Proxy Server Address";
constexpr const char* keyProxyPort = "Proxy Port";
constexpr const char* keyProxyUser = "Proxy User";
constexpr const char* keyProxyPassword = "Proxy Password";
constexpr const char* keyProxyType = "Proxy Type";
constexpr const char* keyRemoteLastDirectory = "Remote Last Directory";
constexpr const char* keyRemotePathHistory = "Remote Path History";
constexpr const char* keyRemoteFilterHistory = "Remote Filter History";
constexpr const char* keyRemoteLastFilter = "Remote Last Filter";
constexpr const char* keyLocalLastDirectory = "Local Last Directory";
constexpr const char* keyLocalPathHistory = "Local Path History";
constexpr const char* keyLocalFilterHistory = "Local Filter History";
constexpr const char* keyLocalLastFilter = "Local Last Filter";
constexpr const char* keyDisplayType = "Display Type";

} // namespace orv
