// Logging in to real servers, and every way a connection is refused saying why.
#include "Net/protocols/ProtocolSites.h"

#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/NetEventIds.h"
#include "support/LoopbackPorts.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Logs in to the shared servers with good and altered account settings and checks the return
// value, the result text and the recorded connect events together. A test takes working settings,
// usually changes one of them, makes a protocol and calls StatusStart; ExpectRefused does the
// checking for most failures. The cached key passphrase outlives a test, so it is cleared before
// each one. A derived fixture repeats the successful login for seven kinds of account, and a
// socket that never speaks provides the time-out.
class ProtocolConnection : public testing::Test
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }
    // A passphrase an earlier test of the run cached would not be asked.
    void SetUp() override { orv::ClearFTPCachedKeyPhrase(); }

    // The prompts are passed as a plain pointer, so the tests that use them declare them before
    // the protocol and they outlive it.
    std::unique_ptr<orv::NetProtocolCurl> Protocol(const orv::AccountSettings& settings,
                                                   orv::ProtocolPrompts* prompts = nullptr)
    {
        return ProtocolFor(settings, events_, *sites_, TrustingKnownHosts(dir_, sites_->ssh),
                           prompts);
    }

    // Connecting fails; the answer and the connect event both say why.
    void ExpectRefused(orv::NetProtocolCurl& protocol, const wxString& reason)
    {
        EXPECT_FALSE(protocol.StatusStart());
        EXPECT_TRUE(protocol.GetResultText().Contains(reason)) << protocol.GetResultText();
        const auto connects = events_.With(orv::orvID_NET_PROTOCOL_CONNECT);
        // The recorder keeps every event of the test, so this helper fits one refused attempt per
        // test. The assertion also returns before connects[0] could read an empty list.
        ASSERT_EQ(connects.size(), 1u);
        EXPECT_FALSE(connects[0].data.success);
        EXPECT_EQ(connects[0].data.message, protocol.GetResultText());
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    EventRecorder events_;
};

ProtocolSites* ProtocolConnection::sites_ = nullptr;

// The fixture's static pointer is shared with the base suite. That works because suites run in
// turn and each one builds its sites at the start and clears the pointer at the end.
class ProtocolLogins : public ProtocolConnection, public testing::WithParamInterface<Login>
{
};

TEST_P(ProtocolLogins, LogInOnceAndKeepTheConnection)
{
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    AnsweringPrompts prompts;
    // Set for every login, though the count below expects it to be asked for just once, and only
    // where the key has a passphrase.
    prompts.passphrase_ = LoopbackSshServer::kKeyPassphrase;
    auto protocol = Protocol(settings, &prompts);

    ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
    // The second call must reuse the connection: the single connect event and the passphrase count
    // below would both show another login.
    ASSERT_TRUE(protocol->StatusStart());
    const auto connects = events_.With(orv::orvID_NET_PROTOCOL_CONNECT);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_TRUE(connects[0].data.success);
    EXPECT_EQ(connects[0].data.accountId, settings["Account Id"]);
    EXPECT_EQ(prompts.passphrasesAsked, GetParam() == Login::SftpKeyWithPassphrase ? 1 : 0);
    // FTP names the login folder in its PWD reply; SFTP starts in the home folder.
    const bool sftp = GetParam() >= Login::SftpPassword;
    // The sftp flag compares enum values, so it holds only while the SFTP logins stand at the end
    // of Login, from SftpPassword on.
    EXPECT_EQ(protocol->GetCurrentRemoteFolder(), sftp ? "/~/" : sites_->ftp.Root());
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, ProtocolLogins,
                         testing::Values(Login::Ftp, Login::FtpsControl, Login::FtpsData,
                                         Login::FtpsImplicit, Login::SftpPassword, Login::SftpKey,
                                         Login::SftpKeyWithPassphrase));

TEST_F(ProtocolConnection, AnUntrustedCertificateIsRefused)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::FtpsData);
    settings["Port"] = wxString::Format("%d", sites_->untrusted.Port());
    // The temporary pointer lives until the end of the full expression, so the reference stays
    // valid throughout the helper.
    ExpectRefused(*Protocol(settings), "certificate is not trusted");
}

