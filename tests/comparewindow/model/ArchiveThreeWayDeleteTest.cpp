// Delete jobs of a comparison of three folders whose sides are zip or tar.gz archives
// (Python's zipfile, tar czf) and plain folders, with hostile names: each chosen entry
// leaves exactly the side chosen for it (an archive judged by its listing and an
// extraction, a folder by diff), an archive chosen for nothing keeps its bytes, and a
// link planted in an unpack folder is never followed; archives that are never
// unpacked or written are refused before anything changes.
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "folders/ChildRow.h"
#include "folders/ReaderArchiveLister.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/DesktopTrash.h"
#include "support/FolderTree.h"
#include "support/StoredRar.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The items a run deletes, in the order their choices are given.
const char* const kChosenItems[] = {"-rf", "gone", "a b", "it's \"q?*\""};

// What each side holds before the run; mark tells the sides' copies apart.
std::vector<TreeEntry> ThreeWaySide(const std::string& mark)
{
    return {TreeFile("-rf", "dash " + mark),
            TreeFile("a b", "spaced " + mark),
            TreeFile("it's \"q?*\"", "quoted " + mark),
            TreeFile("..x", "dots " + mark),
            TreeFile("keep.txt", "kept " + mark),
            TreeFile("gone/x.txt", "x " + mark),
            TreeFile("gone/in/y.txt", "y " + mark),
            TreeFile("sub/deep.txt", "deep " + mark)};
}

// That side after the run: without the items chosen on it (choice: per item, a side
// or 3 for every side).
std::vector<TreeEntry> ThreeWaySideAfter(const std::string& mark, int side, const int choice[4])
{
    std::vector<TreeEntry> kept;
    for (const TreeEntry& entry : ThreeWaySide(mark)) {
        bool chosen = false;
        for (int item = 0; item < 4; ++item) {
            const std::string name = kChosenItems[item];
            const bool below = entry.path == name || entry.path.rfind(name + "/", 0) == 0;
            chosen = chosen || (below && (choice[item] == side || choice[item] == 3));
        }
        if (!chosen)
            kept.push_back(entry);
    }
    return kept;
}

struct ThreeWayLayout
{
    const char* what;
    bool archive[3]; // the side is an archive of the fixture's kind
    int choice[4];   // the side each of kChosenItems is deleted from (3: every side)
};

const ThreeWayLayout kThreeWayLayouts[] = {
    {"an archive between two folders", {false, true, false}, {1, 1, 0, 3}},
    {"an archive chosen for nothing", {true, false, true}, {0, 0, 1, 1}},
    {"two archives changed", {false, true, true}, {2, 1, 0, 3}},
};

class ArchiveThreeWayDelete : public ArchiveSides
{
protected:
    // Side side (0-2) is the archive path of type; known: the session's archive sides
    // have it too.
    void UseArchive(int side, uint64_t type, const std::string& path, bool known = true)
    {
        sides.SetSide(side + 1, known ? type : 0, known ? PathText(path) : wxString());
        three->host.settings.archiveType[side] = type;
        three->host.settings.archivePath[side] = PathText(path);
        three->host.archives = &lister;
    }
    void Compare(const std::string paths[3])
    {
        three->host.settings.compareMode = 2;
        three->host.settings.loaded[2] = true;
        three->Run(paths[0], paths[1], paths[2]);
    }
    SyncFolderJobs Jobs()
    {
        return SyncFolderJobs(
            [this]() -> std::recursive_mutex& { return three->modes.Engine().TreeLock(); },
            [] { return false; }, &sides);
    }
    std::vector<directory_result_file_data*> ChosenRows()
    {
        std::vector<directory_result_file_data*> rows;
        for (const char* name : kChosenItems) {
            rows.push_back(ChildRow(three->modes.Engine().GetRootItem(), name));
            EXPECT_NE(rows.back(), nullptr) << name;
        }
        return rows;
    }

    ReaderArchiveLister lister;
    std::unique_ptr<FolderSession> three = std::make_unique<FolderSession>(1);
    // The user's folders are the sandbox's, should anything reach for a trash.
    GlibUserFolders trash{dir.File("home"), dir.File("data")};
};

