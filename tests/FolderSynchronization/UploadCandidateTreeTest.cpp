#include "FolderSynchronization/UploadCandidateTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each node as "indent name image", image the check-box picture shown.
std::string Shown(const UploadCandidateTree& tree, size_t node = UploadCandidateTree::kRoot,
                  int depth = 0)
{
    std::string text =
        std::string(depth * 2, ' ') +
        (node == UploadCandidateTree::kRoot ? "root" : tree.At(node).name.ToStdString()) + " " +
        std::to_string(tree.ImageIndex(node)) + "\n";
    for (const size_t child : tree.At(node).children)
        text += Shown(tree, child, depth + 1);
    return text;
}

std::string TickedText(const UploadCandidateTree& tree)
{
    std::string text;
    for (const RemoteItem& item : tree.Ticked())
        text += item.path.ToStdString() + (item.folder ? "/" : "") + "\n";
    return text;
}

size_t Find(const UploadCandidateTree& tree, const char* path)
{
    for (size_t n = 0; n < tree.Count(); ++n)
        if (tree.At(n).path == path)
            return n;
    ADD_FAILURE() << path;
    return 0;
}

// A download folder: a folder b with a waiting and an unchanged file, an empty folder,
// files whose order tells exact from case-blind, a link to a folder, a name with "|".
std::string DownloadFolder(const TempDir& dir)
{
    const std::string root = dir.File("dl");
    ::mkdir(root.c_str(), 0700);
    ::mkdir((root + "/b").c_str(), 0700);
    ::mkdir((root + "/empty").c_str(), 0700);
    for (const char* file : {"b/x.txt", "b/y.txt", "a.txt", "B.txt", "pipe|name"})
        TempDir::WriteFile(root + "/" + file, file);
    EXPECT_EQ(::symlink("b", (root + "/ln").c_str()), 0);
    return root;
}

TEST(UploadCandidateTree, OffersTheWholeFolderWithOnlyTheWaitingItemsTicked)
{
    TempDir dir;
    UploadCandidateTree tree;
    ASSERT_TRUE(tree.Load(DownloadFolder(dir), {"b/x.txt", "pipe|name"}));
    // Folders first, then files by exact order; the link is a file, never entered.
    EXPECT_EQ(Shown(tree), "root 4\n"
                           "  b 4\n"
                           "    x.txt 7\n"
                           "    y.txt 8\n"
                           "  empty 3\n"
                           "  B.txt 8\n"
                           "  a.txt 8\n"
                           "  ln 8\n"
                           "  pipe|name 7\n");
    EXPECT_EQ(TickedText(tree), "b/\nb/x.txt\npipe|name\n");
    EXPECT_FALSE(tree.Load(dir.File("missing"), {}));
}

TEST(UploadCandidateTree, TicksGoDownAndFolderStatesFollowTheFilesBelow)
{
    const struct
    {
        std::vector<const char*> toggles;
        const char* root; // the root's picture: 3 unchecked, 4 partly, 5 checked
        const char* ticked;
    } cases[] = {
        {{}, "3", ""},
        {{"b"}, "4", "b/\nb/x.txt\nb/y.txt\n"},
        {{"b", "empty", "B.txt", "a.txt", "ln", "pipe|name"},
         "5",
         "b/\nb/x.txt\nb/y.txt\nempty/\nB.txt\na.txt\nln\npipe|name\n"},
        {{"b/x.txt"}, "4", "b/\nb/x.txt\n"},
        {{"b/x.txt", "b"}, "3", ""}, // a partly checked folder clears
        {{"b", "b/y.txt"}, "4", "b/\nb/x.txt\n"},
        {{"empty"}, "4", "empty/\n"},
    };
    TempDir dir;
    const std::string folder = DownloadFolder(dir);
    for (const auto& c : cases) {
        UploadCandidateTree tree;
        ASSERT_TRUE(tree.Load(folder, {}));
        std::string trace;
        for (const char* path : c.toggles) {
            tree.Toggle(Find(tree, path));
            trace += std::string(path) + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(std::to_string(tree.ImageIndex(UploadCandidateTree::kRoot)), c.root);
        EXPECT_EQ(TickedText(tree), c.ticked);
        // An empty folder stays a folder whatever its tick.
        EXPECT_TRUE(tree.At(Find(tree, "empty")).folder);
    }
}

TEST(UploadCandidateTree, ASentItemIsNoLongerTickedNorMarkedAndAFailedOneStays)
{
    TempDir dir;
    UploadCandidateTree tree;
    ASSERT_TRUE(tree.Load(DownloadFolder(dir), {"b/x.txt", "b/y.txt", "a.txt"}));
    EXPECT_EQ(TickedText(tree), "b/\nb/x.txt\nb/y.txt\na.txt\n");
    tree.Sent({"b", "b/x.txt", "a.txt"});
    EXPECT_EQ(TickedText(tree), "b/\nb/y.txt\n");
    EXPECT_EQ(tree.ImageIndex(Find(tree, "b/x.txt")), 8);
    EXPECT_EQ(tree.ImageIndex(Find(tree, "b/y.txt")), 7);
}

} // namespace
