// Archive sides of a folder session on real archives (Python's zipfile, tar czf): the
// working paths of entries and their refusals, Accept All copying into and out of an
// archive side through the folder synchronisation's job and the repack, judged with
// diff -rq --no-dereference against the archive's extraction, and a repack on a full
// disk, which leaves the archive byte for byte and keeps the changes for another pass;
// a row's entry opened as its copy unpacked alone, written back once the user saved it,
// and the smart method's text pairs inside the archive judged as diff judges them.
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "comparewindow/model/FolderAcceptAll.h"
#include "comparewindow/model/FolderRowOpening.h"
#include "comparewindow/model/FolderTextPairs.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "files/ArchiveKinds.h"
#include "folders/FolderEngineFixture.h"
#include "folders/ReaderArchiveLister.h"
#include "foldersession/FolderExpansion.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/StoredRar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST_P(ArchiveSides, EntriesMapIntoTheUnpackFolderAndNamesLeavingItAreRefused)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("docs/a.txt", "alpha\n"), TreeFile("top.txt", "top\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    const wxString path = PathText(archive);
    sides.SetSide(2, GetParam().type, path);
    const wxString unpack = sides.UnpackFolder(2);
    ASSERT_FALSE(unpack.empty());
    struct Case
    {
        const char* what;
        wxString name, parent;
        int create;
        int result;
        const char* mapped; // below the unpack folder
        const char* data;   // the unpacked file's, or null when nothing is unpacked
    };
    const Case cases[] = {
        {"an entry in a folder", "a.txt", path + "/docs/", 0, 1, "/docs/a.txt", "alpha\n"},
        {"a place for a new entry", "new.txt", path + "/docs/more", 1, 1, "/docs/more/new.txt",
         nullptr},
        {"the top level", "top.txt", path + "/", 0, 1, "/top.txt", "top\n"},
        {"doubled slashes", "top.txt", path + "//", 0, 1, "/top.txt", "top\n"},
        {"a missing entry", "gone.txt", path + "/docs/", 0, 0, nullptr, nullptr},
        {"a parent component", "a.txt", path + "/../docs/", 0, 0, nullptr, nullptr},
        {"a parent name", "..", path + "/docs/", 1, 0, nullptr, nullptr},
        {"a name with a separator", "x/y", path + "/", 1, 0, nullptr, nullptr},
        {"a neighbour of the archive", "a.txt", path + ".old/docs/", 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxString mapped = "unchanged";
        wxString folder = "unchanged";
        wxString why;
        EXPECT_EQ(
            sides.PrepareForChangingArchive(2, c.name, mapped, c.parent, c.create, &folder, &why),
            c.result);
        if (!c.result) {
            EXPECT_EQ(mapped, "unchanged");
            EXPECT_EQ(folder, "");
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(mapped, unpack + c.mapped);
        EXPECT_EQ(folder + c.name, mapped);
        if (c.data)
            EXPECT_EQ(TempDir::ReadFile(NativeBytes(mapped.ToStdWstring())), c.data);
        else
            EXPECT_TRUE(TempDir::Exists(NativeBytes(folder.ToStdWstring())));
    }
    // A plain side is left alone.
    wxString plain = "/x/y";
    EXPECT_EQ(sides.PrepareForChangingArchive(1, "y", plain, "/x/", 0, nullptr), 1);
    EXPECT_EQ(plain, "/x/y");
    EXPECT_EQ(sides.PrepareForChangingArchive(4, "y", plain, "/x/", 0, nullptr), 0);
}

TEST_P(ArchiveSides, NothingIsWrittenThroughALinkPlantedInTheUnpackFolder)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("docs/a.txt", "alpha\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    const std::string outside = dir.File("outside");
    ::mkdir(outside.c_str(), 0755);
    TempDir::WriteFile(outside + "/a.txt", "not the archive's\n");
    const wxString path = PathText(archive);
    sides.SetSide(1, GetParam().type, path);
    const std::string unpack = NativeBytes(sides.UnpackFolder(1).ToStdWstring());
    ASSERT_EQ(::symlink(outside.c_str(), (unpack + "/docs").c_str()), 0);
    for (int create : {0, 1}) {
        wxString mapped;
        EXPECT_EQ(
            sides.PrepareForChangingArchive(1, "a.txt", mapped, path + "/docs/", create, nullptr),
            0)
            << create;
    }
    // Nor is anything there taken for an unpacked copy and removed by a repack.
    wxString mapped;
    sides.PrepareForChangingArchive(1, "", mapped, path + "/docs/", 0, nullptr);
    sides.MarkChanged(1);
    wxString failures;
    sides.AddToArchive(failures);
    EXPECT_EQ(TempDir::Names(outside), std::set<std::string>{"a.txt"});
    EXPECT_EQ(TempDir::ReadFile(outside + "/a.txt"), "not the archive's\n");
}

TEST_P(ArchiveSides, ARarSideUnpacksEntriesForReadingAndIsNeverWritten)
{
    const std::string rar = dir.File("x.rar");
    TempDir::WriteFile(rar, StoredRar5({{"in/a.txt", "inside\n"}}));
    const std::string before = TempDir::ReadFile(rar);
    sides.SetSide(3, ZD_ARCHIVE_RAR, PathText(rar));
    EXPECT_EQ(sides.Family(3), ArchiveFamily::Rar);
    EXPECT_FALSE(sides.IsWritable(3));
    wxString mapped;
    ASSERT_EQ(
        sides.PrepareForChangingArchive(3, "a.txt", mapped, PathText(rar) + "/in/", 0, nullptr), 1);
    EXPECT_TRUE(mapped.EndsWith("/ZDUnrar3/in/a.txt"));
    EXPECT_EQ(TempDir::ReadFile(NativeBytes(mapped.ToStdWstring())), "inside\n");
    wxString why;
    EXPECT_EQ(sides.PrepareForChangingArchive(3, "none.txt", mapped, PathText(rar) + "/in/", 0,
                                              nullptr, &why),
              0);
    EXPECT_NE(why, "");
    // An edit of the unpacked entry is never written into it, nor dropped unsaid.
    TempDir::WriteFile(NativeBytes(mapped.ToStdWstring()), "edited\n");
    ASSERT_EQ(
        sides.PrepareForChangingArchive(3, "a.txt", mapped, PathText(rar) + "/in/", 0, nullptr), 1);
    sides.MarkChanged(3);
    wxString failures;
    EXPECT_FALSE(sides.AddToArchive(failures));
    EXPECT_EQ(failures, "The archive " + PathText(rar) +
                            " was not written: rar archives are only read, as no free program "
                            "writes them.\n");
    EXPECT_EQ(TempDir::ReadFile(rar), before);
    EXPECT_EQ(TempDir::ReadFile(NativeBytes(mapped.ToStdWstring())), "edited\n");
}

TEST_P(ArchiveSides, ARecordedDeletionLeavesTheEntryOutOfTheRepackedArchive)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("a/b/c.txt", "gone\n"), TreeFile("a/b/d.txt", "stays\n"),
                       TreeFile("keep.txt", "kept\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    sides.SetSide(1, GetParam().type, PathText(archive));
    stMergeOperations deletion;
    deletion.path = PathText(archive) + "/a//b";
    deletion.name = "c.txt";
    sides.AddMergeOperation(1, deletion);
    wxString failures;
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(Listing(archive), "a\na/b\na/b/d.txt\nkeep.txt\n");
    // The operation went with the clean pass: a second pass writes nothing.
    const std::string written = TempDir::ReadFile(archive);
    EXPECT_TRUE(sides.AddToArchive(failures));
    EXPECT_EQ(TempDir::ReadFile(archive), written);
}

TEST_P(ArchiveSides, AnEmptyFolderCopiedInAloneReachesTheArchive)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("top.txt", "top\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    sides.SetSide(1, GetParam().type, PathText(archive));
    wxString path;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "", path, PathText(archive) + "/empty/more/", 1,
                                              nullptr),
              1);
    sides.MarkChanged(1);
    wxString failures;
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(Listing(archive), "empty\nempty/more\ntop.txt\n");
}

