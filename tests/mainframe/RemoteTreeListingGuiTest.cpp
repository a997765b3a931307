// The main window lists a remote folder into the children of a tree item, against the
// real vsftpd and sshd on loopback: the listing runs on a loader thread and the item is
// filled on this thread once the server answered, only while the tree and the item
// still exist. What the tree shows is judged against find on the server's disk.
#include "MainFrameFixture.h"

#include "Net/ServerSites.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "Net/wx/model/RemoteTreeChildren.h"
#include "mainframe/stFTPTreeItem.h"
#include "platform/Process.h"
#include "support/FolderTree.h"

#include <wx/dirctrl.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct TreeSiteCase
{
    const char* label;
    std::function<std::unique_ptr<Site>()> make;
};

void PrintTo(const TreeSiteCase& c, std::ostream* os)
{
    *os << c.label;
}

// Names the tree must show as the server names them, folders among them.
const std::vector<std::string> kHostileTreeNames = {
    "name with  blanks", "-leading-dash", "pct%41%2F", "50% off", "\xc3\xbcnicode \xe2\x82\xac"};

// The entries directly below folder on disk, folders marked "/".
std::set<std::string> FoundOnServer(const std::string& folder)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(
        {"/usr/bin/find", folder, "-mindepth", "1", "-maxdepth", "1", "-printf", "%P%y\\n"});
    EXPECT_EQ(run.exitStatus, 0);
    std::set<std::string> found;
    for (std::string line : run.out) {
        const char kind = line.back();
        line.pop_back();
        found.insert(kind == 'd' ? line + "/" : line);
    }
    return found;
}

class RemoteTreeListing : public MainFrame, public ::testing::WithParamInterface<TreeSiteCase>
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        if (HasFatalFailure())
            return;
        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = own.File("known_hosts");
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountSettings settings = SiteAccount(*site, "T");
        settings[orv::keyPassword] = TestAccount::kPassword;
        orv::AccountList accounts;
        accounts.Insert(settings);
        manager->SetAccountList(accounts);
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
        orv::SetProgramRemoteFiles(files);
        window = new wxFrame(nullptr, wxID_ANY, "remote tree");
        tree = new wxTreeCtrl(window, wxID_ANY);
    }
    void TearDown() override
    {
        if (!files)
            return;
        if (window)
            window->Destroy();
        if (frame) {
            EXPECT_TRUE(Listed());
            MainFrame::TearDown();
        }
        files->Close();
        manager->ShutDown();
        EXPECT_TRUE(PumpUntil([&] { return manager->IsShutdownComplete(); }, 30));
    }

    std::string Served(const std::string& path) const { return site->Root() + "/" + path; }
    wxTreeItemId Root(const wxString& path, const wxString& account = "T")
    {
        tree->DeleteAllItems();
        return tree->AddRoot("T", -1, -1, new wxDirItemData(path, account, true));
    }
    static wxDirItemData* DataOf(wxTreeCtrl& in, const wxTreeItemId& item)
    {
        return dynamic_cast<wxDirItemData*>(in.GetItemData(item));
    }
    std::vector<wxTreeItemId> Children(const wxTreeItemId& item) const
    {
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(item, cookie); c.IsOk();
             c = tree->GetNextChild(item, cookie))
            children.push_back(c);
        return children;
    }
    // The children's names as find prints them; each child's record checked on the way.
    std::set<std::string> Shown(const wxTreeItemId& item, const std::string& folder)
    {
        std::set<std::string> shown;
        bool filesBegun = false;
        for (const wxTreeItemId& child : Children(item)) {
            const wxString name = tree->GetItemText(child);
            const wxDirItemData* data = DataOf(*tree, child);
            if (!data) {
                ADD_FAILURE() << name << " has no record";
                continue;
            }
            EXPECT_EQ(data->m_path, wxString::FromUTF8(folder == "/" ? "/" : folder + "/") + name);
            EXPECT_EQ(data->m_name, "T");
            EXPECT_EQ(tree->ItemHasChildren(child), data->m_isDir) << name;
            const int image = data->m_isDir ? wxFileIconsTable::folder : wxFileIconsTable::file;
            EXPECT_EQ(tree->GetItemImage(child), image) << name;
            EXPECT_EQ(tree->GetItemImage(child, wxTreeItemIcon_Selected), image) << name;
            // Folders first.
            EXPECT_FALSE(filesBegun && data->m_isDir) << name;
            filesBegun = filesBegun || !data->m_isDir;
            shown.insert(std::string(name.utf8_str()) + (data->m_isDir ? "/" : ""));
        }
        return shown;
    }
    bool Listed()
    {
        return PumpUntil([&] { return frame->RemoteTreeListingsRunning() == 0; }, 60);
    }

    std::unique_ptr<Site> site = GetParam().make();
    TempDir own;
    orv::NetConnectionSettings connection;
    TestAnswerer answerer{TestAccount::kPassword};
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
    wxFrame* window = nullptr;
    wxTreeCtrl* tree = nullptr;
};

