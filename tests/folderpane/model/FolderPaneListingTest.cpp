// The folder pane's plain listing against find -L on a real tree with hidden files,
// links (to a folder, dangling, a cycle), hostile names and an unreadable folder.
#include "folderpane/model/FolderPaneListing.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a command prints, split at NUL bytes; its exit status is not read (find says
// a loop with status 1).
std::vector<std::string> Words(const std::string& command)
{
    std::vector<std::string> words;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return words;
    std::string word;
    // The int matters: fgetc returns byte 0xFF as 255 and EOF as a negative value. Stored in a
    // signed char both would be -1, and reading would stop inside the name that ends in 0xFF.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(c);
        }
    }
    ::pclose(pipe);
    // A word counts only once its NUL has come; bytes after the last NUL are dropped.
    return words;
}

uint64_t FindTotal(const std::string& folder)
{
    uint64_t total = 0;
    // The folder stands between single quotes in a shell command, so its path must not contain
    // one. With -L a file is counted once for each path that leads to it, so a folder reached both
    // directly and through a link adds its files twice.
    for (const std::string& size :
         Words("find -L '" + folder + "' -type f -printf '%s\\0' 2>/dev/null"))
        total += std::stoull(size);
    return total;
}

class FolderPaneListingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.File("side");
        // Parents come before their children, since mkdir makes one level at a time.
        for (const char* folder : {"", "/sub", "/sub/deep", "/.hidden dir", "/-rf", "/target"})
            ::mkdir((root + folder).c_str(), 0755);
        const std::map<std::string, std::string> files = {
            {"/a b.txt", "blank name\n"},
            {"/-x", "leading dash"},
            {"/..x", "dots"},
            {std::string("/caf\xFF"), "not utf-8"},
            {"/.profile", "hidden"},
            {"/sub/one.cpp", std::string(1500, 'x')},
            {"/sub/deep/two.bin", std::string(70000, '\0')},
            {"/.hidden dir/inside", "h"},
            {"/target/t.txt", "target file"},
        };
        for (const auto& [name, contents] : files)
            TempDir::WriteFile(root + name, contents);
        // Link targets are resolved from the folder that holds the link: ../target leads from sub
        // to the target folder beside it, and .. leads from sub back to the top, which closes the
        // cycle.
        ASSERT_EQ(::symlink("../target", (root + "/sub/linked").c_str()), 0);
        ASSERT_EQ(::symlink("..", (root + "/sub/up").c_str()), 0);
        ASSERT_EQ(::symlink("missing", (root + "/dangling").c_str()), 0);
    }

    TempDir dir;
    std::string root;
};

} // namespace

TEST_F(FolderPaneListingTest, RowsAreFindsEntriesOnceWithFoldersFirstAndTheLoopsOwnRow)
{
    const std::vector<FolderPaneRow> rows = ListFolderPane(root);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].path, root);
    EXPECT_EQ(rows[0].parent, -1);

    // A multiset, so that a path listed twice does not compare equal to one that find printed
    // once.
    std::multiset<std::string> listed;
    std::set<std::string> loops;
    for (size_t i = 1; i < rows.size(); ++i) {
        listed.insert(rows[i].path);
        if (rows[i].loop)
            loops.insert(rows[i].path);
    }
    // With -L the type is that of the link's target, so the linked folder is printed as a folder,
    // while the dangling link matches neither type. -mindepth 1 leaves out the top folder, which
    // is row 0 and was checked above.
    const std::vector<std::string> found =
        Words("find -L '" + root + "' -mindepth 1 \\( -type f -o -type d \\) -print0 2>/dev/null");
    std::multiset<std::string> expected(found.begin(), found.end());
    expected.insert(root + "/sub/up"); // find leaves the looping link out
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(loops, std::set<std::string>{root + "/sub/up"});

    // Under every folder: its folders, then its files.
    std::map<int, bool> fileSeen;
    // Starts at 1 because row 0 has parent -1, which is no valid index. fileSeen is keyed by the
    // parent's index, and a folder seen for the first time starts as false.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].folder)
            EXPECT_FALSE(fileSeen[rows[i].parent]) << rows[i].path;
        else
            fileSeen[rows[i].parent] = true;
        // Each row's parent comes before it and holds it.
        ASSERT_LT(rows[i].parent, static_cast<int>(i));
        const FolderPaneRow& parent = rows[static_cast<size_t>(rows[i].parent)];
        // rfind with position 0 tests for a prefix; the slash keeps a folder from matching a
        // sibling whose name merely begins the same way.
        EXPECT_EQ(rows[i].path.rfind(parent.path + "/", 0), 0u) << rows[i].path;
    }
}

