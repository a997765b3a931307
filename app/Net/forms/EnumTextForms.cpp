#include "Net/forms/EnumTextForms.h"

namespace orv {

namespace {

const char* const accountTypeTexts[] = {"AccountTypeFTP",        "AccountTypeFTPS",
                                        "AccountTypeSFTP",       "AccountTypeS3",
                                        "AccountTypeGoogleDocs", "AccountTypeWebDAV"};
const char* const protocolTexts[] = {"FTP",
                                     "FTPS - Control Only",
                                     "FTPS - Control + Data",
                                     "FTPS - Implicit",
                                     "SFTP",
                                     "S3",
                                     "Google Docs",
                                     "WebDAV"};
const char* const serverTypeTexts[] = {"Auto",
                                       "AIX",
                                       "AS400",
                                       "BS2000",
                                       "File Name Only",
                                       "HP3000 MPE",
                                       "HP3000/VeSoft Security",
                                       "MVS",
                                       "OpenVMS",
                                       "OS9000",
                                       "Stratus VOS",
                                       "Tandem Guardian",
                                       "Tandem OSS",
                                       "UNIX",
                                       "VShell",
                                       "MLSD"};
const char* const transferTexts[] = {"TransferTypeBinary", "TransferTypeASCII"};
const char* const filterTexts[] = {"FilterTypeRemote", "FilterTypeLocal"};
const char* const keyFormatTexts[] = {"KeyFormatOpenSSH", "KeyFormatPutty"};
const char* const authenticationTexts[] = {"AuthenticationTypePassword",
                                           "AuthenticationTypePublicKey",
                                           "AuthenticationTypePasswordPublicKey"};
const char* const proxyTexts[] = {"SOCKS4",   "SOCKS4A",  "SOCKS5",
                                  "HTTP",     "Relay",    "FTP USER",
                                  "FTP SITE", "FTP OPEN", "Windows (Internet Explorer)"};
const char* const fileItemTypeTexts[] = {"FileItemTypeAccount",       "FileItemTypeUpDir",
                                         "FileItemTypeStatus",        "FileItemTypeDirectory",
                                         "FileItemTypeLink",          "FileItemTypeLinkFile",
                                         "FileItemTypeLinkDirectory", "FileItemTypeFile"};

// The texts are the values' names in order, so a value is its text's index.
template <class Enum, size_t N>
void Write(const char* const (&texts)[N], Enum value, wxString& text)
{
    const int index = static_cast<int>(value);
    if (index >= 0 && static_cast<size_t>(index) < N)
        text = texts[index];
}

template <class Enum, size_t N>
bool Read(const char* const (&texts)[N], Enum& value, const wxString& text)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == texts[i]) {
            value = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

} // namespace

void ToString(AccountType value, wxString& text)
{
    Write(accountTypeTexts, value, text);
}

void FromString(AccountType& value, const wxString& text)
{
    Read(accountTypeTexts, value, text);
}

void ToString(ProtocolType value, wxString& text)
{
    Write(protocolTexts, value, text);
}

void FromString(ProtocolType& value, const wxString& text)
{
    Read(protocolTexts, value, text);
}

void ToString(ServerType value, wxString& text)
{
    text = serverTypeTexts[0];
    Write(serverTypeTexts, value, text);
}

void FromString(ServerType& value, const wxString& text)
{
    if (!Read(serverTypeTexts, value, text))
        value = ServerTypeAuto;
}

void ToString(TransferType value, wxString& text)
{
    Write(transferTexts, value, text);
}

void FromString(TransferType& value, const wxString& text)
{
    Read(transferTexts, value, text);
}

void ToString(FilterType value, wxString& text)
{
    Write(filterTexts, value, text);
}

void FromString(FilterType& value, const wxString& text)
{
    Read(filterTexts, value, text);
}

void ToString(KeyFormat value, wxString& text)
{
    Write(keyFormatTexts, value, text);
}

void FromString(KeyFormat& value, const wxString& text)
{
    if (!Read(keyFormatTexts, value, text))
        value = KeyFormatOpenSSH;
}

void ToString(AuthenticationType value, wxString& text)
{
    Write(authenticationTexts, value, text);
}

void FromString(AuthenticationType& value, const wxString& text)
{
    Read(authenticationTexts, value, text);
}

void ToString(ProxyType value, wxString& text)
{
    Write(proxyTexts, value, text);
}

void FromString(ProxyType& value, const wxString& text)
{
    Read(proxyTexts, value, text);
}

void ToString(FileItemType value, wxString& text)
{
    Write(fileItemTypeTexts, value, text);
}

void FromString(FileItemType& value, const wxString& text)
{
    Read(fileItemTypeTexts, value, text);
}

AccountType GetAccountType(const wxString& text)
{
    AccountType type = AccountTypeFTP;
    FromString(type, text);
    return type;
}

} // namespace orv
