// The huge-file engine's equivalence file: a file that cannot be made fails the
// comparison instead of letting it pass, and nothing stays behind.
#include "CDiffNewLarge.h"
#include "CDiffTestSupport.h"
#include "LargeStoreFixture.h"

#include <gtest/gtest.h>

namespace {

// Both sides hold the same text, so a comparison that ignored the failed work file could pass them
// as equal. Expecting -1 rules that out.
TEST(CDiffNewLarge, AnEquivalenceFileThatCannotBeMadeFailsTheComparison)
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, "a\nb\n", 2), 0);
    ASSERT_EQ(store.DecodeLarge(1, "a\nb\n", 2), 0);
    FakeDiffHost host;
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    // The work folder given here is never created, so no file can be made inside it.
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

// Writes one record near the limits of its fields, reads it back, then tries values and positions
// that must be refused.
TEST(CDiffNewLarge, RecordsRoundTripAndRefuseWhatTheirFieldsCannotHold)
{
    LargeStoreFixture store;
    FakeDiffHost host;
    EqvProbe probe(&host, &store.large, wxString::FromUTF8(store.work));
    ASSERT_TRUE(probe.CreateEqv());
    EqvProbe::stEqvClassRef ref;
    ref.next = 0;
    // Only the lowest byte of the hash is stored: 0x12345678 comes back as 0x78.
    ref.hash = 0x12345678;
    // Just below 2^32, the first offset that no longer fits and that is refused further down.
    ref.offset = 0xFFFFFFF0u;
    ref.length = 9;
    ref.location = 0x21;
    ref.hashed = 8;
    ASSERT_TRUE(probe.PutEqv(ref, 1));
    // Records must be written without gaps, so 3 is refused while 2 is still open.
    EXPECT_FALSE(probe.PutEqv(ref, 3)); // record 2 not yet written
    EqvProbe::stEqvClassRef back;
    ASSERT_TRUE(probe.GetEqv(1, back));
    EXPECT_EQ(back.hash, 0x78u);
    EXPECT_EQ(back.offset, ref.offset);
    EXPECT_EQ(back.length, 9u);
    EXPECT_EQ(back.location, 0x21);
    EXPECT_EQ(back.hashed, 8u);
    EXPECT_FALSE(probe.GetEqv(2, back)); // never written
    // Record 2 is now the next in line, so the offset is the only reason left for the refusal.
    ref.offset = std::uint64_t(1) << 32;
    EXPECT_FALSE(probe.PutEqv(ref, 2));
    EXPECT_EQ(probe.LastError(), "The files are too large to be compared on disk.");
    ref.offset = 0;
    // The offset is valid again, so the message checked next has to come from the record's
    // position.
    EXPECT_FALSE(probe.PutEqv(ref, 90000000)); // past 2^31 bytes
    EXPECT_EQ(probe.LastError(), "The files have too many different lines to be compared on disk.");
}

} // namespace
