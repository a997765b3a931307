// The program's remote files against real servers on loopback (vsftpd for FTP and
// explicit and implicit FTPS, OpenSSH for SFTP, pyftpdlib for the checksum commands):
// what a request did is judged on the server's disk and the local one, with cmp, find,
// md5sum and diff as the outside judges. Requests are made on this thread, which then
// handles the answers while it waits, and on worker threads, which wait on the
// condition while this thread handles the events.
#include "Net/ServerSites.h"

#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "Net/wx/model/RemoteTreeChildren.h"
#include "platform/Process.h"
#include "support/Cmp.h"
#include "support/ConsoleEventLoop.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace orv;
using namespace std::chrono_literals;

// The site of one case; the TLS ones name the authority the client trusts.
struct BridgeSite : Site
{
    // Stays empty unless a site overrides it, and the rig copies it into its connection settings
    // as it stands. A site whose certificate the client has to check must therefore return its
    // authority's file here.
    virtual std::string CaFile() const { return {}; }
    // The rig's prompt answerer is given this password, so a site that logs in with another one
    // has to override it, as the pyftpdlib site does.
    virtual std::string Password() const { return TestAccount::kPassword; }
};

// One vsftpd with its own home folder and certificate authority, serving as the plain FTP site or
// as either FTPS one. The protocol text picks the client's settings, while the TLS mode goes to
// the server, so the two arguments have to be chosen to match.
struct BridgeVsftpd : BridgeSite
{
    BridgeVsftpd(const char* protocol, LoopbackFtpServer::Tls tls)
        : protocol(protocol), account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority, tls)
    {
    }
    std::string Root() const override { return server.Root(); }
    std::string CaFile() const override
    {
        // The std::string makes this a comparison of text. Two const char pointers would be
        // compared by address.
        return protocol == std::string("FTP") ? std::string() : authority.CaFile();
    }
    AccountSettings Settings() const override
    {
        // Both FTPS variants share one account type and differ in the protocol text: "FTPS -
        // Implicit" gives AccountTypeFTPS with that text as its protocol. The port is written as
        // text, and the fixture's Port() reads it back from there.
        return {
            {keyAccountType, protocol == std::string("FTP") ? "AccountTypeFTP" : "AccountTypeFTPS"},
            {keyProtocol, protocol},
            {keyPort, wxString::Format("%d", server.Port())},
            {keyUserName, account.Name()},
            {keyPassword, account.Password()},
            {"SSL Authentication Type", "AuthenticationTypePassword"}};
    }

    // The pointer is kept, not a copy of the text, so it has to point at something that outlives
    // the site, such as the string literals of the case table.
    const char* protocol;
    // The order of these members matters. The folder comes first because the others are built on
    // paths in it, and the server last because it is given the account and the authority.
    // Destruction runs the other way, so the server goes before the folder it serves.
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

// Forwards to the SFTP site and keeps the defaults for the rest: no authority file and the common
// test password.
struct BridgeSftp : BridgeSite
{
    std::string Root() const override { return site.Root(); }
    AccountSettings Settings() const override { return site.Settings(); }
    SftpSite site;
};

// One row of the parameter table. It holds a maker and not a site, so a server starts when a
// fixture is built, and tests do not share one.
struct BridgeSiteCase
{
    // Becomes part of the test's name, so it has to be unique and made of characters GoogleTest
    // accepts there. PeersOfALogin also compares it with "Sftp", so renaming that label changes
    // the number of connections expected.
    const char* label;
    std::function<std::unique_ptr<BridgeSite>()> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BridgeSiteCase& c, std::ostream* os)
{
    *os << c.label;
}

// The manager and the remote files over it, for one account "S" of the site.
class RemoteFilesRig
{
public:
    // The site is read during construction alone: its password, authority file and account
    // settings are taken over here. Its server still has to outlive the rig, which logs in to it
    // later. With the default limit of "1" the account's requests share one connection.
    RemoteFilesRig(const BridgeSite& site, const wxString& connectionLimit = "1",
                   std::chrono::steady_clock::duration linger = NetRemoteFiles::kLoginLinger)
        : answerer(wxString::FromUTF8(site.Password()))
    {
        // The run's typed passwords are kept by account id, and each site has its own.
        ClearFTPCachedPassword("S");
        // These settings are complete before the manager exists, because the factory below passes
        // them on for each thread it makes.
        connection.connectTimeoutSeconds = 10;
        // Each rig has its own file in its own folder, so host keys met in one test do not carry
        // over to the next or touch the user's file.
        connection.knownHostsFile = own.File("known_hosts");
        connection.caFile = wxString::FromUTF8(site.CaFile());
        // The factory captures this and reads the connection member whenever it is called, so the
        // rig must not move and the member has to live as long as the manager.
        manager = std::make_unique<NetManager>(
            [this](const AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return ThreadFactory(s, std::move(h), connection);
            });
        AccountList accounts;
        AccountSettings settings = SiteAccount(site, "S");
        // Set after the site's settings are taken, so the limit a test asks for wins over one the
        // site may have given.
        settings[keyConnectionLimit] = connectionLimit;
        accounts.Insert(settings);
        manager->SetAccountList(accounts);
        manager->SetPromptAnswerer(&answerer);
        // Made last, since it works on the manager and the account has to be in place before the
        // first request.
        files = std::make_shared<NetRemoteFiles>(*manager, NetRemoteFiles::EventPump(), linger);
    }
    ~RemoteFilesRig()
    {
        // The remote files close first, as they work through the manager. The manager's shutdown
        // is not finished when ShutDown returns, so events are handled until it reports
        // completion. A test may have closed and shut down already, in which case both calls are
        // made a second time here.
        files->Close();
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, 30s));
        // The password cache outlives the rig, and the rigs all use the id "S". What this one
        // typed must not reach the next one.
        ClearFTPCachedPassword("S");
    }

    // Members are destroyed from the bottom up: the remote files, then the manager, then the
    // answerer, the settings and the folder they refer to. Moving the manager above any of these
    // would leave it with dangling references.
    TempDir own;
    NetConnectionSettings connection;
    TestAnswerer answerer;
    std::unique_ptr<NetManager> manager;
    std::shared_ptr<NetRemoteFiles> files;
};

// Runs work on a thread of its own while this thread handles the events, as the
// program's interface thread does for a session's worker.
template <typename T> T OnWorker(const std::function<T()>& work)
{
    // The packaged task carries the result to the future, and an exception too, which get()
    // rethrows on this thread. An exception escaping a bare thread would end the program.
    std::packaged_task<T()> task(work);
    // The future has to be taken before the task is moved into the thread.
    std::future<T> result = task.get_future();
    std::thread worker(std::move(task));
    // Waiting zero seconds asks whether the result is there without blocking, so this thread goes
    // on handling the events that the worker's request depends on.
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return result.wait_for(0s) == std::future_status::ready; }, 120s));
    // The work usually holds references to the caller's locals, so the thread has to end before
    // this function returns.
    worker.join();
    return result.get();
}

// Runs an outside program and fails the test when it exits with anything but 0. The failure is not
// fatal: the output is returned all the same, so callers that take the first line look for an
// empty result first.
std::vector<std::string> Lines(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    EXPECT_EQ(run.exitStatus, 0) << argv[0];
    return run.out;
}

