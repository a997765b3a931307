#include "FolderSynchronization/OpenFolders.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

using zdPlatform::StepError;

namespace {

size_t OpenDescriptors()
{
    size_t count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    while (dir && ::readdir(dir))
        ++count;
    if (dir)
        ::closedir(dir);
    return count;
}

bool IsFolderAt(const zdPlatform::ConfinedFolder& folder, const std::string& path)
{
    struct stat opened, named;
    return ::fstat(folder.Descriptor(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

} // namespace

TEST(OpenFolders, FoldersAskedForInAnyOrderAreTheFoldersBelowTheRoot)
{
    TempDir dir;
    const std::string root = dir.File("root");
    BuildTree(root,
              {TreeFolder("a/b/c"), TreeFolder("a/d"), TreeFolder("e/f"), TreeFolder("a/b/c/g")});
    OpenFolders folders(root);
    for (const std::string relative :
         {"a/b/c", "e", "a/b", "a/b/c/g", "", "a/d", "e/f", "a", "a/b/c", "e/f", "a/b/c/g"}) {
        StepError error;
        const auto folder = folders.Folder(relative, error);
        ASSERT_TRUE(folder) << relative << ": " << error.Text();
        EXPECT_TRUE(IsFolderAt(*folder, relative.empty() ? root : root + "/" + relative))
            << relative;
    }
}

TEST(OpenFolders, AFolderThatCannotBeEnteredIsNamedFromTheRoot)
{
    TempDir dir;
    const std::string root = dir.File("root");
    BuildTree(dir.File("outside"), {TreeFolder("y")});
    BuildTree(root,
              {TreeFolder("a/b"), TreeLink("a/x", dir.File("outside")), TreeFile("a/file", "1")});
    struct Case
    {
        const char* relative;
        const char* error;
    } const cases[] = {
        {"a/x/y", "enter a/x: no folder (a link or a file)"},
        {"a/b/missing", "enter a/b/missing: vanished"},
        {"a/file", "enter a/file: no folder (a link or a file)"},
        {"a/../a", "enter a/..: not a plain name"},
    };
    OpenFolders folders(root);
    StepError error;
    ASSERT_TRUE(folders.Folder("a", error));
    ASSERT_TRUE(folders.Folder("a/b", error));
    for (const Case& c : cases) {
        StepError failed;
        EXPECT_FALSE(folders.Folder(c.relative, failed)) << c.relative;
        EXPECT_EQ(failed.Text(), c.error);
    }
    OpenFolders missing(dir.File("none"));
    EXPECT_FALSE(missing.Folder("a", error));
    EXPECT_EQ(error.step, "open the side's folder");
}

TEST(OpenFolders, ARunOverManyFoldersHoldsFewDescriptors)
{
    TempDir dir;
    const std::string root = dir.File("root");
    std::vector<TreeEntry> tree;
    for (int i = 0; i < 300; ++i)
        tree.push_back(TreeFolder("d" + std::to_string(i % 30) + "/e" + std::to_string(i)));
    BuildTree(root, tree);
    const size_t before = OpenDescriptors();
    OpenFolders folders(root);
    for (const TreeEntry& entry : tree) {
        StepError error;
        ASSERT_TRUE(folders.Folder(entry.path, error)) << error.Text();
    }
    EXPECT_LE(OpenDescriptors(), before + 66);
}
