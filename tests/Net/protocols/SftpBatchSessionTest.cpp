// SFTP batches over their own SSH session: made once and kept, closed with the
// connection, and refused with the connection's own words when the host key or
// the login is refused, never retried through libcurl.
#include "Net/protocols/RemoteArea.h"

#include "Net/accounts/FTPCachedSecrets.h"

#include <sys/stat.h>

namespace {

using orv::FileItem;
using orv::FileItemTypeDirectory;
using orv::FileItemTypeFile;

int BatchSocketsOpen()
{
    int sockets = 0;
    for (const std::string& name : TempDir::Names("/proc/self/fd")) {
        struct stat info;
        sockets += ::stat(("/proc/self/fd/" + name).c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }
    return sockets;
}

class SftpBatchSession : public RemoteArea
{
protected:
    void SetUp() override
    {
        RemoteArea::SetUp();
        source_ = dir_.File("source");
        ::mkdir(source_.c_str(), 0755);
        BuildTree(source_,
                  {TreeFolder("tree"), TreeFile("tree/a.txt", "a\n"), TreeFolder("tree/sub"),
                   TreeFile("tree/sub/b.bin", std::string(70000, 'b')),
                   TreeFile("one.txt", "one\n")});
        person_.passphrase_ = LoopbackSshServer::kKeyPassphrase;
        orv::ClearFTPCachedKeyPhrase(AccountFor(*sites_, GetParam())["Account Id"]);
    }
    std::unique_ptr<orv::NetProtocolCurl> Protocol(orv::AccountSettings settings = {})
    {
        return RemoteArea::Protocol(settings, &person_);
    }
    bool UploadTree(orv::NetProtocolCurl& protocol)
    {
        std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
        return protocol.BatchUploadStart(area_, source_, items);
    }
    bool UploadOne(orv::NetProtocolCurl& protocol)
    {
        std::list<FileItem> items{Item("one.txt", FileItemTypeFile)};
        return protocol.BatchUploadStart(area_, source_, items);
    }
    bool DownloadTree(orv::NetProtocolCurl& protocol)
    {
        std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
        return protocol.BatchDownloadStart(area_, local_, items, 0x010 | 0x020 | 0x100 | 0x200,
                                           true, {}, {}, 0);
    }

    // How often the server's log says a line holding word.
    static int ServerSaid(const std::string& word)
    {
        const std::string log = sites_->ssh.Log();
        int count = 0;
        for (std::size_t at = log.find(word); at != std::string::npos; at = log.find(word, at + 1))
            ++count;
        return count;
    }

    std::string source_;
    AnsweringPrompts person_;
};

// One log-in for libcurl's connection, one for the batches' session, whatever the
// number of batches; both gone at the close, and a closed one connects again.
TEST_P(SftpBatchSession, BatchesShareOneSessionThatEndsWithTheConnection)
{
    const int sockets = BatchSocketsOpen();
    const int logins = ServerSaid("Accepted ");
    auto protocol = Protocol();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(UploadTree(*protocol)) << protocol->GetResultText();
        const int open = BatchSocketsOpen();
        EXPECT_GT(open, sockets);
        ASSERT_TRUE(UploadOne(*protocol)) << protocol->GetResultText();
        ASSERT_TRUE(DownloadTree(*protocol)) << protocol->GetResultText();
        EXPECT_EQ(ServerSaid("Accepted "), logins + 2 * (round + 1));
        EXPECT_EQ(BatchSocketsOpen(), open) << "no connection more";
        EXPECT_EQ(Differences(source_ + "/tree", area_ + "/tree"), "");
        EXPECT_EQ(Differences(source_ + "/tree", local_ + "/tree"), "");
        EXPECT_EQ(TempDir::ReadFile(area_ + "/one.txt"), "one\n");
        protocol->CloseStart();
        EXPECT_EQ(BatchSocketsOpen(), sockets) << "closed";
        ProgramOutput({"rm", "-rf", local_ + "/tree"});
    }
    ASSERT_TRUE(UploadOne(*protocol)) << protocol->GetResultText();
    protocol.reset();
    EXPECT_EQ(BatchSocketsOpen(), sockets) << "gone with the object";
    EXPECT_LE(person_.passphrasesAsked, 1) << "the session takes the connection's passphrase";
    const wxString log = events_.Log();
    EXPECT_FALSE(log.Contains(sites_->account.Password())) << log;
    EXPECT_FALSE(log.Contains(LoopbackSshServer::kKeyPassphrase)) << log;
    EXPECT_FALSE(log.Contains("one file at a time")) << "the batches went over the session";
}

// "/~/" names the home folder in the batches' own requests as in libcurl's.
TEST_P(SftpBatchSession, AHomeRelativeFolderIsTheFolderItNames)
{
    const wxString home = "/~/" + wxString::FromUTF8(area_.substr(sites_->ssh.Root().size() + 1));
    auto protocol = Protocol();
    std::list<FileItem> up{Item("tree", FileItemTypeDirectory)};
    ASSERT_TRUE(protocol->BatchUploadStart(home, source_, up)) << protocol->GetResultText();
    EXPECT_EQ(Differences(source_ + "/tree", area_ + "/tree"), "");
    std::list<FileItem> down{Item("tree", FileItemTypeDirectory)};
    ASSERT_TRUE(protocol->BatchDownloadStart(home, local_, down, 0x010 | 0x020 | 0x100 | 0x200,
                                             true, {}, {}, 0))
        << protocol->GetResultText();
    EXPECT_EQ(Differences(source_ + "/tree", local_ + "/tree"), "");
}

// The known hosts change after libcurl connected: the batch's session meets a key
// the record no longer holds, and is refused with the words a connection gets.
TEST_P(SftpBatchSession, AChangedHostKeyFailsTheBatchAsAConnectionWouldAndSendsNothing)
{
    auto protocol = Protocol();
    ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
    // Made first: making one writes the trusting record.
    auto fresh = Protocol();
    const std::string knownHosts = dir_.File("known_hosts");
    const LoopbackSshServer::HostKeys& other = sites_->ssh.Changed();
    TempDir::WriteFile(knownHosts, sites_->ssh.KnownHostsLine(other.ed25519) + "\n" +
                                       sites_->ssh.KnownHostsLine(other.rsa) + "\n");
    const std::string record = TempDir::ReadFile(knownHosts);

    EXPECT_FALSE(UploadTree(*protocol));
    const wxString refused = protocol->GetResultText();
    EXPECT_TRUE(refused.Contains("has changed")) << refused;
    EXPECT_EQ(TempDir::Names(area_), std::set<std::string>{}) << "nothing went through libcurl";
    EXPECT_FALSE(DownloadTree(*protocol));
    EXPECT_EQ(TempDir::Names(local_), std::set<std::string>{});

    EXPECT_FALSE(fresh->StatusStart());
    EXPECT_EQ(refused, fresh->GetResultText()) << "the same words as a connection's";
    EXPECT_EQ(TempDir::ReadFile(knownHosts), record);
    EXPECT_TRUE(person_.questions.empty()) << "a changed key is refused, not asked about";
}

// An account's pinned MD5 fingerprint decides for the batches' session as for
// libcurl's connection, whatever the known hosts say.
TEST_P(SftpBatchSession, AnAccountsPinnedFingerprintDecidesForTheSessionToo)
{
    int accepted = 0;
    for (const LoopbackSshServer::HostKey* key :
         {&sites_->ssh.Shown().ed25519, &sites_->ssh.Shown().rsa}) {
        auto protocol = Protocol({{"SFTP Server Fingerprint", wxString::FromUTF8(key->md5)}});
        const LoopbackSshServer::HostKeys& other = sites_->ssh.Changed();
        TempDir::WriteFile(dir_.File("known_hosts"),
                           sites_->ssh.KnownHostsLine(other.ed25519) + "\n" +
                               sites_->ssh.KnownHostsLine(other.rsa) + "\n");
        if (!protocol->StatusStart())
            continue;
        ++accepted;
        EXPECT_TRUE(UploadOne(*protocol)) << protocol->GetResultText();
        EXPECT_EQ(TempDir::ReadFile(area_ + "/one.txt"), "one\n");
    }
    EXPECT_EQ(accepted, 1) << "the key the server shows, and only it";
    EXPECT_TRUE(person_.questions.empty());
    EXPECT_FALSE(events_.Log().Contains("one file at a time"));
}

// Refused at the log-in, or by the batch's own session once the password changed
// on the server: the batch fails with the log-in's words, once, sending nothing.
TEST_P(SftpBatchSession, ARefusedLoginFailsTheBatchOnceAndSendsNothing)
{
    if (GetParam() != Login::SftpPassword)
        GTEST_SKIP() << "a password's refusal";
    for (const bool changedLater : {false, true}) {
        SCOPED_TRACE(changedLater ? "changed after the log-in" : "wrong from the start");
        orv::AccountSettings settings;
        if (!changedLater)
            settings["Password"] = "not-the-password";
        auto protocol = Protocol(settings);
        if (changedLater) {
            ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
            ASSERT_TRUE(sites_->account.SetPassword("another-password-5512"));
        }
        const int failed = ServerSaid("Failed password");
        EXPECT_FALSE(UploadTree(*protocol));
        const wxString text = protocol->GetResultText();
        if (changedLater)
            ASSERT_TRUE(sites_->account.SetPassword(sites_->account.Password()));
        EXPECT_TRUE(text.Contains("refused the login")) << text;
        EXPECT_EQ(ServerSaid("Failed password"), failed + 1) << "one try";
        EXPECT_EQ(TempDir::Names(area_), std::set<std::string>{});
        EXPECT_EQ(person_.passwordsAsked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PasswordAndKey, SftpBatchSession,
                         testing::Values(Login::SftpPassword, Login::SftpKeyWithPassphrase));

} // namespace
