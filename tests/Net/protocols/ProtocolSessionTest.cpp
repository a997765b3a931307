// What a logged-in protocol object does: its log, its size, date and feature
// queries, passwords in any locale and from the run's cache, new settings.
#include "Net/protocols/ProtocolSites.h"

#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/NetEventIds.h"

#include <sys/stat.h>
#include <utime.h>

#include <clocale>
#include <string>

namespace {

// Drives protocol objects against the suite's loopback servers and checks their answers against
// the disk, the process's open sockets and the events they post. The servers and the account in
// sites_ are shared, so the test that changes the account's password sets it back, while the known
// hosts file and the recorder belong to one test. A protocol object connects when a command needs
// it, stays connected between commands and connects again after CloseStart or a changed setting;
// some tests count sockets or connect events to show this. The factory tests at the end use no
// server.
class ProtocolSession : public testing::Test
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }

    std::unique_ptr<orv::NetProtocolCurl> Protocol(const orv::AccountSettings& settings,
                                                   orv::ProtocolPrompts* prompts = nullptr)
    {
        return ProtocolFor(settings, events_, *sites_, TrustingKnownHosts(dir_, sites_->ssh),
                           prompts);
    }
    // A file in the served folder, owned by the account.
    static std::string Served(const std::string& name, const std::string& contents)
    {
        // The path on disk is also the path the protocol objects ask for. Tests that pass only the
        // name rely on the FTP login starting in this folder.
        const std::string path = sites_->ftp.Root() + "/" + name;
        TempDir::WriteFile(path, contents);
        sites_->account.HandOver(path);
        return path;
    }
    static bool SetPassword(const std::string& password)
    {
        return sites_->account.SetPassword(password);
    }
    static ProtocolSites* sites_;
    TempDir dir_;
    EventRecorder events_;
};

ProtocolSites* ProtocolSession::sites_ = nullptr;

TEST_F(ProtocolSession, TheLogShowsTheDialogueButNeverTheSecretsOrFileData)
{
    AnsweringPrompts person;
    // Needed by the login with an encrypted key. It is also one of the secrets looked for in the
    // log below.
    person.passphrase_ = LoopbackSshServer::kKeyPassphrase;
    for (Login login :
         {Login::Ftp, Login::FtpsData, Login::SftpPassword, Login::SftpKeyWithPassphrase}) {
        // Starts each login with an empty record, so lines logged for the one before can't satisfy
        // the checks for this one.
        events_.logged.clear();
        Served("secret-contents.txt", "FILE-BYTES-NOT-FOR-THE-LOG\n");
        orv::AccountSettings settings = AccountFor(*sites_, login);
        // Use Proxy stays false, so this value has no part in the log-in; it must not turn up in
        // the log merely because it is among the settings.
        settings["Proxy Password"] = "proxy-secret-4411";
        auto protocol = Protocol(settings, &person);
        ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
        std::int64_t size = 0;
        bool unknown = false;
        // The answer is ignored on purpose of the loop: over FTP the call puts a SIZE command into
        // the log, over SFTP it sends nothing.
        protocol->GetSize("secret-contents.txt", size, unknown);
        EXPECT_TRUE(protocol->FileDownloadStart(sites_->ftp.Root() + "/secret-contents.txt",
                                                dir_.File("downloaded"), nullptr))
            << protocol->GetResultText();
        const wxString log = events_.Log();
        EXPECT_FALSE(log.Contains(sites_->account.Password())) << log;
        EXPECT_FALSE(log.Contains("proxy-secret-4411"));
        EXPECT_FALSE(log.Contains(LoopbackSshServer::kKeyPassphrase));
        EXPECT_FALSE(log.Contains("FILE-BYTES-NOT-FOR-THE-LOG"));
        // Relies on the order of Login, where the FTP kinds come before SftpPassword. Only they
        // send USER, PASS and SIZE as text, so only their logs are searched for these lines.
        if (login < Login::SftpPassword) {
            EXPECT_TRUE(log.Contains("PASS XXXXXXXX")) << log;
            EXPECT_TRUE(log.Contains("USER " + sites_->account.Name())) << log;
            EXPECT_TRUE(log.Contains("SIZE secret-contents.txt"));
        }
    }
}