TEST_P(ArchiveSides, ClosingTheSessionKeepsOnlyChangesNotWritten)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("top.txt", "top\n")});
    const std::string read = Archive("read");
    const std::string changed = Archive("changed");
    Pack(source, read);
    Pack(source, changed);
    sides.SetSide(1, GetParam().type, PathText(read));
    sides.SetSide(2, GetParam().type, PathText(changed));
    wxString path;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "top.txt", path, PathText(read) + "/", 0, nullptr),
              1);
    ASSERT_EQ(
        sides.PrepareForChangingArchive(2, "new.txt", path, PathText(changed) + "/", 1, nullptr),
        1);
    TempDir::WriteFile(NativeBytes(path.ToStdWstring()), "new\n");
    sides.MarkChanged(2);
    const std::string first = NativeBytes(sides.UnpackFolder(1).ToStdWstring());
    const std::string second = NativeBytes(sides.UnpackFolder(2).ToStdWstring());
    sides.RemoveTempArchiveFolders();
    EXPECT_FALSE(TempDir::Exists(first));
    EXPECT_EQ(TempDir::ReadFile(second + "/new.txt"), "new\n");
}

// An entry read (opened, compared, copied out) and left as it was is no change: beside
// a file copied in, every old entry comes back as it was, two entries of one name
// included. Saved by the user, an entry replaces the last entry of its name alone, the
// one an unpack gives.
TEST_P(ArchiveSides, EntriesOnlyReadComeBackAsTheyWereBesideACopyIn)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("dup", "first"), TreeFile("sub/read.txt", "read\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    AddMember(archive, "dup", "second");
    const std::string before = Entries(archive);
    ASSERT_NE(before.find("dup 'first'"), std::string::npos) << before;
    const wxString path = PathText(archive);
    sides.SetSide(1, GetParam().type, path);
    wxString read;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "dup", read, path + "/", 0, nullptr), 1);
    EXPECT_EQ(TempDir::ReadFile(NativeBytes(read.ToStdWstring())), "second");
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "", read, path + "/sub/", 0, nullptr), 1);
    wxString added;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "new.txt", added, path + "/", 1, nullptr), 1);
    TempDir::WriteFile(NativeBytes(added.ToStdWstring()), "new\n");
    sides.MarkChanged(1);
    wxString failures;
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    const std::string copied = Entries(archive);
    EXPECT_EQ(copied, before + "new.txt 'new\\n'\n");

    ASSERT_EQ(sides.PrepareForChangingArchive(1, "dup", read, path + "/", 0, nullptr), 1);
    TempDir::WriteFile(NativeBytes(read.ToStdWstring()), "edited"); // as long as "second"
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    std::string edited = copied;
    edited.replace(edited.find("dup 'second'"), 12, "dup 'edited'");
    EXPECT_EQ(Entries(archive), edited);
}

