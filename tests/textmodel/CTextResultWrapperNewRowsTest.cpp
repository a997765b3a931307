/*
 * Checks the row layout that the large store builds from a change list against that of the
 * in-memory store, which serves as the reference. The fixture decodes the same two files into both
 * stores and fills one list; a test then calls Init, and ExpectSameRows compares a slot row by
 * row. Both stores must be laid out from the same list and view settings before that comparison.
 * The settings, the stop signal and the session flag sit in the fixture's host and are set before
 * Init. Other tests cover relayouts after edits, three-way rows and the number of write calls.
 */
#include "textmodel/LargeStoreFixture.h"

#include "services/ChangeRecord.h"
#include "services/zdxResult.h"
#include "textmodel/stVirtRow.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

change_info RowRecord(char kind, std::int64_t first0, std::int64_t last0, std::int64_t first1,
                      std::int64_t last1, std::int32_t number)
{
    change_info r = ChangeRecord(kind, first0, last0, first1, last1);
    r.m_number = number;
    return r;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& end)
{
    std::string out;
    // The line end goes between lines only, so no empty line follows the last one: 1500 entries
    // make exactly 1500 lines.
    for (std::size_t k = 0; k < lines.size(); ++k)
        out += lines[k] + (k + 1 < lines.size() ? end : "");
    return out;
}

// Two files of 1500 and 1499 lines (several window blocks, a 200 KB line, no final
// line end) and the change list between them.
struct Pair
{
    std::string first;
    std::string second;
    // These are written by hand to match the changes made in MakePair, numbered from 1 in the
    // order of the lines.
    std::vector<change_info> records;
};

Pair MakePair()
{
    std::vector<std::string> a;
    for (int k = 1; k <= 1500; ++k)
        a.push_back(k == 10 ? std::string(200 * 1024, 'w') : "line " + std::to_string(k));
    std::vector<std::string> b = a;
    b[4] = "changed 5";
    b.back() = "changed last";
    // Inserting before erasing further up lets both steps use the line numbers of the first file.
    // 1500 + 2 - 3 leaves 1499 lines, and the added lines move from 1001 and 1002 to 998 and 999,
    // as the third record says.
    b.insert(b.begin() + 1000, {"added 1", "added 2"});
    b.erase(b.begin() + 599, b.begin() + 602);
    return {JoinLines(a, "\n"),
            JoinLines(b, "\n"),
            {RowRecord('c', 5, 5, 5, 5, 1), RowRecord('d', 600, 602, 599, 599, 2),
             RowRecord('a', 1000, 1000, 998, 999, 3), RowRecord('c', 1500, 1500, 1499, 1499, 4)}};
}

class LargeRows : public ::testing::Test
{
protected:
    LargeRows() : list(nullptr)
    {
        const Pair pair = MakePair();
        for (const change_info& record : pair.records)
            list.AddNodeToCurrent(&record);
        // EXPECT is used because ASSERT contains a return statement with a value-less result that
        // a constructor does not accept.
        EXPECT_EQ(store.DecodeMemory(0, pair.first, 2), 0);
        EXPECT_EQ(store.DecodeMemory(1, pair.second, 2), 0);
        EXPECT_EQ(store.DecodeLarge(0, pair.first, 2), 0);
        EXPECT_EQ(store.DecodeLarge(1, pair.second, 2), 0);
        store.host.rows.pair1 = &list;
    }

    void ExpectSameRows(unsigned char slot)
    {
        ASSERT_EQ(store.large.GetAllCount(slot),
                  static_cast<unsigned>(store.memory.GetAllCount(slot)));
        EXPECT_EQ(store.large.GetDiffCount(slot),
                  static_cast<unsigned>(store.memory.GetDiffCount(slot)));
        // The large store counts differing and faked rows together, the in-memory store counts
        // them apart, hence the sum.
        EXPECT_EQ(store.large.GetDiffAndFakeCount(slot),
                  static_cast<unsigned>(store.memory.GetDiffCount(slot) +
                                        store.memory.GetDiffFakedCount(slot)));
        EXPECT_EQ(store.large.GetMatchCount(slot),
                  static_cast<unsigned>(store.memory.GetMatchCount(slot)));
        for (unsigned r = 1; r <= store.large.GetAllCount(slot); ++r) {
            const int row = static_cast<int>(r);
            const std::optional<stVirtRow> expected = store.memory.GetVirtRow(slot, row);
            ASSERT_TRUE(expected);
            ASSERT_EQ(store.large.GetRealLineNum(slot, row), static_cast<unsigned>(expected->line))
                << "row " << r;
            // Only the low three bits of the value are held against the row's kind.
            EXPECT_EQ(store.large.GetDiff(slot, row, 0, 0) & 0x07, expected->kind) << "row " << r;
            EXPECT_EQ(
                store.large.GetDiffAndFakeNumByVirtLineNum(slot, row),
                static_cast<unsigned>(store.memory.GetDiffAndFakeNumByVirtLineNum(slot, row)));
            EXPECT_EQ(store.large.GetMatchNumByVirtLineNum(slot, row),
                      static_cast<unsigned>(store.memory.GetMatchNumByVirtLineNum(slot, row)));
            if (expected->line > 0) {
                const LineTableItem* line = store.memory.GetLineItem(slot, expected->line);
                EXPECT_EQ(store.large.GetSymb(slot, row, 0), line->symbol) << "row " << r;
                EXPECT_EQ(store.large.GetResultNumber(slot, row, 0),
                          store.memory.GetResultNumber(slot, row, 0))
                    << "row " << r;
                EXPECT_EQ(store.large.GetLength(slot, row, 0), line->length) << "row " << r;
            }
        }
        // This is the lookup in the other direction, from the number of a differing row to its
        // row, with numbers counted from 1.
        const unsigned differing = store.large.GetDiffAndFakeCount(slot);
        for (unsigned k = 1; k <= differing; ++k)
            EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(slot, static_cast<int>(k)),
                      static_cast<unsigned>(store.memory.GetVirtLineNumByDiffAndFakeNum(slot, k)));
    }

    LargeStoreFixture store;
    zdxResult list;
};

} // namespace

