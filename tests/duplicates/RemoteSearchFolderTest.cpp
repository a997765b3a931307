// Remote search folders over remote files served from a local folder: a search over a
// folder and its served copy finds what the search over the two local copies finds,
// contents are fetched only for size mates and removed afterwards, and every failure
// is reported with the file or folder it concerns and never makes a match.
#include "DuplicateSearchTestTools.h"
#include "FolderBackedRemoteFiles.h"

#include "Config/NativePath.h"
#include "duplicates/DuplicateActions.h"
#include "duplicates/RemoteSearchFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// Builds the tree that each test searches. The counts 14 and 16 expected further down come from
// this list, so adding or removing a file here changes them.
void PlantServedTree(const std::string& a)
{
    // t1, t2 and t3 have the same 65539 bytes in size and the same first 65536, so telling t3
    // apart takes a comparison up to the end.
    const std::string head(65536, 'h');
    const std::vector<std::pair<std::string, std::string>> files{
        {"x.txt", "alpha"},
        {"sub/x-copy.txt", "alpha"},
        {"sub/deep/y", "beta beta"},
        {"z", "beta beta"},
        {"s1", "1234"},
        {"s2", "abcd"},
        {"t1", head + "one"},
        {"sub/t2", head + "one"},
        {"t3", head + "two"},
        {".hid/h", "alpha"},
        {".dot", "alpha"},
        {"empty1", ""},
        {"sub/empty2", ""},
        {"skip/w", "alpha"},
        {"name with space.txt", "gamma"},
        {"pct%41#?.txt", "gamma"},
    };
    for (const char* folder : {"", "/sub", "/sub/deep", "/.hid", "/skip"})
        mkdir((a + folder).c_str(), 0755);
    for (const auto& [name, content] : files)
        Write(a + "/" + name, content);
    // A relative link, so the copy made with cp -a holds a link of its own to its own x.txt. It is
    // not to be counted as a file.
    symlink("x.txt", (a + "/lnk").c_str());
}

class RemoteSearchFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlantServedTree(m_dir.File("a"));
        // The archive mode keeps times and links, so the two trees differ in nothing but their
        // place.
        Output({"cp", "-a", "--", m_dir.File("a"), m_dir.File("b")});
        mkdir(m_dir.File("private").c_str(), 0700);
    }
    wxString Local(const std::string& name) const { return FromNativeBytes(m_dir.File(name)); }
    // Reads m_remote anew at each call, so a test that replaces the object gets the new one in its
    // next search.
    DuplicateRemoteSide Side() { return {m_remote, m_dir.File("private")}; }
    SearchOutcome Search(zdxDuplicateCriteria criteria, const std::vector<wxString>& folders)
    {
        criteria.m_searchFolders = folders;
        return RunSearch(criteria, Side());
    }
    PathGroupSet Tagged(const SearchOutcome& out) const
    {
        // The local b and its served address share the tag B, which lets groups from a local and a
        // remote search be compared as equal sets.
        return TaggedGroups(out.groups, {{Local("a"), "A"}, {Local("b"), "B"}, {kServed, "B"}});
    }

    const wxString kServed = "sftp://fake:22/b";
    TempDir m_dir;
    // Needs the path of m_dir, which therefore has to be declared first.
    std::shared_ptr<FolderBackedRemoteFiles> m_remote =
        std::make_shared<FolderBackedRemoteFiles>(m_dir.Path());
};