TEST_F(ProtocolConnection, ACertificateForAnotherNameIsRefused)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::FtpsData);
    // Only the port changes, so the account and the trusted authority stay the same and the name
    // in the certificate is what differs.
    settings["Port"] = wxString::Format("%d", sites_->otherName.Port());
    ExpectRefused(*Protocol(settings), "certificate does not name the host 127.0.0.1");
}

// Without the test's authority only the system's are trusted, and none of them
// signed the server's certificate.
TEST_F(ProtocolConnection, TheSystemsAuthoritiesAloneDoNotTrustAPrivateCertificate)
{
    auto protocol = Protocol(AccountFor(*sites_, Login::FtpsImplicit));
    orv::NetConnectionSettings systemOnly;
    // This has to come after Protocol(), whose settings it replaces, and before the first
    // connection.
    protocol->SetConnectionSettings(systemOnly);
    ExpectRefused(*protocol, "certificate is not trusted");
}

TEST_F(ProtocolConnection, AWrongFtpPasswordIsAFailedLogin)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::Ftp);
    settings["Password"] = "not-the-password";
    ExpectRefused(*Protocol(settings), "refused the login");
}

TEST_F(ProtocolConnection, AWrongSftpPasswordIsAFailedLogin)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::SftpPassword);
    settings["Password"] = "not-the-password";
    ExpectRefused(*Protocol(settings), "refused the login");
}

TEST_F(ProtocolConnection, APortNobodyListensOnIsARefusedConnection)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::Ftp);
    const int port = FreeLoopbackPort();
    settings["Port"] = wxString::Format("%d", port);
    ExpectRefused(*Protocol(settings), wxString::Format("Unable to connect to 127.0.0.1:%d", port));
}

// A listening socket that accepts (the kernel completes the handshake) and never
// says a word, as a hung server does.
class SilentServer
{
public:
    // The kernel picks the port, and a backlog of 8 has room for both logins although nothing
    // accepts them. EXPECT is used because ASSERT returns from its function, which a constructor
    // does not allow.
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(socket_, 8), 0);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

TEST_F(ProtocolConnection, AServerThatNeverAnswersEndsWithATimeOut)
{
    const SilentServer silent;
    // An FTP client waits for the greeting and an SSH client for the version line, so both
    // protocols must give up by themselves.
    for (Login login : {Login::Ftp, Login::SftpPassword}) {
        orv::AccountSettings settings = AccountFor(*sites_, login);
        settings["Port"] = wxString::Format("%d", silent.Port());
        auto protocol = Protocol(settings);
        orv::NetConnectionSettings shortWait;
        // Keeps the two waits short; the number also appears in the expected message.
        shortWait.connectTimeoutSeconds = 1;
        shortWait.knownHostsFile = dir_.File("known_hosts");
        protocol->SetConnectionSettings(shortWait);
        EXPECT_FALSE(protocol->StatusStart());
        EXPECT_TRUE(protocol->GetResultText().Contains(
            wxString::Format("127.0.0.1:%d did not answer within 1 seconds", silent.Port())))
            << protocol->GetResultText();
    }
}

TEST_F(ProtocolConnection, ACancelledPasswordRequestConnectsNothing)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::Ftp);
    // An empty password makes the protocol ask for one, and prompts left at their defaults count
    // as a cancelled request.
    settings["Password"] = "";
    AnsweringPrompts cancelling;
    auto protocol = Protocol(settings, &cancelling);
    EXPECT_FALSE(protocol->StatusStart());
    EXPECT_EQ(cancelling.passwordsAsked, 1);
    // Unlike a refused login, which records one failed connect event, a cancelled one records
    // none, so ExpectRefused would not fit here.
    EXPECT_TRUE(events_.With(orv::orvID_NET_PROTOCOL_CONNECT).empty());
    EXPECT_TRUE(protocol->GetResultText().Contains("cancelled"));
}

} // namespace