// The served folder's entries below folder as find names them, folders marked "/",
// links "@".
std::set<std::string> FoundBelow(const std::string& folder, bool recursive)
{
    // A minimum depth of 1 leaves out the folder itself, which the program's listings do not
    // contain either.
    std::vector<std::string> argv{"/usr/bin/find", folder, "-mindepth", "1"};
    if (!recursive)
        argv.insert(argv.end(), {"-maxdepth", "1"});
    // Prints the path relative to the folder with the type letter directly behind it, so blanks in
    // a name stay unambiguous: the folder "empty folder" comes as "empty folderd". The doubled
    // backslash leaves the line end for find to interpret.
    argv.insert(argv.end(), {"-printf", "%P%y\\n"});
    std::set<std::string> found;
    for (std::string line : Lines(argv)) {
        // The last character is the type letter and is cut off before the name is used: "empty
        // folderd" becomes "empty folder/", a link ending in "l" gets "@", and a regular file
        // keeps its bare name.
        const char kind = line.back();
        line.pop_back();
        found.insert(kind == 'd' ? line + "/" : kind == 'l' ? line + "@" : line);
    }
    return found;
}

// Turns the program's listing into the notation of FoundBelow so the two sets can be compared.
// Being a set, it says nothing about order or an entry listed twice; ListedLines keeps both.
std::set<std::string> ListedBelow(const FileItemList& items, const std::string& folder)
{
    std::set<std::string> listed;
    for (const FileItem& item : items) {
        std::string path(item.remotePath.utf8_str());
        // A folder's path may end in slashes, which would double the mark added below. The size
        // check keeps a lone "/" from becoming empty.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        // rfind with position 0 looks at the start alone, so this is a prefix test. The slash is
        // part of the prefix, so "/srv/topper" does not pass as lying below "/srv/top".
        EXPECT_EQ(path.rfind(folder + "/", 0), 0u) << path;
        // Removes the folder and the slash behind it: below "/srv/top", "/srv/top/dir/f" becomes
        // "dir/f".
        path.erase(0, folder.size() + 1);
        const bool link = item.type == FileItemTypeLink || item.type == FileItemTypeLinkFile ||
                          item.type == FileItemTypeLinkDirectory;
        // The link test comes first, so a link to a folder is marked "@" as in find's output, and
        // never "/".
        listed.insert(link ? path + "@" : IsTypeDir(item.type) ? path + "/" : path);
    }
    return listed;
}

// Names a server must carry through unchanged: blanks, "%" that reads as an escape,
// URL marks, quotes, a leading dash, wildcards, a backslash and UTF-8.
const std::vector<std::string> kHostileNames = {
    "plain.txt",      "name with  blanks",  "pct%41%2F.txt",
    "hash#and?query", "-leading-dash",      "star*and[set]",
    "back\\slash",    "quote's \"double\"", "\xc3\xbcnicode \xe2\x82\xac.txt"};

void OpenToServer(const std::string& root)
{
    // The capital X gives search permission to folders without making plain files executable. The
    // change covers what exists at that moment, so tests call this again after they add files.
    // Links met on the way down are skipped, so a dangling one does no harm.
    Lines({"/bin/chmod", "-R", "a+rwX", root});
}

// The client ports of the connections the server on port has open, as the kernel's
// socket table tells: one per login, the same while a login is kept.
std::set<int> ServerPeers(int port)
{
    // Both ends of a loopback connection appear in the table. Matching the local port keeps the
    // server's end, whose remote port is the client's. A connection on some other port of the
    // server, such as one opened for data, does not match.
    std::set<int> peers;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const size_t localColon = local.find(':');
        const size_t remoteColon = remote.find(':');
        // State 01 is an established connection, which leaves out the listening socket and those
        // being closed. Ports are hexadecimal behind the colon: "0100007F:0015" is port 21.
        if (state == "01" && localColon != std::string::npos && remoteColon != std::string::npos &&
            std::stoi(local.substr(localColon + 1), nullptr, 16) == port)
            peers.insert(std::stoi(remote.substr(remoteColon + 1), nullptr, 16));
    }
    return peers;
}

class RemoteFilesServers : public testing::TestWithParam<BridgeSiteCase>
{
protected:
    // The path on disk. At uses the same text as the remote path, so these sites are addressed by
    // the real paths of their files and a test can look at one file from both sides.
    std::string Served(const std::string& name) const { return site->Root() + "/" + name; }
    RemoteAddress At(const std::string& name) const
    {
        return {"S", wxString::FromUTF8(Served(name))};
    }

    // Read from the account settings, because the base type of the sites has no port of its own.
    int Port() const { return wxAtoi(site->Settings()[keyPort]); }

    // GoogleTest builds a new fixture for each test, so each gets its own server. The site has to
    // stand before the rig, which reads it while being built; in reverse, the rig logs out and
    // shuts down while the server still runs.
    std::unique_ptr<BridgeSite> site = GetParam().make();
    RemoteFilesRig rig{*site};
    // A shorthand for the rig's own remote files, valid as long as the rig above it.
    NetRemoteFiles& files = *rig.files;
    TempDir local;
};

TEST_P(RemoteFilesServers, UploadAndDownloadCarryEveryByteAndAFailedDownloadKeepsTheLocalFile)
{
    // The hostile names go to the server and back, first to a local path that does not exist and
    // then over an older file. Afterwards a download that must fail is aimed at a file of the
    // user's.
    BuildTree(site->Root(), {TreeFolder("to dir")});
    OpenToServer(site->Root());
    // The explicit length keeps the zero byte inside the literal and also takes in the closing
    // one: 18 characters and the terminator make 19. With the 300000 that follow, the file has
    // 300019 bytes, and a transfer in text mode would alter its line ends.
    const std::string bytes = std::string("nul\0CRLF\r\nlone CR\r", 19) + std::string(300000, 'z');
    const std::string source = local.File("source.bin");
    TempDir::WriteFile(source, bytes);

    for (const std::string& name : kHostileNames) {
        SCOPED_TRACE(name);
        wxString error;
        ASSERT_TRUE(files.Upload(wxString::FromUTF8(source), At("to dir/" + name), error, {}))
            << error;
        EXPECT_EQ(CmpFirstDifference(source, Served("to dir/" + name)), -1);

        // A new local file, then one that held other bytes.
        const std::string fetched =
            local.File("fetched " + std::to_string(&name - &kHostileNames[0]));
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(
                files.Download(At("to dir/" + name), wxString::FromUTF8(fetched), error, {}))
                << error;
            EXPECT_EQ(CmpFirstDifference(source, fetched), -1);
            // Prepares the second round: the next download finds 14 bytes here and has to replace
            // them completely.
            TempDir::WriteFile(fetched, "older contents");
        }
    }

    // Nothing of a staged upload stays beside the files.
    EXPECT_EQ(TempDir::Names(Served("to dir")),
              std::set<std::string>(kHostileNames.begin(), kHostileNames.end()));

    const std::string kept = local.File("kept.txt");
    TempDir::WriteFile(kept, "the user's own text\n");
    wxString error;
    // The remote file does not exist, so the request has to fail with a reason, and the file at
    // the local path has to keep its name and its text.
    EXPECT_FALSE(files.Download(At("to dir/not there"), wxString::FromUTF8(kept), error, {}));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempDir::ReadFile(kept), "the user's own text\n");
    EXPECT_EQ(TempDir::Names(local.Path()).count("kept.txt"), 1u);
}

