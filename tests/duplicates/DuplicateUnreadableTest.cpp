// Files and folders the user may not read are named at the end of a search and never
// match; a file swapped for a link after the walk is not read through the link.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps just the paths, without their order, for comparison with an expected set.
std::set<wxString> UnreadablePaths(const SearchOutcome& out)
{
    std::set<wxString> paths;
    for (const UnreadablePath& entry : out.summary.unreadable)
        paths.insert(entry.path);
    return paths;
}

TEST(DuplicateUnreadable, UnreadableFilesAndFoldersAreNamedAndNeverMatch)
{
    TempDir dir;
    const std::string root = dir.File("tree");
    mkdir(root.c_str(), 0755);
    mkdir((root + "/locked").c_str(), 0755);
    // All four files are equal, so an unreadable one that was matched after all would make the
    // group larger than two.
    for (const char* name : {"/open1", "/open2", "/secret", "/locked/inside"})
        Write(root + name, "same bytes");
    const struct
    {
        int content, size, name;
    } rows[] = {{1, 0, 0}, {0, 1, 0}};
    // The first row compares by content, the second by size alone. A size can be had without
    // opening the file, so the second row shows that an unreadable file is left out even then.
    for (const auto& row : rows) {
        // Permission bits do not stop root, so the search has to run without its privileges.
        const bool ok = RunUnprivileged(
            [&] {
                chmod((root + "/secret").c_str(), 0);
                chmod((root + "/locked").c_str(), 0);
                zdxDuplicateCriteria criteria = ContentCriteria({root});
                criteria.m_fileContentChecked = row.content;
                criteria.m_fileSizeChecked = row.size;
                const SearchOutcome out = RunSearch(criteria);
                const wxString base = FromNativeBytes(root);
                // The one group must be open1 and open2. For the locked folder its own path is
                // expected, not that of the file inside.
                bool good =
                    out.finished && out.groups.size() == 1 && out.groups[0].files.size() == 2 &&
                    UnreadablePaths(out) == std::set<wxString>{base + "/secret", base + "/locked"};
                // The folder must be open again before the tree can be removed.
                chmod((root + "/locked").c_str(), 0755);
                return good;
            },
            dir.Path());
        EXPECT_TRUE(ok) << "content " << row.content;
    }
}

TEST(DuplicateUnreadable, FileReplacedByALinkAfterTheWalkIsNotReadThroughIt)
{
    TempDir dir;
    Write(dir.File("a"), "1234");
    Write(dir.File("b"), "1234");
    Write(dir.File("elsewhere"), "1234");
    zdxDuplicateCriteria criteria = ContentCriteria({dir.Path()});
    // Without the filter this third equal file would be walked too and would match "a" by itself.
    criteria.m_excludeFilter = {"elsewhere"};
    ScanControl control;
    WalkResult walk;
    // Walk and grouping run as separate steps here, not through RunSearch, so that the file can be
    // swapped between them.
    ASSERT_TRUE(DuplicateWalk(criteria, control).Run(walk));
    ASSERT_EQ(walk.files.size(), 2u);
    unlink(dir.File("b").c_str());
    // The link's target has the same bytes as "a", so reading through the link would give the
    // group {a, b}.
    symlink(dir.File("elsewhere").c_str(), dir.File("b").c_str());
    std::vector<DuplicateGroup> groups;
    DuplicateGrouping grouping(criteria, control, nullptr);
    ASSERT_TRUE(grouping.Run(
        walk.files, walk.unreadable, [&](DuplicateGroup&& g) { groups.push_back(std::move(g)); },
        [] {}));
    EXPECT_TRUE(groups.empty());
    // Grouping adds to the list the walk began, so this also shows that the walk itself found
    // nothing unreadable.
    ASSERT_EQ(walk.unreadable.size(), 1u);
    EXPECT_EQ(walk.unreadable[0].path, FromNativeBytes(dir.File("b")));
}

} // namespace