// A folder asked for (to be copied out) after one of its files was opened is unpacked
// whole; while that file holds an edit not written back, the folder is refused rather
// than unpacked over the edit.
TEST_P(ArchiveSides, AFolderAfterOneOfItsFilesComesWholeAndNeverOverAnEdit)
{
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("sub/a.txt", "a\n"), TreeFile("sub/b.txt", "b\n")});
    const std::string archive = Archive("pack");
    Pack(source, archive);
    const wxString path = PathText(archive);
    sides.SetSide(1, GetParam().type, path);
    wxString opened;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "a.txt", opened, path + "/sub/", 0, nullptr), 1);
    const std::string a = NativeBytes(opened.ToStdWstring());
    TempDir::WriteFile(a, "edited\n");
    wxString folder;
    wxString why;
    EXPECT_EQ(sides.PrepareForChangingArchive(1, "", folder, path + "/sub/", 0, nullptr, &why), 0);
    EXPECT_NE(why.Find("not yet written"), wxNOT_FOUND) << why;
    EXPECT_EQ(TempDir::ReadFile(a), "edited\n");

    wxString failures;
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "a.txt", opened, path + "/sub/", 0, nullptr), 1);
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "", folder, path + "/sub/", 0, nullptr), 1);
    const std::string unpacked = NativeBytes(folder.ToStdWstring());
    EXPECT_EQ(TempDir::ReadFile(unpacked + "a.txt"), "edited\n");
    EXPECT_EQ(TempDir::ReadFile(unpacked + "b.txt"), "b\n");
}

// Accept All between a plain folder (side 1) and an archive (side 2), as the window
// plans it and its job maker runs it.
class ArchiveCopies : public ArchiveSides
{
protected:
    void SetUp() override
    {
        ArchiveSides::SetUp();
        BuildTree(a, {TreeFile("same.txt", "one\n"), TreeFile("changed.txt", "left version\n"),
                      TreeFile("-rf", "dash\n"), TreeFile("a b", "spaced\n"),
                      TreeFile("..x", "dots\n"), TreeFile("q?*", "wild\n"),
                      TreeFile("sub/deep.txt", "left deep\n"), TreeFile("new/two/three", "3\n"),
                      TreeFile("onlyleft", "l\n")});
        BuildTree(b, {TreeFile("same.txt", "one\n"), TreeFile("changed.txt", "right\n"),
                      TreeFile("-rf", "other\n"), TreeFile("sub/deep.txt", "right deep\n"),
                      TreeFile("sub/keep.txt", "kept\n"), TreeFile("onlyright", "r\n")});
        // One even time everywhere (zip keeps two-second steps): contents decide, and
        // no copy replaces a newer file.
        RunOk({"/usr/bin/find", a, b, "-exec", "/usr/bin/touch", "-h", "-d", "2024-01-02 03:04:06",
               "{}", "+"});
        Pack(b, archive);
        sides.SetSide(2, GetParam().type, PathText(archive));
        engine.host.settings.archiveType[1] = GetParam().type;
        engine.host.settings.archivePath[1] = PathText(archive);
        engine.host.archives = &lister;
    }

