// Synchronisations and delete jobs between a plain folder and a zip or tar.gz side on
// real archives (Python's zipfile, tar czf), with hostile names: the archive written
// again lists and extracts as the tree rsync says the synchronisation must leave; an
// archive only read from keeps its bytes; a delete job takes out exactly the chosen
// entries and never reaches through a link planted in the unpack folder; a repack on a
// full disk keeps the archive and the changes; what a synchronisation would write into
// archives that are never written is left out and said.
#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/GlobalRules.h"
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "folders/ChildRow.h"
#include "folders/ReaderArchiveLister.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/StoredRar.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int64_t kNewer = kTreeTime + 60; // even: zip keeps two-second steps

// What a synchronisation copies from: its differing files are the newer ones.
std::vector<TreeEntry> SourceTree()
{
    return {TreeFile("same.txt", "one\n"),
            TreeFile("changed.txt", "source version\n", kNewer),
            TreeFile("-rf", "dash\n", kNewer),
            TreeFile("a b", "spaced\n"),
            TreeFile("..x", "dots\n"),
            TreeFile("q?*", "wild\n"),
            TreeFile("sub/deep.txt", "source deep\n", kNewer),
            TreeFile("new/two/three", "3\n"),
            TreeFile("onlysource", "s\n")};
}

// What it copies to: older files, and orphans (a whole folder among them) to delete;
// "..x" differs from the source's at the same time unless dotsTime says otherwise.
std::vector<TreeEntry> TargetTree(int64_t dotsTime = kTreeTime)
{
    return {TreeFile("same.txt", "one\n"),
            TreeFile("changed.txt", "target\n"),
            TreeFile("-rf", "other\n"),
            TreeFile("..x", "other dots\n", dotsTime),
            TreeFile("sub/deep.txt", "target deep\n"),
            TreeFile("sub/keep.txt", "kept\n"),
            TreeFile("onlytarget", "t\n"),
            TreeFile("gone/x.txt", "x\n"),
            TreeFile("gone/in/y.txt", "y\n")};
}

// A synchronisation session of folder a (side 1) and an archive (side 2).
class ArchiveSync : public ArchiveSides
{
protected:
    // a and the archive made from the trees; into: the archive is the one written;
    // bothWays: each side has a file newer than the other's, and no pair differs at the
    // same time.
    void Build(bool into, bool bothWays = false)
    {
        const std::vector<TreeEntry> target = TargetTree(bothWays ? kNewer : kTreeTime);
        BuildTree(a, into ? SourceTree() : target);
        BuildTree(b, into ? target : SourceTree());
        Pack(b, archive);
        UseArchive(0, archive);
    }
    // Side 2 is the archive file path of type (the fixture's kind for 0).
    void UseArchive(uint64_t type, const std::string& path)
    {
        type = type == 0 ? GetParam().type : type;
        sides.SetSide(2, type, PathText(path));
        s->host.settings.archiveType[1] = type;
        s->host.settings.archivePath[1] = PathText(path);
        s->host.archives = &lister;
        side2 = path;
    }
    void Compare(const char* rules)
    {
        ApplicationRules().Load(wxString::FromUTF8(dir.File("rules.zdr")));
        s->host.settings.compareMode = 7;
        s->modes.SyncRules().Load(rules);
        s->Run(a, side2);
        s->modes.AfterRenumber();
    }
    SyncFolderJobs Jobs()
    {
        return SyncFolderJobs(
            [this]() -> std::recursive_mutex& { return s->modes.Engine().TreeLock(); },
            [] { return false; }, &sides);
    }
    // Start, confirmed, run by the window's synchronisation body.
    void Synchronize(const char* rules, RecordingHost& host)
    {
        Compare(rules);
        SyncFolderJobs jobs = Jobs();
        prompts.AnswerBox(zdxANSWER_YES);
        std::unique_ptr<CDirMergeD3M> job = s->modes.OnSFStartBtn(&jobs);
        ASSERT_NE(job, nullptr) << (prompts.boxes.empty() ? "" : prompts.boxes.back().text);
        SyncFolders(jobs.MakeRun(std::move(job)), host);
    }
    // The tree the target folder must become: rsync's mirror of source over target.
    std::string Mirrored(const std::string& source, const std::string& target)
    {
        const std::string intended = dir.File("intended");
        RunOk({"/usr/bin/cp", "-a", target, intended});
        RunOk({"/usr/bin/rsync", "-rlc", "--delete", source + "/", intended + "/"});
        return intended;
    }
    // The tree target must become when it takes what is newer or missing there from
    // source: rsync --update.
    std::string Updated(const std::string& source, const std::string& target,
                        const std::string& name)
    {
        const std::string intended = dir.File(name);
        RunOk({"/usr/bin/cp", "-a", target, intended});
        RunOk({"/usr/bin/rsync", "-rlt", "--update", source + "/", intended + "/"});
        return intended;
    }
    std::string Extracted()
    {
        const std::string extracted = dir.File("extracted");
        Extract(archive, extracted);
        return extracted;
    }

