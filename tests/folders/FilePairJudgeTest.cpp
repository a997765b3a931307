// The judging rules that no tree shows by itself: checksum texts compared without case
// and never over a size difference, remote sides refreshed from the deleted list, a
// file that ends before its listed size said once and never taken as alike.
#include "folders/FilePairJudge.h"
#include "folders/FolderEngineFixture.h"
#include "folders/FolderErrors.h"
#include "folders/directory_file_data.h"
#include "services/HeapWideString.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Two checksum texts with the listed sizes of their files. The middle case has equal texts but
// sizes 5 and 6, so it gives Differ only if the sizes outrank the texts.
struct ChecksumCase
{
    const char* first;
    const char* second;
    uint64_t sizes[2];
    PairVerdict verdict;
};

class Checksums : public ::testing::TestWithParam<ChecksumCase>
{
};

TEST_P(Checksums, EqualTextsOfEqualSizesAreIdenticalWhateverTheirCase)
{
    const ChecksumCase& c = GetParam();
    FolderEngineFixture f;
    // The parent is left zeroed, without any path: the verdict has to come from the row alone.
    directory_result_file_data parent{};
    directory_result_file_data row{};
    RewriteString(row.name, wxString("f"), 1);
    RewriteString(row.crc_text[0], wxString(c.first), 1);
    RewriteString(row.crc_text[1], wxString(c.second), 1);
    row.size[0] = c.sizes[0];
    row.size[1] = c.sizes[1];
    row.entry_kind[0] = row.entry_kind[1] = ZD_KIND_FILE;
    int32_t code = 0;
    EXPECT_EQ(f.engine->Judge().Identical(&parent, &row, 1, 2, 1, code), c.verdict);
    // No content was read, so the texts and sizes decided the verdict by themselves.
    EXPECT_EQ(f.engine->Judge().ContentReads(), 0u);
    // The strings that RewriteString put into the row are freed by the test itself.
    delete[] row.name;
    delete[] row.crc_text[0];
    delete[] row.crc_text[1];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Checksums,
    ::testing::Values(ChecksumCase{"abcdef01", "ABCDEF01", {5, 5}, PairVerdict::Same},
                      ChecksumCase{"ABCDEF01", "ABCDEF01", {5, 6}, PairVerdict::Differ},
                      ChecksumCase{"abcdef01", "abcdef02", {5, 5}, PairVerdict::Differ}));

// The real lengths of two files whose row claims 4096 bytes for both, with the side expected to
// carry the blame.
struct ShortReadCase
{
    const char* name;
    size_t bytes[2]; // on the disk; both are listed with 4096
    PairVerdict verdict;
    int reported;
};

class ShortReads : public ::testing::TestWithParam<ShortReadCase>
{
};

TEST_P(ShortReads, AFileEndingBeforeItsListedSizeIsSaidAndIsAnError)
{
    const ShortReadCase& c = GetParam();
    TempDir dir;
    // Both files hold nothing but "x", so a short one matches the start of the other byte for
    // byte. Only its early end can tell them apart; a judge that stopped quietly there would call
    // them the same.
    BuildTree(dir.File("a"), {TreeFile("f", std::string(c.bytes[0], 'x'))});
    BuildTree(dir.File("b"), {TreeFile("f", std::string(c.bytes[1], 'x'))});
    FolderEngineFixture f;
    f.host.settings.compareMethod = 1;
    f.Run(dir.File("a"), dir.File("b"));
    // The counter is cleared after the full run, so that what is checked below comes from the
    // direct call to the judge alone.
    f.host.readErrorsReported = 0;
    directory_result_file_data parent{};
    RewriteString(parent.path[0], PathText(dir.File("a") + "/"), 1);
    RewriteString(parent.path[1], PathText(dir.File("b") + "/"), 1);
    directory_result_file_data row{};
    RewriteString(row.name, wxString("f"), 1);
    // Equal listed sizes keep a size difference from settling the pair. In FirstShort the file
    // ends after 10 of these 4096 bytes, which must give ErrorFirst and one report.
    row.size[0] = row.size[1] = 4096;
    row.entry_kind[0] = row.entry_kind[1] = ZD_KIND_FILE;
    int32_t code = 0;
    EXPECT_EQ(f.engine->Judge().Identical(&parent, &row, 1, 2, 0, code), c.verdict);
    EXPECT_EQ(f.host.readErrorsReported.load(), c.reported);
    // The code is checked only where an error is expected; BothWhole makes no claim about it.
    if (c.reported)
        EXPECT_EQ(code, ZD_ERR_SHORT_READ);
    delete[] row.name;
    delete[] parent.path[0];
    delete[] parent.path[1];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortReads,
    ::testing::Values(ShortReadCase{"FirstShort", {10, 4096}, PairVerdict::ErrorFirst, 1},
                      ShortReadCase{"SecondShort", {4096, 100}, PairVerdict::ErrorSecond, 1},
                      ShortReadCase{"BothWhole", {4096, 4096}, PairVerdict::Same, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSides, ASideTheSessionRecordedAsDeletedIsDroppedByTheRefresh)
{
    TempDir dir;
    BuildTree(dir.File("a"), {TreeFile("kept", "1"), TreeFile("deleted", "1")});
    BuildTree(dir.File("b"), {TreeFile("kept", "1"), TreeFile("deleted", "1")});
    FolderEngineFixture f;
    f.Run(dir.File("a"), dir.File("b"));
    // The test leaves this file on the disk, so a refresh that looked there would still find it.
    // Only the session's record can make the side disappear.
    const wxString deleted = PathText(dir.File("b") + "/deleted");
    f.host.MarkRemoteDeleted(2, deleted);
    // Flags by side from index 0: the second side is remote, the one that MarkRemoteDeleted above
    // calls 2.
    const int remote[3] = {0, 1, 0};
    {
        // The refresh changes the result tree, so it runs under the tree's lock. The inner scope
        // releases the lock before the rows are gathered.
        std::lock_guard<std::recursive_mutex> hold(f.engine->TreeLock());
        f.engine->List().UpdateResultList(f.engine->GetRootItem(), true, 0, 1, remote);
    }
    const auto rows = f.Rows();
    EXPECT_TRUE(rows.at("kept").Present(1));
    // The row survives because its first side is still there; only the second side is dropped.
    EXPECT_TRUE(rows.at("deleted").Present(0));
    EXPECT_FALSE(rows.at("deleted").Present(1));
}

} // namespace
