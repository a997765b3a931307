// One kept connection, whose folder is removed and made anew on the server's disk
// between two requests (another client, or this one's delete and create): every
// request after it must act on the new folder, never on the removed one.
#include "Net/protocols/ProtocolSites.h"

#include "support/ProgramOutput.h"

#include <sys/stat.h>

#include <functional>
#include <list>

namespace {

// Checks that requests on an open FTP, FTPS or SFTP connection follow the path they name, not a
// directory the session entered earlier. The servers and the account in sites_ are shared by the
// whole suite, while the temporary folder and the event recorder are new for each test. The first
// test swaps the folder behind the connection's back, then runs one request from a table, with a
// new connection per row. The second runs its table in order over a single connection and compares
// the served tree after each step. Both read the disk directly, so a reported success alone
// doesn't pass.
class ProtocolReplacedFolder : public testing::TestWithParam<Login>
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }

    std::unique_ptr<orv::NetProtocolCurl> Protocol()
    {
        // TrustingKnownHosts writes the server's keys into dir_ here, before the settings below
        // name that same file.
        auto protocol = ProtocolFor(AccountFor(*sites_, GetParam()), events_, *sites_,
                                    TrustingKnownHosts(dir_, sites_->ssh));
        // This object starts from its defaults, not from the settings ProtocolFor applied, so the
        // authority and the known hosts file are named a second time beside the temporary folder.
        orv::NetConnectionSettings connection;
        connection.caFile = sites_->authority.CaFile();
        connection.knownHostsFile = dir_.File("known_hosts");
        connection.temporaryFolder = dir_.File("local");
        protocol->SetConnectionSettings(connection);
        return protocol;
    }

    // The folder as another client leaves it: new, owned by the account, holding
    // one file.
    static void MakeAnew(const std::string& folder)
    {
        // The old tree has to go first: on an existing folder mkdir would fail and leave the same
        // directory in place, and the connection would never stand in a removed one.
        ProgramOutput({"rm", "-rf", folder});
        ::mkdir(folder.c_str(), 0755);
        TempDir::WriteFile(folder + "/planted.txt", "planted");
        // The test process creates both entries, so they are handed over last. With mode 0755 only
        // the owner may create, rename or delete names in the folder, and the requests do all
        // three.
        sites_->account.HandOver(folder);
        sites_->account.HandOver(folder + "/planted.txt");
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    EventRecorder events_;
};

ProtocolSites* ProtocolReplacedFolder::sites_ = nullptr;

// One row of the first test's table. request runs once the folder was swapped, and check runs
// after it even when request answered false, so a failing row shows both the answer and the state
// of the disk.
struct AfterReplace
{
    const char* what;
    // Runs the request on the folder; answers whether it reported success.
    std::function<bool(orv::NetProtocolCurl&, const std::string& folder, const TempDir& local)>
        request;
    // The server's disk (and the local copy) as the request must leave them.
    std::function<void(const std::string& folder, const TempDir& local)> check;
};