void BuildServedTree(const Site& site)
{
    std::vector<TreeEntry> entries;
    for (const std::string& name : kHostileTreeNames) {
        entries.push_back(TreeFile("top/" + name + ".txt", name));
        entries.push_back(TreeFile("top/" + name + "/inside " + name, name));
    }
    entries.push_back(TreeFolder("top/Empty folder"));
    BuildTree(site.Root(), entries);
    zdPlatform::RunProcess({"/bin/chmod", "-R", "a+rwX", site.Root()});
}

TEST_P(RemoteTreeListing, ChildrenAreTheFoldersEntriesAndEachFolderChildListsAgain)
{
    BuildServedTree(*site);
    const std::string top = Served("top");
    const wxTreeItemId root = Root(wxString::FromUTF8(top + "/"));
    tree->AppendItem(root, "left from before");

    ASSERT_TRUE(frame->ListDirToSMFTP(tree, root));
    ASSERT_TRUE(Listed());
    EXPECT_EQ(Shown(root, top), FoundOnServer(top));

    // Each folder child again, through the window's event, as the tree's owner asks.
    const std::vector<wxTreeItemId> children = Children(root);
    int folders = 0;
    for (const wxTreeItemId& child : children) {
        const wxDirItemData* data = DataOf(*tree, child);
        if (!data || !data->m_isDir)
            continue;
        ++folders;
        auto* event = new orvCommandEvent(zdxEVT_LOAD_FTP_LIST, wxID_ANY);
        event->SetClientData(new stFTPTreeItem{tree, child});
        wxQueueEvent(frame, event);
    }
    EXPECT_EQ(folders, static_cast<int>(kHostileTreeNames.size()) + 1);
    EXPECT_TRUE(PumpUntil([&] { return frame->RemoteTreeListingsRunning() > 0; }));
    ASSERT_TRUE(Listed());
    for (const wxTreeItemId& child : children) {
        const wxDirItemData* data = DataOf(*tree, child);
        if (!data || !data->m_isDir)
            continue;
        const std::string folder(data->m_path.utf8_str());
        SCOPED_TRACE(folder);
        EXPECT_EQ(Shown(child, folder), FoundOnServer(folder));
    }
}

std::set<std::string> NamesFoundOnServer(const std::string& folder)
{
    std::set<std::string> names;
    for (std::string entry : FoundOnServer(folder)) {
        if (entry.back() == '/')
            entry.pop_back();
        names.insert(entry);
    }
    return names;
}

// The machine's own root: what comes and goes there during the listing may be either
// way, and an FTP server may keep names starting with "." to itself.
TEST_P(RemoteTreeListing, ThePlaceholderListsTheServersRoot)
{
    const wxTreeItemId root = Root(orv::kRemoteTreeRootPlaceholder);
    const std::set<std::string> before = NamesFoundOnServer("/");
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, root));
    ASSERT_TRUE(Listed());
    const std::set<std::string> after = NamesFoundOnServer("/");
    std::set<std::string> names;
    for (const wxTreeItemId& child : Children(root)) {
        const wxString name = tree->GetItemText(child);
        names.insert(std::string(name.utf8_str()));
        EXPECT_EQ(DataOf(*tree, child)->m_path, "/" + name);
    }
    for (const std::string& name : names)
        EXPECT_TRUE(before.count(name) || after.count(name)) << name;
    for (const std::string& name : before)
        if (after.count(name) && name[0] != '.')
            EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_TRUE(names.count("usr") && names.count("etc"));
}

TEST_P(RemoteTreeListing, AFolderThatCannotBeListedLeavesTheItemWithoutChildren)
{
    BuildServedTree(*site);
    const wxTreeItemId root = Root(wxString::FromUTF8(Served("top/not there")));
    tree->AppendItem(root, "left from before");
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, root));
    ASSERT_TRUE(Listed());
    EXPECT_EQ(tree->GetChildrenCount(root), 0u);
}