TEST_P(RemoteFilesServers, ListingsNameEveryEntryFindSeesAndStatDescribesOne)
{
    // Builds a tree with hostile names at two levels, an empty folder, a deep one and three kinds
    // of link, and compares the program's listing with what find reports.
    std::vector<TreeEntry> tree;
    for (const std::string& name : kHostileNames) {
        tree.push_back(TreeFile("top/" + name, name));
        // The folder is named after the first four bytes, as in "sub pct%" or "sub plai". In the
        // UTF-8 name those are one two-byte character and two letters, so none is cut in half. The
        // contents are the name twice, which the size check further down relies on.
        tree.push_back(TreeFile("top/sub " + name.substr(0, 4) + "/" + name, name + name));
    }
    tree.push_back(TreeFolder("top/empty folder"));
    tree.push_back(TreeFile("top/deep/er/est/file", "deep"));
    // Links are listed as links, and one to a folder is not entered.
    tree.push_back(TreeLink("top/link to file", "plain.txt"));
    // The target is relative to the link's own folder and leads to top/deep. A listing that
    // entered it would show the entries of "deep" a second time and differ from find, which does
    // not follow links by default.
    tree.push_back(TreeLink("top/sub plai/-link  blanks", "../deep"));
    // Its target does not exist, so listing it must not depend on reaching what it points to.
    tree.push_back(TreeLink("top/dangling", "nowhere"));
    BuildTree(site->Root(), tree);
    OpenToServer(site->Root());
    const std::string top = Served("top");

    for (const bool recursive : {true, false}) {
        SCOPED_TRACE(recursive ? "recursive" : "one level");
        RemoteListingRequest request;
        request.recursive = recursive;
        FileItemList items;
        wxString error;
        ASSERT_TRUE(files.List(At("top"), request, items, error, {})) << error;
        EXPECT_EQ(ListedBelow(items, top), FoundBelow(top, recursive));
        for (const FileItem& item : items) {
            EXPECT_EQ(item.accountId, "S");
            // The folder and the name have to join to the full path with exactly one slash,
            // whether or not the folder already ends in one.
            EXPECT_EQ(item.remoteFolder.EndsWith("/") ? item.remoteFolder + item.name
                                                      : item.remoteFolder + "/" + item.name,
                      item.remotePath);
        }
    }

    FileItem item;
    wxString error;
    // The folder and the file both contain "%" sequences. If they were decoded on the way, the
    // server would be asked for a different path.
    ASSERT_TRUE(files.Stat(At("top/sub pct%/pct%41%2F.txt"), item, error, {})) << error;
    EXPECT_EQ(item.name, "pct%41%2F.txt");
    // The file holds its 13-character name twice, so 26 bytes.
    EXPECT_EQ(item.size, 2 * std::string("pct%41%2F.txt").size());
    EXPECT_FALSE(IsTypeDir(item.type));
    // A trailing slash on the path must still describe the folder.
    ASSERT_TRUE(files.Stat(At("top/empty folder/"), item, error, {})) << error;
    EXPECT_TRUE(IsTypeDir(item.type));
    EXPECT_FALSE(files.Stat(At("top/missing"), item, error, {}));
    // The reason has to name the path that was asked for.
    EXPECT_TRUE(error.Contains("missing")) << error;
}

// A folder tree's item gets the folder's own entries, folders first, each by its full
// path, as find names them.
TEST_P(RemoteFilesServers, ATreeItemsChildrenAreTheFoldersEntriesFoldersFirst)
{
    // The tree has exactly two folders among nine files, and their names differ in case, so the
    // order of the children can be checked by position.
    std::vector<TreeEntry> tree;
    for (const std::string& name : kHostileNames)
        tree.push_back(TreeFile("top/" + name, name));
    tree.push_back(TreeFile("top/zeta folder/inside", "deeper"));
    tree.push_back(TreeFolder("top/Alpha folder"));
    BuildTree(site->Root(), tree);
    OpenToServer(site->Root());
    const std::string top = Served("top");

    std::vector<RemoteTreeChild> children;
    wxString error;
    ASSERT_TRUE(
        ListRemoteTreeChildren(files, "S", wxString::FromUTF8(top + "/"), children, error, {}))
        << error;
    std::set<std::string> listed;
    for (size_t i = 0; i < children.size(); ++i) {
        const RemoteTreeChild& child = children[i];
        // A child's path is the listed folder and its name joined, without a slash at the end even
        // when it is a folder.
        EXPECT_EQ(child.path, wxString::FromUTF8(top + "/") + child.name);
        // The two folders have to fill positions 0 and 1, with files from 2 on.
        EXPECT_EQ(child.folder, i < 2) << child.name;
        listed.insert(std::string(child.name.utf8_str()) + (child.folder ? "/" : ""));
    }
    EXPECT_EQ(listed, FoundBelow(top, false));
    // Fatal if it fails, since the next two lines index into the vector.
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[0].name, "Alpha folder");
    EXPECT_EQ(children[1].name, "zeta folder");

    EXPECT_FALSE(ListRemoteTreeChildren(files, "S", wxString::FromUTF8(top + "/missing"), children,
                                        error, {}));
    // The vector still held the children of the earlier request, so the failed one has to empty
    // it.
    EXPECT_TRUE(children.empty());
    EXPECT_FALSE(error.empty());
}

TEST_P(RemoteFilesServers, ItemsUploadIntoAnExistingFolderAndDeleteFromIt)
{
    // A file already in the target shows that uploading merges into the folder and does not
    // replace it.
    BuildTree(site->Root(), {TreeFile("target/already there", "old\n")});
    OpenToServer(site->Root());
    const std::string from = local.File("from");
    BuildTree(from,
              {TreeFile("a file", "a\n"), TreeFile("folder/inner one", std::string(9000, 'i')),
               TreeFile("folder/deeper/two", "two\n"), TreeFile("-dash%41", "d\n")});
    FileItemList items;
    for (const char* name : {"a file", "folder", "-dash%41"}) {
        FileItem item;
        item.name = wxString::FromUTF8(name);
        // An item is described by its name, its folder and its full path together, as a local
        // listing would give it. The folder is a single item, and what lies below it has to be
        // found by the upload.
        item.localFolder = wxString::FromUTF8(from);
        item.localPath = wxString::FromUTF8(from + "/" + name);
        item.type = std::string(name) == "folder" ? FileItemTypeDirectory : FileItemTypeFile;
        items.push_back(item);
    }
    wxString error;
    ASSERT_TRUE(files.UploadItems(wxString::FromUTF8(from), At("target"), items, error, {}))
        << error;
    // The target had this file before the upload. With the same file added to the source, after
    // the request so that it is not sent, the recursive diff expects two equal trees.
    TempDir::WriteFile(from + "/already there", "old\n");
    // An exit status of 0 means that neither names nor contents differ on either side.
    EXPECT_EQ(
        zdPlatform::RunProcess({"/usr/bin/diff", "-r", "--no-dereference", from, Served("target")})
            .exitStatus,
        0);

    // Drops "-dash%41" from the list, so the deletion covers "a file" and the whole of "folder"
    // and has to leave the other two entries alone.
    items.pop_back();
    ASSERT_TRUE(files.DeleteItems(At("target"), items, error, {})) << error;
    EXPECT_EQ(TempDir::Names(Served("target")),
              (std::set<std::string>{"already there", "-dash%41"}));
}

