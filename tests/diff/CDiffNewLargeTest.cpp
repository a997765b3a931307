// The huge-file engine's work files: the equivalence file and the per-line arrays
// are files while the lines are compared; a file that cannot be made or written
// fails the comparison instead of letting it pass, and nothing stays behind.
#include "diff/CDiffNewLarge.h"
#include "diff/CDiffTestSupport.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>

namespace {

// The entries "." and ".." are left out, and a folder that cannot be opened counts as 0, the same
// answer as for an empty one.
int FilesIn(const std::string& folder)
{
    int count = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
        ::closedir(dir);
    }
    return count;
}

// Counts the engine's work files whenever the engine asks for a stop.
class FolderWatchingHost : public FakeDiffHost
{
public:
    explicit FolderWatchingHost(std::string folder) : m_folder(std::move(folder)) {}
    bool StopRequested() override
    {
        const int files = FilesIn(m_folder);
        // Only polls made while the comparing message stands are counted, and the highest count is
        // kept because the number of files can differ from one poll to the next. Without a poll in
        // that phase whileComparing stays 0.
        if (progress.message == _("Comparing files, please wait..."))
            whileComparing = std::max(whileComparing, files);
        return FakeDiffHost::StopRequested();
    }
    int whileComparing = 0;

private:
    std::string m_folder;
};

std::string LargeLines(int count, int distinct, const char* first)
{
    std::string text = first;
    for (int n = 0; n < count; ++n)
        text += "line " + std::to_string(n % distinct) + "\n";
    return text;
}

TEST(CDiffNewLarge, PerLineArraysAreFilesWhileTheLinesAreCompared)
{
    LargeStoreFixture store;
    const std::string a = LargeLines(3000, 3000, "");
    std::string b = a;
    b.replace(b.find("line 1500\n"), 10, "other\n");
    ASSERT_EQ(store.DecodeLarge(0, a, 2), 0);
    ASSERT_EQ(store.DecodeLarge(1, b, 2), 0);
    TempDir engineDir;
    FolderWatchingHost host(engineDir.Path());
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    CDiffNewLarge diff(&host, &store.large, wxString::FromUTF8(engineDir.Path()));
    // A block of 64 cells is far smaller than the 3000 lines of a side, so the arrays cannot stay
    // in memory as a whole.
    diff.SetWorkArrayBlocks(64, 2);
    diff.SetResult(&list);
    diff.SetLineCounts(3000, 3000);
    ASSERT_EQ(diff.TestFiles(0, 1), 0);
    // Classes of both sides, and both sides' ignore flags.
    EXPECT_EQ(host.whileComparing, 4);
    EXPECT_EQ(FilesIn(engineDir.Path()), 0);
    change_info record;
    list.Reset();
    ASSERT_TRUE(list.GetNextResult(record));
    EXPECT_EQ(record.m_kind, 'c');
    EXPECT_EQ(record.m_first0, 1501);
    EXPECT_EQ(record.m_last1, 1501);
    EXPECT_FALSE(list.GetNextResult(record));
}

TEST(CDiffNewLarge, ACellThatCannotBeWrittenFailsTheComparison)
{
    LargeStoreFixture store;
    // Few classes: the equivalence file stays small, the per-line arrays do not.
    ASSERT_EQ(store.DecodeLarge(0, LargeLines(20000, 7, "x\n"), 2), 0);
    ASSERT_EQ(store.DecodeLarge(1, LargeLines(20000, 5, "y\n"), 2), 0);
    TempDir engineDir;
    FakeDiffHost host;
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    CDiffNewLarge diff(&host, &store.large, wxString::FromUTF8(engineDir.Path()));
    diff.SetWorkArrayBlocks(256, 2);
    diff.SetResult(&list);
    // The leading "x\n" or "y\n" comes on top of the 20000 generated lines.
    diff.SetLineCounts(20001, 20001);
    int code = 0;
    {
        // The limit object lives only for the comparison, so the checks after the block run
        // without it. With 20001 cells a side, cells of two bytes or more already need over 40000
        // bytes, past the 32768 allowed.
        FileSizeLimit limit(32768);
        code = diff.TestFiles(0, 1);
    }
    EXPECT_EQ(code, -1);
    EXPECT_EQ(diff.LastError(), "The work file of the comparison could not be written.");
    list.Reset();
    change_info record;
    // A failed run must not leave records that a reader of the list could take for a result.
    EXPECT_FALSE(list.GetNextResult(record));
    EXPECT_EQ(FilesIn(engineDir.Path()), 0);
}

