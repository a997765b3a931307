// SSH host keys: asked on first use and kept in OpenSSH's format, a changed key
// refused naming both fingerprints, an account's MD5 fingerprint honoured.
#include "Net/protocols/ProtocolSites.h"

#include "Net/events/NetEventIds.h"
#include "support/ProgramOutput.h"

namespace {

// Follows a server's host key from the first question to the stored entry and on to later logins,
// with an account's own fingerprint as the other way to decide. Every protocol a test makes shares
// that test's known-hosts file, prompts and recorder, so what one login stored or asked is visible
// to the next. The file does not exist when a test begins. The SSH server is shared by the suite,
// so a change of its keys lasts beyond the test that makes it.
class ProtocolHostKey : public testing::Test
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }

    std::unique_ptr<orv::NetProtocolCurl> Protocol(const orv::AccountSettings& settings)
    {
        return ProtocolFor(settings, events_, *sites_, knownHosts_, &prompts_);
    }
    // Whether ssh itself finds an entry for the server in the file.
    bool SshKnows() const
    {
        // OpenSSH stores a host on a port other than 22 as "[host]:port", so the lookup needs the
        // brackets.
        const std::string name = "[127.0.0.1]:" + std::to_string(sites_->ssh.Port());
        // ssh-keygen -F exits with an error when it finds no entry, which ProgramOutput reports as
        // this text.
        return ProgramOutput({"ssh-keygen", "-F", name, "-f", knownHosts_}) != "<failed>";
    }
    // Returns the shown fingerprint if it belongs to either key, since the client and server
    // settle on the type. Otherwise the returned text cannot equal a fingerprint, so the caller's
    // comparison fails with a readable message.
    static std::string Sha256(const LoopbackSshServer::HostKeys& keys, const wxString& shown)
    {
        for (const LoopbackSshServer::HostKey* key : {&keys.ed25519, &keys.rsa}) {
            if ("SHA256:" + key->sha256 == shown)
                return "SHA256:" + key->sha256;
        }
        return "not one of the server's keys";
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    // Initialised from dir_, so it must stay declared after it.
    const std::string knownHosts_ = dir_.File("known_hosts");
    EventRecorder events_;
    AnsweringPrompts prompts_;
};

ProtocolSites* ProtocolHostKey::sites_ = nullptr;

TEST_F(ProtocolHostKey, FirstUseAsksThenKeepsTheKeyWhereSshFindsIt)
{
    const orv::AccountSettings settings = AccountFor(*sites_, Login::SftpPassword);
    ASSERT_TRUE(Protocol(settings)->StatusStart()) << Protocol(settings)->GetResultText();
    ASSERT_EQ(prompts_.questions.size(), 1u);
    const orv::HostKeyQuestion& asked = prompts_.questions[0];
    EXPECT_EQ(asked.host, "127.0.0.1");
    EXPECT_EQ(asked.port, sites_->ssh.Port());
    EXPECT_EQ(asked.fingerprint, Sha256(sites_->ssh.Shown(), asked.fingerprint));
    EXPECT_TRUE(SshKnows());

    // A new protocol object has no memory of the first login, so the answer must come from the
    // file.
    ASSERT_TRUE(Protocol(settings)->StatusStart());
    EXPECT_EQ(prompts_.questions.size(), 1u) << "a kept key is not asked about again";
}

TEST_F(ProtocolHostKey, ADeclinedKeyIsRefusedAndNotKept)
{
    prompts_.acceptHostKey = false;
    auto protocol = Protocol(AccountFor(*sites_, Login::SftpPassword));
    EXPECT_FALSE(protocol->StatusStart());
    EXPECT_TRUE(protocol->GetResultText().Contains("not known and was not accepted"))
        << protocol->GetResultText();
    // Stricter than finding no entry: declining must not even create the file.
    EXPECT_FALSE(TempDir::Exists(knownHosts_));
}

TEST_F(ProtocolHostKey, AChangedKeyIsRefusedNamingTheHostAndBothFingerprints)
{
    const orv::AccountSettings settings = AccountFor(*sites_, Login::SftpPassword);
    ASSERT_TRUE(Protocol(settings)->StatusStart());
    // Copied before the keys change, because the refusal must name this old fingerprint beside the
    // new one.
    const wxString kept = prompts_.questions.at(0).fingerprint;
    const std::string before = TempDir::ReadFile(knownHosts_);

    sites_->ssh.RestartWithChangedHostKeys();
    auto protocol = Protocol(settings);
    EXPECT_FALSE(protocol->StatusStart());
    const wxString text = protocol->GetResultText();
    EXPECT_TRUE(text.Contains(wxString::Format("[127.0.0.1]:%d", sites_->ssh.Port()))) << text;
    EXPECT_TRUE(text.Contains(kept)) << text;
    const LoopbackSshServer::HostKeys& changed = sites_->ssh.Changed();
    // Either key will do, as the server offers both types and the test does not fix which one is
    // used.
    EXPECT_TRUE(text.Contains("SHA256:" + changed.ed25519.sha256) ||
                text.Contains("SHA256:" + changed.rsa.sha256))
        << text;
    EXPECT_EQ(prompts_.questions.size(), 1u) << "a changed key is refused, not asked about";
    EXPECT_EQ(TempDir::ReadFile(knownHosts_), before);
    const auto connects = events_.With(orv::orvID_NET_PROTOCOL_CONNECT);
    // The recorder also holds the first, successful connection, so the refused one is the last.
    EXPECT_EQ(connects.back().data.message, text);
}

TEST_F(ProtocolHostKey, AnAccountsMd5FingerprintDecidesInsteadOfTheKnownHosts)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::SftpPassword);
    wxString colons;
    // Which key the server will show is not known beforehand, so both fingerprints are tried and
    // the one that logs in is kept. If neither does, colons stays empty and the assertion below
    // stops the test.
    for (const char* key : {"ed25519", "rsa"}) {
        const std::string md5 = std::string(key) == "rsa" ? sites_->ssh.Shown().rsa.md5
                                                          : sites_->ssh.Shown().ed25519.md5;
        settings["SFTP Server Fingerprint"] = md5;
        if (Protocol(settings)->StatusStart())
            colons = md5;
    }
    ASSERT_FALSE(colons.empty()) << "one of the server's keys is the one it shows";
    // No question and no file, even after a fingerprint that did not match, shows that the
    // account's value alone decided.
    EXPECT_TRUE(prompts_.questions.empty());
    EXPECT_FALSE(TempDir::Exists(knownHosts_));

    // Well formed, sixteen bytes in hex, so the refusal comes from the mismatch and not from the
    // format.
    settings["SFTP Server Fingerprint"] = "00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff";
    auto wrong = Protocol(settings);
    EXPECT_FALSE(wrong->StatusStart());
    EXPECT_TRUE(wrong->GetResultText().Contains("host key was refused")) << wrong->GetResultText();
}

} // namespace