    ScriptedPrompts prompts;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    std::string archive = Archive("b");
    std::string side2;
    ReaderArchiveLister lister;
    std::unique_ptr<FolderSession> s = std::make_unique<FolderSession>();
};

struct SyncCase
{
    const char* rules;
    bool into;     // the archive is the side the set copies to and deletes in
    bool bothWays; // each side takes what is newer or missing there from the other
};

const SyncCase kSyncCases[] = {{"Update Left To Right", true, false},
                               {"Update Right To Left", false, false},
                               {"Bidirectional update", true, true}};

TEST_P(ArchiveSync, BuiltInSetsLeaveTheTreeRsyncMirrors)
{
    for (const SyncCase& c : kSyncCases) {
        SCOPED_TRACE(c.rules);
        RunOk({"/usr/bin/rm", "-rf", a, b, archive, dir.File("intended"), dir.File("extracted"),
               dir.File("intendedFolder")});
        s = std::make_unique<FolderSession>();
        Build(c.into, c.bothWays);
        const std::string before = TempDir::ReadFile(archive);
        const std::string sourceBefore = Manifest(a);
        const std::string intended = c.bothWays ? Updated(a, b, "intended")
                                     : c.into   ? Mirrored(a, b)
                                                : std::string();
        const std::string intendedFolder =
            c.bothWays ? Updated(b, a, "intendedFolder") : std::string();
        RecordingHost host;
        host.archives = &sides;
        Synchronize(c.rules, host);
        EXPECT_EQ(host.Said(), "");
        ASSERT_FALSE(host.output.empty());
        EXPECT_NE(host.output.back().find("Synchronization completed."), std::string::npos)
            << host.output.back();
        const std::string extracted = Extracted();
        if (c.into) {
            EXPECT_EQ(Differences(intended, extracted), "");
            EXPECT_EQ(Listing(archive), Paths(intended));
            if (c.bothWays)
                EXPECT_EQ(Differences(intendedFolder, a), "");
            else
                EXPECT_EQ(Manifest(a), sourceBefore) << "the source folder is only read";
        } else {
            EXPECT_EQ(TempDir::ReadFile(archive), before) << "an archive only read from";
            EXPECT_EQ(Differences(extracted, a), "");
            EXPECT_EQ(ProgramOutput({"rsync", "-rlcn", "--delete", "--out-format=%n",
                                     extracted + "/", a + "/"}),
                      "");
        }
        // Compared again, the sides are in step: nothing is left to do.
        prompts.AnswerBox(zdxANSWER_OK);
        Compare(c.rules);
        SyncFolderJobs jobs = Jobs();
        EXPECT_EQ(s->modes.OnSFStartBtn(&jobs), nullptr);
        ASSERT_FALSE(prompts.boxes.empty());
        EXPECT_NE(prompts.boxes.back().text.Find("nothing"), wxNOT_FOUND)
            << prompts.boxes.back().text;
    }
}