// The answer finds the item gone: nothing is added anywhere, also not to a new item the
// tree made meanwhile for another folder.
TEST_P(RemoteTreeListing, AnItemDeletedWhileItsListingRunsIsNotTouched)
{
    BuildServedTree(*site);
    const std::string top = Served("top");
    const wxTreeItemId root = Root(wxString::FromUTF8(top));
    const wxTreeItemId doomed = tree->AppendItem(
        root, "top", -1, -1, new wxDirItemData(wxString::FromUTF8(top), "T", true));
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, doomed));
    // Before this thread handles any answer.
    tree->Delete(doomed);
    const wxTreeItemId other =
        tree->AppendItem(root, "other", -1, -1,
                         new wxDirItemData(wxString::FromUTF8(Served("elsewhere")), "T", true));
    ASSERT_TRUE(Listed());
    EXPECT_EQ(Children(root), std::vector<wxTreeItemId>{other});
    EXPECT_EQ(tree->GetChildrenCount(other), 0u);

    // An event for an item deleted before it was handled does nothing either.
    auto* event = new orvCommandEvent(zdxEVT_LOAD_FTP_LIST, wxID_ANY);
    event->SetClientData(new stFTPTreeItem{tree, other});
    wxQueueEvent(frame, event);
    tree->Delete(other);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(frame->RemoteTreeListingsRunning(), 0u);
    EXPECT_EQ(tree->GetChildrenCount(root), 0u);
}

TEST_P(RemoteTreeListing, ATreeClosedWhileItsListingRunsIsNotTouched)
{
    BuildServedTree(*site);
    const wxTreeItemId root = Root(wxString::FromUTF8(Served("top")));
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, root));
    // And an event for it, still queued when the tree goes.
    auto* event = new orvCommandEvent(zdxEVT_LOAD_FTP_LIST, wxID_ANY);
    event->SetClientData(new stFTPTreeItem{tree, root});
    wxQueueEvent(frame, event);
    window->Destroy();
    window = nullptr;
    wxTheApp->ProcessIdle(); // the tree is deleted here
    tree = nullptr;
    EXPECT_TRUE(Listed());
    EXPECT_EQ(frame->RemoteTreeListingsRunning(), 0u);

    // The window goes on listing into a tree of another window.
    window = new wxFrame(nullptr, wxID_ANY, "remote tree");
    tree = new wxTreeCtrl(window, wxID_ANY);
    const std::string top = Served("top");
    const wxTreeItemId again = Root(wxString::FromUTF8(top));
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, again));
    ASSERT_TRUE(Listed());
    EXPECT_EQ(Shown(again, top), FoundOnServer(top));
}

// The answer of a listing still running when the main window goes is dropped, and the
// loader, asked to stop, ends.
TEST_P(RemoteTreeListing, TheMainWindowClosedWhileAListingRunsLeavesTheTreeAlone)
{
    BuildServedTree(*site);
    const wxTreeItemId root = Root(wxString::FromUTF8(Served("top")));
    ASSERT_TRUE(frame->ListDirToSMFTP(tree, root));
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    // The loader's record held the remote files until it ended.
    EXPECT_TRUE(PumpUntil([&] { return files.use_count() == 1; }, 60));
    EXPECT_EQ(tree->GetChildrenCount(root), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RemoteTreeListing,
    ::testing::Values(TreeSiteCase{"FTP", [] { return std::unique_ptr<Site>(new FtpSite); }},
                      TreeSiteCase{"SFTP", [] { return std::unique_ptr<Site>(new SftpSite); }}),
    [](const auto& info) { return std::string(info.param.label); });

// What is refused at once, and what is taken without listing anything.
TEST_F(MainFrame, ARemoteTreeItemWithoutAFolderOrAccountListsNothing)
{
    auto* window = new wxFrame(nullptr, wxID_ANY, "remote tree");
    auto* tree = new wxTreeCtrl(window, wxID_ANY);
    const wxTreeItemId root = tree->AddRoot("root");
    const struct
    {
        const char* label;
        wxTreeItemData* data;
        bool result;
    } cases[] = {
        {"no record", nullptr, true},
        {"no path", new wxDirItemData("", "T", true), true},
        {"no account", new wxDirItemData("/pub", "", true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const wxTreeItemId item = tree->AppendItem(root, c.label, -1, -1, c.data);
        tree->AppendItem(item, "kept");
        EXPECT_EQ(frame->ListDirToSMFTP(tree, item), c.result);
        EXPECT_EQ(frame->RemoteTreeListingsRunning(), 0u);
        EXPECT_EQ(tree->GetChildrenCount(item), 1u);
    }
    EXPECT_FALSE(frame->ListDirToSMFTP(nullptr, root));
    EXPECT_FALSE(frame->ListDirToSMFTP(tree, wxTreeItemId()));

    // Without the program's remote files nothing can be listed.
    const std::shared_ptr<orv::RemoteFiles> installed = orv::ProgramRemoteFiles();
    ASSERT_NE(installed, nullptr);
    orv::SetProgramRemoteFiles(nullptr);
    const wxTreeItemId item =
        tree->AppendItem(root, "remote", -1, -1, new wxDirItemData("/pub", "T", true));
    EXPECT_FALSE(frame->ListDirToSMFTP(tree, item));
    orv::SetProgramRemoteFiles(installed);
    window->Destroy();
}

} // namespace