TEST_F(LargeRows, LaidOutLikeTheInMemoryStore)
{
    store.memory.Init(&list, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(store.large.Init(&list, nullptr, store.files[0].get(), store.files[1].get(), nullptr),
              1);
    EXPECT_EQ(store.large.GetInited(), 1);
    ExpectSameRows(0);
    ExpectSameRows(1);
    EXPECT_EQ(store.large.GetMaxLineLength(0, 0), 200u * 1024 + 1);
}

TEST_F(LargeRows, LaidOutLikeTheInMemoryStoreInTheOtherViews)
{
    struct View
    {
        bool relationLines;
        int alignment[3];
    };
    for (const View view : {View{true, {0, 0, 0}}, View{false, {700, 650, 0}}}) {
        store.host.rows.relationLines = view.relationLines;
        std::copy(view.alignment, view.alignment + 3, store.host.rows.alignment);
        // Both views use the same stores, so the second pass also shows that a new layout fully
        // replaces the one before.
        store.memory.Init(&list, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 1);
        ExpectSameRows(0);
        ExpectSameRows(1);
    }
}

TEST_F(LargeRows, ARelayoutKeepsTheEditsAndTheRecords)
{
    ASSERT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 1);
    store.large.E_SetEditedLine(0, 700, 1, 0, "edited\n", 7);
    const LineTableItem inserted[] = {[] {
        LineTableItem item;
        item.text = const_cast<char*>("inserted\n");
        item.length = 9;
        return item;
    }()};
    ASSERT_EQ(store.large.E_InsertItemToLineTable(0, inserted, 2, 1, false), 1);
    // The change list no longer matches the lines; a relayout still shows every line once.
    zdxResult none(nullptr);
    ASSERT_EQ(store.large.Init(&none, nullptr, nullptr, nullptr, nullptr), 1);
    // An empty list gives no padding rows, so 1500 lines and the inserted one make 1501 rows, and
    // each row number equals its line number in the lookups below.
    EXPECT_EQ(store.large.GetAllCount(0), 1501u);
    const LineTableItem* item =
        store.large.GetLineDataNew(0, 701, 1, 0, nullptr, nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::string(item->text, item->length), "edited\n");
    item = store.large.GetLineDataNew(0, 3, 1, 0, nullptr, nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::string(item->text, item->length), "inserted\n");
    item = store.large.GetLineDataNew(0, 1501, 1, 0, nullptr, nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::string(item->text, item->length), "line 1500");
    char* text = nullptr;
    int length = 0;
    EXPECT_EQ(store.large.E_IsEditedLine(0, 701, 1, text, &length), 1);
}

TEST_F(LargeRows, AStoppedLayoutLeavesTheStoreNotReady)
{
    ASSERT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 1);
    const unsigned rows = store.large.GetAllCount(0);
    // The limit equals the polls already made, so the next layout is stopped without any headroom.
    // The fresh log drops what the first, completed layout reported.
    store.host.stopAfterPolls = store.host.polls;
    store.host.progress = ProgressLog();
    EXPECT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(store.large.GetInited(), 0);
    EXPECT_GE(store.host.stopCleared, 1);
    // The walk's own progress ends as aborted; no maps were started.
    EXPECT_EQ(store.host.progress.message, "Fill line tables for files.");
    EXPECT_EQ(store.host.progress.abortions, std::vector<unsigned>{5});
    // The rows of the last finished layout still answer.
    EXPECT_EQ(store.large.GetAllCount(0), rows);
    EXPECT_EQ(store.large.GetRealLineNum(0, 5), 5u);
}