TEST_P(RemoteFilesServers, RequestsOfTwoThreadsAtOnceEachGetTheirOwnAnswer)
{
    // A second rig on the same server with two connections allowed. The same three threads run
    // first over the fixture's single connection and then over this one.
    RemoteFilesRig twoConnections(*site, "2");
    BuildTree(site->Root(), {TreeFile("one", std::string(400000, '1')),
                             TreeFile("two", std::string(500000, '2')), TreeFile("list/x", "x")});
    OpenToServer(site->Root());
    for (NetRemoteFiles* through : {&files, twoConnections.files.get()}) {
        // Counted from three threads, hence atomic. It rises when a request succeeds and also
        // brought the right contents: three downloads of each of the two files and one listing
        // make 7.
        std::atomic<int> done{0};
        auto fetch = [&](const std::string& name) {
            // The name is captured by value because it belongs to the call of fetch, which returns
            // while the thread runs. The other captures live until the joins below.
            return std::thread([&, name] {
                wxString error;
                for (int n = 0; n < 3; ++n)
                    if (through->Download(At(name), wxString::FromUTF8(local.File(name + ".got")),
                                          error, {}) &&
                        CmpFirstDifference(Served(name), local.File(name + ".got")) == -1)
                        ++done;
            });
        };
        // The two files differ in length and in their digit, so an answer handed to the wrong
        // thread shows up in the comparison.
        std::thread first = fetch("one");
        std::thread second = fetch("two");
        std::thread lister([&] {
            FileItemList items;
            wxString error;
            if (through->List(At("list"), RemoteListingRequest(), items, error, {}) &&
                items.size() == 1 && items.front().name == "x")
                ++done;
        });
        // The requests are made on the other threads and need this one to handle the events, so it
        // cannot simply join them first.
        EXPECT_TRUE(ProcessEventsUntil([&] { return done == 7; }, 120s));
        first.join();
        second.join();
        lister.join();
        EXPECT_EQ(done, 7);
    }
}

TEST_P(RemoteFilesServers, AStopMidTransferAnswersStoppedAndLeavesNothingBehind)
{
    const std::string big = Served("big.bin");
    TempDir::WriteFile(big, "");
    // Truncating upwards gives a sparse file of 8 GiB that takes almost no disk space. It is far
    // too large to arrive within the 300 milliseconds before the stop. The file is written empty
    // first because truncate needs an existing one.
    ASSERT_EQ(::truncate(big.c_str(), 8LL << 30), 0);
    OpenToServer(site->Root());
    const std::string into = local.File("into");
    ::mkdir(into.c_str(), 0755);
    const std::string target = into + "/big.bin";
    TempDir::WriteFile(target, "before\n");

    // Stopped on a worker, then on this thread.
    for (const bool worker : {true, false}) {
        SCOPED_TRACE(worker ? "worker" : "this thread");
        const auto start = std::chrono::steady_clock::now();
        // Turns true once 300 milliseconds have passed and stays so, whichever thread asks. The
        // start time is taken anew for each pass.
        const RemoteStop stop = [&] { return std::chrono::steady_clock::now() - start > 300ms; };
        wxString error;
        auto download = [&] {
            return files.Download(At("big.bin"), wxString::FromUTF8(target), error, stop);
        };
        // On a worker this thread handles the events through OnWorker; otherwise the request is
        // made here and has to handle them itself while it waits.
        EXPECT_FALSE(worker ? OnWorker<bool>(download) : download());
        EXPECT_EQ(error, "Stopped");
        EXPECT_EQ(TempDir::ReadFile(target), "before\n");
        // The folder holds nothing but the target, so a partial file under another name would be
        // seen here.
        EXPECT_EQ(TempDir::Names(into), std::set<std::string>{"big.bin"});
    }

    // An upload stopped midway leaves the server's file as it was and no part beside it.
    const std::string bigLocal = local.File("big local.bin");
    TempDir::WriteFile(bigLocal, "");
    ASSERT_EQ(::truncate(bigLocal.c_str(), 8LL << 30), 0);
    BuildTree(site->Root(), {TreeFile("up/old.bin", "the server's own\n")});
    OpenToServer(site->Root());
    const auto start = std::chrono::steady_clock::now();
    wxString error;
    EXPECT_FALSE(OnWorker<bool>([&] {
        return files.Upload(wxString::FromUTF8(bigLocal), At("up/old.bin"), error,
                            [&] { return std::chrono::steady_clock::now() - start > 300ms; });
    }));
    EXPECT_EQ(error, "Stopped");
    // The request's return does not promise that the server's folder is already clean, so it is
    // looked at again for up to 10 seconds.
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return TempDir::Names(Served("up")) == std::set<std::string>{"old.bin"}; }, 10s));
    EXPECT_EQ(TempDir::ReadFile(Served("up/old.bin")), "the server's own\n");
}

TEST_P(RemoteFilesServers, AWaitingWorkerAnswersFalseWhenTheRemoteFilesShutDown)
{
    // The same sparse 8 GiB file keeps the download busy, so the close below comes while a worker
    // is waiting for its answer.
    const std::string big = Served("big.bin");
    TempDir::WriteFile(big, "");
    ASSERT_EQ(::truncate(big.c_str(), 8LL << 30), 0);
    OpenToServer(site->Root());
    const std::string target = local.File("big.bin");
    wxString error;
    std::atomic<bool> returned{false};
    // Starts as true, so the false checked below must have come from the request. It is a plain
    // bool, written before the atomic flag and read after the join.
    bool result = true;
    std::thread worker([&] {
        result = files.Download(At("big.bin"), wxString::FromUTF8(target), error, {});
        returned = true;
    });
    // The condition is never met, so this just handles events for half a second and lets the
    // worker's transfer get under way.
    ProcessEventsUntil([] { return false; }, 500ms);
    files.Close();
    EXPECT_TRUE(ProcessEventsUntil([&] { return returned.load(); }, 10s));
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_TRUE(error.Contains("shut down")) << error;
    // The manager's shutdown aborts the transfer; nothing half-written appears.
    rig.manager->ShutDown();
    EXPECT_TRUE(ProcessEventsUntil([&] { return rig.manager->IsShutdownComplete(); }, 30s));
    // The target did not exist beforehand, so neither it nor any partial file may be in the folder
    // once the manager is down.
    EXPECT_FALSE(TempDir::Exists(target));
    EXPECT_EQ(TempDir::Names(local.Path()), std::set<std::string>{});
    // A request after the close is refused at once.
    EXPECT_FALSE(files.Download(At("big.bin"), wxString::FromUTF8(target), error, {}));
    // Features returns a plain number, so a refusal looks like a server that offers nothing.
    EXPECT_EQ(files.Features("S", error, {}), 0);
}