// Counts the sockets this process holds by looking at each entry of /proc/self/fd. stat follows
// the link, so the mode is that of the open object. An entry that is gone by then, such as the
// descriptor that read the folder itself, fails in stat and adds 0.
int OpenSocketCount()
{
    int sockets = 0;
    for (const std::string& name : TempDir::Names("/proc/self/fd")) {
        struct stat info;
        sockets += ::stat(("/proc/self/fd/" + name).c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }
    return sockets;
}

// The connections of a session, data connections among them, all close with it,
// and a closed session connects anew on its next command.
TEST_F(ProtocolSession, EveryConnectionEndsWithTheSessionAndAClosedOneConnectsAgain)
{
    Served("kept.txt", "kept contents\n");
    // Taken before any protocol object exists, so sockets opened by the test program for other
    // purposes are part of the baseline and drop out of the comparisons.
    const int before = OpenSocketCount();
    for (Login login : {Login::Ftp, Login::FtpsData, Login::FtpsImplicit, Login::SftpPassword}) {
        {
            auto protocol = Protocol(AccountFor(*sites_, login));
            // The second round runs on an object already closed once, so its listing succeeds only
            // if the object connects by itself.
            for (int round = 0; round < 2; ++round) {
                EXPECT_TRUE(protocol->ListStart(wxString(sites_->ftp.Root()), wxString(), false))
                    << int(login) << ": " << protocol->GetResultText();
                EXPECT_TRUE(protocol->FileDownloadStart(sites_->ftp.Root() + "/kept.txt",
                                                        dir_.File("kept.txt"), nullptr))
                    << int(login) << ": " << protocol->GetResultText();
                EXPECT_EQ(TempDir::ReadFile(dir_.File("kept.txt")), "kept contents\n");
                EXPECT_GT(OpenSocketCount(), before) << "the session stays connected";
                protocol->CloseStart();
                EXPECT_EQ(OpenSocketCount(), before) << int(login) << " round " << round;
            }
            // Opens a connection again after the last CloseStart, so that the destructor has one
            // to close and the count after the block tests it.
            EXPECT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
        }
        EXPECT_EQ(OpenSocketCount(), before) << int(login) << " after the object went";
    }
}

// The account's password becomes one no 8-bit locale can hold; the program must
// log in with it whatever the locale says.
TEST_F(ProtocolSession, ANonAsciiPasswordLogsInUnderEveryLocale)
{
    // The password is spelled as UTF-8 bytes, so it doesn't depend on the encoding of the source.
    // A hex escape runs until a character that is no hex digit, which is why s and - can follow
    // directly.
    const std::string password = "P\xC3\xA4sswort-\xCE\xA9-\xE2\x82\xAC-7341";
    ASSERT_TRUE(SetPassword(password));
    // Copied into a string, since the text setlocale points to may be overwritten by its next
    // call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        for (Login login : {Login::Ftp, Login::SftpPassword}) {
            orv::AccountSettings settings = AccountFor(*sites_, login);
            // FromUTF8 names the encoding. A plain conversion from a narrow string would use the
            // current locale and fail under C, before the protocol object was even reached.
            settings["Password"] = wxString::FromUTF8(password);
            auto protocol = Protocol(settings);
            EXPECT_TRUE(protocol->StatusStart()) << locale << ": " << protocol->GetResultText();
        }
    }
    std::setlocale(LC_ALL, before.c_str());
    // The other tests log in with account.Password(), so the account on the system has to match it
    // again.
    ASSERT_TRUE(SetPassword(sites_->account.Password()));
}

