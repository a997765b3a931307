// The batches' own SSH session against the real sshd: each way of logging in, a
// refused key or login told apart from a server that cannot be reached, the
// "sftp" channel carrying the protocol's greeting, and no socket left behind.
#include "Net/protocols/SshSession.h"
#include "Net/protocols/SshHostKey.h"

#include "support/LoopbackPorts.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace {

using Outcome = orv::SshSession::Outcome;

int SessionSocketsOpen()
{
    int sockets = 0;
    for (const std::string& name : TempDir::Names("/proc/self/fd")) {
        struct stat info;
        sockets += ::stat(("/proc/self/fd/" + name).c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }
    return sockets;
}

// SSH_FXP_INIT for version 3 out, the server's SSH_FXP_VERSION back, over a
// channel that never blocks; the version the server names, -1 on failure.
int SftpVersion(orv::SftpByteChannel& channel)
{
    const std::string init("\0\0\0\5\1\0\0\0\3", 9);
    std::size_t sent = 0;
    std::string reply;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (reply.size() < 9 && std::chrono::steady_clock::now() < until) {
        if (sent < init.size()) {
            const long n = channel.Send(init.data() + sent, init.size() - sent);
            if (n < 0)
                return -1;
            sent += std::size_t(n);
        }
        char buffer[256];
        const long n = channel.Receive(buffer, sizeof buffer);
        if (n < 0)
            return -1;
        reply.append(buffer, std::size_t(n));
        if (n == 0 && !channel.Wait(sent < init.size(), 1000))
            return -1;
    }
    if (reply.size() < 9 || reply[4] != 2)
        return -1;
    return static_cast<unsigned char>(reply[8]);
}

class SshSessionLogin : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        account_ = new TestAccount(dir_->File("home"));
        server_ = new LoopbackSshServer(dir_->File("ssh"), *account_);
    }
    static void TearDownTestSuite()
    {
        delete server_;
        delete account_;
        delete dir_;
    }
    static orv::SshLogin Login()
    {
        orv::SshLogin login;
        login.host = "127.0.0.1";
        login.port = server_->Port();
        login.user = account_->Name();
        login.timeoutSeconds = 10;
        return login;
    }
    // Whether the blob is one of the keys the server shows.
    static bool Shown(const std::string& blob)
    {
        std::string decoded;
        for (const auto* key : {&server_->Shown().ed25519, &server_->Shown().rsa}) {
            if (orv::Base64Decode(key->base64, decoded) && decoded == blob)
                return true;
        }
        return false;
    }

    static TempDir* dir_;
    static TestAccount* account_;
    static LoopbackSshServer* server_;
};

TempDir* SshSessionLogin::dir_ = nullptr;
TestAccount* SshSessionLogin::account_ = nullptr;
LoopbackSshServer* SshSessionLogin::server_ = nullptr;

TEST_F(SshSessionLogin, EachLoginEndsInItsOwnOutcomeAndLeavesNoSocket)
{
    enum Way
    {
        Password,
        WrongPassword,
        Key,
        KeyWithPassphrase,
        KeyNotAuthorised,
        RefusedHostKey,
        NothingListening,
    };
    const struct
    {
        Way way;
        Outcome outcome;
    } cases[] = {
        {Password, Outcome::Connected},
        {WrongPassword, Outcome::LoginRefused},
        {Key, Outcome::Connected},
        {KeyWithPassphrase, Outcome::Connected},
        {KeyNotAuthorised, Outcome::LoginRefused},
        {RefusedHostKey, Outcome::HostKeyRefused},
        {NothingListening, Outcome::Unavailable},
    };
    const std::string otherKey = dir_->File("other_key");
    ASSERT_EQ(std::system(("ssh-keygen -q -t ed25519 -N '' -f " + otherKey).c_str()), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.way));
        orv::SshLogin login = Login();
        login.password = account_->Password();
        if (c.way == WrongPassword)
            login.password = "not-the-password";
        if (c.way == Key || c.way == KeyWithPassphrase || c.way == KeyNotAuthorised) {
            const LoopbackSshServer::KeyPair& key =
                c.way == Key ? server_->ClientKey() : server_->ClientKeyWithPassphrase();
            login.byPassword = login.byKeyboard = false;
            login.byPublicKey = true;
            login.privateKeyFile = c.way == KeyNotAuthorised ? otherKey : key.privateKey;
            login.passphrase = c.way == KeyWithPassphrase ? LoopbackSshServer::kKeyPassphrase : "";
        }
        // A port bound but not listening: the connection is refused.
        if (c.way == NothingListening)
            login.port = 0;
        const int bound = c.way == NothingListening ? LoopbackSocket(login.port, false) : -1;
        const int before = SessionSocketsOpen();
        bool checked = false;
        const auto check = [&](const std::string& blob, std::string&) {
            checked = Shown(blob);
            return c.way != RefusedHostKey;
        };
        std::string failure;
        {
            orv::SshSession session;
            const Outcome outcome = session.Open(login, check, failure);
            EXPECT_EQ(outcome, c.outcome) << failure;
            EXPECT_EQ(checked, c.way != NothingListening) << "the server's own key is judged";
            if (outcome == Outcome::Connected) {
                EXPECT_EQ(SftpVersion(session.Channel()), 3);
                EXPECT_GT(SessionSocketsOpen(), before);
            } else {
                EXPECT_FALSE(failure.empty() && c.way != RefusedHostKey);
            }
            session.Close();
            EXPECT_EQ(SessionSocketsOpen(), before) << "closed";
            if (outcome == Outcome::Connected) {
                EXPECT_EQ(session.Open(login, check, failure), Outcome::Connected) << failure;
                EXPECT_EQ(SftpVersion(session.Channel()), 3) << "opened again";
            }
        }
        EXPECT_EQ(SessionSocketsOpen(), before) << "gone with the object";
        if (bound >= 0)
            ::close(bound);
    }
}

TEST_F(SshSessionLogin, WipedSecretsLeaveNoTraceOfTheirBytes)
{
    orv::SshLogin login = Login();
    login.password = account_->Password();
    login.passphrase = "phrase";
    const char* bytes = login.password.data();
    const std::size_t length = login.password.size();
    login.WipeSecrets();
    EXPECT_TRUE(login.password.empty());
    EXPECT_TRUE(login.passphrase.empty());
    // The string keeps its buffer when cleared: its old bytes must be gone.
    EXPECT_EQ(std::string(bytes, length).find("Loopback"), std::string::npos);
}

} // namespace