TEST_P(RemoteFilesServers, AServerWithoutChecksumCommandsAnnouncesNone)
{
    wxString error;
    // Zero comes back both for a server without such commands and for an account that does not
    // exist. The error text is what tells the second case apart.
    EXPECT_EQ(files.Features("S", error, {}), 0);
    EXPECT_EQ(files.Features("no such account", error, {}), 0);
    EXPECT_FALSE(error.empty());
}

// The items of a listing as one line each, in the listing's order.
std::vector<std::string> ListedLines(const FileItemList& items)
{
    // Unlike ListedBelow, this keeps the order, repeated entries and sizes, so two listings are
    // equal here only if they agree in all three. A file of 5 bytes gives its path followed by "
    // 5".
    std::vector<std::string> lines;
    for (const FileItem& item : items)
        lines.push_back(std::string(item.remotePath.utf8_str()) +
                        (IsTypeDir(item.type) ? "/ " : " ") + std::to_string(item.size));
    return lines;
}

// With three connections allowed an account's first-level folders are listed and its
// items uploaded side by side: what comes out is what one connection gives, in its
// order, and a refused folder or item fails the request by name with the others done.
TEST_P(RemoteFilesServers, OverSeveralConnectionsListingsAndUploadsAreWhatOneGives)
{
    RemoteFilesRig threeConnections(*site, "3");
    std::vector<TreeEntry> tree;
    // Seven folders with two files each. The sizes follow from the folder and the name: in folder
    // 2 the 13-character "pct%41%2F.txt" gets 33 bytes and "deep/er/f" gets 29, so entries mixed
    // up between connections would show.
    for (int folder = 0; folder < 7; ++folder)
        for (const std::string& name : {kHostileNames[folder], std::string("deep/er/f")})
            tree.push_back(TreeFile("top/sub " + std::to_string(folder) + "/" + name,
                                    std::string(folder * 10 + name.size(), 'x')));
    tree.push_back(TreeFile("top/loose file", "loose"));
    tree.push_back(TreeFolder("top/empty folder"));
    BuildTree(site->Root(), tree);
    OpenToServer(site->Root());
    const std::string top = Served("top");

    FileItemList one, three;
    wxString error;
    // The listing over one connection is the reference for the other one. It is made on this
    // thread, and the one over three connections on a worker.
    ASSERT_TRUE(files.List(At("top"), RemoteListingRequest(), one, error, {})) << error;
    ASSERT_TRUE(OnWorker<bool>([&] {
        return threeConnections.files->List(At("top"), RemoteListingRequest(), three, error, {});
    })) << error;
    EXPECT_EQ(ListedBelow(three, top), FoundBelow(top, true));
    EXPECT_EQ(ListedLines(three), ListedLines(one));

    // A folder the server refuses to list fails the whole listing, naming it.
    ASSERT_EQ(::chmod(Served("top/sub 4/deep").c_str(), 0), 0);
    three.clear();
    EXPECT_FALSE(threeConnections.files->List(At("top"), RemoteListingRequest(), three, error, {}));
    EXPECT_TRUE(error.Contains("sub 4/deep")) << error;
    ::chmod(Served("top/sub 4/deep").c_str(), 0777);

    const std::string from = local.File("from");
    std::vector<TreeEntry> sent;
    // Twelve files over nine names: number 9 is "plain.txt 9". The sizes run from 0 to 11000
    // bytes, so an empty file is among them.
    for (int n = 0; n < 12; ++n)
        sent.push_back(TreeFile(kHostileNames[n % kHostileNames.size()] + " " + std::to_string(n),
                                std::string(n * 1000, 'u')));
    sent.push_back(TreeFile("folder/inner/one", "inner\n"));
    BuildTree(from, sent);
    FileItemList items;
    // The names come as a sorted set, which puts "folder" somewhere among the twelve files, giving
    // 13 items.
    for (const std::string& name : TempDir::Names(from)) {
        FileItem item;
        item.name = wxString::FromUTF8(name);
        item.localFolder = wxString::FromUTF8(from);
        item.localPath = wxString::FromUTF8(from + "/" + name);
        item.type = name == "folder" ? FileItemTypeDirectory : FileItemTypeFile;
        items.push_back(item);
    }
    ::mkdir(Served("up").c_str(), 0777);
    OpenToServer(site->Root());
    ASSERT_TRUE(OnWorker<bool>([&] {
        return threeConnections.files->UploadItems(wxString::FromUTF8(from), At("up"), items, error,
                                                   {});
    })) << error;
    EXPECT_EQ(
        zdPlatform::RunProcess({"/usr/bin/diff", "-r", "--no-dereference", from, Served("up")})
            .exitStatus,
        0);

    // An item missing on the local side fails by name; every other one still goes.
    FileItem missing = items.back();
    missing.name = "not here";
    missing.localPath = wxString::FromUTF8(from + "/not here");
    missing.type = FileItemTypeFile;
    // Placed at index 5 of the list, so good items stand before it and after it. The diff below
    // then shows that the failure stopped neither group.
    items.insert(std::next(items.begin(), 5), missing);
    ::mkdir(Served("again").c_str(), 0777);
    OpenToServer(site->Root());
    EXPECT_FALSE(threeConnections.files->UploadItems(wxString::FromUTF8(from), At("again"), items,
                                                     error, {}));
    EXPECT_TRUE(error.Contains("not here")) << error;
    EXPECT_EQ(
        zdPlatform::RunProcess({"/usr/bin/diff", "-r", "--no-dereference", from, Served("again")})
            .exitStatus,
        0);
}

