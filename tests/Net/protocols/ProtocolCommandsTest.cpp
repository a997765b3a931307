// Deleting, creating and renaming on real servers, judged by the served folder.
#include "Net/protocols/ProtocolSites.h"

#include "Net/events/NetEventIds.h"
#include "support/ProgramOutput.h"

#include <sys/stat.h>

namespace {

class ProtocolCommands : public testing::TestWithParam<Login>
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }

    std::unique_ptr<orv::NetProtocolCurl> Protocol(orv::AccountSettings settings)
    {
        return ProtocolFor(settings, events_, *sites_, TrustingKnownHosts(dir_, sites_->ssh));
    }
    std::unique_ptr<orv::NetProtocolCurl> Protocol()
    {
        return Protocol(AccountFor(*sites_, GetParam()));
    }

    // A folder below the served root, owned by the account, fresh for the test.
    std::string Area(const std::string& name)
    {
        const std::string path = Root() + "/" + name;
        ProgramOutput({"rm", "-rf", path});
        ::mkdir(path.c_str(), 0755);
        sites_->account.HandOver(path);
        return path;
    }
    static const std::string& Root() { return sites_->ftp.Root(); }
    static bool IsFolder(const std::string& path)
    {
        struct stat info
        {
        };
        return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    EventRecorder events_;
};

ProtocolSites* ProtocolCommands::sites_ = nullptr;

// The current folder /…/user with no separator set: the folder removed is
// /…/user/data, never its neighbour /…/userdata.
TEST_P(ProtocolCommands, AFolderDeleteRemovesTheFolderAskedForAndNoNeighbour)
{
    const std::string area = Area("rmd");
    for (const char* folder : {"/user", "/user/data", "/userdata"}) {
        ::mkdir((area + folder).c_str(), 0755);
        sites_->account.HandOver(area + folder);
    }
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = area + "/user";
    settings["Separator Character"] = "";
    auto protocol = Protocol(settings);
    ASSERT_TRUE(protocol->FolderDeleteStart("data")) << protocol->GetResultText();
    EXPECT_FALSE(IsFolder(area + "/user/data"));
    EXPECT_TRUE(IsFolder(area + "/userdata"));
    const auto begun = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN);
    const auto ended = events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_END);
    ASSERT_EQ(begun.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].data.success);
    EXPECT_EQ(ended[0].data.command, orv::NetCommandFolderDelete);

    EXPECT_FALSE(protocol->FolderDeleteStart("data")) << "it is gone";
    EXPECT_FALSE(events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_END).back().data.success);
}

// Names with blanks, quotes, backslashes, non-ASCII letters and signs survive a
// create, rename and delete as exactly themselves.
TEST_P(ProtocolCommands, HostileNamesAreCreatedRenamedAndDeletedAsThemselves)
{
    const std::string area = Area("names");
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = area;
    settings["Separator Character"] = "/";
    auto protocol = Protocol(settings);
    for (const char* name : {"two words", "quote\"d", "back\\slash", "\xC3\xBCmlaut \xE2\x82\xAC",
                             "semi;colon", "-dash", "*star", "50%25", "hash#tag"}) {
        const wxString folder = wxString::FromUTF8(name);
        const std::string local = area + "/" + name;
        ASSERT_TRUE(protocol->FolderCreateStart(area + "/" + folder))
            << name << ": " << protocol->GetResultText();
        EXPECT_TRUE(IsFolder(local)) << name;
        ASSERT_TRUE(protocol->RenameStart(folder, folder + ".2"))
            << name << ": " << protocol->GetResultText();
        EXPECT_TRUE(IsFolder(local + ".2")) << name;
        TempDir::WriteFile(local + ".2/file " + name, "x");
        sites_->account.HandOver(local + ".2");
        EXPECT_TRUE(protocol->FileDeleteStart(folder + ".2/file " + folder)) << name;
        EXPECT_TRUE(protocol->FolderDeleteStart(folder + ".2"))
            << name << ": " << protocol->GetResultText();
        EXPECT_FALSE(IsFolder(local + ".2")) << name;
    }
    EXPECT_EQ(TempDir::Names(area).size(), 0u);
}

TEST_P(ProtocolCommands, ANameWithALineBreakOrZeroIsRefusedBeforeAnythingIsSent)
{
    const std::string area = Area("breaks");
    const std::string victim = area + "/victim.txt";
    TempDir::WriteFile(victim, "keep me");
    sites_->account.HandOver(victim);
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = area;
    auto protocol = Protocol(settings);
    const wxString injected =
        GetParam() == Login::Ftp ? "x\r\nDELE victim.txt" : "x\nrm victim.txt";
    wxString zero = "x";
    zero += wxUniChar(0);
    zero += "y";
    for (const wxString& name : {injected, zero, wxString("x\ry")}) {
        EXPECT_FALSE(protocol->FolderCreateStart(name));
        EXPECT_FALSE(protocol->FolderDeleteStart(name));
        EXPECT_FALSE(protocol->FileDeleteStart(name));
        EXPECT_FALSE(protocol->RenameStart("victim.txt", name));
        EXPECT_TRUE(protocol->GetResultText().Contains("line break")) << protocol->GetResultText();
    }
    EXPECT_EQ(TempDir::ReadFile(victim), "keep me");
    EXPECT_EQ(TempDir::Names(area), (std::set<std::string>{"victim.txt"}));
}