    // The plan of Accept All in direction 0 (1->2) or 2 (2->1).
    FolderCopyPlan Plan(int direction)
    {
        engine.Run(a, archive);
        directory_result_file_data* root = engine.engine->GetRootItem();
        ExpandFolderRow(root, true);
        engine.engine->ReNumberItems();
        FolderCopyDirection d;
        FolderCopyDirectionOf(direction, d);
        const wxString roots[3] = {PathText(a + "/"), PathText(archive + "/"), wxString()};
        return PlanFolderAcceptAll(root, d, roots, false, 1);
    }
    std::unique_ptr<FolderJob> Job(const FolderCopyPlan& plan)
    {
        SyncFolderJobs jobs([this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
                            [] { return false; }, &sides);
        wxString why;
        std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
        EXPECT_NE(job, nullptr) << why;
        return job;
    }
    // b with a's items copied over it: what the archive must hold after 1->2.
    std::string Intended()
    {
        const std::string intended = dir.File("intended");
        RunOk({"/usr/bin/cp", "-a", b, intended});
        RunOk({"/usr/bin/cp", "-a", a + "/.", intended});
        return intended;
    }
    std::string Leftovers()
    {
        std::string names;
        for (const std::string& session : TempDir::Names(run))
            for (const std::string& name : TempDir::Names(run + "/" + session))
                names += name + " ";
        return names;
    }

    std::string a = dir.File("a");
    std::string b = dir.File("b");
    std::string archive = Archive("b");
    ReaderArchiveLister lister;
    FolderEngineFixture engine;
};

TEST_P(ArchiveCopies, AcceptAllIntoTheArchiveRepacksItAsTheIntendedFolder)
{
    // A link is not stored: it is said as a failed item, and its target is not read.
    const std::string outside = dir.File("outside");
    TempDir::WriteFile(outside, "outside\n");
    ASSERT_EQ(::symlink(outside.c_str(), (a + "/link").c_str()), 0);
    const FolderCopyPlan plan = Plan(0);
    ASSERT_GT(plan.files, 0);
    RecordingHost host;
    host.archives = &sides;
    DirMerge(Job(plan), host);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("finished with 1 error."), std::string::npos)
        << host.failures[0];
    EXPECT_NE(host.failures[0].find("link: links are not stored in archives"), std::string::npos)
        << host.failures[0];
    const std::string extracted = dir.File("extracted");
    Extract(archive, extracted);
    const std::string intended = Intended();
    ASSERT_EQ(::unlink((intended + "/link").c_str()), 0);
    EXPECT_EQ(Differences(intended, extracted), "");
    EXPECT_EQ(Listing(archive), Paths(intended));
    EXPECT_EQ(Leftovers(), "") << "a clean pass removes the unpack folders";
    // Compared again, the archive side has nothing left to take but the link.
    EXPECT_EQ(Plan(0).files, 1);
}

TEST_P(ArchiveCopies, AcceptAllOutOfTheArchiveLeavesItByteForByte)
{
    const std::string before = TempDir::ReadFile(archive);
    const FolderCopyPlan plan = Plan(2);
    ASSERT_GT(plan.files, 0);

    RecordingHost host;
    host.archives = &sides;
    DirMerge(Job(plan), host);
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures[0]);
    EXPECT_EQ(TempDir::ReadFile(archive), before);
    // a holds the archive's every entry; its own items stay.
    const std::string extracted = dir.File("extracted");
    Extract(archive, extracted);
    std::string differences = Differences(extracted, a);
    EXPECT_EQ(differences.find("differ"), std::string::npos) << differences;
    EXPECT_EQ(differences.find("Only in " + extracted), std::string::npos) << differences;
    EXPECT_EQ(TempDir::ReadFile(a + "/onlyleft"), "l\n");
    EXPECT_EQ(Leftovers(), "");
}

// A folder of the archive holding nothing is read from the archive, not from the disk
// (which has no such path): it holds nothing and is copied out as an empty folder.
TEST_P(ArchiveCopies, AnEmptyFolderOfTheArchiveIsCopiedOut)
{
    ASSERT_EQ(::mkdir((b + "/hollow").c_str(), 0750), 0);
    Pack(b, archive);
    const FolderCopyPlan plan = Plan(2);
    for (const FolderCopyUnlisted& unlisted : plan.unlisted)
        EXPECT_TRUE(unlisted.contents.entries.empty());
    EXPECT_EQ(FolderUnlistedRefusal(plan), wxString());
    RecordingHost host;
    host.archives = &sides;
    DirMerge(Job(plan), host);
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures[0]);
    struct stat info;
    ASSERT_EQ(::lstat((a + "/hollow").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(TempDir::Names(a + "/hollow").size(), 0u);
}

// Without recursion an archive's folder that the other side lacks is never listed: its
// contents are read from the archive, counted and copied out whole, as diff -r sees.
TEST_P(ArchiveCopies, AFolderTheComparisonNeverListedIsCopiedOutWhole)
{
    BuildTree(b, {TreeFile("nest/a.txt", "first\n"), TreeFile("nest/deeper/b.txt", "second\n"),
                  TreeFolder("nest/hollow")});
    // One even time for each folder (zip keeps two-second steps), another for the files.
    RunOk({"/usr/bin/find", b + "/nest", "-type", "d", "-exec", "/usr/bin/touch", "-d",
           "2023-05-06 07:08:10", "{}", "+"});
    Pack(b, archive);
    engine.host.settings.recursive = false;
    const FolderCopyPlan plan = Plan(2);
    ASSERT_EQ(plan.unlisted.size(), 1u) << "the folder was listed";
    EXPECT_EQ(plan.unlisted[0].contents.files, 2u);
    EXPECT_EQ(plan.unlisted[0].contents.folders, 2u);
    EXPECT_EQ(FolderUnlistedRefusal(plan), wxString());
    RecordingHost host;
    host.archives = &sides;
    DirMerge(Job(plan), host);
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures[0]);
    EXPECT_EQ(Differences(b + "/nest", a + "/nest"), "");
    // The folders keep their times, as rsync sees them.
    EXPECT_EQ(Lines(zdPlatform::RunProcess(
                  {"/usr/bin/rsync", "-rtn", "--itemize-changes", b + "/nest/", a + "/nest/"})),
              "");
}

