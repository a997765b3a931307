// Remote checksums: a server without checksum commands (vsftpd, sshd) gets its
// file downloaded and digested, judged by the coreutils digests; a server that
// has them is asked and nothing is downloaded.
#include "Net/protocols/ProtocolSites.h"

#include "Net/events/BatchDownloadFlags.h"
#include "Net/events/NetEventIds.h"
#include "support/ProgramOutput.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Checks remote checksums along two paths. The parameterised tests log in by FTP, FTPS and SFTP
// and compare the protocol's digests with those that command-line programs compute over the same
// served files. The last test uses an in-process FTP server that gives fixed replies. In the first
// path a test writes files below the served root, hands them to the account and only then makes
// the protocol. The recorded progress-begin events afterwards tell which kinds of transfer ran.
// The servers behind the fixture are shared by the suite, while the temporary folder and the
// recorder are fresh for every test.
class ProtocolChecksum : public testing::TestWithParam<Login>
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    EventRecorder events_;
};

ProtocolSites* ProtocolChecksum::sites_ = nullptr;

// The digest programs print lower-case hex and the protocol answers in upper case, so the oracle
// is raised before comparing. The cast matters because std::toupper is undefined for a negative
// char.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The first word a digest program prints.
std::string Digest(const std::vector<std::string>& argv)
{
    const std::string out = ProgramOutput(argv);
    // An output such as "0a1b  /path" is cut at its first blank and becomes "0A1B". With no blank
    // or newline the search gives npos and the whole text is kept.
    return Upper(out.substr(0, out.find_first_of(" \n")));
}

TEST_P(ProtocolChecksum, AServerWithoutChecksumCommandsHasItsFileDownloadedAndDigested)
{
    const std::string folder = sites_->ftp.Root() + "/sums";
    ::mkdir(folder.c_str(), 0755);
    // The blanks test how the name travels to the server; the oracle programs get the path as one
    // argument, so no shell splits it.
    const std::string file = folder + "/data with blanks.bin";
    std::string bytes;
    // The bytes run through every value from 0 to 250 and repeat after 251, so zero, CR and LF all
    // occur and a transfer that altered line ends would change the digest.
    for (int i = 0; i < 300000; ++i)
        bytes += char(i * 31 % 251);
    TempDir::WriteFile(file, bytes);
    sites_->account.HandOver(folder);
    ::mkdir(dir_.File("temporary").c_str(), 0700);
    auto protocol = ProtocolFor(AccountFor(*sites_, GetParam()), events_, *sites_,
                                TrustingKnownHosts(dir_, sites_->ssh));
    // These settings start from the defaults, so the authority and the known hosts are named again
    // beside the temporary folder. The FTPS login needs the first and the SFTP login the second.
    orv::NetConnectionSettings connection;
    connection.caFile = sites_->authority.CaFile();
    connection.knownHostsFile = TrustingKnownHosts(dir_, sites_->ssh);
    // A folder of the test's own makes the later emptiness check speak for this test's downloads
    // alone.
    connection.temporaryFolder = dir_.File("temporary");
    protocol->SetConnectionSettings(connection);

    const struct
    {
        // The number chooses the digest: 1 is CRC-32 as eight hex digits, 2 MD5, 4 SHA-1 and 8
        // SHA-256, as the oracle beside it shows.
        int algorithm;
        std::vector<std::string> oracle;
    } cases[] = {
        {1,
         {"python3", "-c",
          "import sys,zlib;print('%08X'%zlib.crc32(open(sys.argv[1],'rb').read()))", file}},
        {2, {"md5sum", file}},
        {4, {"sha1sum", file}},
        {8, {"sha256sum", file}},
    };
    for (const auto& c : cases) {
        // Success returns the algorithm asked for and leaves the digest in the reply text; failure
        // returns 0, as the missing file below shows.
        EXPECT_EQ(
            protocol->FileRemoteCRCStart(wxString(folder), "data with blanks.bin", 0, c.algorithm),
            c.algorithm)
            << protocol->GetResultText();
        EXPECT_EQ(protocol->GetReplyText().ToStdString(), Digest(c.oracle)) << c.algorithm;
    }
    // This runs before the folder is inspected, so the check for leftovers covers a failed request
    // as well as the four good ones.
    EXPECT_EQ(protocol->FileRemoteCRCStart(wxString(folder), "missing.bin", 0, 8), 0);
    EXPECT_TRUE(TempDir::Names(dir_.File("temporary")).empty()) << "no download is left behind";
    const auto begun = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN);
    // Without this the loop below would pass on an empty list having checked nothing.
    ASSERT_FALSE(begun.empty());
    for (const auto& event : begun)
        EXPECT_EQ(event.data.command, orv::NetCommandFileRemoteCRC) << "the progress says why";
}

