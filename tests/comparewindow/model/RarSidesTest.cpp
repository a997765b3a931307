// A rar archive (format 4 and 5) as a side of a folder comparison: its rows are what
// diff -rq finds between the folder and bsdtar's extraction, its entries open as
// their unpacked copies, and Accept All copies out of it leave it byte for byte.
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "comparewindow/model/FolderAcceptAll.h"
#include "comparewindow/model/FolderRowOpening.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "files/ArchiveKinds.h"
#include "folders/FolderEngineFixture.h"
#include "folders/ReaderArchiveLister.h"
#include "foldersession/FolderExpansion.h"
#include "support/FolderTree.h"
#include "support/StoredRar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Both formats share the archive type and the file ending, so the name alone tells SetUp which
// writer to use.
const Kind kRarKinds[] = {{"rar4", ZD_ARCHIVE_RAR, ".rar"}, {"rar5", ZD_ARCHIVE_RAR, ".rar"}};

// This tree and the loose one differ in six places: changed.txt and "a b" by content,
// sub/packedonly.txt and onlypacked on the archive's side, sub/emptydir/x and onlyfolder on the
// folder's. "-rf" reads like an option and "a b" holds a space, so both names try the argument
// handling on the way. The empty folder needs an entry of its own, as no packed file implies it.
const std::vector<TreeEntry> kPacked = {
    TreeFile("same.txt", "one\n"),      TreeFile("changed.txt", "packed version\n"),
    TreeFile("-rf", "dash\n"),          TreeFile("a b", "spaced\n"),
    TreeFile("sub/deep.txt", "deep\n"), TreeFile("sub/packedonly.txt", "p\n"),
    TreeFile("onlypacked", "o\n"),      TreeFolder("sub/emptydir")};

const std::vector<TreeEntry> kLoose = {
    TreeFile("same.txt", "one\n"),      TreeFile("changed.txt", "folder\n"),
    TreeFile("-rf", "dash\n"),          TreeFile("a b", "spaced, longer\n"),
    TreeFile("sub/deep.txt", "deep\n"), TreeFile("sub/emptydir/x", "x\n"),
    TreeFile("onlyfolder", "f\n")};