// Every progress the session is shown, in order, each by the number of its reporter.
class ShownProgress
{
public:
    SyncFolderJob::ProgressMaker Maker()
    {
        return [this]() -> std::unique_ptr<zdxProgressReporter> {
            return std::make_unique<Reporter>(*this, ++m_made);
        };
    }
    std::vector<std::string> events;

private:
    class Reporter : public zdxProgressReporter
    {
    public:
        Reporter(ShownProgress& shown, int number) : m_shown(shown), m_number(number) {}
        void SetInitData(std::uint64_t, const wxString& message, int, bool) override
        {
            Say("shows " + message.utf8_string());
        }
        void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
        bool setIncrement(std::uint64_t done) override
        {
            Say("at " + std::to_string(done));
            return true;
        }
        void SetComplete(unsigned code) override { Say("ends " + std::to_string(code)); }
        void SetAborted(unsigned code) override { SetComplete(code); }

    private:
        void Say(const std::string& what)
        {
            m_shown.events.push_back(std::to_string(m_number) + " " + what);
        }
        ShownProgress& m_shown;
        int m_number;
    };
    int m_made = 0;
};

// The copy run's progress is shown from its start to its end; an unpack before the
// copies shows its own, and once it ends the run's shows again, not its "Complete".
TEST_P(ArchiveCopies, ACopyOutShowsTheRunsProgressAgainOnceTheUnpackEnds)
{
    const FolderCopyPlan plan = Plan(2);
    ShownProgress shown;
    sides.SetProgress(shown.Maker());
    SyncFolderJobs jobs([this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
                        [] { return false; }, &sides);
    jobs.SetProgress(shown.Maker());
    wxString why;
    std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    host.archives = &sides;
    DirMerge(std::move(job), host);

    ASSERT_GE(shown.events.size(), 4u);
    EXPECT_EQ(shown.events.front(), "1 shows Folder Mode - merging files _(");
    EXPECT_EQ(shown.events.back(), "1 ends 2");
    // The unpacks (one an entry) come before the copies, and the last one's end is
    // followed by the run's progress before anything is copied.
    size_t last = 0;
    for (size_t i = 0; i < shown.events.size(); ++i)
        if (shown.events[i].rfind("1 ", 0) != 0)
            last = i;
    ASSERT_GT(last, 0u);
    EXPECT_NE(shown.events[1].find(" shows Unpacking "), std::string::npos) << shown.events[1];
    EXPECT_EQ(shown.events[last].substr(shown.events[last].find(' ')), " ends 2");
    EXPECT_EQ(shown.events[last + 1], "1 at 0") << "the unpack's end stays shown";
}

TEST_P(ArchiveCopies, ARepackOnAFullDiskLeavesTheArchiveAndKeepsTheChanges)
{
    const std::string before = TempDir::ReadFile(archive);
    const FolderCopyPlan plan = Plan(0);
    RecordingHost host; // runs the copies only: the repack follows under the limit
    DirMerge(Job(plan), host);
    ASSERT_TRUE(host.failures.empty());
    ExpectAFullDiskRepackKeepsTheArchiveAndTheChanges(archive, before);
    const std::string extracted = dir.File("extracted");
    Extract(archive, extracted);
    EXPECT_EQ(Differences(Intended(), extracted), "");
}

TEST_P(ArchiveCopies, AnArchiveWithAMemberLeavingItTakesNoCopies)
{
    // One more member, named to climb out of wherever it is unpacked.
    AddMember(archive, "../escaped", "evil");
    const std::string before = TempDir::ReadFile(archive);
    engine.Run(a, archive);
    FolderCopyDirection d;
    for (int direction : {0, 2}) {
        FolderCopyDirectionOf(direction, d);
        EXPECT_NE(FolderCopyRefusal(engine.engine->GetRootItem(), d), "") << direction;
    }
    EXPECT_EQ(TempDir::ReadFile(archive), before);
}

TEST_P(ArchiveCopies, CopiesIntoArchivesThatAreNeverWrittenAreRefused)
{
    const FolderCopyPlan plan = Plan(0);
    const std::string bz2 = dir.File("c.tar.bz2");
    RunOk({"/usr/bin/tar", "cjf", bz2, "-C", b, "."});
    const std::string before = TempDir::ReadFile(bz2);
    sides.SetSide(2, ZD_ARCHIVE_TAR_BZ2, PathText(bz2));
    FolderCopyPlan into = plan;
    into.pairRoots[1] = PathText(bz2 + "/");
    SyncFolderJobs jobs([this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
                        [] { return false; }, &sides);
    wxString why;
    EXPECT_EQ(jobs.MakeCopyJob(into, why), nullptr);
    EXPECT_NE(why.Find(PathText(bz2)), wxNOT_FOUND) << why;
    const std::string rar = dir.File("d.rar");
    TempDir::WriteFile(rar, StoredRar4({{"same.txt", "one\n"}}));
    const std::string rarBefore = TempDir::ReadFile(rar);
    sides.SetSide(2, ZD_ARCHIVE_RAR, PathText(rar));
    into.pairRoots[1] = PathText(rar + "/");
    EXPECT_EQ(jobs.MakeCopyJob(into, why), nullptr);
    EXPECT_EQ(why, "Nothing can be copied into " + PathText(rar) +
                       ": rar archives are only read, as no free program writes them.");
    EXPECT_EQ(TempDir::ReadFile(rar), rarBefore);
    // Without the session's archive sides the job refuses archives as before.
    SyncFolderJobs plainJobs(
        [this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
        [] { return false; });
    EXPECT_EQ(plainJobs.MakeCopyJob(plan, why), nullptr);
    EXPECT_EQ(TempDir::ReadFile(bz2), before);
}

// A plain folder (side 1) compared with an archive (side 2) of files of the same
// sizes and times: only their contents tell them apart.
class ArchiveEntries : public ArchiveSides
{
protected:
    void SetUp() override
    {
        ArchiveSides::SetUp();
        BuildTree(a, {TreeFile("same.txt", "one\n"), TreeFile("twin.txt", "abc\n"),
                      TreeFile("case.txt", "Hello\n"), TreeFile("-rf", "dash\n"),
                      TreeFile("sub/deep.txt", "deep\n")});
        BuildTree(b, {TreeFile("same.txt", "one\n"), TreeFile("twin.txt", "abd\n"),
                      TreeFile("case.txt", "hello\n"), TreeFile("-rf", "left\n"),
                      TreeFile("sub/deep.txt", "deep\n"), TreeFile("sub/more.txt", "more\n")});
        RunOk({"/usr/bin/find", a, b, "-exec", "/usr/bin/touch", "-h", "-d", "2024-01-02 03:04:06",
               "{}", "+"});
        Pack(b, archive);
        Extract(archive, extracted);
        UseArchive(archive);
        engine.host.archives = &lister;
        engine.host.settings.recursive = true;
        engine.host.compareText = [this](const wxString& x, const wxString& y) {
            return pairs.Compare(x, y);
        };
    }
    void UseArchive(const std::string& path)
    {
        sides.SetSide(2, GetParam().type, PathText(path));
        engine.host.settings.archiveType[1] = GetParam().type;
        engine.host.settings.archivePath[1] = PathText(path);
    }
    FolderOpenContext Context()
    {
        FolderOpenContext context;
        context.loaded[0] = context.loaded[1] = true;
        context.archiveSide[1] = true;
        context.detectKind = [](const wxString&) -> unsigned char { return 1; };
        context.unpackEntry = [this](int side, const wxString& name, const wxString& folder,
                                     wxString& path, wxString& why) {
            return sides.PrepareForChangingArchive(side, name, path, folder, 0, nullptr, &why) == 1;
        };
        return context;
    }
    // The comparison's row of path ("sub/deep.txt").
    const directory_result_file_data& Row(const std::string& path)
    {
        rows = engine.Rows();
        EXPECT_EQ(rows.count(path), 1u) << path;
        return rows.count(path) ? *rows.at(path).row : empty;
    }
    std::string Unpacked() { return NativeBytes(sides.UnpackFolder(2).ToStdWstring()); }

    std::string a = dir.File("a");
    std::string b = dir.File("b");
    std::string extracted = dir.File("extracted");
    std::string archive = Archive("b");
    ReaderArchiveLister lister;
    FolderEngineFixture engine;
    std::map<std::string, RowView> rows;
    directory_result_file_data empty{};
    std::atomic<bool> stop{false};
    FolderTextPairs pairs{1, stop, &sides};
};

TEST_P(ArchiveEntries, OpeningAnEntryUnpacksItAloneAndOpensItsBytes)
{
    engine.Run(a, archive);
    for (const std::string entry : {"sub/deep.txt", "-rf"}) {
        SCOPED_TRACE(entry);
        const FolderOpenPlan plan = PlanRowOpening(Row(entry), Context());
        ASSERT_EQ(plan.message, "");
        EXPECT_EQ(plan.mode, 3);
        EXPECT_EQ(plan.paths[0], PathText(a + "/" + entry));
        EXPECT_EQ(plan.paths[1], PathText(Unpacked() + "/" + entry));
        RunOk({"/usr/bin/cmp", NativeBytes(plan.paths[1].ToStdWstring()), extracted + "/" + entry});
    }
    EXPECT_EQ(Paths(Unpacked()), "-rf\nsub\nsub/deep.txt\n");
}

TEST_P(ArchiveEntries, EntriesLeavingTheUnpackFolderOpenNothing)
{
    engine.Run(a, archive);
    const std::string outside = dir.File("outside");
    ::mkdir(outside.c_str(), 0755);
    ASSERT_EQ(::symlink(outside.c_str(), (Unpacked() + "/sub").c_str()), 0);
    const std::wstring root = FromNativeBytes(archive);
    const std::wstring plain = FromNativeBytes(a + "/");
    const struct
    {
        const char* what;
        std::wstring name, folder;
    } cases[] = {
        {"a parent name", L"..", root + L"/"},
        {"a climbing folder", L"passwd", root + L"/../../etc/"},
        {"a name with a separator", L"sub/deep.txt", root + L"/"},
        {"a neighbour of the archive", L"same.txt", root + L".old/"},
        {"a link planted in the unpack folder", L"deep.txt", root + L"/sub/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring name = c.name;
        std::wstring folders[2] = {plain, c.folder};
        directory_result_file_data row{};
        row.name = name.data();
        row.path[0] = folders[0].data();
        row.path[1] = folders[1].data();
        row.status = ZdSideBit(ZD_ST_PRESENT, 0) | ZdSideBit(ZD_ST_PRESENT, 1);
        row.file_kind = 1;
        const FolderOpenPlan plan = PlanRowOpening(row, Context());
        EXPECT_EQ(plan.mode, 0);
        EXPECT_NE(plan.message, "");
    }
    EXPECT_EQ(Paths(Unpacked()), "sub\n");
    EXPECT_TRUE(TempDir::Names(outside).empty());
}

TEST_P(ArchiveEntries, AnOpenedEntryIsWrittenBackOnlyOnceTheUserSavedIt)
{
    engine.Run(a, archive);
    const std::string before = TempDir::ReadFile(archive);
    wxString failures;
    ASSERT_EQ(PlanRowOpening(Row("sub/deep.txt"), Context()).message, "");
    EXPECT_FALSE(sides.AnyUnpackedFileEdited());
    EXPECT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(TempDir::ReadFile(archive), before) << "read only: not written";

    // Opened again and saved as an editor saves: a new file renamed over the copy.
    const FolderOpenPlan plan = PlanRowOpening(Row("sub/deep.txt"), Context());
    const std::string copy = NativeBytes(plan.paths[1].ToStdWstring());
    ASSERT_EQ(TempDir::ReadFile(copy), "deep\n");
    TempDir::WriteFile(copy + ".new", "edited\n");
    ASSERT_EQ(std::rename((copy + ".new").c_str(), copy.c_str()), 0);
    EXPECT_TRUE(sides.AnyUnpackedFileEdited());
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    const std::string intended = dir.File("intended");
    RunOk({"/usr/bin/cp", "-a", extracted, intended});
    TempDir::WriteFile(intended + "/sub/deep.txt", "edited\n");
    const std::string after = dir.File("after");
    Extract(archive, after);
    EXPECT_EQ(Differences(intended, after), "");
    EXPECT_EQ(Listing(archive), Paths(intended));
}

// Each save of the opened copy goes into the archive at once; the copy stays for the
// next save, and a close after it writes nothing more.
TEST_P(ArchiveEntries, EverySaveOfAnOpenedEntryIsWrittenBackAndTheCopyStays)
{
    engine.Run(a, archive);
    const FolderOpenPlan plan = PlanRowOpening(Row("sub/deep.txt"), Context());
    ASSERT_EQ(plan.message, "");
    const std::string copy = NativeBytes(plan.paths[1].ToStdWstring());
    wxString failures;
    const std::string unsaved = TempDir::ReadFile(archive);
    EXPECT_TRUE(sides.WriteBackEdits(failures)) << failures;
    EXPECT_EQ(TempDir::ReadFile(archive), unsaved) << "nothing saved: not written";
    for (const std::string saved : {"first save\n", "second save\n"}) {
        SCOPED_TRACE(saved);
        TempDir::WriteFile(copy, saved);
        ASSERT_TRUE(sides.WriteBackEdits(failures)) << failures;
        const std::string after = dir.File("after");
        RunOk({"/usr/bin/rm", "-rf", after});
        Extract(archive, after);
        EXPECT_EQ(TempDir::ReadFile(after + "/sub/deep.txt"), saved);
        EXPECT_EQ(Listing(archive), Paths(extracted));
        EXPECT_EQ(TempDir::ReadFile(copy), saved);
        EXPECT_FALSE(sides.AnyUnpackedFileEdited());
    }
    const std::string written = TempDir::ReadFile(archive);
    EXPECT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(TempDir::ReadFile(archive), written);
}

TEST_P(ArchiveEntries, TheSmartMethodJudgesTextPairsInsideTheArchiveAsDiffDoes)
{
    engine.host.settings.compareMethod = 2;
    engine.Run(a, archive);
    for (const std::string entry : {"same.txt", "twin.txt", "case.txt", "sub/deep.txt"}) {
        SCOPED_TRACE(entry);
        const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess(
            {"/usr/bin/diff", "-q", a + "/" + entry, extracted + "/" + entry});
        ASSERT_TRUE(diff.exitStatus == 0 || diff.exitStatus == 1);
        Row(entry);
        EXPECT_EQ(rows.at(entry).Identical(0, 1), diff.exitStatus == 0);
        EXPECT_FALSE(rows.at(entry).Error(1));
    }
    EXPECT_GE(engine.host.textComparisons.load(), 4);
    // The archive written again elsewhere (a new time, so the pair is judged again):
    // its new entry is read, not the copy unpacked before.
    TempDir::WriteFile(b + "/twin.txt", "abc\n");
    RunOk({"/usr/bin/touch", "-h", "-d", "2024-01-03 03:04:06", b + "/twin.txt"});
    Pack(b, archive);
    engine.Run(a, archive);
    Row("twin.txt");
    EXPECT_TRUE(rows.at("twin.txt").Identical(0, 1));
}

TEST_P(ArchiveEntries, ADamagedArchiveGivesThePairsErrorNotSame)
{
    engine.Run(a, archive);
    // Damaged after it was listed: its first half is left.
    const std::string bytes = TempDir::ReadFile(archive);
    TempDir::WriteFile(archive, bytes.substr(0, bytes.size() / 2));
    const wxString plain = PathText(a + "/twin.txt");
    const wxString inside = PathText(archive + "/twin.txt");
    EXPECT_EQ(pairs.Compare(plain, inside), TextPairAnswer::UnreadableSecond);
    EXPECT_EQ(pairs.Compare(inside, plain), TextPairAnswer::UnreadableFirst);
    const FolderOpenPlan plan = PlanRowOpening(Row("twin.txt"), Context());
    EXPECT_EQ(plan.mode, 0);
    EXPECT_NE(plan.message, "");
    EXPECT_TRUE(TempDir::Names(Unpacked()).empty());
    if (GetParam().type != ZD_ARCHIVE_ZIP)
        return;
    // A zip whose listing is sound but whose entry's bytes are not: the run says so.
    const std::string stored = Archive("stored");
    RunOk({"/usr/bin/python3", "-c",
           "import sys,zipfile\n"
           "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_STORED) as z:\n"
           "  z.writestr('twin.txt','abd\\n')\n"
           "  z.writestr('same.txt','one\\n')\n"
           "d=open(sys.argv[1],'rb').read().replace(b'abd\\n',b'abc\\n',1)\n"
           "open(sys.argv[1],'wb').write(d)\n",
           stored});
    UseArchive(stored);
    engine.host.settings.compareMethod = 2;
    engine.Run(a, stored);
    Row("twin.txt");
    EXPECT_TRUE(rows.at("twin.txt").Error(1));
    EXPECT_FALSE(rows.at("twin.txt").Identical(0, 1));
    Row("same.txt");
    EXPECT_TRUE(rows.at("same.txt").Identical(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveSides, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveCopies, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveEntries, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Every entry of a tar archive as bsdtar lists it with numbers for its owners: type and
// mode, owner and group by number and name, and the name as stored.
std::string TarHeaders(const std::string& archive)
{
    return Lines(zdPlatform::RunProcess(
        {"/usr/bin/python3", "-c",
         "import sys,tarfile\n"
         "for m in tarfile.open(sys.argv[1]).getmembers():\n"
         "  print(m.type.decode(), oct(m.mode), m.uid, m.gid, m.uname, m.gname, m.name)\n",
         archive}));
}

// A file copied over an entry of a tar.gz archive written by tar from ".": the rewrite
// keeps every entry's stored name ("./" and "./stdio.h"), owners and mode as the archive
// had them, the new bytes in the copied entry only.
TEST(TarRewrite, KeepsEveryEntrysNameOwnersAndMode)
{
    TempDir dir;
    const std::string run = dir.File("run");
    ::mkdir(run.c_str(), 0700);
    const std::string source = dir.File("source");
    BuildTree(source, {TreeFile("stdio.h", "old header\n"), TreeFile("sub/x.c", "int x;\n")});
    ::chmod((source + "/stdio.h").c_str(), 0640);
    ::chmod((source + "/sub").c_str(), 0750);
    const std::string archive = dir.File("pack.tar.gz");
    RunOk({"/usr/bin/tar", "--owner=alice:1234", "--group=staff:2345", "-czf", archive, "-C",
           source, "."});
    const std::string before = TarHeaders(archive);
    ASSERT_NE(before.find("0o640 1234 2345 alice staff ./stdio.h"), std::string::npos) << before;

    SessionScratch scratch(PathText(run));
    FolderArchiveSides sides(
        [&](int side, UnpackKind kind) { return scratch.UnpackFolder(side, kind); }, 1);
    const wxString path = PathText(archive);
    sides.SetSide(1, ZD_ARCHIVE_TAR_GZ, path);
    wxString copy;
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "stdio.h", copy, path + "/", 1, nullptr), 1);
    TempDir::WriteFile(NativeBytes(copy.ToStdWstring()), "new header, longer\n");
    ::chmod(NativeBytes(copy.ToStdWstring()).c_str(), 0600);
    sides.MarkChanged(1);
    wxString failures;
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;

    EXPECT_EQ(TarHeaders(archive), before);
    EXPECT_EQ(ProgramOutput({"/usr/bin/bsdtar", "-xOf", archive, "./stdio.h"}),
              "new header, longer\n");
    EXPECT_EQ(ProgramOutput({"/usr/bin/bsdtar", "-xOf", archive, "./sub/x.c"}), "int x;\n");
}

} // namespace