TEST_F(FolderPaneListingTest, SizesAreStatsAndFolderTotalsFindsSums)
{
    const std::vector<FolderPaneRow> rows = ListFolderPane(root);
    std::map<std::string, std::string> stats;
    const std::vector<std::string> words =
        Words("find -L '" + root + "' -type f -printf '%s\\0%p\\0' 2>/dev/null");
    // The words come in pairs, size and then path; the bound skips a last size without its path.
    for (size_t i = 0; i + 1 < words.size(); i += 2)
        stats[words[i + 1]] = words[i];
    for (const FolderPaneRow& row : rows) {
        if (!row.folder) {
            // A path that find did not print looks up an empty string here and so fails the
            // comparison.
            EXPECT_EQ(std::to_string(row.size), stats[row.path]) << row.path;
            EXPECT_TRUE(row.hasTime);
        }
    }
    // Folders whose walk by find stays inside them: all but sub, whose link up leads
    // find back out to the top.
    for (const FolderPaneRow& row : rows) {
        if (row.folder && !row.loop && row.path != root + "/sub")
            EXPECT_EQ(row.size, FindTotal(row.path)) << row.path;
    }
    // The top total takes in t.txt twice, under target and under sub/linked: 71565 bytes, made of
    // 42 in the five files at the top, 71500 in sub, 1 in the hidden folder and twice 11.
    EXPECT_EQ(rows[0].size, FindTotal(root));
}

TEST_F(FolderPaneListingTest, NamesKeepTheirBytesAndListingTwiceGivesTheSameRows)
{
    const std::vector<FolderPaneRow> first = ListFolderPane(root);
    const std::vector<FolderPaneRow> second = ListFolderPane(root);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_EQ(first[i].size, second[i].size);
    }
    bool found = false;
    for (const FolderPaneRow& row : first) {
        // Compared as raw bytes: a path that had gone through a text conversion could lose the
        // 0xFF and would not be found.
        if (row.path != root + "/caf\xFF")
            continue;
        found = true;
        // The row's path reaches those bytes, and its name is not lost.
        EXPECT_EQ(TempDir::ReadFile(row.path), "not utf-8");
        EXPECT_FALSE(row.name.empty());
        // Just "caf" would mean that the byte that is not UTF-8 was silently dropped from the
        // shown name.
        EXPECT_NE(row.name, wxString("caf"));
    }
    EXPECT_TRUE(found);
}

TEST_F(FolderPaneListingTest, AnUnreadableFolderListsNothingBelowItsOwnRow)
{
    ASSERT_EQ(::chmod((root + "/sub").c_str(), 0), 0);
    const std::string top = root;
    // Root may read a folder whatever its mode, so the listing has to run without those rights for
    // the chmod above to have an effect.
    EXPECT_TRUE(RunUnprivileged(
        [top] {
            const std::vector<FolderPaneRow> rows = ListFolderPane(top);
            int sub = -1;
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].path == top + "/sub")
                    sub = static_cast<int>(i);
            }
            // The folder must still have a row, with size 0; sub stays -1 if it was not listed at
            // all.
            if (sub < 0 || rows[static_cast<size_t>(sub)].size != 0)
                return false;
            for (const FolderPaneRow& row : rows) {
                if (row.parent == sub)
                    return false;
            }
            return true;
        },
        dir.Path()));
    ::chmod((root + "/sub").c_str(), 0755);
}

TEST(FolderPaneListing, NothingForAnEmptyPathAFileOrAMissingFolder)
{
    // Here not even a row for the path itself is given, unlike the unreadable folder inside a
    // tree, which keeps its own.
    TempDir dir;
    TempDir::WriteFile(dir.File("file"), "x");
    for (const std::string& path : {std::string(), dir.File("file"), dir.File("missing")})
        EXPECT_TRUE(ListFolderPane(path).empty()) << path;
}