// The connection stands in one folder; the rename names another, which holds an entry
// of the same name as the current one: only the named folder's entry changes.
TEST_P(ProtocolCommands, ARenameInANamedFolderLeavesTheCurrentFolderAlone)
{
    const std::string area = Area("renamein");
    for (const char* folder : {"/here", "/there"}) {
        ::mkdir((area + folder).c_str(), 0755);
        TempDir::WriteFile(area + folder + "/same.txt", folder);
        sites_->account.HandOver(area + folder);
    }
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = area + "/here";
    auto protocol = Protocol(settings);
    ASSERT_TRUE(protocol->ListStart(area + "/here", "", "", false)) << protocol->GetResultText();
    ASSERT_TRUE(protocol->RenameInFolderStart(area + "/there/", "same.txt", "moved.txt"))
        << protocol->GetResultText();
    EXPECT_EQ(TempDir::Names(area + "/here"), (std::set<std::string>{"same.txt"}));
    EXPECT_EQ(TempDir::Names(area + "/there"), (std::set<std::string>{"moved.txt"}));
    EXPECT_EQ(TempDir::ReadFile(area + "/there/moved.txt"), "/there");
}

// A rename the user agreed may replace puts the file in place of the other one on every
// server; an SFTP rename without that agreement leaves both (FTP's RNTO replaces by
// itself, so the windows ask before they send one). A folder of that name stays.
TEST_P(ProtocolCommands, AReplacingRenameTakesTheOtherFilesPlace)
{
    const std::string area = Area("replacing");
    TempDir::WriteFile(area + "/a.txt", "first");
    TempDir::WriteFile(area + "/b.txt", "second");
    ::mkdir((area + "/kept").c_str(), 0755);
    TempDir::WriteFile(area + "/kept/inside", "inside");
    sites_->account.HandOver(area);
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = area;
    auto protocol = Protocol(settings);
    if (GetParam() != Login::Ftp) {
        EXPECT_FALSE(protocol->RenameInFolderStart(area, "b.txt", "a.txt"));
        EXPECT_EQ(TempDir::ReadFile(area + "/a.txt"), "first");
    }
    ASSERT_TRUE(protocol->RenameReplacingStart(area, "b.txt", "a.txt"))
        << protocol->GetResultText();
    EXPECT_EQ(TempDir::Names(area), (std::set<std::string>{"a.txt", "kept"}));
    EXPECT_EQ(TempDir::ReadFile(area + "/a.txt"), "second");
    EXPECT_FALSE(protocol->RenameReplacingStart(wxString(), "a.txt", "kept"));
    EXPECT_EQ(TempDir::ReadFile(area + "/a.txt"), "second");
    EXPECT_EQ(TempDir::ReadFile(area + "/kept/inside"), "inside");
}

// "Initial Directory" without a leading "/" names a folder below the login folder,
// for a listing from the initial folder, a delete in it and, for FTP, the first
// listing (SFTP's is the home folder whatever the start).
TEST_P(ProtocolCommands, ARelativeInitialDirectoryIsBelowTheLoginFolder)
{
    const std::string area = Area("initial");
    ::mkdir((area + "/sub").c_str(), 0755);
    sites_->account.HandOver(area + "/sub");
    TempDir::WriteFile(area + "/sub/inside.txt", "x");
    TempDir::WriteFile(area + "/sub/doomed.txt", "x");
    sites_->account.HandOver(area + "/sub/doomed.txt");
    orv::AccountSettings settings = AccountFor(*sites_, GetParam());
    settings["Initial Directory"] = "initial/sub";
    auto protocol = Protocol(settings);
    const auto names = [&] {
        std::set<std::string> found;
        for (const orv::FileItem& item : protocol->GetListing())
            found.insert(std::string(item.name.utf8_str()));
        return found;
    };
    const std::set<std::string> both{"doomed.txt", "inside.txt"};
    if (GetParam() == Login::Ftp) {
        ASSERT_TRUE(protocol->ListStart("", "", false)) << protocol->GetResultText();
        EXPECT_EQ(names(), both);
        EXPECT_EQ(protocol->GetCurrentRemoteFolder(), wxString(area + "/sub"));
    }
    ASSERT_TRUE(protocol->ListStart("", "", true)) << protocol->GetResultText();
    EXPECT_EQ(names(), both);
    ASSERT_TRUE(protocol->FileDeleteStart("doomed.txt")) << protocol->GetResultText();
    EXPECT_EQ(TempDir::Names(area + "/sub"), (std::set<std::string>{"inside.txt"}));
}

INSTANTIATE_TEST_SUITE_P(FtpAndSftp, ProtocolCommands,
                         testing::Values(Login::Ftp, Login::SftpPassword));

} // namespace