// Sets up three things for each format: a loose folder, a rar archive, and the archive's
// extraction by bsdtar, which serves as an independent measure. Tests call Compare before they
// read rows or plan copies, since both work on the tree the run leaves in the engine.
class RarSides : public ArchiveSides
{
protected:
    void SetUp() override
    {
        ArchiveSides::SetUp();
        // The archive has to be written and the target folder made before bsdtar runs, because -C
        // changes into a folder that must already exist.
        const std::vector<StoredRarMember> members = RarMembersOf(kPacked);
        TempDir::WriteFile(rar, GetParam().name == std::string("rar4") ? StoredRar4(members)
                                                                       : StoredRar5(members));
        ::mkdir(extracted.c_str(), 0755);
        RunOk({"/usr/bin/bsdtar", "-xf", rar, "-C", extracted});
        BuildTree(folder, kLoose);
        // SetSide counts the sides from 1 and the engine's settings from 0, so the archive is side
        // 2 here and index 1 below.
        sides.SetSide(2, ZD_ARCHIVE_RAR, PathText(rar));
        engine.host.settings.archiveType[1] = ZD_ARCHIVE_RAR;
        engine.host.settings.archivePath[1] = PathText(rar);
        engine.host.settings.recursive = true;
        engine.host.archives = &lister;
    }
    void Compare()
    {
        engine.Run(folder, rar);
        // Expanding and renumbering work on the tree the run has built, so they come after it.
        ExpandFolderRow(engine.engine->GetRootItem(), true);
        engine.engine->ReNumberItems();
    }
    // What the comparison finds, in diff -rq's terms: "differ P", "only1 P", "only2 P"
    // for the topmost one-sided entries.
    std::set<std::string> Found()
    {
        std::set<std::string> found;
        const std::map<std::string, RowView> rows = engine.Rows();
        for (const auto& [key, row] : rows) {
            // Folder rows are keyed with a trailing "/".
            const std::string path = row.folder ? key.substr(0, key.size() - 1) : key;
            const std::string parent = path.find('/') == std::string::npos
                                           ? std::string()
                                           : path.substr(0, path.rfind('/'));
            const auto up = rows.find(parent + "/");
            // An entry inside a one-sided folder is left out, because diff -rq names just that
            // folder and does not list what is in it. Entries at the top have an empty parent and
            // count at once; one whose parent has no row is left out.
            const bool parentOnBoth =
                parent.empty() ||
                (up != rows.end() && up->second.Present(0) && up->second.Present(1));
            if (row.Present(0) && row.Present(1)) {
                // A folder present on both sides adds nothing, as diff -rq reports the files in it
                // and not the folder.
                if (!row.folder && !row.Identical(0, 1))
                    found.insert("differ " + path);
            } else if (parentOnBoth) {
                found.insert((row.Present(0) ? "only1 " : "only2 ") + path);
            }
        }
        return found;
    }
    // diff -rq's lines between the folder and the extraction, in the same terms.
    std::set<std::string> Expected()
    {
        std::set<std::string> expected;
        std::istringstream lines(Differences(folder, extracted));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Files ", 0) == 0) {
                // "Files T/folder/changed.txt and T/extracted/changed.txt differ" becomes "differ
                // changed.txt": the text from position 6 up to " and ", less the folder and its
                // "/". A path with " and " in it would be cut short, so the trees must not use
                // one.
                const std::string first = line.substr(6, line.find(" and ") - 6);
                expected.insert("differ " + first.substr(folder.size() + 1));
            } else if (line.rfind("Only in ", 0) == 0) {
                // "Only in T/folder/sub/emptydir: x" splits at the first ": " into place and name.
                // Less the folder, the place is "/sub/emptydir" and the entry "only1
                // sub/emptydir/x"; at the top the place is empty and the name stands alone. No
                // path here may contain ": ".
                const size_t colon = line.find(": ");
                std::string where = line.substr(8, colon - 8);
                const bool inFolder = where.rfind(folder, 0) == 0;
                where = where.substr((inFolder ? folder : extracted).size());
                const std::string name = line.substr(colon + 2);
                const std::string rel = where.empty() ? name : where.substr(1) + "/" + name;
                expected.insert((inFolder ? "only1 " : "only2 ") + rel);
            } else {
                // A line of another form enters the set and fails the comparison, as Found
                // produces no such entry.
                expected.insert("unexpected " + line);
            }
        }
        return expected;
    }

    std::string folder = dir.File("folder");
    std::string rar = dir.File("packed.rar");
    std::string extracted = dir.File("extracted");
    // Declared before the engine, whose host keeps a pointer to it, so that it is destroyed after
    // the engine.
    ReaderArchiveLister lister;
    FolderEngineFixture engine;
};

TEST_P(RarSides, RowsAreWhatDiffFindsAgainstTheExtraction)
{
    Compare();
    EXPECT_EQ(engine.host.LastReport().state, FolderRunState::Complete)
        << engine.host.LastReport().Text();
    EXPECT_EQ(Found(), Expected());
    // Two empty sets would be equal as well, so a minimum of differences is asked for; the trees
    // give six.
    EXPECT_GE(Expected().size(), 5u);
}

TEST_P(RarSides, AnEntryOpensAsItsUnpackedCopy)
{
    Compare();
    FolderOpenContext context;
    context.loaded[0] = context.loaded[1] = true;
    context.archiveSide[1] = true;
    context.detectKind = [](const wxString&) -> unsigned char { return 1; };
    // The plan gets the archive's entry through this callback. PrepareForChangingArchive answers 1
    // when the copy is ready, which is turned into the true or false the plan expects.
    context.unpackEntry = [this](int side, const wxString& name, const wxString& parent,
                                 wxString& path, wxString& why) {
        return sides.PrepareForChangingArchive(side, name, path, parent, 0, nullptr, &why) == 1;
    };
    const std::map<std::string, RowView> rows = engine.Rows();
    for (const std::string entry : {"sub/deep.txt", "changed.txt", "-rf"}) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(rows.count(entry), 1u);
        const FolderOpenPlan plan = PlanRowOpening(*rows.at(entry).row, context);
        ASSERT_EQ(plan.message, "");
        EXPECT_EQ(plan.paths[0], PathText(folder + "/" + entry));
        // The copy is measured against bsdtar's file, byte by byte, and not against the text the
        // archive was built from.
        RunOk({"/usr/bin/cmp", NativeBytes(plan.paths[1].ToStdWstring()), extracted + "/" + entry});
    }
}

