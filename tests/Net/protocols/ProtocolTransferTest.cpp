// One file down and up against real servers, judged with cmp on the served
// folder: whole files or nothing, progress without waiting, stops that leave
// both sides as they were.
#include "Net/protocols/ProtocolSites.h"

#include "Net/events/NetEventIds.h"
#include "Net/protocols/StagedLeftovers.h"
#include "support/CuttingRelay.h"
#include "support/ProgramOutput.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests run once for each login of their suite. The servers in sites_ live as long as the
// suite, while the local folder, the served folder and the recorded events start anew for each
// test, so exact folder listings and event counts hold.
class ProtocolTransfer : public testing::TestWithParam<Login>
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }
    void SetUp() override
    {
        area_ = Root() + "/transfer";
        // The served root outlives a test, and each test uses the same folder in it. Files of the
        // test before would otherwise spoil the checks that compare the whole set of names.
        ProgramOutput({"rm", "-rf", area_});
        ::mkdir(area_.c_str(), 0755);
        // The test process made the folder, so the account must be given it before the server can
        // create, rename or remove files there.
        sites_->account.HandOver(area_);
        ::mkdir(dir_.File("local").c_str(), 0700);
    }

    std::unique_ptr<orv::NetProtocolCurl> Protocol()
    {
        return Protocol(AccountFor(*sites_, GetParam()));
    }
    std::unique_ptr<orv::NetProtocolCurl> Protocol(const orv::AccountSettings& account)
    {
        // TrustingKnownHosts leaves the server's keys in known_hosts in dir_, the path handed over
        // below. Whoever changes that file must do so after this call and before the first
        // connection.
        auto protocol =
            ProtocolFor(account, events_, *sites_, TrustingKnownHosts(dir_, sites_->ssh));
        orv::NetConnectionSettings connection;
        connection.caFile = sites_->authority.CaFile();
        connection.knownHostsFile = dir_.File("known_hosts");
        // Temporary files share the folder of the finished downloads, so a listing of "local" also
        // shows any partial file left behind.
        connection.temporaryFolder = dir_.File("local");
        protocol->SetConnectionSettings(connection);
        return protocol;
    }
    static const std::string& Root() { return sites_->ftp.Root(); }
    // Bytes no text conversion leaves alone: every byte value, in a pattern.
    static std::string Contents(std::size_t size)
    {
        std::string bytes(size, '\0');
        // The multiplier alone would repeat the pattern every 256 bytes, and a block written 256
        // bytes off would still compare equal. Adding i / 251 stretches the period to 251 * 256 =
        // 64256 bytes, so even a shift of 65536 shows. Byte 1 is 7919 & 0xFF = 239.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char((i * 7919 + i / 251) & 0xFF);
        return bytes;
    }
    std::string Served(const std::string& name, const std::string& contents)
    {
        // The name may hold a subfolder, as in "taken/inside.txt", but that folder must exist
        // already. The account gets the file itself, not the folders above it.
        const std::string path = area_ + "/" + name;
        TempDir::WriteFile(path, contents);
        sites_->account.HandOver(path);
        return path;
    }
    static bool Same(const std::string& a, const std::string& b)
    {
        // cmp prints nothing for equal files, so empty output means success here, and the failure
        // text is what tells a difference.
        return ProgramOutput({"cmp", a, b}) != "<failed>";
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    std::string area_;
    EventRecorder events_;
};

ProtocolSites* ProtocolTransfer::sites_ = nullptr;