TEST_P(ArchiveSync, ADeleteJobTakesOutTheChosenEntriesAndNoLinkIsFollowed)
{
    Build(true);
    const std::string sourceBefore = Manifest(a);
    const std::string listed = Listing(archive);
    Compare("Update Left To Right");
    // A link planted where the deleted folder would be unpacked.
    const std::string outside = dir.File("outside");
    BuildTree(outside, {TreeFile("x.txt", "outside\n"), TreeFile("in/y.txt", "outside\n")});
    const std::string unpack = NativeBytes(sides.UnpackFolder(2).ToStdWstring());
    ASSERT_EQ(::symlink(outside.c_str(), (unpack + "/gone").c_str()), 0);
    const std::string outsideBefore = Manifest(outside);
    // An entry opened before, unpacked: its copy must not go back into the archive.
    wxString opened;
    ASSERT_EQ(
        sides.PrepareForChangingArchive(2, "-rf", opened, PathText(archive) + "/", 0, nullptr), 1);
    ASSERT_TRUE(TempDir::Exists(unpack + "/-rf"));

    directory_result_file_data* root = s->modes.Engine().GetRootItem();
    directory_result_file_data* rows[] = {ChildRow(root, "-rf"), ChildRow(root, "..x"),
                                          ChildRow(root, "gone")};
    for (directory_result_file_data* row : rows)
        ASSERT_NE(row, nullptr);
    int asked = 0;
    const wxString roots[2] = {PathText(a), PathText(archive)};
    wxString why;
    std::unique_ptr<FolderJob> job = Jobs().MakeDeleteJob(
        rows, 3, 1, roots,
        [&asked, this](const wxString paths[3], const int*, int& choice, bool) {
            ++asked;
            // The question names the entry inside the archive, not the unpack folder.
            EXPECT_EQ(paths[1], PathText(archive + "/-rf"));
            choice = 1;
            return 2; // Yes to All, on the archive's side
        },
        why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    host.archives = &sides;
    DeleteFolders(std::move(job), host);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.Said(), "");
    // Exactly the chosen entries (with what the folder held) are gone.
    const std::set<std::string> removed = {"-rf",     "..x",           "gone",
                                           "gone/in", "gone/in/y.txt", "gone/x.txt"};
    std::string left;
    size_t found = 0;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);)
        if (removed.count(line))
            ++found;
        else
            left += line + "\n";
    ASSERT_EQ(found, removed.size()) << listed;
    EXPECT_EQ(Listing(archive), left);
    EXPECT_EQ(Manifest(a), sourceBefore);
    EXPECT_EQ(Manifest(outside), outsideBefore);
}