TEST_F(LargeRows, WithoutASessionNothingIsLaidOut)
{
    store.host.hasSession = false;
    EXPECT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(store.large.GetInited(), 0);
    EXPECT_EQ(store.large.GetAllCount(0), 0u);
}

TEST(LargeRowsThreeWay, TheMiddleFileHasItsOwnRowsInEachPair)
{
    LargeStoreFixture store(1);
    store.large.SetFST(1, 1, 1);
    store.host.rows.files[2] = true;
    // The line "a1" is missing from the middle file, which therefore needs a gap against the first
    // file. Against the third file its lines pair up one to one, so its two slots cannot share one
    // set of rows.
    const std::string a = JoinLines({"x", "same", "a1", "end"}, "\n");
    const std::string m = JoinLines({"x", "same", "end"}, "\n");
    const std::string c = JoinLines({"y", "same", "end"}, "\n");
    zdxResult pair1(nullptr);
    zdxResult pair2(nullptr);
    const change_info r1 = RowRecord('d', 3, 3, 2, 2, 1);
    const change_info r2 = RowRecord('c', 1, 1, 1, 1, 1);
    pair1.AddNodeToCurrent(&r1);
    pair2.AddNodeToCurrent(&r2);
    for (unsigned char slot : {0, 1, 3}) {
        const std::string& bytes = slot == 0 ? a : slot == 1 ? m : c;
        ASSERT_EQ(store.DecodeMemory(slot, bytes, 2), 0);
        ASSERT_EQ(store.DecodeLarge(slot, bytes, 2), 0);
    }
    std::vector<std::string> unused;
    // The in-memory store needs the middle file copied to slot 2 before its Init. The large store
    // gets no such call here, yet its slot 2 is compared below as well.
    store.memory.CloneData(1, 2, false, unused);
    store.memory.Init(&pair1, &pair2, nullptr, nullptr, nullptr);
    ASSERT_EQ(store.large.Init(&pair1, &pair2, nullptr, nullptr, nullptr), 1);
    for (unsigned char slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(store.large.GetAllCount(slot),
                  static_cast<unsigned>(store.memory.GetAllCount(slot)))
            << int(slot);
        for (int r = 1; r <= store.memory.GetAllCount(slot); ++r)
            EXPECT_EQ(store.large.GetRealLineNum(slot, r),
                      static_cast<unsigned>(store.memory.GetVirtRow(slot, r)->line))
                << int(slot) << " row " << r;
    }
}

namespace {

// The write calls this process has made so far. The address sanitizer probes memory
// with write calls of its own, so there the counts bound nothing.
long WriteCalls()
{
#if defined(__SANITIZE_ADDRESS__)
    // A constant makes every difference 0, which meets the upper bounds below, and it also passes
    // the check for a missing counter.
    return 0;
#else
    std::ifstream io("/proc/self/io");
    std::string name;
    long value = 0;
    // The file holds pairs of a name with its colon and a number, so each turn reads one pair. The
    // -1 after the loop means that the counter was not found.
    while (io >> name >> value)
        if (name == "syscw:")
            return value;
    return -1;
#endif
}

} // namespace

TEST_F(LargeRows, ALayoutWritesOnlyTheRecordsItChangesInRuns)
{
    ASSERT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 1);
    // The same rows again: only the four row maps of each slot are written, never a
    // line's record.
    long before = WriteCalls();
    ASSERT_GE(before, 0) << "no write counts in /proc/self/io";
    // The count covers the whole process, so nothing else may write between the two readings, not
    // even test output.
    ASSERT_EQ(store.large.Init(&list, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_LE(WriteCalls() - before, 2 * 4);
    // Without the first record the lines below it change records: one write for each
    // run of them in a window block, and the rows read back as laid out afresh.
    zdxResult fewer(nullptr);
    // The walk starts at the second record and lowers the numbers 2, 3, 4 to 1, 2, 3, so that the
    // shorter list again counts from 1 without a gap.
    for (const change_info* r = list.GetList(0)->m_next; r; r = r->m_next) {
        change_info copy = *r;
        copy.m_number = r->m_number - 1;
        fewer.AddNodeToCurrent(&copy);
    }
    before = WriteCalls();
    ASSERT_EQ(store.large.Init(&fewer, nullptr, nullptr, nullptr, nullptr), 1);
    // The bound is four row maps and three runs of records for each of the two slots, 14 writes in
    // all.
    EXPECT_LE(WriteCalls() - before, 2 * 4 + 2 * 3);
    store.memory.Init(&fewer, nullptr, nullptr, nullptr, nullptr);
    ExpectSameRows(0);
    ExpectSameRows(1);
}