TEST_P(ProtocolTransfer, AFileGoesUpAndComesBackByteForByte)
{
    const std::string original = dir_.File("local/original.bin");
    // The odd 17 bytes make the size 3145745, no multiple of a usual block size, so the last block
    // is a short one.
    TempDir::WriteFile(original, Contents(3 * 1024 * 1024 + 17));
    auto protocol = Protocol();
    // In a URL an unescaped # starts the fragment and would cut the name short, and blanks are not
    // allowed at all. The name on disk shows whether both were escaped.
    const wxString remote = area_ + "/name with blanks #1.bin";
    ASSERT_TRUE(protocol->FileUploadStart(remote, original)) << protocol->GetResultText();
    EXPECT_TRUE(Same(original, area_ + "/name with blanks #1.bin"));
    // The exact set also proves that no staging file stays beside the finished upload.
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"name with blanks #1.bin"}));

    const std::string back = dir_.File("local/back.bin");
    TempDir::WriteFile(back, "an older file the download replaces");
    ASSERT_TRUE(protocol->FileDownloadStart(remote, back, nullptr)) << protocol->GetResultText();
    EXPECT_TRUE(Same(original, back));
    EXPECT_EQ(TempDir::Names(dir_.File("local")),
              (std::set<std::string>{"original.bin", "back.bin"}));

    const auto progress = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS);
    EXPECT_GE(progress.size(), 2u);
    // Upload and download together may raise at most 2002 events, however many blocks they move.
    EXPECT_LE(progress.size(), 2u * 1001);
    for (const auto& p : progress)
        EXPECT_LE(p.data.doneBytes, p.data.totalBytes);
    const auto ended = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_END);
    // Must be an ASSERT, since the lines below index both entries. Events are recorded in order,
    // so entry 0 is the upload and entry 1 the download.
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(ended[0].data.success && ended[1].data.success);
    EXPECT_EQ(ended[0].data.remoteInfo, remote);
    EXPECT_EQ(ended[0].data.localInfo, wxString(original));
}

TEST_P(ProtocolTransfer, AnUploadReplacesTheServersFileOnlyWhenItIsWhole)
{
    const std::string local = dir_.File("local/new.bin");
    TempDir::WriteFile(local, Contents(2 * 1024 * 1024));
    const std::string old = Served("kept.bin", "the server's old file");
    auto protocol = Protocol();
    // The request comes before the transfer and must still stop it: starting an upload does not
    // reset an earlier abort.
    protocol->RequestAbort();
    EXPECT_FALSE(protocol->FileUploadStart(area_ + "/kept.bin", local));
    EXPECT_TRUE(protocol->WasAborted());
    EXPECT_EQ(TempDir::ReadFile(old), "the server's old file");
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"kept.bin"}));

    // The abort request outlasts the call it stopped, so the same object needs this before it is
    // used again.
    protocol->ClearAbort();
    ASSERT_TRUE(protocol->FileUploadStart(area_ + "/kept.bin", local)) << protocol->GetResultText();
    EXPECT_TRUE(Same(local, old));
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"kept.bin"}));

    // A name not in use takes the whole upload too, with nothing left beside it.
    ASSERT_TRUE(protocol->FileUploadStart(area_ + "/fresh.bin", local))
        << protocol->GetResultText();
    EXPECT_TRUE(Same(local, area_ + "/fresh.bin"));
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"fresh.bin", "kept.bin"}));
}

// The upload arrives whole but cannot take the place of a folder of that name:
// the folder stays, and so does the uploaded file, under the name the answer gives.
TEST_P(ProtocolTransfer, AnUploadThatCannotTakeItsPlaceIsKeptAndNamed)
{
    const std::string local = dir_.File("local/new.bin");
    TempDir::WriteFile(local, Contents(100000));
    ::mkdir((area_ + "/taken").c_str(), 0755);
    // With a file inside, a server folder that was removed or replaced to make room for the upload
    // would show as lost contents.
    Served("taken/inside.txt", "inside");
    auto protocol = Protocol();
    EXPECT_FALSE(protocol->FileUploadStart(area_ + "/taken", local));
    EXPECT_EQ(TempDir::ReadFile(area_ + "/taken/inside.txt"), "inside");
    const std::set<std::string> names = TempDir::Names(area_);
    ASSERT_EQ(names.size(), 2u);
    // The set is sorted and the staging name is not known beforehand, so it may stand on either
    // side of "taken". A name beginning with a dot, for example, sorts first. The size check above
    // makes sure that the other entry is the upload.
    const std::string kept = *names.begin() == "taken" ? *names.rbegin() : *names.begin();
    EXPECT_TRUE(Same(local, area_ + "/" + kept));
    EXPECT_TRUE(protocol->GetResultText().Contains(kept)) << protocol->GetResultText();
}

