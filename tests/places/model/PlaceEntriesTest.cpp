#include "places/model/PlaceEntries.h"

#include "places/model/TreeManifest.h"

#include "platform/Process.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void MakeFolder(const std::string& path, mode_t mode = 0755)
{
    ASSERT_EQ(::mkdir(path.c_str(), mode), 0) << path;
}

wxString W(const std::string& bytes)
{
    return wxString(bytes.c_str(), *wxConvFileName);
}

TEST(PlaceEntries, NewNamesCountOnAfterTakenOnes)
{
    TempDir dir;
    wxString name = "unset";
    EXPECT_EQ(CheckDuplicateDir("", name), "");
    EXPECT_EQ(name, "unset");
    EXPECT_EQ(CheckDuplicateDir(dir.Path(), name), dir.File("New Folder"));
    MakeFolder(dir.File("New Folder"));
    MakeFolder(dir.File("New Folder0"));
    EXPECT_EQ(CheckDuplicateDir(dir.Path(), name), dir.File("New Folder1"));
    EXPECT_EQ(name, "New Folder1");
    EXPECT_TRUE(CreateNewFolder(CheckDuplicateDir(dir.Path(), name)));
    EXPECT_TRUE(TempDir::Exists(dir.File("New Folder1")));
    // A file of the name is no folder, so the name is chosen, and creating fails.
    TempDir::WriteFile(dir.File("New File"), "keep");
    EXPECT_EQ(CheckDuplicateFile(dir.Path(), name), dir.File("New File0"));
    TempDir other;
    TempDir::WriteFile(other.File("New Folder"), "keep");
    const wxString blocked = CheckDuplicateDir(other.Path(), name);
    EXPECT_EQ(blocked, other.File("New Folder"));
    EXPECT_FALSE(CreateNewFolder(blocked));
    EXPECT_EQ(TempDir::ReadFile(other.File("New Folder")), "keep");
}

TEST(PlaceEntries, With102TakenNamesNothingIsCreated)
{
    TempDir dir;
    MakeFolder(dir.File("New Folder"));
    for (int i = 0; i <= 100; ++i)
        MakeFolder(dir.File("New Folder" + std::to_string(i)));
    wxString name;
    const wxString path = CheckDuplicateDir(dir.Path(), name);
    EXPECT_EQ(name, "New Folder100");
    EXPECT_FALSE(CreateNewFolder(path));
    EXPECT_EQ(TempDir::Names(dir.Path()).size(), 102u);
}

TEST(PlaceEntries, ANewFileNeverReplacesAnEntryAndANewFolderNeedsItsParent)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("taken"), "keep");
    ::symlink(dir.File("target").c_str(), dir.File("link").c_str());
    EXPECT_FALSE(CreateNewFile(dir.File("taken")));
    EXPECT_EQ(TempDir::ReadFile(dir.File("taken")), "keep");
    // A dangling link is not followed to make its target.
    EXPECT_FALSE(CreateNewFile(dir.File("link")));
    EXPECT_FALSE(TempDir::Exists(dir.File("target")));
    EXPECT_TRUE(CreateNewFile(dir.File("-new file")));
    EXPECT_EQ(TempDir::ReadFile(dir.File("-new file")), "");
    EXPECT_FALSE(CreateNewFolder(dir.File("missing/child")));
    EXPECT_FALSE(TempDir::Exists(dir.File("missing")));
}

TEST(PlaceEntries, RenameTakesTheLabelAsANameOnly)
{
    TempDir dir;
    MakeFolder(dir.File("sub"));
    TempDir::WriteFile(dir.File("a"), "a");
    TempDir::WriteFile(dir.File("b"), "b");
    for (const wxString bad : {wxString(""), wxString("."), wxString(".."), wxString("../x"),
                               wxString("sub/x"), wxString("x\0y", 3)}) {
        const RenameResult result = RenameEntry(dir.Path(), "a", bad);
        EXPECT_EQ(result.outcome, RenameOutcome::kBadName) << bad;
        EXPECT_FALSE(result.message.empty());
    }
    EXPECT_EQ(TempDir::ReadFile(dir.File("a")), "a");
    EXPECT_EQ(RenameEntry(dir.Path(), "a", "b").outcome, RenameOutcome::kTaken);
    EXPECT_EQ(TempDir::ReadFile(dir.File("b")), "b");
    // A dangling link holds the name too.
    ::symlink("nowhere", dir.File("dangling").c_str());
    EXPECT_EQ(RenameEntry(dir.Path(), "a", "dangling").outcome, RenameOutcome::kTaken);
    EXPECT_EQ(RenameEntry(dir.Path(), "a", "-rf a").outcome, RenameOutcome::kRenamed);
    EXPECT_EQ(TempDir::ReadFile(dir.File("-rf a")), "a");
    const RenameResult gone = RenameEntry(dir.Path(), "a", "c");
    EXPECT_EQ(gone.outcome, RenameOutcome::kFailed);
    EXPECT_FALSE(gone.message.empty());
}