// Files of many folders fetched as one request, over one connection and over three:
// each lands whole at the path asked for, or gets its reason; two names that would be
// one local name with "?" and "*" replaced keep their own bytes; nothing else is left.
TEST_P(RemoteFilesServers, FilesOfManyFoldersComeAtTheirPathsEachWithItsOwnOutcome)
{
    RemoteFilesRig threeConnections(*site, "3");
    std::vector<TreeEntry> tree;
    // Spreads sixty files over seven folders. The sizes grow from 1 to 58824 bytes and the letter
    // changes with the number, so contents that land at the wrong path are noticed.
    for (int n = 0; n < 60; ++n)
        tree.push_back(TreeFile("top/sub " + std::to_string(n % 7) + "/" +
                                    kHostileNames[n % kHostileNames.size()] + " " +
                                    std::to_string(n),
                                std::string(static_cast<size_t>(n) * 997 + 1, 'a' + n % 26)));
    tree.push_back(TreeFile("top/same?name", "question\n"));
    tree.push_back(TreeFile("top/same*name", "star\n"));
    BuildTree(site->Root(), tree);
    OpenToServer(site->Root());
    // The server's login may not read it.
    const size_t unreadable = 7;
    ASSERT_EQ(::chmod(Served(tree[unreadable].path).c_str(), 0), 0);

    for (NetRemoteFiles* over : {&files, threeConnections.files.get()}) {
        SCOPED_TRACE(over == &files ? "one connection" : "three connections");
        const std::string into = local.File(over == &files ? "one" : "three");
        ASSERT_EQ(::mkdir(into.c_str(), 0700), 0);
        // One more than the tree has files: 62 that exist and, at index tree.size(), one that does
        // not.
        std::vector<RemoteFileFetch> fetches(tree.size() + 1);
        for (size_t i = 0; i < tree.size(); ++i)
            fetches[i].remotePath = wxString::FromUTF8(Served(tree[i].path));
        fetches.back().remotePath = At("top/not there").path;
        // The local names are plain indexes, so nothing of a remote name reaches the local path
        // and "same?name" and "same*name" cannot collide.
        for (size_t i = 0; i < fetches.size(); ++i)
            fetches[i].localPath = wxString::FromUTF8(into + "/" + std::to_string(i));
        // The result is false because two of the files must fail. The outcome of each one is
        // written into its own entry of the vector.
        EXPECT_FALSE(OnWorker<bool>([&] { return over->DownloadFiles("S", fetches, {}); }));
        for (size_t i = 0; i < fetches.size(); ++i) {
            const RemoteFileFetch& fetch = fetches[i];
            const std::string fetched(fetch.localPath.utf8_str());
            if (i == unreadable || i == tree.size()) {
                EXPECT_FALSE(fetch.done) << fetched;
                EXPECT_FALSE(fetch.error.empty()) << fetched;
                EXPECT_FALSE(TempDir::Exists(fetched));
            } else {
                EXPECT_TRUE(fetch.done) << fetch.error;
                EXPECT_EQ(CmpFirstDifference(Served(tree[i].path), fetched), -1) << fetched;
            }
        }
        // Of 63 fetches two fail, which leaves 61 files, one less than the tree has. A leftover
        // partial file would raise the count.
        EXPECT_EQ(TempDir::Names(into).size(), tree.size() - 1);
    }
}

// The logins the remote files keep between requests.
class HeldRemoteFilesServers : public RemoteFilesServers
{
protected:
    // An SFTP login lists and sends batches over a session of its own beside libcurl's.
    std::size_t PeersOfALogin() const { return std::string(GetParam().label) == "Sftp" ? 2u : 1u; }
};

// Between two requests another client removes the folder and makes it anew: the login
// kept from the first request lists and uploads into the new folder, not the removed
// one its server would still be in; a folder uploaded there is made in it.
TEST_P(HeldRemoteFilesServers, AKeptLoginReachesTheFolderAnotherClientMadeAnew)
{
    const std::string folder = Served("replaced");
    BuildTree(site->Root(), {TreeFile("replaced/old.txt", "old\n")});
    OpenToServer(site->Root());
    for (const char* name : {"first.txt", "second.txt", "a.txt", "b.txt"})
        TempDir::WriteFile(local.File(name), std::string(name) + " uploaded\n");
    BuildTree(local.Path(), {TreeFile("sub/c.txt", "c uploaded\n")});
    wxString error;
    FileItemList listed;
    ASSERT_TRUE(files.List(At("replaced"), RemoteListingRequest(), listed, error, {})) << error;
    ASSERT_TRUE(files.Upload(wxString::FromUTF8(local.File("first.txt")), At("replaced/first.txt"),
                             error, {}))
        << error;
    // The client ports after a listing and an upload. Comparing them at the end shows whether the
    // same connections were used, since a new one would come from another port.
    const std::set<int> login = ServerPeers(Port());
    ASSERT_EQ(login.size(), PeersOfALogin());

    // Removing and rebuilding gives a different folder under the same path. "planted.txt" tells
    // the new one from the old, which held "old.txt" and "first.txt".
    Lines({"/bin/rm", "-rf", folder});
    BuildTree(site->Root(), {TreeFile("replaced/planted.txt", "planted\n")});
    OpenToServer(site->Root());

    listed.clear();
    ASSERT_TRUE(files.List(At("replaced"), RemoteListingRequest(), listed, error, {})) << error;
    EXPECT_EQ(ListedBelow(listed, folder), (std::set<std::string>{"planted.txt"}));
    ASSERT_TRUE(files.Upload(wxString::FromUTF8(local.File("second.txt")),
                             At("replaced/second.txt"), error, {}))
        << error;
    FileItemList items;
    // Two files and a folder, so the batch also has to create "sub" in the new folder.
    for (const char* name : {"a.txt", "b.txt", "sub"}) {
        FileItem item;
        item.name = name;
        item.localFolder = wxString::FromUTF8(local.Path());
        item.localPath = wxString::FromUTF8(local.File(name));
        item.type = name == std::string("sub") ? FileItemTypeDirectory : FileItemTypeFile;
        items.push_back(item);
    }
    ASSERT_TRUE(
        files.UploadItems(wxString::FromUTF8(local.Path()), At("replaced"), items, error, {}))
        << error;
    // "old.txt" and "first.txt" went with the removed folder, so seeing either here would mean
    // that something had not reached the new one.
    EXPECT_EQ(TempDir::Names(folder),
              (std::set<std::string>{"planted.txt", "second.txt", "a.txt", "b.txt", "sub"}));
    for (const char* name : {"second.txt", "a.txt", "b.txt", "sub/c.txt"})
        EXPECT_EQ(CmpFirstDifference(local.File(name), folder + "/" + name), -1) << name;
    // All of it over the login of the first request and its session.
    const std::set<int> after = ServerPeers(Port());
    EXPECT_EQ(after, login);
}

// Held logins end a while after the last request, and at once when the remote files
// close; none is left open on the server.
TEST_P(HeldRemoteFilesServers, HeldLoginsEndAfterTheLingerAndAtTheClose)
{
    BuildTree(site->Root(), {TreeFile("a/x", "x"), TreeFile("b/y", "y")});
    OpenToServer(site->Root());
    // Allows two connections and ends idle logins after 200 milliseconds. The fixture's own rig
    // has made no request yet, so the server's open connections at this point belong to this rig.
    RemoteFilesRig brief(*site, "2", 200ms);
    FileItemList items;
    wxString error;
    ASSERT_TRUE(brief.files->List(At(""), RemoteListingRequest(), items, error, {})) << error;
    // Asks both sides, since the manager's count can reach zero before the kernel shows the
    // server's sockets as closed.
    EXPECT_TRUE(ProcessEventsUntil(
        [&] {
            return brief.manager->GetActiveConnectionsForAccount("S") == 0 &&
                   ServerPeers(Port()).empty();
        },
        20s));

    ASSERT_TRUE(files.List(At(""), RemoteListingRequest(), items, error, {})) << error;
    // The fixture's rig uses the default linger, so its login is still counted right after the
    // request.
    EXPECT_EQ(rig.manager->GetActiveConnectionsForAccount("S"), 1);
    EXPECT_EQ(ServerPeers(Port()).size(), PeersOfALogin());
    files.Close();
    // Checked without handling any events in between: the close has to give up the login before it
    // returns. The server's end of the connection may take longer, hence the wait below.
    EXPECT_EQ(rig.manager->GetActiveConnectionsForAccount("S"), 0);
    EXPECT_TRUE(ProcessEventsUntil([&] { return ServerPeers(Port()).empty(); }, 20s));
}