// For each set of criteria, the search over a and the local b gives the expected result for the
// search over a and the served b, so no groups have to be written out by hand.
TEST_F(RemoteSearchFolderTest, LocalAndServedCopyGroupLikeTwoLocalCopies)
{
    struct Case
    {
        const char* name;
        std::function<void(zdxDuplicateCriteria&)> set;
    };
    const Case cases[] = {
        {"content", [](zdxDuplicateCriteria&) {}},
        {"size only",
         [](zdxDuplicateCriteria& c) {
             // By size alone more files fall together: alpha and gamma both have five bytes, and
             // s1 and s2 both have four.
             c.m_fileContentChecked = 0;
             c.m_fileSizeChecked = 1;
         }},
        {"name and content", [](zdxDuplicateCriteria& c) { c.m_fileNameChecked = 1; }},
        {"hidden and empty ignored",
         [](zdxDuplicateCriteria& c) {
             c.m_ignoreHiddenFiles = 1;
             c.m_ignoreZeroBytes = 1;
         }},
        {"no subfolders", [](zdxDuplicateCriteria& c) { c.m_ignoreSubFolders = 1; }},
        {"excluded folder", [](zdxDuplicateCriteria& c) { c.m_excludeFolder = {"skip"}; }},
        {"included names",
         [](zdxDuplicateCriteria& c) {
             c.m_includeFilter = {"*.txt", "t#"};
         }},
        {"excluded names", [](zdxDuplicateCriteria& c) { c.m_excludeFilter = {"x*"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zdxDuplicateCriteria criteria = ContentCriteria({});
        c.set(criteria);
        const SearchOutcome local = Search(criteria, {Local("a"), Local("b")});
        const SearchOutcome remote = Search(criteria, {Local("a"), kServed});
        ASSERT_TRUE(local.finished && remote.finished);
        // Guards the comparison below, which two empty results would also pass.
        EXPECT_FALSE(local.groups.empty());
        EXPECT_EQ(Tagged(remote), Tagged(local));
        EXPECT_EQ(remote.summary.files, local.summary.files);
        EXPECT_TRUE(remote.summary.unreadable.empty());
        EXPECT_TRUE(remote.summary.refusedFolders.empty());
    }
}

TEST_F(RemoteSearchFolderTest, ContentIsFetchedOnlyForSizeMatesAndRemovedAfterwards)
{
    zdxDuplicateCriteria criteria = ContentCriteria({});
    m_remote->failDownload.clear();
    Search(criteria, {Local("a"), kServed});
    // The list of local paths downloads were written to, copied here because the second search is
    // compared with it.
    const std::vector<std::string> fetched = m_remote->DownloadedTo();
    // Each of the 16 served files has its twin in a/; the two empty ones need no
    // download, and the link is no file.
    EXPECT_EQ(fetched.size(), 14u);
    for (const std::string& copy : fetched) {
        // rfind with start 0 can match at the beginning alone, so this asks whether the path
        // starts with the prefix.
        EXPECT_EQ(copy.rfind(m_dir.File("private/ZDXFDRemote-"), 0), 0u) << copy;
        EXPECT_FALSE(TempDir::Exists(copy)) << copy;
    }
    EXPECT_TRUE(TempDir::Names(m_dir.File("private")).empty());

    // Without the content criterion nothing is downloaded.
    criteria.m_fileContentChecked = 0;
    criteria.m_fileSizeChecked = 1;
    Search(criteria, {Local("a"), kServed});
    // The list keeps growing over the life of the object, so an unchanged length of 14 means that
    // the second search fetched nothing.
    EXPECT_EQ(m_remote->DownloadedTo().size(), fetched.size());
}

// Each row breaks one thing and names where it must appear: a folder that cannot be searched under
// refusedFolders, a single file that cannot be compared under unreadable. In both cases the search
// itself still finishes.
TEST_F(RemoteSearchFolderTest, FailuresAreReportedAndNeverMatch)
{
    struct Case
    {
        const char* name;
        std::function<void(FolderBackedRemoteFiles&)> set;
        std::vector<wxString> folders;
        bool unreachable; // search without remote files
        // Filled in for folder failures; left empty, it selects the checks for a single unreadable
        // file.
        wxString refused; // the folder refused and the reason's start
        wxString unreadable;
        const char* reason;
    };
    const Case cases[] = {
        {"download fails",
         [](FolderBackedRemoteFiles& r) { r.failDownload = {"/b/z"}; },
         {kServed},
         false,
         "",
         "sftp://fake:22/b/z",
         "550 Permission denied"},
        {"file changed",
         [](FolderBackedRemoteFiles& r) { r.growOnDownload = {"/b/z"}; },
         {kServed},
         false,
         "",
         "sftp://fake:22/b/z",
         "The file has changed on the server since the search listed it."},
        {"listing fails",
         [](FolderBackedRemoteFiles& r) { r.failList = true; },
         {kServed},
         false,
         kServed,
         "",
         "421 Service not available"},
        {"no account",
         [](FolderBackedRemoteFiles&) {},
         {"ftp://nobody:21/b"},
         false,
         "ftp://nobody:21/b",
         "",
         "No remote account serves this address."},
        {"no remote files",
         [](FolderBackedRemoteFiles&) {},
         {kServed},
         true,
         kServed,
         "",
         "Remote files cannot be reached: remote files could not be started."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row, so the failure set by one does not carry over to the next.
        m_remote = std::make_shared<FolderBackedRemoteFiles>(m_dir.Path());
        c.set(*m_remote);
        zdxDuplicateCriteria criteria = ContentCriteria({});
        // The local folder is searched in each row as well, so a failing remote folder is seen not
        // to stop the rest.
        std::vector<wxString> folders{Local("a")};
        folders.insert(folders.end(), c.folders.begin(), c.folders.end());
        criteria.m_searchFolders = folders;
        const SearchOutcome out = RunSearch(
            criteria, c.unreachable ? DuplicateRemoteSide{nullptr, m_dir.File("private")} : Side());
        ASSERT_TRUE(out.finished);
        // A file whose content could not be obtained may appear in no group, although its size
        // matches others.
        for (const DuplicateGroup& group : out.groups)
            for (const stDupFileData& file : group.files)
                EXPECT_NE(file.m_path, c.unreadable);
        if (!c.refused.empty()) {
            ASSERT_EQ(out.summary.refusedFolders.size(), 1u);
            EXPECT_EQ(out.summary.refusedFolders[0].path, c.refused);
            EXPECT_EQ(out.summary.refusedFolders[0].reason, c.reason);
        } else {
            ASSERT_EQ(out.summary.unreadable.size(), 1u);
            EXPECT_EQ(out.summary.unreadable[0].path, c.unreadable);
            EXPECT_EQ(out.summary.unreadable[0].reason, c.reason);
            // Its twins still match each other.
            EXPECT_TRUE(Tagged(out).count({"A/sub/deep/y", "A/z", "B/sub/deep/y"}));
        }
        EXPECT_TRUE(TempDir::Names(m_dir.File("private")).empty());
    }
}

// The same folder is given plainly, with a slash at its end and again through its subfolder sub.
// The overlap must neither raise the file count nor let a file become its own duplicate.
TEST_F(RemoteSearchFolderTest, AServedFileReachedTwiceIsOneFile)
{
    zdxDuplicateCriteria criteria = ContentCriteria({});
    criteria.m_ignoreZeroBytes = 1;
    const SearchOutcome once = Search(criteria, {kServed});
    const SearchOutcome thrice =
        Search(criteria, {kServed, "sftp://fake:22/b/", "sftp://fake:22/b/sub"});
    EXPECT_EQ(Tagged(thrice), Tagged(once));
    EXPECT_EQ(thrice.summary.files, once.summary.files);
    for (const DuplicateGroup& group : thrice.groups) {
        std::set<wxString> paths;
        for (const stDupFileData& file : group.files)
            EXPECT_TRUE(paths.insert(file.m_remotePath).second) << file.m_path;
    }
}

// With the creation date as the sole criterion, files that have none must not count as equal to
// each other. They are still counted, all 16 of them, but form no group.
TEST_F(RemoteSearchFolderTest, ServedFilesHaveNoCreationDateToMatchBy)
{
    zdxDuplicateCriteria criteria;
    criteria.m_fileDateChecked = 1;
    criteria.m_fileDateCreated = 1;
    // Turned off so that the modification time cannot bring files together in place of the
    // creation date.
    criteria.m_fileDateModified = 0;
    const SearchOutcome out = Search(criteria, {kServed});
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.groups.empty());
    EXPECT_EQ(out.summary.files, 16u);
}

// In an address a bare # or ? would end the path, and %41 would read as A. The served path
// therefore writes %, # and ? as %25, %23 and %3F, while the local path of the twin keeps the name
// as it is on disk.
TEST_F(RemoteSearchFolderTest, AServedNameWithEscapeCharactersKeepsThemEscapedInItsPath)
{
    zdxDuplicateCriteria criteria = ContentCriteria({});
    criteria.m_includeFilter = {"pct*"};
    const SearchOutcome out = Search(criteria, {Local("a"), kServed});
    // The filter leaves one file on each side, and their equal content makes them a single pair.
    ASSERT_EQ(out.groups.size(), 1u);
    std::set<wxString> paths;
    for (const stDupFileData& file : out.groups[0].files)
        paths.insert(file.m_path);
    EXPECT_EQ(paths,
              (std::set<wxString>{Local("a") + "/pct%41#?.txt", kServed + "/pct%2541%23%3F.txt"}));
}

// Checks the three places where a folder's address comes back to the user: the paths of found
// files, unreadable files and refused folders. Each keeps the user name and drops the password.
TEST_F(RemoteSearchFolderTest, APasswordInAStoredFolderIsNeverShown)
{
    zdxDuplicateCriteria criteria = ContentCriteria({});
    // Makes one download fail so that the list of unreadable files has an address to check.
    m_remote->failDownload = {"/b/z"};
    const SearchOutcome out = Search(criteria, {"sftp://me:pw@fake:22/b/", "ftp://me:pw@h:21/x"});
    ASSERT_FALSE(out.groups.empty());
    for (const DuplicateGroup& group : out.groups)
        for (const stDupFileData& file : group.files)
            EXPECT_TRUE(file.m_path.StartsWith("sftp://me@fake:22/b/")) << file.m_path;
    ASSERT_EQ(out.summary.unreadable.size(), 1u);
    EXPECT_EQ(out.summary.unreadable[0].path, "sftp://me@fake:22/b/z");
    ASSERT_EQ(out.summary.refusedFolders.size(), 1u);
    EXPECT_EQ(out.summary.refusedFolders[0].path, "ftp://me@h:21/x");
}

// Passes a mixed group of two local and two served files to the actions, with remote files that
// refuse to delete or rename. The local ones go, the served ones are reported as failures, and no
// address is taken for a path on the local disk.
TEST_F(RemoteSearchFolderTest, ActionsNeverTouchAServedFileNorALocalLookalike)
{
    zdxDuplicateCriteria criteria = ContentCriteria({});
    criteria.m_includeFilter = {"z", "y"};
    const SearchOutcome out = Search(criteria, {Local("a"), kServed});
    ASSERT_EQ(out.groups.size(), 1u);
    std::vector<stDupFileData> files = out.groups[0].files;
    ASSERT_EQ(files.size(), 4u);
    // A local path spelt like the URL, where a careless action would land.
    char* before = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(m_dir.Path().c_str()), 0);
    Output({"mkdir", "-p", "sftp:/fake:22/b"});
    Write("sftp:/fake:22/b/z", "beta beta");
    DeletePlan plan;
    // Aims at the whole group, local and served files alike, by filling in the plan by hand.
    for (size_t i = 0; i < files.size(); ++i)
        plan.targets.push_back(i);
    const DeleteOutcome outcome = DeleteDuplicates(files, plan, false, m_remote.get());
    wxString reason;
    size_t remote = 0;
    // Has no bound of its own; it ends because two of the four files in the group are served ones.
    while (!files[remote].m_isRemote)
        ++remote;
    EXPECT_FALSE(RenameDuplicate(files, remote, "renamed", reason, m_remote.get()));
    EXPECT_EQ(reason, "Renaming files on a server is not available here.");
    EXPECT_TRUE(TempDir::Exists("sftp:/fake:22/b/z"));
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(before), 0);
    free(before);
    EXPECT_EQ(outcome.deleted, 2);
    ASSERT_EQ(outcome.failures.size(), 2u);
    for (const UnreadablePath& failure : outcome.failures) {
        EXPECT_TRUE(failure.path.StartsWith(kServed)) << failure.path;
        EXPECT_EQ(failure.reason, "not served by this fake");
    }
    // The files behind the served addresses are still on disk, so the reported failures match what
    // happened.
    EXPECT_TRUE(TempDir::Exists(m_dir.File("b/z")));
    EXPECT_TRUE(TempDir::Exists(m_dir.File("b/sub/deep/y")));
}

// Covers how the path of a listed file below the searched folder is worked out from what the
// server reports, with or without a slash at the folder's end.
TEST(RemoteEntryRelativePath, BelowTheListedFolder)
{
    struct Case
    {
        const char* folder;
        const char* remotePath;
        const char* remoteFolder;
        const char* expected;
    };
    // When remotePath is empty, the folder and name take its place: b/sub and x below b give
    // sub/x. The row with /srv/bb shows that a shared beginning is not enough; the match has to
    // end at a slash.
    const Case cases[] = {
        {"/srv/b", "/srv/b/sub/x", "/srv/b/sub", "sub/x"},
        {"/srv/b/", "/srv/b/x", "/srv/b", "x"},
        {"/", "/x/y", "/x", "x/y"},
        {"b", "", "b/sub", "sub/x"},
        {"~/b", "~/b/x", "~/b", "x"},
        // Named outside the folder: only its own name, never a path that climbs out.
        {"/srv/b", "/srv/bb/x", "/srv/bb", "x"},
        {"/srv/b", "/etc/x", "/etc", "x"},
    };
    for (const Case& c : cases) {
        orv::FileItem item;
        item.name = "x";
        item.remotePath = c.remotePath;
        item.remoteFolder = c.remoteFolder;
        EXPECT_EQ(RemoteEntryRelativePath(c.folder, item), c.expected)
            << c.folder << " " << c.remotePath;
    }
}

} // namespace
