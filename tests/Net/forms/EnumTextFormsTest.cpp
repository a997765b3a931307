#include "Net/forms/EnumTextForms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orv;

// Every value of every enumeration writes its stored text and reads back from it.
template <class Enum> void ExpectRoundTrips(const std::vector<const char*>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        wxString written;
        ToString(static_cast<Enum>(i), written);
        EXPECT_EQ(written, texts[i]);
        Enum read = static_cast<Enum>(texts.size() - 1 - i);
        FromString(read, texts[i]);
        EXPECT_EQ(static_cast<size_t>(read), i) << texts[i];
    }
}

TEST(EnumTextForms, EveryValueRoundTripsThroughItsStoredText)
{
    ExpectRoundTrips<AccountType>({"AccountTypeFTP", "AccountTypeFTPS", "AccountTypeSFTP",
                                   "AccountTypeS3", "AccountTypeGoogleDocs", "AccountTypeWebDAV"});
    ExpectRoundTrips<ProtocolType>({"FTP", "FTPS - Control Only", "FTPS - Control + Data",
                                    "FTPS - Implicit", "SFTP", "S3", "Google Docs", "WebDAV"});
    ExpectRoundTrips<ServerType>({"Auto", "AIX", "AS400", "BS2000", "File Name Only", "HP3000 MPE",
                                  "HP3000/VeSoft Security", "MVS", "OpenVMS", "OS9000",
                                  "Stratus VOS", "Tandem Guardian", "Tandem OSS", "UNIX", "VShell",
                                  "MLSD"});
    ExpectRoundTrips<TransferType>({"TransferTypeBinary", "TransferTypeASCII"});
    ExpectRoundTrips<FilterType>({"FilterTypeRemote", "FilterTypeLocal"});
    ExpectRoundTrips<KeyFormat>({"KeyFormatOpenSSH", "KeyFormatPutty"});
    ExpectRoundTrips<AuthenticationType>({"AuthenticationTypePassword",
                                          "AuthenticationTypePublicKey",
                                          "AuthenticationTypePasswordPublicKey"});
    ExpectRoundTrips<ProxyType>({"SOCKS4", "SOCKS4A", "SOCKS5", "HTTP", "Relay", "FTP USER",
                                 "FTP SITE", "FTP OPEN", "Windows (Internet Explorer)"});
    ExpectRoundTrips<FileItemType>({"FileItemTypeAccount", "FileItemTypeUpDir",
                                    "FileItemTypeStatus", "FileItemTypeDirectory",
                                    "FileItemTypeLink", "FileItemTypeLinkFile",
                                    "FileItemTypeLinkDirectory", "FileItemTypeFile"});
}

TEST(EnumTextForms, UnknownTextsKeepTheValueExceptServerTypeAndKeyFormat)
{
    ProxyType proxy = ProxyTypeHTTP;
    FromString(proxy, "socks5");
    EXPECT_EQ(proxy, ProxyTypeHTTP);
    ProtocolType protocol = ProtocolTypeSFTP;
    FromString(protocol, "");
    EXPECT_EQ(protocol, ProtocolTypeSFTP);
    ServerType server = ServerTypeUNIX;
    FromString(server, "unix");
    EXPECT_EQ(server, ServerTypeAuto);
    KeyFormat format = KeyFormatPutty;
    FromString(format, "keyformatputty");
    EXPECT_EQ(format, KeyFormatOpenSSH);
}

TEST(EnumTextForms, ValuesWithoutTextLeaveTheTextButServerTypeWritesAuto)
{
    wxString text = "kept";
    ToString(static_cast<ProxyType>(9), text);
    EXPECT_EQ(text, "kept");
    ToString(static_cast<FileItemType>(-1), text);
    EXPECT_EQ(text, "kept");
    ToString(static_cast<ServerType>(99), text);
    EXPECT_EQ(text, "Auto");
    ToString(static_cast<ServerType>(-1), text);
    EXPECT_EQ(text, "Auto");
}

TEST(EnumTextForms, AccountTypeOfATextIsExactAndFtpOtherwise)
{
    EXPECT_EQ(GetAccountType("AccountTypeFTPS"), AccountTypeFTPS);
    EXPECT_EQ(GetAccountType("AccountTypeWebDAV"), AccountTypeWebDAV);
    EXPECT_EQ(GetAccountType("accounttypeftps"), AccountTypeFTP);
    EXPECT_EQ(GetAccountType(""), AccountTypeFTP);
}

} // namespace