// What a lost connection left under a staging name goes at the account's next request;
// one the server will not remove is let go rather than asked for at every request.
TEST_P(ProtocolTransfer, ALostConnectionsStagedFileGoesAtTheNextRequestAndARefusedOneIsLetGo)
{
    const std::string left = Served(".left.bin.zdpart-0000aaaa", "part");
    ::mkdir((area_ + "/locked").c_str(), 0755);
    const std::string locked = area_ + "/locked/.held.bin.zdpart-0000bbbb";
    // Written without handing file or folder to the account. Removing a file takes write
    // permission on its folder, so the server refuses this one.
    TempDir::WriteFile(locked, "part");
    const orv::AccountSettings account = AccountFor(*sites_, GetParam());
    const wxString id = account.at("Account Id");
    // Leftovers are kept by account id, so the protocol below must be made from the same account
    // to find them.
    orv::StagedLeftovers::Note(id, wxString::FromUTF8(left));
    orv::StagedLeftovers::Note(id, wxString::FromUTF8(locked));
    auto protocol = Protocol(account);

    ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"locked"}));
    EXPECT_EQ(TempDir::ReadFile(locked), "part");
    // Take must find nothing: the refused file was not noted again for a later request.
    EXPECT_TRUE(orv::StagedLeftovers::Take(id).empty());
}

TEST_P(ProtocolTransfer, AFailedOrStoppedDownloadLeavesTheDestinationAsItWas)
{
    Served("remote.bin", Contents(2 * 1024 * 1024));
    const std::string destination = dir_.File("local/destination.txt");
    TempDir::WriteFile(destination, "the user's own file");
    auto protocol = Protocol();
    EXPECT_FALSE(protocol->FileDownloadStart(area_ + "/missing.bin", destination, nullptr));
    // Requested after the first download has failed, so the two ways of ending are told apart: a
    // missing file first, a stop second.
    protocol->RequestAbort();
    EXPECT_FALSE(protocol->FileDownloadStart(area_ + "/remote.bin", destination, nullptr));
    EXPECT_TRUE(protocol->WasAborted());
    EXPECT_EQ(TempDir::ReadFile(destination), "the user's own file");
    EXPECT_EQ(TempDir::Names(dir_.File("local")), (std::set<std::string>{"destination.txt"}));
    const auto ended = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_END);
    ASSERT_EQ(ended.size(), 2u);
    // Neither may count as a success. The stopped one must also carry the aborted mark, which sets
    // it apart from an ordinary failure.
    EXPECT_FALSE(ended[0].data.success || ended[1].data.success);
    EXPECT_TRUE(ended[1].data.aborted);
}