TEST_P(ArchiveThreeWayDelete, EachChosenEntryLeavesOnlyTheSideChosenForIt)
{
    for (const ThreeWayLayout& layout : kThreeWayLayouts) {
        SCOPED_TRACE(layout.what);
        RunOk({"/usr/bin/rm", "-rf", dir.File("t")});
        ::mkdir(dir.File("t").c_str(), 0700);
        three = std::make_unique<FolderSession>(1);
        std::string paths[3];
        std::string before[3];
        for (int side = 0; side < 3; ++side) {
            const std::string mark = std::to_string(side + 1);
            const std::string folder = dir.File("t/" + mark);
            BuildTree(folder, ThreeWaySide(mark));
            paths[side] = folder;
            if (layout.archive[side]) {
                paths[side] = dir.File("t/s" + mark + GetParam().suffix);
                Pack(folder, paths[side]);
                UseArchive(side, GetParam().type, paths[side]);
            } else {
                sides.SetSide(side + 1, 0, wxString());
            }
            before[side] = layout.archive[side] ? TempDir::ReadFile(paths[side]) : "";
        }
        Compare(paths);
        // A link planted where an archive's deleted folder would be unpacked.
        const std::string outside = dir.File("t/outside");
        BuildTree(outside, {TreeFile("x.txt", "outside\n"), TreeFile("in/y.txt", "outside\n")});
        const int goneSide = layout.choice[1];
        const std::string unpack = NativeBytes(sides.UnpackFolder(goneSide + 1).ToStdWstring());
        ASSERT_EQ(::symlink(outside.c_str(), (unpack + "/gone").c_str()), 0);
        const std::string outsideBefore = Manifest(outside);

        std::vector<std::string> asked;
        const SyncFolderJob::DeletePrompt prompt = [&](const wxString* said, const int* present,
                                                       int& choice, bool) {
            for (int side = 0; side < 3; ++side)
                if (present[side])
                    asked.push_back(said[side].utf8_string());
            const std::string path = asked.back();
            for (int item = 0; item < 4; ++item)
                if (path.find(std::string("/") + kChosenItems[item]) != std::string::npos)
                    choice = layout.choice[item];
            return 1;
        };
        const wxString roots[3] = {PathText(paths[0]), PathText(paths[1]), PathText(paths[2])};
        const std::vector<directory_result_file_data*> rows = ChosenRows();
        wxString why;
        std::unique_ptr<FolderJob> job =
            Jobs().MakeThreeWayDeleteJob(rows.data(), rows.size(), roots, prompt, why);
        ASSERT_NE(job, nullptr) << why;
        RecordingHost host;
        host.archives = &sides;
        DeleteFolders(std::move(job), host);
        EXPECT_EQ(host.Said(), "");
        EXPECT_EQ(Manifest(outside), outsideBefore);
        // Questions name each side as the user knows it: an entry inside an archive.
        for (const std::string& path : asked) {
            bool known = false;
            for (const std::string& root : paths)
                known = known || path.rfind(root + "/", 0) == 0;
            EXPECT_TRUE(known) << path;
        }

        for (int side = 0; side < 3; ++side) {
            SCOPED_TRACE(paths[side]);
            const std::string mark = std::to_string(side + 1);
            const std::string intended = dir.File("t/intended" + mark);
            BuildTree(intended, ThreeWaySideAfter(mark, side, layout.choice));
            bool chosen = false;
            for (const int choice : layout.choice)
                chosen = chosen || choice == side || choice == 3;
            if (!layout.archive[side]) {
                EXPECT_EQ(Differences(intended, paths[side]), "");
            } else if (!chosen) {
                EXPECT_EQ(TempDir::ReadFile(paths[side]), before[side]);
            } else {
                const std::string extracted = dir.File("t/extracted" + mark);
                Extract(paths[side], extracted);
                EXPECT_EQ(Differences(intended, extracted), "");
                EXPECT_EQ(Listing(paths[side]), Paths(intended));
            }
        }
    }
}

TEST_P(ArchiveThreeWayDelete, ArchivesNeverUnpackedOrWrittenAreRefusedBeforeAnythingChanges)
{
    std::string paths[3] = {dir.File("a"), dir.File("b"), dir.File("c")};
    for (int side = 0; side < 3; ++side)
        BuildTree(paths[side], ThreeWaySide(std::to_string(side)));
    const std::string rar = dir.File("c.rar");
    TempDir::WriteFile(rar, StoredRar5(RarMembersOf(ThreeWaySide("2"))));
    const std::string bz2 = dir.File("c.tar.bz2");
    RunOk({"/usr/bin/tar", "cjf", bz2, "-C", paths[2], "."});
    const std::string unknown = Archive("unknown");
    Pack(paths[2], unknown);
    const struct
    {
        uint64_t type;
        std::string path;
        bool known; // one of the session's archive sides
        wxString refusal;
    } cases[] = {
        {ZD_ARCHIVE_RAR, rar, true,
         PathText(rar) + ": File can't be deleted, selected archive does not allow deletion. rar "
                         "archives are only read, as no free program writes them."},
        {ZD_ARCHIVE_TAR_BZ2, bz2, true,
         PathText(bz2) + ": File can't be deleted, selected archive does not allow deletion. "
                         "tar.bz2 archives are not written."},
        {GetParam().type, unknown, false, PathText(unknown) + " is not a folder."},
    };
    const std::string manifests[2] = {Manifest(paths[0]), Manifest(paths[1])};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        three = std::make_unique<FolderSession>(1);
        UseArchive(2, c.type, c.path, c.known);
        const std::string archiveBefore = TempDir::ReadFile(c.path);
        const std::string compared[3] = {paths[0], paths[1], c.path};
        Compare(compared);
        const std::vector<directory_result_file_data*> rows = ChosenRows();
        const wxString roots[3] = {PathText(paths[0]), PathText(paths[1]), PathText(c.path)};
        wxString why;
        EXPECT_EQ(Jobs().MakeThreeWayDeleteJob(
                      rows.data(), rows.size(), roots,
                      [](const wxString*, const int*, int& choice, bool) {
                          choice = 3;
                          return 2;
                      },
                      why),
                  nullptr);
        EXPECT_EQ(why, c.refusal);
        EXPECT_EQ(TempDir::ReadFile(c.path), archiveBefore);
        EXPECT_EQ(Manifest(paths[0]), manifests[0]);
        EXPECT_EQ(Manifest(paths[1]), manifests[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveThreeWayDelete, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