// Without the server's checksum each file's own download gives it: one transfer a
// file, never a second download only to digest it.
TEST_P(ProtocolChecksum, ABatchDownloadDigestsEachFileAsItArrives)
{
    const std::string folder = sites_->ftp.Root() + "/batchsums";
    ::mkdir(folder.c_str(), 0755);
    // Smaller than the part digested as it comes, smaller than a block, several blocks.
    const std::vector<std::string> names = {"one.bin", "two words.bin", "three.bin"};
    // The last size is 3145728 + 7 bytes, so that file does not end on a whole mebibyte.
    const size_t sizes[] = {9000, 210000, (size_t(3) << 20) + 7};
    std::list<orv::FileItem> items;
    for (size_t n = 0; n < names.size(); ++n) {
        std::string bytes;
        // Adding n shifts the pattern, so the three files begin with 0, 37 and 74 and no file is a
        // prefix of another.
        for (size_t i = 0; i < sizes[n]; ++i)
            bytes += char((i + n) * 37 % 253);
        TempDir::WriteFile(folder + "/" + names[n], bytes);
        orv::FileItem item;
        item.name = names[n];
        item.type = orv::FileItemTypeFile;
        item.size = bytes.size();
        items.push_back(item);
    }
    sites_->account.HandOver(folder);
    auto protocol = ProtocolFor(AccountFor(*sites_, GetParam()), events_, *sites_,
                                TrustingKnownHosts(dir_, sites_->ssh));
    const std::string into = dir_.File("into");
    ::mkdir(into.c_str(), 0700);

    ASSERT_TRUE(protocol->BatchDownloadStart(wxString(folder), wxString(into), items,
                                             orv::checksums, false, {}, {}, 2))
        << protocol->GetResultText();
    // diff prints a line for each file that differs or exists on one side only, so empty output
    // proves equal contents and no extra file in either folder.
    EXPECT_EQ(ProgramOutput({"diff", "-rq", "--no-dereference", folder, into}), "");
    // After the batch the listing holds the downloaded items with their checksums. The count is
    // asserted first, since an empty listing would skip the loop unnoticed.
    ASSERT_EQ(protocol->GetListing().size(), names.size());
    for (const orv::FileItem& item : protocol->GetListing())
        EXPECT_EQ(item.checksum.ToStdString(),
                  Digest({"md5sum", folder + "/" + item.name.ToStdString()}))
            << item.name;
    // No transfer of its own for a checksum: one per file, or one for all of them
    // where many go at once.
    int downloads = 0, checksums = 0;
    for (const auto& event : events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN)) {
        // Each comparison adds 1 when the event carries that command and 0 otherwise.
        downloads += event.data.command == orv::NetCommandFileDownload;
        checksums += event.data.command == orv::NetCommandFileRemoteCRC;
    }
    EXPECT_EQ(checksums, 0);
    // For the three files SFTP announces one download for the whole batch, while FTP and FTPS
    // announce three.
    EXPECT_EQ(downloads, GetParam() == Login::SftpPassword ? 1 : int(names.size()));
}

// Two parameterised tests times three logins make six runs, all on the one set of servers. The
// ChecksumServer test below is a plain TEST and does not use them.
INSTANTIATE_TEST_SUITE_P(FtpAndSftp, ProtocolChecksum,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));