TEST_P(ProtocolReplacedFolder, RequestsOnAKeptConnectionReachTheFolderMadeAnew)
{
    const std::vector<AfterReplace> cases{
        {"upload",
         [](orv::NetProtocolCurl& p, const std::string& folder, const TempDir& local) {
             // The new folder holds no second.txt, so finding it there with its contents proves
             // where the write landed. A file written into the removed directory would have no
             // name on the disk.
             return p.FileUploadStart(folder + "/second.txt", local.File("second.txt"));
         },
         [](const std::string& folder, const TempDir&) {
             EXPECT_EQ(TempDir::ReadFile(folder + "/second.txt"), "second");
         }},
        {"batch upload",
         [](orv::NetProtocolCurl& p, const std::string& folder, const TempDir& local) {
             // The items carry bare names, which BatchUploadStart joins to the local and the
             // remote folder it is given. Two items make the second transfer run on a connection
             // the first has already used.
             std::list<orv::FileItem> items;
             for (const char* name : {"second.txt", "third.txt"}) {
                 orv::FileItem item;
                 item.name = name;
                 item.type = orv::FileItemTypeFile;
                 items.push_back(item);
             }
             return p.BatchUploadStart(folder, local.Path(), items);
         },
         [](const std::string& folder, const TempDir&) {
             EXPECT_EQ(TempDir::ReadFile(folder + "/second.txt"), "second");
             EXPECT_EQ(TempDir::ReadFile(folder + "/third.txt"), "third");
         }},
        {"listing",
         [](orv::NetProtocolCurl& p, const std::string& folder, const TempDir&) {
             // The listing lives in the protocol object, which check doesn't receive, so the names
             // are compared here and check stays empty. The removed folder held first.txt beside
             // planted.txt, so an outdated listing would show two names.
             if (!p.ListStart(folder, "", false))
                 return false;
             std::set<std::string> names;
             for (const orv::FileItem& item : p.GetListing())
                 names.insert(std::string(item.name.utf8_str()));
             EXPECT_EQ(names, (std::set<std::string>{"planted.txt"}));
             return true;
         },
         [](const std::string&, const TempDir&) {}},
        {"download",
         [](orv::NetProtocolCurl& p, const std::string& folder, const TempDir& local) {
             return p.FileDownloadStart(folder + "/planted.txt", local.File("got.txt"), nullptr);
         },
         [](const std::string&, const TempDir& local) {
             EXPECT_EQ(TempDir::ReadFile(local.File("got.txt")), "planted");
         }},
        {"delete",
         [](orv::NetProtocolCurl& p, const std::string&, const TempDir&) {
             // A bare name relies on the current folder set by the listing before the swap. It
             // must lead to the new directory at that path: the removed one has no planted.txt
             // left to delete.
             return p.FileDeleteStart("planted.txt");
         },
         [](const std::string& folder, const TempDir&) {
             EXPECT_EQ(TempDir::Names(folder), (std::set<std::string>{}));
         }},
        {"rename",
         [](orv::NetProtocolCurl& p, const std::string&, const TempDir&) {
             return p.RenameStart("planted.txt", "moved.txt");
         },
         [](const std::string& folder, const TempDir&) {
             // Comparing the full set of names shows two things at once: moved.txt is there and
             // planted.txt is gone.
             EXPECT_EQ(TempDir::Names(folder), (std::set<std::string>{"moved.txt"}));
         }},
        {"new folder",
         [](orv::NetProtocolCurl& p, const std::string&, const TempDir&) {
             return p.FolderCreateStart("made");
         },
         [](const std::string& folder, const TempDir&) {
             EXPECT_EQ(TempDir::Names(folder), (std::set<std::string>{"made", "planted.txt"}));
         }},
    };
    // An absolute path on the server's disk. The FTP and SFTP logins both take it as it stands, so
    // one string serves the requests and the checks.
    const std::string folder = sites_->ftp.Root() + "/replaced";
    TempDir local;
    TempDir::WriteFile(local.File("first.txt"), "first");
    TempDir::WriteFile(local.File("second.txt"), "second");
    TempDir::WriteFile(local.File("third.txt"), "third");
    for (const AfterReplace& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each row the same start, whatever the row before left behind, such as moved.txt or
        // the folder made.
        MakeAnew(folder);
        auto protocol = Protocol();
        // The connection goes into the folder: an upload into it, then a listing, which
        // makes it the current folder for bare names.
        ASSERT_TRUE(protocol->FileUploadStart(folder + "/first.txt", local.File("first.txt")))
            << protocol->GetResultText();
        // Shows that the upload reached the first folder. The ASSERT ends the test for the
        // remaining rows too, since they'd prove nothing without a connection that has worked in
        // the folder.
        ASSERT_EQ(TempDir::ReadFile(folder + "/first.txt"), "first");
        ASSERT_TRUE(protocol->ListStart(folder, "", false)) << protocol->GetResultText();
        // The path stays the same but the directory is another one: first.txt is gone and
        // planted.txt is a new file. The protocol object isn't told of it.
        MakeAnew(folder);
        EXPECT_TRUE(c.request(*protocol, folder, local)) << protocol->GetResultText();
        c.check(folder, local);
    }
}

