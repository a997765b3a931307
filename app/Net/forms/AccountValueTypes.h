// The enumerations of an account's settings. Each is stored in the account file by
// the text its value names (EnumTextForms.h), so the numbers and texts are fixed. All
// are plain ints underneath: a number read from elsewhere may lie outside the names.
#pragma once

namespace orv {

enum AccountType : int
{
    AccountTypeFTP = 0,
    AccountTypeFTPS = 1,
    AccountTypeSFTP = 2,
    AccountTypeS3 = 3,
    AccountTypeGoogleDocs = 4,
    AccountTypeWebDAV = 5
};

enum ProtocolType : int
{
    ProtocolTypeFTP = 0,
    ProtocolTypeFTPSControlOnly = 1,
    ProtocolTypeFTPSControlAndData = 2,
    ProtocolTypeFTPSImplicit = 3,
    ProtocolTypeSFTP = 4,
    ProtocolTypeS3 = 5,
    ProtocolTypeGoogleDocs = 6,
    ProtocolTypeWebDAV = 7
};

// The listing style of a server; it also decides how its paths split.
enum ServerType : int
{
    ServerTypeAuto = 0,
    ServerTypeAIX = 1,
    ServerTypeAS400 = 2,
    ServerTypeBS2000 = 3,
    ServerTypeFileNameOnly = 4,
    ServerTypeHP3000MPE = 5,
    ServerTypeHP3000VeSoft = 6,
    ServerTypeMVS = 7,
    ServerTypeOpenVMS = 8,
    ServerTypeOS9000 = 9,
    ServerTypeStratusVOS = 10,
    ServerTypeTandemGuardian = 11,
    ServerTypeTandemOSS = 12,
    ServerTypeUNIX = 13,
    ServerTypeVShell = 14,
    ServerTypeMLSD = 15
};

enum TransferType : int
{
    TransferTypeBinary = 0,
    TransferTypeASCII = 1
};

// Remote: the filter goes to the server with the listing command; local: a regular
// expression over the names received.
enum FilterType : int
{
    FilterTypeRemote = 0,
    FilterTypeLocal = 1
};

enum KeyFormat : int
{
    KeyFormatOpenSSH = 0,
    KeyFormatPutty = 1
};

// For client certificates, "public key" stands for the certificate.
enum AuthenticationType : int
{
    AuthenticationTypePassword = 0,
    AuthenticationTypePublicKey = 1,
    AuthenticationTypePasswordPublicKey = 2
};

enum ProxyType : int
{
    ProxyTypeSOCKS4 = 0,
    ProxyTypeSOCKS4A = 1,
    ProxyTypeSOCKS5 = 2,
    ProxyTypeHTTP = 3,
    ProxyTypeRelay = 4,
    ProxyTypeFTPUser = 5,
    ProxyTypeFTPSite = 6,
    ProxyTypeFTPOpen = 7,
    ProxyTypeSystem = 8 // the system's own proxy settings
};

} // namespace orv
