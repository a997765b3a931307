// Why a connection failed, said in the program's words: a lost or refused connection
// without the library's message, a certificate with it and with the way to trust a
// server's own authority.
#include "Net/protocols/ConnectFailure.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {

orv::ConnectFailure Failure(CURLcode code, const char* detail)
{
    orv::ConnectFailure failure;
    failure.curlCode = code;
    failure.detail = detail;
    failure.host = "127.0.0.1";
    failure.port = 2121;
    failure.timeoutSeconds = 60;
    return failure;
}

TEST(ConnectFailure, ALostConnectionIsSaidInOurWordsAndACertificateHowToTrustIt)
{
    const struct
    {
        CURLcode code;
        bool lost;
        const char* text;
    } cases[] = {
        {CURLE_COULDNT_CONNECT, true, "Unable to connect to 127.0.0.1:2121."},
        {CURLE_RECV_ERROR, true, "The server 127.0.0.1:2121 closed the connection."},
        {CURLE_PARTIAL_FILE, true,
         "The server 127.0.0.1:2121 closed the connection before the whole file arrived."},
        {CURLE_OPERATION_TIMEDOUT, true,
         "The server 127.0.0.1:2121 did not answer within 60 "
         "seconds."},
        {CURLE_LOGIN_DENIED, true,
         "The server refused the login: check the user name and password."},
        {CURLE_REMOTE_ACCESS_DENIED, false, nullptr},
        {CURLE_QUOTE_ERROR, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(orv::IsConnectionFailure(c.code), c.lost);
        if (c.text)
            EXPECT_EQ(orv::ConnectFailureText(Failure(c.code, "library words")), c.text);
    }
    const wxString certificate = orv::ConnectFailureText(
        Failure(CURLE_PEER_FAILED_VERIFICATION, "SSL certificate problem: self-signed"));
    EXPECT_TRUE(certificate.StartsWith(
        "The server's certificate is not trusted. (SSL certificate problem: self-signed)"))
        << certificate;
    EXPECT_TRUE(certificate.Contains("system's certificate store")) << certificate;
    EXPECT_TRUE(certificate.Contains("Preferences, FTP")) << certificate;

    // With an authority of the user's: the file is named, and one that is no
    // certificate is said to be so.
    orv::ConnectFailure own = Failure(CURLE_PEER_FAILED_VERIFICATION, "self-signed");
    own.caFile = "/srv/our ca.pem";
    const wxString untrusted = orv::ConnectFailureText(own);
    EXPECT_TRUE(untrusted.Contains("not trusted")) << untrusted;
    EXPECT_TRUE(untrusted.Contains("system's certificate store")) << untrusted;
    EXPECT_TRUE(untrusted.Contains("/srv/our ca.pem")) << untrusted;
    own.curlCode = CURLE_SSL_CACERT_BADFILE;
    EXPECT_EQ(orv::ConnectFailureText(own),
              "The certificate authority /srv/our ca.pem chosen in Preferences, FTP, cannot be "
              "read as a certificate file.");
}

// A refused login names what the login offered: no password when only a key was.
TEST(ConnectFailure, ARefusedLoginNamesWhatItOffered)
{
    const struct
    {
        bool byPassword, byKey;
        const char* keyFile;
        const char* text;
    } cases[] = {
        {true, false, "", "The server refused the login: check the user name and password."},
        {false, true, "/home/u/.ssh/id_ed25519",
         "The server refused the login: check the user name and the key /home/u/.ssh/id_ed25519."},
        {false, true, "", "The server refused the login: check the user name and the key."},
        {true, true, "/k",
         "The server refused the login: check the user name, the password and the key /k."},
    };
    for (const auto& c : cases) {
        orv::ConnectFailure failure = Failure(CURLE_LOGIN_DENIED, "");
        failure.byPassword = c.byPassword;
        failure.byKey = c.byKey;
        failure.keyFile = c.keyFile;
        EXPECT_EQ(orv::ConnectFailureText(failure), c.text);
    }
}

} // namespace