// Plain FTP is tested against a server set up for explicit TLS, so what keeps that client
// unencrypted is its protocol setting. The protocol texts are also what BridgeVsftpd compares and
// passes on.
const BridgeSiteCase kBridgeSiteCases[] = {
    {"Ftp",
     [] {
         return std::unique_ptr<BridgeSite>(
             new BridgeVsftpd("FTP", LoopbackFtpServer::Tls::Explicit));
     }},
    {"ExplicitFtps",
     [] {
         return std::unique_ptr<BridgeSite>(
             new BridgeVsftpd("FTPS - Control + Data", LoopbackFtpServer::Tls::Explicit));
     }},
    {"ImplicitFtps",
     [] {
         return std::unique_ptr<BridgeSite>(
             new BridgeVsftpd("FTPS - Implicit", LoopbackFtpServer::Tls::Implicit));
     }},
    {"Sftp", [] { return std::unique_ptr<BridgeSite>(new BridgeSftp); }}};

std::string BridgeSiteCaseLabel(const testing::TestParamInfo<BridgeSiteCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteFilesServers, testing::ValuesIn(kBridgeSiteCases),
                         BridgeSiteCaseLabel);
// Tests belong to the fixture class they are written for, so the derived fixture needs its own
// instantiation. It does not run the base fixture's tests again.
INSTANTIATE_TEST_SUITE_P(Servers, HeldRemoteFilesServers, testing::ValuesIn(kBridgeSiteCases),
                         BridgeSiteCaseLabel);

// An SFTP account's held worker keeps its batches' session from one request to the
// next: the server sees two log-ins (the connection's and the batches' session) for
// any number of uploads, and no more sockets open than for the first.
TEST(RemoteFilesSftpBatches, RequestsOnAHeldWorkerReuseOneSession)
{
    // Declared before the rig, so the server is still there when the rig shuts down.
    BridgeSftp site;
    RemoteFilesRig rig(site);
    TempDir local;
    BuildTree(site.Root(), {TreeFolder("up")});
    OpenToServer(site.Root());
    // Counts the log-ins sshd has logged so far by its "Accepted " lines. The search goes on one
    // character after each hit, or it would find the same one forever.
    const auto logins = [&site] {
        const std::string log = site.site.server.Log();
        int count = 0;
        for (std::size_t at = log.find("Accepted "); at != std::string::npos;
             at = log.find("Accepted ", at + 1))
            ++count;
        return count;
    };
    // Counts this process's own sockets. stat follows each entry to what the descriptor refers to;
    // an entry that is gone by then, such as the one used to read the folder, fails the call and
    // adds nothing.
    const auto sockets = [] {
        int count = 0;
        for (const std::string& name : TempDir::Names("/proc/self/fd")) {
            struct stat info;
            count +=
                ::stat(("/proc/self/fd/" + name).c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
        }
        return count;
    };
    const int before = logins();
    int open = 0;
    // File names carry the round number, so the three uploads add up in "up" and the final check
    // can see that none is missing.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string from = local.File("from" + std::to_string(round));
        BuildTree(from, {TreeFile("f" + std::to_string(round), "round\n"),
                         TreeFile("sub/g" + std::to_string(round), std::string(5000, 'g'))});
        FileItemList items;
        for (const std::string& name : {"f" + std::to_string(round), std::string("sub")}) {
            FileItem item;
            item.name = wxString::FromUTF8(name);
            item.localFolder = wxString::FromUTF8(from);
            item.localPath = wxString::FromUTF8(from + "/" + name);
            item.type = name == "sub" ? FileItemTypeDirectory : FileItemTypeFile;
            items.push_back(item);
        }
        wxString error;
        ASSERT_TRUE(OnWorker<bool>([&] {
            return rig.files->UploadItems(wxString::FromUTF8(from),
                                          {"S", wxString::FromUTF8(site.Root() + "/up")}, items,
                                          error, {});
        })) << error;
        // Measured from the count before the first request: the first round makes the two log-ins
        // and the later ones must add none.
        EXPECT_EQ(logins(), before + 2);
        if (round == 0)
            open = sockets();
        // Round 0 compares the count with itself; from round 1 on, a session opened anew and not
        // closed would raise it.
        EXPECT_EQ(sockets(), open);
    }
    EXPECT_EQ(FoundBelow(site.Root() + "/up", true),
              (std::set<std::string>{"f0", "f1", "f2", "sub/", "sub/g0", "sub/g1", "sub/g2"}));
}

// pyftpdlib answers the checksum commands: each listed file's checksum is the one
// md5sum or zlib's CRC-32 gives for the served file; empty files are not asked.
struct PyFtpChecksumSite : BridgeSite
{
    // The lambda is called on the spot to fill the options, because the server is a member and has
    // to be given them in the initializer list.
    explicit PyFtpChecksumSite(int checksums)
        : server(dir.File("py"), dir.File("root"), [&] {
              LoopbackPyFtpServer::Options options;
              options.checksums = checksums;
              return options;
          }())
    {
    }
    // The folder on disk. The server presents it as "/", so a remote path such as "/sums/a.txt" is
    // appended to this to find the file.
    std::string Root() const override { return server.Root(); }
    AccountSettings Settings() const override
    {
        return {{keyAccountType, "AccountTypeFTP"},
                {keyProtocol, "FTP"},
                {keyPort, wxString::Format("%d", server.Port())},
                {keyUserName, LoopbackPyFtpServer::kUser},
                {keyPassword, LoopbackPyFtpServer::kPassword}};
    }
    std::string Password() const override { return LoopbackPyFtpServer::kPassword; }
    TempDir dir;
    LoopbackPyFtpServer server;
};

std::string Md5Of(const std::string& path)
{
    const std::vector<std::string> out = Lines({"/usr/bin/md5sum", "-b", path});
    // The digest is the first 32 characters of the line. md5sum puts a backslash in front when a
    // name contains one or a line break, and the files asked about here have no such names.
    return out.empty() ? std::string() : out.front().substr(0, 32);
}

std::string Crc32Of(const std::string& path)
{
    const std::vector<std::string> out = Lines(
        {"/usr/bin/python3", "-c",
         "import sys, zlib; print('%08X' % zlib.crc32(open(sys.argv[1], 'rb').read()))", path});
    return out.empty() ? std::string() : out.front();
}