// Accept All towards the folder takes the archive's entries; the archive stays as it was.
TEST_P(RarSides, CopiesOutOfTheArchiveLeaveItByteForByte)
{
    // Read before the comparison, so that a change made by comparing would show as well as one
    // made by copying.
    const std::string before = TempDir::ReadFile(rar);
    Compare();
    FolderCopyDirection d;
    FolderCopyDirectionOf(2, d);
    const wxString roots[3] = {PathText(folder + "/"), PathText(rar + "/"), wxString()};
    const FolderCopyPlan plan =
        PlanFolderAcceptAll(engine.engine->GetRootItem(), d, roots, false, 1);
    // An empty plan would leave the archive alone too and prove nothing.
    ASSERT_GT(plan.files, 0);
    SyncFolderJobs jobs([this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
                        [] { return false; }, &sides);
    wxString why;
    std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    // The host gets the same sides as the job, so a repack step would run on them and its failure
    // would land in the list checked below.
    host.archives = &sides;
    DirMerge(std::move(job), host);
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures[0]);
    EXPECT_EQ(TempDir::ReadFile(rar), before);
    // Only what the archive holds must have arrived. Entries found in the folder alone may stay,
    // and onlyfolder shows that one did, with its text.
    const std::string differences = Differences(extracted, folder);
    EXPECT_EQ(differences.find("differ"), std::string::npos) << differences;
    EXPECT_EQ(differences.find("Only in " + extracted), std::string::npos) << differences;
    EXPECT_EQ(TempDir::ReadFile(folder + "/onlyfolder"), "f\n");
}

// Nothing goes into a rar archive: copies and deletions there are refused with the
// reason before anything changes.
TEST_P(RarSides, CopiesAndDeletionsIntoTheArchiveAreRefused)
{
    const std::string before = TempDir::ReadFile(rar);
    const std::string folderBefore = Manifest(folder);
    Compare();
    FolderCopyDirection d;
    FolderCopyDirectionOf(0, d);
    const wxString roots[3] = {PathText(folder + "/"), PathText(rar + "/"), wxString()};
    const FolderCopyPlan plan =
        PlanFolderAcceptAll(engine.engine->GetRootItem(), d, roots, false, 1);
    // Planning raises no objection and counts files to copy; the refusal comes from MakeCopyJob,
    // which returns no job that could write.
    ASSERT_GT(plan.files, 0);
    SyncFolderJobs jobs([this]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
                        [] { return false; }, &sides);
    wxString why;
    EXPECT_EQ(jobs.MakeCopyJob(plan, why), nullptr);
    EXPECT_EQ(why, "Nothing can be copied into " + PathText(rar) +
                       ": rar archives are only read, as no free program writes them.");
    directory_result_file_data* row = nullptr;
    // Rows are handed out as const while MakeDeleteJob takes changeable ones, hence the cast. The
    // row chosen exists in the archive alone.
    for (const auto& [path, view] : engine.Rows())
        if (path == "onlypacked")
            row = const_cast<directory_result_file_data*>(view.row);
    ASSERT_NE(row, nullptr);
    const wxString deleteRoots[2] = {PathText(folder), PathText(rar)};
    // Emptied so that the text checked next can come from the deletion alone.
    why.clear();
    EXPECT_EQ(jobs.MakeDeleteJob(&row, 1, 1, deleteRoots, nullptr, why), nullptr);
    EXPECT_EQ(why, PathText(rar) +
                       ": File can't be deleted, selected archive does not allow deletion. "
                       "rar archives are only read, as no free program writes them.");
    EXPECT_EQ(TempDir::ReadFile(rar), before);
    EXPECT_EQ(Manifest(folder), folderBefore);
}

// Google Test takes only letters, digits and underscores in these names, so the kind's name is
// used and not its ending with the dot.
INSTANTIATE_TEST_SUITE_P(Formats, RarSides, ::testing::ValuesIn(kRarKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