TEST_P(ArchiveSync, AFolderHoldingEntriesTheRunDidNotRemoveStays)
{
    Build(true);
    Compare("Update Left To Right");
    // A member the comparison never saw, added since.
    AddMember(archive, "gone/late.txt", "late\n");
    directory_result_file_data* gone = ChildRow(s->modes.Engine().GetRootItem(), "gone");
    ASSERT_NE(gone, nullptr);
    const wxString roots[2] = {PathText(a), PathText(archive)};
    wxString why;
    std::unique_ptr<FolderJob> job = Jobs().MakeDeleteJob(
        &gone, 1, 1, roots, [](const wxString*, const int*, int&, bool) { return 2; }, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    host.archives = &sides;
    DeleteFolders(std::move(job), host);
    EXPECT_EQ(host.Said(), "");
    const std::string listing = Listing(archive);
    EXPECT_NE(listing.find("gone/late.txt\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("gone/x.txt"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("gone/in"), std::string::npos) << listing;
}

// Without recursion the folder's contents were never listed: the folder, chosen whole,
// goes with all the archive holds below it, as a folder on a disk does.
TEST_P(ArchiveSync, AFolderTheComparisonNeverListedGoesWhole)
{
    Build(true);
    s->host.settings.compareMode = 1;
    s->host.settings.recursive = false;
    s->Run(a, side2);
    s->modes.AfterRenumber();
    directory_result_file_data* gone = ChildRow(s->modes.Engine().GetRootItem(), "gone");
    ASSERT_NE(gone, nullptr);
    ASSERT_EQ(gone->folders, nullptr) << "the folder was listed";
    const std::string before = Listing(archive);
    const wxString roots[2] = {PathText(a), PathText(archive)};
    wxString why;
    std::unique_ptr<FolderJob> job = Jobs().MakeDeleteJob(
        &gone, 1, 1, roots, [](const wxString*, const int*, int&, bool) { return 2; }, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    host.archives = &sides;
    DeleteFolders(std::move(job), host);
    EXPECT_EQ(host.Said(), "");
    std::string left;
    std::istringstream lines(before);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("gone", 0) != 0)
            left += line + "\n";
    EXPECT_EQ(Listing(archive), left);
}

TEST_P(ArchiveSync, ARepackOnAFullDiskLeavesTheArchiveAndKeepsTheChanges)
{
    Build(true);
    const std::string before = TempDir::ReadFile(archive);
    const std::string intended = Mirrored(a, b);
    RecordingHost host; // runs the synchronisation only: the repack follows under the limit
    Synchronize("Update Left To Right", host);
    EXPECT_EQ(host.Said(), "");
    ExpectAFullDiskRepackKeepsTheArchiveAndTheChanges(archive, before);
    EXPECT_EQ(Differences(intended, Extracted()), "");
}

// A bidirectional synchronisation with a tar.bz2 or rar side: what it would write into
// the archive is left out, named with the kind in the question, and never counted as
// done; what it copies out of the archive goes ahead. A delete job there is refused.
TEST_P(ArchiveSync, ArchivesThatAreNeverWrittenAreLeftOutOfASynchronisationAndSaid)
{
    Build(true, true);
    const std::string bz2 = dir.File("c.tar.bz2");
    RunOk({"/usr/bin/tar", "cjf", bz2, "-C", b, "."});
    const std::string rar = dir.File("d.rar");
    TempDir::WriteFile(rar, StoredRar4(RarMembersOf(TargetTree(kNewer))));
    struct Case
    {
        uint64_t type;
        std::string path;
        const char* reason;
    } const cases[] = {
        {ZD_ARCHIVE_TAR_BZ2, bz2, "tar.bz2 archives are not written."},
        {ZD_ARCHIVE_RAR, rar, "rar archives are only read, as no free program writes them."}};
    const std::string sourceBefore = dir.File("source before");
    RunOk({"/usr/bin/cp", "-a", a, sourceBefore});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RunOk({"/usr/bin/rm", "-rf", a});
        RunOk({"/usr/bin/cp", "-a", sourceBefore, a});
        const std::string intended = Updated(b, a, std::string("intended ") + c.reason);
        const std::string before = TempDir::ReadFile(c.path);
        UseArchive(c.type, c.path);
        RecordingHost host;
        host.showLog = true;
        Synchronize("Bidirectional update", host);
        ASSERT_FALSE(prompts.boxes.empty());
        const wxString question = prompts.boxes.back().text;
        EXPECT_NE(question.Find("Left out:\n" + PathText(c.path) + "/"), wxNOT_FOUND) << question;
        for (const char* name : {"changed.txt", "-rf", "a b", "onlysource", "sub/deep.txt"})
            EXPECT_NE(question.Find(PathText(c.path) + "/" + name + ": " + c.reason), wxNOT_FOUND)
                << name << "\n"
                << question;
        EXPECT_EQ(TempDir::ReadFile(c.path), before);
        EXPECT_EQ(Differences(intended, a), "");
        // The log counts only what was done: the copies out of the archive.
        std::string log;
        for (const std::string& line : host.output)
            log += line;
        EXPECT_NE(log.find("Files Copied: 5\nFiles Deleted: 0\nFolders Copied: 2\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(host.Said(), "");
        // A delete job there is refused.
        directory_result_file_data* root = s->modes.Engine().GetRootItem();
        directory_result_file_data* row = root ? ChildRow(root, "onlytarget") : nullptr;
        ASSERT_NE(row, nullptr);
        const wxString roots[2] = {PathText(a), PathText(c.path)};
        wxString why;
        SyncFolderJobs jobs = Jobs();
        EXPECT_EQ(jobs.MakeDeleteJob(&row, 1, 1, roots, nullptr, why), nullptr);
        EXPECT_NE(why.Find(c.reason), wxNOT_FOUND) << why;
        EXPECT_EQ(TempDir::ReadFile(c.path), before);
    }
    // Without the session's archive sides the archive is a file where a folder should be.
    UseArchive(0, archive);
    Compare("Update Left To Right");
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_EQ(s->modes.OnSFStartBtn(), nullptr);
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes.back().text, PathText(archive) + " is not a folder.");
}

// A single compressed file opens as the tar kind of its compression, but holds one file
// only: a synchronisation of other files into it is left out, and the file keeps its
// bytes.
TEST_P(ArchiveSync, ASingleCompressedFileSideIsLeftOutOfASynchronisation)
{
    BuildTree(a, SourceTree());
    const std::string gz = dir.File("onlytarget.gz");
    TempDir::WriteFile(dir.File("onlytarget"), "t\n");
    RunOk({"/usr/bin/gzip", "-n", dir.File("onlytarget")});
    const std::string before = TempDir::ReadFile(gz);
    UseArchive(ZD_ARCHIVE_TAR_GZ, gz);
    Compare("Update Left To Right");
    prompts.AnswerBox(zdxANSWER_OK);
    SyncFolderJobs jobs = Jobs();
    EXPECT_EQ(s->modes.OnSFStartBtn(&jobs), nullptr);
    ASSERT_FALSE(prompts.boxes.empty());
    const wxString said = prompts.boxes.back().text;
    EXPECT_TRUE(said.StartsWith("There is nothing to synchronize.\n\nLeft out:\n")) << said;
    EXPECT_NE(said.Find(PathText(gz) +
                        "/changed.txt: a compressed file holds its one file, onlytarget, and "
                        "nothing else."),
              wxNOT_FOUND)
        << said;
    EXPECT_EQ(TempDir::ReadFile(gz), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveSync, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