TEST_P(ProtocolTransfer, ADownloadWithoutADestinationKeepsTheNamesExtensionAndTakesTheDate)
{
    Served("a:b?.log", "log lines\n");
    auto protocol = Protocol();
    wxDateTime date(29, wxDateTime::Feb, 2024, 12, 0, 0);
    ASSERT_TRUE(protocol->FileDownloadStart(area_, "a:b?.log", wxString(), &date))
        << protocol->GetResultText();
    const std::set<std::string> made = TempDir::Names(dir_.File("local"));
    ASSERT_EQ(made.size(), 1u);
    const std::string name = *made.begin();
    // Searching backwards from position 0 can match nowhere else, so this tests the beginning: the
    // colon and the question mark each became an underscore. What stands between "a_b_" and ".log"
    // is left open.
    EXPECT_EQ(name.rfind("a_b_", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".log") << name;
    const std::string path = dir_.File("local/" + name);
    EXPECT_EQ(TempDir::ReadFile(path), "log lines\n");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Both sides count seconds since the epoch, so the time zone in which the date was built does
    // not matter.
    EXPECT_EQ(info.st_mtime, date.GetTicks());
}

// After a download the handle's address is that file's; a size query of another
// file must still answer the other file.
// SIZE is an FTP command.
class FtpTransfer : public ProtocolTransfer
{
};

TEST_P(FtpTransfer, ASizeQueryAfterADownloadAnswersTheFileAskedFor)
{
    // The sizes differ so that an answer for the wrong file shows: a handle still set to the
    // download would give 100000 instead of 10.
    Served("large.bin", Contents(100000));
    Served("small.bin", Contents(10));
    auto protocol = Protocol();
    ASSERT_TRUE(protocol->FileDownloadStart(area_ + "/large.bin", dir_.File("local/l"), nullptr));
    std::int64_t size = 0;
    bool unknown = false;
    ASSERT_TRUE(protocol->GetSize(area_ + "/small.bin", size, unknown))
        << protocol->GetResultText();
    EXPECT_EQ(size, 10);
}

TEST_P(ProtocolTransfer, OpeningALinkToAFileDownloadsItAndSaysWhenThatFailed)
{
    Served("target.txt", "the link's target\n");
    // The link texts are relative, so the server resolves them within the served folder.
    ASSERT_EQ(::symlink("target.txt", (area_ + "/link").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere.txt", (area_ + "/dangling").c_str()), 0);
    auto protocol = Protocol();
    const std::string local = dir_.File("local/opened.txt");
    ASSERT_TRUE(protocol->LinkOpenStart(area_, "link", local, false)) << protocol->GetResultText();
    EXPECT_EQ(protocol->GetLinkTypeFound(), orv::FileItemTypeLinkFile);
    EXPECT_EQ(TempDir::ReadFile(local), "the link's target\n");

    // With true as the last argument the call succeeds even for a dangling link and writes
    // nothing. With false, below, the same link must be reported as a failure, again without
    // leaving a file.
    EXPECT_TRUE(protocol->LinkOpenStart(area_, "dangling", dir_.File("local/checked"), true));
    EXPECT_FALSE(TempDir::Exists(dir_.File("local/checked")));
    EXPECT_FALSE(protocol->LinkOpenStart(area_, "dangling", dir_.File("local/failed"), false));
    EXPECT_FALSE(TempDir::Exists(dir_.File("local/failed")));
}

// vsftpd serving at a fixed speed, which the progress must report.
class ProtocolTransferSpeed : public ProtocolTransfer
{
protected:
    static constexpr unsigned kLimit = 1024 * 1024;
    static void SetUpTestSuite()
    {
        // This function hides the base's, and the test framework calls just this one, so the base
        // must be called here. It goes first because the limited server is built from the account
        // and authority in sites_.
        ProtocolTransfer::SetUpTestSuite();
        limited_ = new LoopbackFtpServer(sites_->dir.File("limited"), sites_->account,
                                         sites_->authority, LoopbackFtpServer::Tls::Explicit,
                                         LoopbackFtpServer::Certificate::Trusted, kLimit);
    }
    static void TearDownTestSuite()
    {
        // Goes before the base's teardown, which deletes the account and authority this server was
        // built on.
        delete limited_;
        limited_ = nullptr;
        ProtocolTransfer::TearDownTestSuite();
    }
    static LoopbackFtpServer* limited_;
};

LoopbackFtpServer* ProtocolTransferSpeed::limited_ = nullptr;

TEST_P(ProtocolTransferSpeed, ABatchsProgressCarriesRisingBytesAndTheServersSpeed)
{
    // Each file holds as many bytes as the server sends in a second, so the batch lasts about two
    // seconds and its speed can settle.
    Served("one.bin", Contents(kLimit));
    Served("two.bin", Contents(kLimit));
    orv::AccountSettings account = AccountFor(*sites_, GetParam());
    account["Port"] = wxString::Format("%d", limited_->Port());
    auto protocol = Protocol(account);
    std::list<orv::FileItem> items(2);
    items.front().name = "one.bin";
    items.back().name = "two.bin";
    ASSERT_TRUE(protocol->BatchDownloadStart(area_, dir_.File("local"), items, 0, false, {}, {}, 0))
        << protocol->GetResultText();
    EXPECT_TRUE(Same(area_ + "/two.bin", dir_.File("local/two.bin")));

    const auto progress = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS);
    ASSERT_GE(progress.size(), 4u);
    double lastBatch = 0, lastDone = 0;
    wxString lastFile;
    for (const auto& p : progress) {
        const orv::NetEventData& data = p.data;
        EXPECT_EQ(data.totalBytes, kLimit);
        // doneBytes starts over with each file, so it is compared within one file. The batch count
        // below must never fall, even where the file changes.
        if (data.remoteInfo == lastFile)
            EXPECT_GE(data.doneBytes, lastDone) << data.remoteInfo;
        EXPECT_GE(data.batchDoneBytes, lastBatch);
        EXPECT_GE(data.batchDoneBytes, data.doneBytes);
        lastBatch = data.batchDoneBytes, lastDone = data.doneBytes, lastFile = data.remoteInfo;
    }
    // One file alone brings at most 1048576 bytes, so a larger count needs bytes of both.
    EXPECT_GT(lastBatch, kLimit) << "the second file's bytes add to the first's";
    EXPECT_EQ(lastFile, wxString(area_ + "/two.bin"));
    // Past the first second the speed is the server's; the pauses between the files
    // and a busy machine only lower it.
    const orv::NetEventData& late = progress[progress.size() * 3 / 4].data;
    EXPECT_GT(late.bytesPerSecond, kLimit * 0.3);
    EXPECT_LT(late.bytesPerSecond, kLimit * 1.5);
}

// A connection that ends under the removal of a staged file is no removal: the file
// goes over the connection made afresh.
class SftpTransfer : public ProtocolTransfer
{
};

TEST_P(SftpTransfer, AStagedFileWhoseRemovalLostItsConnectionGoesAfresh)
{
    CuttingRelay relay(sites_->ssh.Port());
    orv::AccountSettings account = AccountFor(*sites_, GetParam());
    account["Port"] = wxString::Format("%d", relay.Port());
    auto protocol = Protocol(account);
    // The server's keys, known at the relay's port.
    wxString hosts = wxString::FromUTF8(TempDir::ReadFile(dir_.File("known_hosts")));
    // known_hosts writes a host on an unusual port as [host]:port, so keys noted for the server's
    // port would not match the relay's.
    hosts.Replace(wxString::Format("]:%d ", sites_->ssh.Port()),
                  wxString::Format("]:%d ", relay.Port()));
    TempDir::WriteFile(dir_.File("known_hosts"), hosts.ToStdString());
    // Opens the connection while nothing is noted yet, so the cut below falls on a connection
    // already in use.
    ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();

    const std::string left = Served(".left.bin.zdpart-0000cccc", "part");
    // Noted after the first request, which would otherwise have removed the file before the relay
    // was told to cut.
    orv::StagedLeftovers::Note(account.at("Account Id"), wxString::FromUTF8(left));
    relay.CutAtNextRequest();
    // The result is left unchecked, as the cut may fail this request. What counts is that the cut
    // took place and that the next request removes the file.
    protocol->StatusStart();
    ASSERT_TRUE(relay.Cut());
    protocol->StatusStart();
    // The message is evaluated just when the check fails, and then the folder has a first entry to
    // name.
    EXPECT_TRUE(TempDir::Names(area_).empty()) << *TempDir::Names(area_).begin();
}

INSTANTIATE_TEST_SUITE_P(Vsftpd, ProtocolTransferSpeed,
                         testing::Values(Login::Ftp, Login::FtpsData));
// Suites derived from ProtocolTransfer run their own tests and do not repeat these, so each needs
// its own instantiation.
INSTANTIATE_TEST_SUITE_P(EveryProtocol, ProtocolTransfer,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));
INSTANTIATE_TEST_SUITE_P(Ftp, FtpTransfer, testing::Values(Login::Ftp));
INSTANTIATE_TEST_SUITE_P(Sftp, SftpTransfer, testing::Values(Login::SftpPassword));

} // namespace