TEST(CDiffNewLarge, AnEquivalenceFileThatCannotBeMadeFailsTheComparison)
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, "a\nb\n", 2), 0);
    ASSERT_EQ(store.DecodeLarge(1, "a\nb\n", 2), 0);
    FakeDiffHost host;
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    // Nothing creates this path, so it names a folder that does not exist and the first work file
    // cannot be made in it.
    CDiffNewLarge diff(&host, &store.large, wxString::FromUTF8(store.dir.File("missing")));
    diff.SetResult(&list);
    diff.SetLineCounts(2, 2);
    EXPECT_EQ(diff.TestFiles(0, 1), -1);
    EXPECT_EQ(diff.LastError(), "A work file for the comparison could not be created.");
}

// The equivalence file's operations, reached from a test.
class EqvProbe : public CDiffNewLarge
{
public:
    using CDiffNewLarge::CDiffNewLarge;
    using CDiffNewLarge::CreateEqv;
    using CDiffNewLarge::GetEqv;
    using CDiffNewLarge::PutEqv;
    using CDiffNewLarge::stEqvClassRef;
};

TEST(CDiffNewLarge, RecordsRoundTripAndRefuseWhatTheirFieldsCannotHold)
{
    LargeStoreFixture store;
    FakeDiffHost host;
    EqvProbe probe(&host, &store.large, wxString::FromUTF8(store.work));
    ASSERT_TRUE(probe.CreateEqv());
    EqvProbe::stEqvClassRef ref;
    ref.next = 0;
    ref.hash = 0x12345678;
    ref.offset = 0xFFFFFFF0u;
    ref.length = 9;
    ref.location = 0x21;
    ref.hashed = 8;
    ASSERT_TRUE(probe.PutEqv(ref, 1));
    EXPECT_FALSE(probe.PutEqv(ref, 3)); // record 2 not yet written
    EqvProbe::stEqvClassRef back;
    ASSERT_TRUE(probe.GetEqv(1, back));
    // Only the low byte of the hash is kept in a record: 0x12345678 comes back as 0x78. The offset
    // comes back whole, as 0xFFFFFFF0 still fits in 32 bits.
    EXPECT_EQ(back.hash, 0x78u);
    EXPECT_EQ(back.offset, ref.offset);
    EXPECT_EQ(back.length, 9u);
    EXPECT_EQ(back.location, 0x21);
    EXPECT_EQ(back.hashed, 8u);
    EXPECT_FALSE(probe.GetEqv(2, back)); // never written
    // This is the first offset that needs a 33rd bit. The index 2 is the next free one, so the
    // refusal can only come from the offset.
    ref.offset = std::uint64_t(1) << 32;
    EXPECT_FALSE(probe.PutEqv(ref, 2));
    EXPECT_EQ(probe.LastError(), "The files are too large to be compared on disk.");
    ref.offset = 0;
    // The offset is back at 0, so it cannot be the cause here. The index also leaves a gap after
    // record 1, yet the message expected is the one about too many lines.
    EXPECT_FALSE(probe.PutEqv(ref, 90000000)); // past 2^31 bytes
    EXPECT_EQ(probe.LastError(), "The files have too many different lines to be compared on disk.");
}

} // namespace