// Each step on the connection the steps before left where they did: in a folder not
// there (a failed listing), in the folder just removed, below the folder to make.
// Every command acts on the path it names; the served tree after each step says so.
TEST_P(ProtocolReplacedFolder, CommandsActOnTheirOwnPathWhereverTheConnectionStands)
{
    using Step = std::function<bool(orv::NetProtocolCurl&, const std::string& fresh)>;
    // The rows form one chain: the tree of a row is the state the next one starts from. Moving,
    // adding or removing a row means working out the trees after it again.
    struct Case
    {
        const char* what;
        Step step;
        bool succeeds;
        const char* tree; // of the served area, as find lists it
    };
    const TempDir local;
    TempDir::WriteFile(local.File("one.txt"), "one");
    ::mkdir(local.File("sub").c_str(), 0755);
    TempDir::WriteFile(local.File("sub/inner.txt"), "inner");
    const std::vector<Case> cases{
        {"listing a folder not made yet",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             // Nothing is at this path yet, so the listing must answer false and must not create
             // the folder: the tree stays kept.txt alone.
             return p.ListStart(fresh, "", false);
         },
         false, "kept.txt\n"},
        {"making it, as a batch names it",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             // The slash at the end must not become part of the name or make a second level; the
             // tree shows plain fresh.
             return p.FolderCreateStart(fresh + "/");
         },
         true, "fresh\nkept.txt\n"},
        {"listing it",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.ListStart(fresh, "", false) && p.GetListing().empty();
         },
         true, "fresh\nkept.txt\n"},
        {"uploading into it",
         [&local](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.FileUploadStart(fresh + "/one.txt", local.File("one.txt"));
         },
         true, "fresh\nfresh/one.txt\nkept.txt\n"},
        {"renaming in it",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.RenameInFolderStart(fresh, "one.txt", "two.txt");
         },
         true, "fresh\nfresh/two.txt\nkept.txt\n"},
        {"deleting the file",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.FileDeleteStart(fresh + "/two.txt");
         },
         true, "fresh\nkept.txt\n"},
        {"removing the folder",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.FolderDeleteStart(fresh + "/");
         },
         true, "kept.txt\n"},
        {"renaming beside the folder removed",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             // Cuts the last part off the path, so a fresh of /x/kept/fresh gives /x/kept.
             const std::string area = fresh.substr(0, fresh.rfind('/'));
             return p.RenameInFolderStart(area, "kept.txt", "still.txt");
         },
         true, "still.txt\n"},
        {"making it again",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             return p.FolderCreateStart(fresh + "/");
         },
         true, "fresh\nstill.txt\n"},
        {"uploading a folder into it",
         [&local](orv::NetProtocolCurl& p, const std::string& fresh) {
             // One item of directory type: the upload has to create sub on the server and then
             // send inner.txt into it, which the tree shows as two new lines.
             std::list<orv::FileItem> items(1);
             items.front().name = "sub";
             items.front().type = orv::FileItemTypeDirectory;
             return p.BatchUploadStart(fresh, local.Path(), items);
         },
         true, "fresh\nfresh/sub\nfresh/sub/inner.txt\nstill.txt\n"},
        {"deleting beside the folder listed",
         [](orv::NetProtocolCurl& p, const std::string& fresh) {
             const std::string area = fresh.substr(0, fresh.rfind('/'));
             // Listing sub puts the connection two levels below the file to delete, so still.txt
             // is reached only through its full path. The next row needs sub to remain the current
             // folder after this delete.
             return p.ListStart(fresh + "/sub", "", false) &&
                    p.FileDeleteStart(area + "/still.txt");
         },
         true, "fresh\nfresh/sub\nfresh/sub/inner.txt\n"},
        {"renaming by bare names in the folder listed",
         [](orv::NetProtocolCurl& p, const std::string&) {
             return p.RenameStart("inner.txt", "moved.txt");
         },
         true, "fresh\nfresh/sub\nfresh/sub/moved.txt\n"},
    };
    const std::string area = sites_->ftp.Root() + "/kept";
    const std::string fresh = area + "/fresh";
    // The served disk outlives the run of one login, so the area the login before left is cleared
    // here. It has another name than the first test's folder, which keeps the two tests apart.
    ProgramOutput({"rm", "-rf", area});
    ::mkdir(area.c_str(), 0755);
    TempDir::WriteFile(area + "/kept.txt", "kept");
    sites_->account.HandOver(area);
    sites_->account.HandOver(area + "/kept.txt");
    auto protocol = Protocol();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.step(*protocol, fresh), c.succeeds) << protocol->GetResultText();
        // The shell gets area as $0, so the path needs no quoting inside the script. With
        // -mindepth 1 the area itself isn't listed, %P prints names relative to it, and the C
        // locale sorts by bytes: fresh, fresh/one.txt, kept.txt.
        EXPECT_EQ(ProgramOutput({"sh", "-c",
                                 "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort",
                                 area}),
                  c.tree);
    }
}

// Both tests run once per login, six runs in all on the same set of servers.
INSTANTIATE_TEST_SUITE_P(FtpAndSftp, ProtocolReplacedFolder,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));

} // namespace
