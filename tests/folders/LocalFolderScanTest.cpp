// The scan with helper threads against the same scan on one thread: the same
// listing entry for entry and the same failures in the same order, on a tree wide
// and deep enough to be split at every level that may be, with unreadable folders,
// links and fifos scattered through it.
#include "folders/LocalFolderScan.h"
#include "Config/NativePath.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

namespace {

// Frees an entry, the siblings after it and everything below them. Siblings are walked in a loop
// and only the levels recurse, so a long folder doesn't deepen the stack. The next pointer is read
// before its entry is deleted. Name, checksum and link target are released with delete[], so each
// must be null or an array of its own from new[].
void FreeScanned(directory_file_data* entry)
{
    while (entry) {
        directory_file_data* next = entry->next;
        FreeScanned(entry->files);
        FreeScanned(entry->folders);
        delete[] entry->find_data.name;
        delete[] entry->find_data.crc;
        delete[] entry->link_target;
        delete entry;
        entry = next;
    }
}

// Writes one line per entry, two more blanks of indent per level, with files before folders.
// Entries come out in list order and are not sorted, so two scans that find the same entries in
// another order give different texts. A missing checksum or link shows as "-".
void DescribeEntries(const directory_file_data* entry, const std::string& indent,
                     std::ostringstream& out)
{
    for (; entry; entry = entry->next) {
        out << indent << NativeBytes(entry->find_data.name) << " kind " << int(entry->entry_kind)
            << " size " << entry->find_data.size << " time " << entry->find_data.mod_time
            << " error " << entry->error << " incomplete " << int(entry->incomplete) << " count "
            << entry->count << " crc "
            << (entry->find_data.crc ? NativeBytes(entry->find_data.crc) : "-") << " link "
            << (entry->link_target ? NativeBytes(entry->link_target) : "-") << "\n";
        DescribeEntries(entry->files, indent + "  ", out);
        DescribeEntries(entry->folders, indent + "  ", out);
    }
}

struct ScanOutcome
{
    std::string listing;
    std::string failures;
};

// Runs one scan and turns its tree and its failures into two texts that can be compared whole.
// With 0 helpers it gives the reference that the other runs are held against.
ScanOutcome Scan(const std::string& root, int helpers, const std::function<bool()>& stop,
                 int checksumKind)
{
    ScanOutcome outcome;
    std::ostringstream failures;
    // The failure callback appends to a plain stream without a lock, so it relies on its calls not
    // overlapping, whatever the number of helpers.
    LocalFolderScan scan(
        stop,
        [&](const wxString& path, int32_t code) {
            failures << NativeBytes(path.ToStdWstring()) << ": " << code << "\n";
        },
        true, checksumKind, helpers);
    auto* top = new directory_file_data{};
    // An empty name, but on the heap, because FreeScanned releases the top entry like any other.
    top->find_data.name = new wchar_t[1]{0};
    const int64_t count = scan.List(top, root);
    std::ostringstream listing;
    listing << "listed " << count << "\n";
    DescribeEntries(top, "", listing);
    FreeScanned(top);
    outcome.listing = listing.str();
    outcome.failures = failures.str();
    return outcome;
}

// Five levels of two to four folders each, every folder with files, and failures
// at the first, the second and the deepest levels.
std::vector<TreeEntry> BranchingTree()
{
    std::vector<TreeEntry> entries;
    std::vector<std::string> level = {""};
    for (int depth = 0; depth < 5; ++depth) {
        std::vector<std::string> next;
        for (size_t i = 0; i < level.size(); ++i) {
            const std::string& folder = level[i];
            // The file is as many bytes long as its folder's index in the level, so listings mixed
            // up between folders of one level show in the sizes.
            entries.push_back(TreeFile(folder + "f" + std::to_string(depth), std::string(i, 'x')));
            // The byte e9 at the end of a name is not valid UTF-8, so the name must survive the
            // way to wide characters and back.
            entries.push_back(TreeFile(folder + "g\xe9", "latin-1 name"));
            // Gives 2 to 4 sub-folders, varying with index and depth. The root (i 0, depth 0) gets
            // 2, and at depth 1 its d0 gets 3 and its d1 gets 4, so 7 folders make up the next
            // level.
            for (size_t k = 0; k < 2 + (i + depth) % 3; ++k)
                next.push_back(folder + "d" + std::to_string(k) + "/");
        }
        level = next;
    }
    for (const std::string& folder : level)
        entries.push_back(TreeFile(folder + "leaf", "leaf"));
    // All three exist by the counts above: d0 has three sub-folders, so d2 is its last, and the
    // longest path is one of the folders that hold a "leaf".
    for (const char* locked : {"d1", "d0/d2", "d0/d1/d0/d1/d0"})
        entries.push_back(TreeMode(locked, 0));
    entries.push_back(TreeMode("d0/d1/f2", 0));
    // Points back to the folder that holds d0, so a scan that followed it would go round in a
    // circle.
    entries.push_back(TreeLink("d0/up", ".."));
    entries.push_back(TreeLink("d0/d0/d1/nowhere", "/nonexistent"));
    // Opening a fifo to read normally blocks until a writer comes, so a scan that tried to digest
    // it would hang.
    entries.push_back(TreeFifo("d0/d0/d0/pipe"));
    return entries;
}

struct ScanCase
{
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    int checksumKind;
    bool stopped; // the stop test answers yes from the start
};

class LocalFolderScanHelpers : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(LocalFolderScanHelpers, ListAndFailAsOneThreadDoes)
{
    TempDir dir;
    const std::string root = dir.File("tree");
    BuildTree(root, BranchingTree());
    const ScanCase c = GetParam();
    // Mode 0 doesn't keep root out, so with root's rights the locked folders would be read and
    // give no failures to compare.
    const bool passed = RunUnprivileged(
        [&]() {
            const std::function<bool()> stop = [&]() { return c.stopped; };
            const ScanOutcome alone = Scan(root, 0, stop, c.checksumKind);
            // Guards against an empty comparison: the reference itself must contain an incomplete
            // folder.
            EXPECT_NE(alone.listing.find("incomplete 1"), std::string::npos);
            // Skipped for the stopped case, where the scan may end before it reaches d1.
            if (!c.stopped)
                EXPECT_NE(alone.failures.find("/d1: "), std::string::npos) << alone.failures;
            for (int helpers : {1, 3, 7}) {
                // Threads share the work differently from run to run, so each number of helpers
                // gets several tries to show a difference in order.
                for (int round = 0; round < 5; ++round) {
                    const ScanOutcome shared = Scan(root, helpers, stop, c.checksumKind);
                    EXPECT_EQ(shared.listing, alone.listing) << helpers << " helpers";
                    EXPECT_EQ(shared.failures, alone.failures) << helpers << " helpers";
                }
            }
            // Hands the outcome of the checks above back as a value, which the test then checks
            // outside.
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

INSTANTIATE_TEST_SUITE_P(Trees, LocalFolderScanHelpers,
                         ::testing::Values(ScanCase{"ByListing", 0, false},
                                           ScanCase{"WithDigests", 1, false},
                                           ScanCase{"Stopped", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