TEST(PlaceEntries, DeletingRemovesLinksAsLinksAndLeavesTheirTargets)
{
    TempDir outside;
    MakeFolder(outside.File("tree"));
    MakeFolder(outside.File("tree/deep"));
    TempDir::WriteFile(outside.File("tree/deep/f"), "precious");
    TempDir::WriteFile(outside.File("file"), "also precious");
    const auto before = TreeManifest(outside.Path());

    TempDir dir;
    MakeFolder(dir.File("holder"));
    ::symlink(outside.File("tree").c_str(), dir.File("holder/inner-link").c_str());
    ::symlink(outside.File("tree").c_str(), dir.File("folder-link").c_str());
    ::symlink(outside.File("file").c_str(), dir.File("file-link").c_str());
    const auto results = DeleteEntries(
        {W(dir.File("folder-link")), W(dir.File("file-link")), W(dir.File("holder"))});
    ASSERT_EQ(results.size(), 3u);
    for (const DeletionResult& result : results)
        EXPECT_TRUE(result.removed) << result.path;
    EXPECT_TRUE(TempDir::Names(dir.Path()).empty());
    EXPECT_EQ(TreeManifest(outside.Path()), before);
}

TEST(PlaceEntries, HostileNamesAreDeletedAsExactlyThatEntry)
{
    TempDir dir;
    // The non-UTF-8 name needs the desktop's file-name conversion: the window tests.
    const std::string names[] = {"-rf", "a b", "..x", "line\nfeed", "caf\xc3\xa9"};
    for (const std::string& name : names)
        TempDir::WriteFile(dir.File(name), name);
    MakeFolder(dir.File("-rf dir"));
    TempDir::WriteFile(dir.File("-rf dir/inside"), "x");
    for (const std::string& name : names) {
        const auto results = DeleteEntries({W(dir.File(name))});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].removed);
        EXPECT_FALSE(TempDir::Exists(dir.File(name)));
    }
    EXPECT_EQ(TempDir::Names(dir.Path()), (std::set<std::string>{"-rf dir"}));
    EXPECT_EQ(TempDir::ReadFile(dir.File("-rf dir/inside")), "x");
}

TEST(PlaceEntries, AnEntryGoneWithItsParentIsNoErrorAndTheRootAndHomeAreRefused)
{
    TempDir dir;
    MakeFolder(dir.File("parent"));
    TempDir::WriteFile(dir.File("parent/child"), "x");
    const auto results = DeleteEntries({W(dir.File("parent")), W(dir.File("parent/child"))});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].removed);
    EXPECT_TRUE(results[1].removed);
    EXPECT_TRUE(results[1].message.empty());

    const auto refused = DeleteEntries({"/", wxString(std::getenv("HOME"))});
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_FALSE(refused[0].removed);
    EXPECT_TRUE(refused[0].message.StartsWith("Error while deleting directory /"));
    EXPECT_FALSE(refused[1].removed);
}

TEST(PlaceEntries, APartlyRemovedFolderIsReportedAndTheRestGoesOn)
{
    TempDir dir;
    MakeFolder(dir.File("tree"));
    MakeFolder(dir.File("tree/locked"));
    TempDir::WriteFile(dir.File("tree/locked/kept"), "x");
    TempDir::WriteFile(dir.File("tree/loose"), "x");
    TempDir::WriteFile(dir.File("after"), "x");
    const std::string locked = dir.File("tree/locked");
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            if (::chmod(locked.c_str(), 0555) != 0)
                return false;
            const auto results = DeleteEntries({W(dir.File("tree")), W(dir.File("after"))});
            return results.size() == 2 && !results[0].removed &&
                   results[0].message == "Error while deleting directory " + W(dir.File("tree")) &&
                   results[1].removed && TempDir::Exists(dir.File("tree/locked/kept")) &&
                   !TempDir::Exists(dir.File("tree/loose")) && !TempDir::Exists(dir.File("after"));
        },
        dir.Path()));
}

TEST(PlaceEntries, AFileInAReadOnlyFolderSaysPermissionDenied)
{
    TempDir dir;
    MakeFolder(dir.File("ro"));
    TempDir::WriteFile(dir.File("ro/f"), "x");
    const std::string folder = dir.File("ro");
    const std::string file = dir.File("ro/f");
    ::chmod(file.c_str(), 0444);
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            if (::chmod(folder.c_str(), 0555) != 0)
                return false;
            const auto results = DeleteEntries({W(file)});
            return results.size() == 1 && !results[0].removed &&
                   results[0].message ==
                       "Error while deleting file " + W(file) + "\nPermission Denied!" &&
                   TempDir::Exists(file);
        },
        dir.Path()));
}

} // namespace