// An FTP server that knows the checksum commands and no data transfer at all:
// vsftpd has no such commands, and a checksum must not need a download.
class ChecksumServer
{
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back.
    // Listening starts before the thread does, so a client that connects at once waits in the
    // backlog instead of being refused.
    ChecksumServer(std::vector<std::string> features) : features_(std::move(features))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The flag is set before shutdown wakes a blocked accept, so the loop ends either way. The
    // join also waits for a conversation still in Talk, which ends when the client quits or closes
    // or a reply cannot be written.
    ~ChecksumServer()
    {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int Port() const { return port_; }
    // Returns a copy made under the lock, because the serving thread may still be appending.
    std::vector<std::string> Commands()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }

private:
    void Serve()
    {
        // Clients are served one after another; a second connection waits in the backlog until
        // Talk returns for the first.
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                return;
            Talk(client);
            ::close(client);
        }
    }
    // A read may end in the middle of a line, so the unfinished tail stays in pending.
    // "FEAT\r\nPW" answers FEAT and keeps "PW" until "D\r\n" arrives.
    void Talk(int client)
    {
        Send(client, "220 checksums only\r\n");
        std::string pending;
        char buffer[512];
        for (ssize_t n; (n = ::read(client, buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, std::size_t(n));
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                {
                    // The command is recorded before it is answered, so a client that has its
                    // reply can already find the command in the list.
                    std::lock_guard<std::mutex> lock(mutex_);
                    commands_.push_back(line);
                }
                if (!Answer(client, line))
                    return;
            }
        }
    }
    // Returns false to end the conversation, after QUIT or a reply that was not fully written. A
    // line without a blank is taken whole as the command word, and the match is case-sensitive.
    bool Answer(int client, const std::string& line)
    {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "USER")
            return Send(client, "331 password\r\n");
        if (word == "PASS")
            return Send(client, "230 in\r\n");
        if (word == "PWD")
            return Send(client, "257 \"/\" is current\r\n");
        if (word == "CWD" || word == "TYPE" || word == "OPTS")
            return Send(client, "200 ok\r\n");
        // Ten bytes agrees with the range 0-9 in the HASH reply below.
        if (word == "SIZE")
            return Send(client, "213 10\r\n");
        if (word == "REST")
            return Send(client, "350 restarting at 0\r\n");
        if (word == "FEAT") {
            std::string reply = "211-Features:\r\n";
            // Each feature line begins with a blank, as FEAT replies require. "HASH" becomes "
            // HASH SHA-256*;SHA-1;MD5", where the asterisk marks the selected algorithm.
            for (const std::string& feature : features_)
                reply += " " + feature + (feature == "HASH" ? " SHA-256*;SHA-1;MD5" : "") + "\r\n";
            return Send(client, reply + "211 End\r\n");
        }
        // A checksum command that was not among the features falls through to the 500 reply, so
        // each case offers exactly one way to get a digest.
        if (word == "XSHA256" && Has("XSHA256"))
            return Send(client, "250 ABCDEF0123456789\r\n");
        // The digest is the third field after the code and is in lower case, so the client has to
        // pick it out and raise it to match the expected text.
        if (word == "HASH" && Has("HASH"))
            return Send(client, "213 SHA-256 0-9 fedcba9876543210 file.bin\r\n");
        if (word == "QUIT") {
            Send(client, "221 bye\r\n");
            return false;
        }
        // EPSV, PASV and RETR end here too, so a download could not succeed on this server.
        return Send(client, "500 unknown\r\n");
    }
    bool Has(const std::string& feature) const
    {
        return std::find(features_.begin(), features_.end(), feature) != features_.end();
    }
    static bool Send(int client, const std::string& text)
    {
        return ::write(client, text.data(), text.size()) == ssize_t(text.size());
    }

    std::vector<std::string> features_;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it on one thread while Serve reads it on another.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    // Shared by the serving thread and the test, and touched only with mutex_ held.
    std::vector<std::string> commands_;
};

TEST(ProtocolChecksumCommands, AServersChecksumCommandAnswersWithoutADownload)
{
    const struct
    {
        std::vector<std::string> features;
        const char* checksum;
    } cases[] = {{{"XSHA256"}, "ABCDEF0123456789"}, {{"HASH"}, "FEDCBA9876543210"}};
    for (const auto& c : cases) {
        ChecksumServer server(c.features);
        EventRecorder events;
        const orv::AccountSettings settings{{"Account Type", "AccountTypeFTP"},
                                            {"Protocol", "FTP"},
                                            {"Server Address", "127.0.0.1"},
                                            {"Port", wxString::Format("%d", server.Port())},
                                            {"User Name", "u"},
                                            {"Password", "p"},
                                            {"No Password", "false"},
                                            {"Use Proxy", "false"}};
        // The protocol is declared after the recorder and the server, so it is destroyed before
        // both: the recorder it points to outlives it, and the client is gone before the server
        // joins its thread.
        auto protocol = orv::ProtocolFactory(settings, &events);
        // The feature check is called on the concrete class. The cast gives null for another kind
        // of protocol, and the pointer owns nothing.
        auto* curl = dynamic_cast<orv::NetProtocolCurl*>(protocol.get());
        ASSERT_NE(curl, nullptr);
        // The worker learns the features first, as a connection's check does.
        ASSERT_TRUE(curl->CheckFeaturesStart());
        EXPECT_EQ(curl->FileRemoteCRCStart("/", "file.bin", 0, 8), 8) << curl->GetResultText();
        EXPECT_EQ(curl->GetReplyText(), c.checksum);
        for (const std::string& command : server.Commands()) {
            // rfind with position 0 looks at the start of the line alone, so 0 would mean the
            // command begins with RETR. EPSV and PASV are ruled out as well, because they would
            // open a data connection.
            EXPECT_NE(command.rfind("RETR", 0), 0u) << command;
            EXPECT_NE(command.rfind("EPSV", 0), 0u) << command;
            EXPECT_NE(command.rfind("PASV", 0), 0u) << command;
        }
    }
}

} // namespace