TEST_F(ProtocolSession, SizeAnswersTheFileAskedForAndNoOther)
{
    const std::string big = Served("big.bin", std::string(1048576, 'x'));
    const std::string small = Served("small name.txt", "seven\n\n");
    auto protocol = Protocol(AccountFor(*sites_, Login::Ftp));
    struct stat info
    {
    };
    const struct
    {
        const char* name;
        // A null pointer marks a name that must get no answer; otherwise it leads to the path
        // whose size on disk is the expected one, such as 7 bytes for five letters and two line
        // feeds.
        const std::string* local;
    } cases[] = {{"big.bin", &big},
                 {"missing.bin", nullptr},
                 {"small name.txt", &small},
                 {"line\r\nDELE big.bin", nullptr}};
    for (const auto& c : cases) {
        // The start value can't be a real size, so finding -1 afterwards shows that a refused
        // query left the variable alone.
        std::int64_t size = -1;
        bool unknown = false;
        const bool answered = protocol->GetSize(c.name, size, unknown);
        EXPECT_EQ(answered, c.local != nullptr) << c.name << ": " << protocol->GetResultText();
        EXPECT_FALSE(unknown);
        if (c.local) {
            ASSERT_EQ(::stat(c.local->c_str(), &info), 0);
            EXPECT_EQ(size, info.st_size) << c.name;
        } else {
            EXPECT_EQ(size, -1) << c.name << ": " << protocol->GetResultText();
        }
    }
    EXPECT_TRUE(TempDir::Exists(big)) << "a name with a line break sends no second command";

    auto sftp = Protocol(AccountFor(*sites_, Login::SftpPassword));
    std::int64_t size = -1;
    bool unknown = false;
    EXPECT_FALSE(sftp->GetSize("big.bin", size, unknown));
    // Both protocol objects post to the same recorder, so the single connect event is that of the
    // FTP object above.
    EXPECT_TRUE(events_.With(orv::orvID_NET_PROTOCOL_CONNECT).size() == 1u) << "SFTP sends nothing";
}

TEST_F(ProtocolSession, ModificationTimesAreTheServersUtcInstants)
{
    const std::string path = Served("dated.txt", "dated\n");
    const time_t leapDay = 1709251199; // 2024-02-29 23:59:59 UTC
    const utimbuf times{leapDay, leapDay};
    // Set after the file was written, since writing would move the modification time to the
    // present.
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
    auto protocol = Protocol(AccountFor(*sites_, Login::Ftp));
    wxDateTime date = wxDateTime::Now();
    bool unknown = false;
    ASSERT_TRUE(protocol->GetDateTime("dated.txt", date, unknown)) << protocol->GetResultText();
    // GetTicks counts seconds since 1970 in UTC, so the comparison doesn't depend on the local
    // time zone.
    EXPECT_EQ(date.GetTicks(), leapDay);
    const wxDateTime before = date;
    EXPECT_FALSE(protocol->GetDateTime("missing.txt", date, unknown));
    // A failed query must keep the date it was given, here the one read from dated.txt.
    EXPECT_EQ(date, before);
}

TEST_F(ProtocolSession, FeaturesAreTheServersFeatLines)
{
    auto protocol = Protocol(AccountFor(*sites_, Login::Ftp));
    ASSERT_TRUE(protocol->CheckFeaturesStart()) << protocol->GetResultText();
    const wxArrayString& features = protocol->GetFeatures();
    // The feature lines keep the leading space they have in the server's reply, so the names are
    // searched for with it. The first and last lines of the reply start with 211 and must be left
    // out.
    EXPECT_NE(features.Index(" MDTM"), wxNOT_FOUND);
    EXPECT_NE(features.Index(" SIZE"), wxNOT_FOUND);
    for (const wxString& feature : features)
        EXPECT_FALSE(feature.StartsWith("211")) << feature;
}