TEST(RemoteFilesChecksums, AChecksumListingCarriesTheServersChecksumOfEveryFile)
{
    struct Case
    {
        int kind;
        // The outside tool that works out the expected value from the file on disk.
        std::function<std::string(const std::string&)> oracle;
    };
    PyFtpChecksumSite site(kAllChecksums);
    // The empty file is there for the exception: it has to be listed, but without a checksum.
    BuildTree(site.Root(), {TreeFile("sums/a.txt", "alpha\n"),
                            TreeFile("sums/name with blanks", std::string(100000, 'b')),
                            TreeFile("sums/sub/inner.bin", std::string("\0\1\2", 3)),
                            TreeFile("sums/empty", "")});
    RemoteFilesRig rig(site);
    for (const Case& c : {Case{RemoteFeatureXMD5, Md5Of}, Case{RemoteFeatureXCRC, Crc32Of}}) {
        SCOPED_TRACE(c.kind);
        RemoteListingRequest request;
        request.checksums = true;
        request.checksumKind = c.kind;
        FileItemList items;
        wxString error;
        ASSERT_TRUE(rig.files->List({"S", "/sums"}, request, items, error, {})) << error;
        int files = 0;
        for (const FileItem& item : items) {
            if (IsTypeDir(item.type))
                continue;
            ++files;
            const std::string served = site.Root() + std::string(item.remotePath.utf8_str());
            // For an empty file the expected text is empty, which demands that the listing carries
            // no checksum for it.
            const std::string expected = item.size == 0 ? std::string() : c.oracle(served);
            // Case is ignored: md5sum prints small letters and the CRC helper capitals, and the
            // server's spelling is not the point.
            EXPECT_TRUE(item.checksum.IsSameAs(wxString::FromUTF8(expected), false))
                << item.remotePath << ": " << item.checksum << " against " << expected;
        }
        // Guards the loop above, which would pass on an empty listing. The folder "sub" is
        // skipped, leaving a.txt, the name with blanks, inner.bin and the empty file.
        EXPECT_EQ(files, 4);
    }
}

// Asked first, and asked again of the login a listing made and kept.
TEST(RemoteFilesChecksums, TheFeaturesAreTheChecksumCommandsTheServerAnnounces)
{
    // The cast gives the list one element type, as the combinations are already int. The
    // expectation below compares the server's flags directly with the client's feature bits, so
    // the two sets of constants have to keep the same values.
    for (const int offered : {int(kAllChecksums), kXcrc | kXsha256, kXmd5 | kXsha1}) {
        SCOPED_TRACE(offered);
        PyFtpChecksumSite site(offered);
        BuildTree(site.Root(), {TreeFile("listed/a.txt", "a\n")});
        for (const bool listedFirst : {false, true}) {
            // A new rig for each order, so that without the listing the question really is the
            // first thing the account is asked.
            RemoteFilesRig rig(site);
            wxString error;
            FileItemList items;
            if (listedFirst)
                ASSERT_TRUE(rig.files->List({"S", "/listed"}, {}, items, error, {})) << error;
            EXPECT_EQ(rig.files->Features("S", error, {}), offered) << error;
            // Asking again has to give the same answer, since the first one must not use it up.
            EXPECT_EQ(rig.files->Features("S", error, {}), offered) << error;
        }
    }
}

// Files of a batch asked with a checksum command: the server's checksums, nothing
// transferred; a file the server has not gets none.
TEST(RemoteFilesChecksums, ABatchOfChecksumsTransfersNothing)
{
    PyFtpChecksumSite site(kAllChecksums);
    BuildTree(site.Root(), {TreeFile("sums/a.txt", "alpha\n"),
                            TreeFile("sums/sub/name with blanks", std::string(100000, 'b')),
                            TreeFile("sums/sub/hash#and?query", "q\n")});
    RemoteFilesRig rig(site);
    TempDir local;
    const std::vector<std::string> paths = {"/sums/a.txt", "/sums/sub/name with blanks",
                                            "/sums/sub/hash#and?query", "/sums/not there"};
    std::vector<RemoteFileFetch> fetches(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        // Remote paths start at the server's "/", while the digest below is worked out from the
        // same text appended to the served folder.
        fetches[i].remotePath = wxString::FromUTF8(paths[i]);
        fetches[i].localPath = wxString::FromUTF8(local.File(std::to_string(i)));
        // Claims one byte, although the files hold 6, 100000 and 2, so a right checksum cannot
        // come from the size given here.
        fetches[i].size = 1;
        // Setting a kind asks for the server's checksum in place of the contents. The batches that
        // leave it at its default get their files transferred.
        fetches[i].checksumKind = RemoteFeatureXMD5;
    }
    // False because of the last path, which does not exist; the three before it still have to be
    // answered.
    EXPECT_FALSE(OnWorker<bool>([&] { return rig.files->DownloadFiles("S", fetches, {}); }));
    // Stops before the last entry, whose failure is checked after the loop.
    for (size_t i = 0; i + 1 < paths.size(); ++i) {
        EXPECT_TRUE(fetches[i].done) << paths[i] << ": " << fetches[i].error;
        EXPECT_TRUE(
            fetches[i].checksum.IsSameAs(wxString::FromUTF8(Md5Of(site.Root() + paths[i])), false))
            << paths[i] << ": " << fetches[i].checksum;
    }
    EXPECT_FALSE(fetches.back().done);
    EXPECT_FALSE(fetches.back().error.empty());
    // A local path was named for each file, and yet nothing may have been written to any of them.
    EXPECT_TRUE(TempDir::Names(local.Path()).empty());
}

} // namespace

namespace {

// pyftpdlib serves its folder as "/": the server's root lists like any folder, its
// files stat through it, and patterns pick the entries below the listed folder.
TEST(RemoteFilesRoot, TheServersRootListsAndPatternsChooseBelowTheListedFolder)
{
    // With 0 the server offers no checksum commands, which this test does not need.
    PyFtpChecksumSite site(0);
    BuildTree(site.Root(), {TreeFile("top.txt", "t\n"), TreeFile("keep.log", "l\n"),
                            TreeFile("dir/inner.txt", "i\n"), TreeFile("dir/inner.log", "l\n")});
    RemoteFilesRig rig(site);
    FileItemList items;
    wxString error;
    RemoteListingRequest request;
    ASSERT_TRUE(rig.files->List({"S", "/"}, request, items, error, {})) << error;
    std::set<std::string> listed;
    for (const FileItem& item : items)
        listed.insert(std::string(item.remotePath.utf8_str()));
    // Paths below the root carry a single slash in front: "/top.txt", not "//top.txt". The folder
    // itself is listed along with what is in it.
    EXPECT_EQ(listed, (std::set<std::string>{"/top.txt", "/keep.log", "/dir", "/dir/inner.txt",
                                             "/dir/inner.log"}));
    FileItem item;
    ASSERT_TRUE(rig.files->Stat({"S", "/top.txt"}, item, error, {})) << error;
    EXPECT_EQ(item.size, 2);
    // The root has no parent folder to look it up in, and still has to be described as a folder.
    ASSERT_TRUE(rig.files->Stat({"S", "/"}, item, error, {})) << error;
    EXPECT_TRUE(IsTypeDir(item.type));

    // The folder holds inner.txt and inner.log, so leaving out "*.log" has to leave one entry.
    request.exclude.Add("*.log");
    ASSERT_TRUE(rig.files->List({"S", "/dir"}, request, items, error, {})) << error;
    // The list still held the five entries of the root, so this size also shows that a listing
    // replaces what was in it.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().name, "inner.txt");
    // Cleared first so that the include pattern is judged alone; it has to arrive at the same
    // single file.
    request.exclude.clear();
    request.include.Add("*.txt");
    ASSERT_TRUE(rig.files->List({"S", "/dir"}, request, items, error, {})) << error;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().name, "inner.txt");
}

} // namespace