TEST_F(ProtocolSession, ANewSettingClosesTheConnectionSoTheNextOperationUsesIt)
{
    auto protocol = Protocol(AccountFor(*sites_, Login::Ftp));
    ASSERT_TRUE(protocol->StatusStart());
    protocol->SetAccountSetting("Password", "not-the-password");
    EXPECT_FALSE(protocol->StatusStart());
    // Only the password is passed, yet the next log-in works, so the other settings must survive
    // this call.
    protocol->SetAccountData({{"Password", sites_->account.Password()}});
    EXPECT_TRUE(protocol->StatusStart());
    // One connect for the first status, one for the refused log-in and one after the right
    // password returned. Without the close on a changed setting the count would stay at 1.
    EXPECT_EQ(events_.With(orv::orvID_NET_PROTOCOL_CONNECT).size(), 3u);
}

TEST_F(ProtocolSession, APromptedPasswordIsCachedForTheRunAndDroppedWhenItFails)
{
    orv::AccountSettings settings = AccountFor(*sites_, Login::SftpPassword);
    settings["Password"] = "";
    settings["Save Password"] = "false";
    settings["Cache Password"] = "true";
    const wxString id = settings["Account Id"];
    // The cache belongs to the process and is keyed by account id, so an entry from elsewhere with
    // this id would keep the prompt from being asked.
    orv::ClearFTPCachedPassword(id);
    AnsweringPrompts person;
    person.password_ = sites_->account.Password();
    auto protocol = Protocol(settings, &person);
    ASSERT_TRUE(protocol->StatusStart()) << protocol->GetResultText();
    protocol->CloseStart();
    ASSERT_TRUE(protocol->StatusStart());
    // The second log-in followed a CloseStart and still asked nobody: it took the password from
    // the cache.
    EXPECT_EQ(person.passwordsAsked, 1);
    EXPECT_EQ(orv::GetFTPCachedPassword(id), sites_->account.Password());

    // The connection is closed and the cache emptied, or the next status would succeed without
    // asking for the mistyped password.
    protocol->CloseStart();
    orv::ClearFTPCachedPassword(id);
    person.password_ = "mistyped";
    EXPECT_FALSE(protocol->StatusStart());
    EXPECT_EQ(person.passwordsAsked, 2);
    EXPECT_TRUE(orv::GetFTPCachedPassword(id).empty());
}

TEST(ProtocolFactoryTest, TheAccountTypePicksTheProtocol)
{
    const struct
    {
        const char* type;
        bool made;
        bool sftp;
    } cases[] = {{"AccountTypeSFTP", true, true},     {"AccountTypeFTPS", true, false},
                 {"AccountTypeFTP", true, false},     {"", true, false},
                 {"AccountTypeWebDAV", false, false}, {"AccountTypeS3", false, false}};
    for (const auto& c : cases) {
        // Types the factory knows give an object, an empty type gives an FTP one, and the others
        // give null, so the URL is looked at only when there is an object.
        const auto protocol = orv::ProtocolFactory({{"Account Type", c.type}}, nullptr);
        EXPECT_EQ(protocol != nullptr, c.made) << c.type;
        if (protocol) {
            EXPECT_EQ(protocol->BuildURL("h", 1, "/", true).StartsWith("sftp://"), c.sftp);
        }
    }
}

TEST(ProtocolFactoryTest, OperationsWithoutABodyAnswerFalseAndPostNothing)
{
    EventRecorder events;
    const auto protocol = orv::ProtocolFactory({{"Account Type", "AccountTypeFTP"}}, &events);
    // The calls go through the base class, whose versions of these operations are the ones under
    // test.
    auto* files = dynamic_cast<orv::NetProtocolFileBased*>(protocol.get());
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(files->FileDownloadStart("/a", "/tmp/a", static_cast<wxDateTime*>(nullptr)));
    EXPECT_EQ(files->FileRemoteCRCStart("/a", 0, 1), 0);
    // Events are queued first, so posted would be empty here even after a post if nothing
    // delivered them.
    events.Deliver();
    EXPECT_TRUE(events.posted.empty());
}

} // namespace
