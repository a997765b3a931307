/*
 * Drives zdxResult, a doubly linked chain of change_info records with a movable cursor, and
 * compares its answers with independent models: plain walks along m_next, a vector given the same
 * edits, or literal values. Lists are filled through AddNodeToCurrent, changed by ReplaceRecords,
 * Clear, export or import, and then read by cursor, by number or by bisection. Memory size is
 * overridden for a scope, so look-ups run both with the number table and without it. The random
 * tests use fixed seeds, so a failing round comes up again on the next run.
 */
#include "services/zdxResult.h"

#include "services/zdxCompareOwnerFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A block of the given kind whose line lists hold count0 and count1 entries.
change_info Block(char kind, int count0 = 0, int count1 = 0)
{
    change_info record;
    record.m_kind = kind;
    record.m_first0 = record.m_last0 = 10;
    record.m_first1 = record.m_last1 = 20;
    record.m_count0 = count0;
    record.m_count1 = count1;
    // The arrays are value-initialised, so line entries start at zero. A count of zero allocates
    // nothing and leaves the pointer as the record was constructed.
    if (count0 > 0)
        record.m_lines0 = new std::int32_t[count0]();
    if (count1 > 0)
        record.m_lines1 = new std::int32_t[count1]();
    return record;
}

// Appends one record per character, in string order. The assertion returns from this helper only,
// so a refused add marks the test as failed but the caller carries on.
void AddKinds(zdxResult& result, const std::string& kinds)
{
    for (char kind : kinds) {
        // This record dies at the end of the pass, so whatever the list shows later must be its
        // own copy.
        const change_info record = Block(kind);
        ASSERT_TRUE(result.AddNodeToCurrent(&record));
    }
}

// Reads the whole list through the cursor, which moves it: after the call the cursor is no longer
// where the caller left it.
std::vector<int> NumbersForward(zdxResult& result)
{
    std::vector<int> numbers;
    change_info out;
    result.Reset();
    while (result.GetNextResult(out))
        numbers.push_back(out.m_number);
    return numbers;
}

// Walks from the end and puts each kind in front of those already read, so the string comes out in
// list order: "acd" is visited as d, c, a and still returned as "acd". This makes it a check of
// the backward links.
std::string KindsBackward(zdxResult& result)
{
    std::string kinds;
    change_info out;
    result.ResetToEnd();
    while (result.GetPrevResult(out))
        kinds.insert(kinds.begin(), out.m_kind);
    return kinds;
}

TEST(ChangeInfo, CopiesAreDeep)
{
    change_info source = Block('c', 2, 3);
    source.m_lines0[1] = 42;
    change_info copy = source;
    // Changing the source after the copy is what tells the two apart: an array shared by both
    // would now show 7 in the copy instead of 42.
    source.m_lines0[1] = 7;
    EXPECT_NE(copy.m_lines0, source.m_lines0);
    EXPECT_EQ(copy.m_lines0[1], 42);
    EXPECT_EQ(copy.m_count1, 3);
    // Self-assignment must not release the arrays before reading them, or the 42 would be lost.
    copy = copy;
    EXPECT_EQ(copy.m_lines0[1], 42);
}

TEST(ZdxResult, EmptyResultAnswersFalseAndZeroesTheFixedFields)
{
    // The list keeps a pointer to its owner and reports to it later, for instance from Clear.
    // Declaring the owner first makes it outlive the list.
    FakeCompareOwner owner;
    zdxResult result(&owner);
    EXPECT_FALSE(result.Reset());
    EXPECT_FALSE(result.ResetToEnd());
    // The record starts out with non-zero fields and a link to itself, so the zeros checked below
    // can only come from the failed call.
    change_info out = Block('c', 1, 0);
    out.m_number = 9;
    out.m_next = &out;
    EXPECT_FALSE(result.GetNextResult(out));
    EXPECT_EQ(out.m_kind, 0);
    EXPECT_EQ(out.m_number, 0);
    EXPECT_EQ(out.m_next, nullptr);
    EXPECT_EQ(out.m_first0, 0);
    EXPECT_EQ(out.m_last1, 0);
    EXPECT_EQ(out.m_count0, 1) << "the line lists are left alone";
}

TEST(ZdxResult, RecordsAreWalkedNumberedAndCounted)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "facgdf");
    EXPECT_EQ(result.GetCounter(), 6);
    EXPECT_EQ(NumbersForward(result), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(KindsBackward(result), "facgdf");
    // With argument 0 the list gives its outermost records, with 1 the outermost ones that are not
    // 'f'. In "facgdf" that is 1 and 6 against 2 and 5.
    EXPECT_EQ(result.GetList(0)->m_kind, 'f');
    EXPECT_EQ(result.GetList(1)->m_number, 2);
    EXPECT_EQ(result.GetListEnd(0)->m_number, 6);
    EXPECT_EQ(result.GetListEnd(1)->m_number, 5);
}

// Argument 1 asks the moves to pass over 'f' records. In "fcf" the only other record is number 2,
// so both directions run out of records to stop on, and they end differently.
TEST(ZdxResult, SkippingStopsOnTheFirstRecordBackwardsAndRunsOffForwards)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "fcf");
    ASSERT_EQ(result.GetList(1), result.GetListEnd(1));
    EXPECT_EQ(result.GetList(1)->m_number, 2);

    result.Reset();
    // Steps from record 1 to record 2. The next skipping move passes the closing 'f' and finds
    // nothing behind it.
    result.MoveToNext(0);
    EXPECT_EQ(result.MoveToNext(1), nullptr);
    EXPECT_EQ(result.MoveToNext(1), nullptr) << "no cursor: stays off the chain";

    result.Reset();
    result.MoveToNext(0);
    // Going back from record 2 there is only the 'f' in front. The move stops on it although it is
    // of the skipped kind, so callers must not take a non-null answer as proof of another kind.
    change_info* first = result.MoveToPrev(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_number, 1);
    EXPECT_EQ(first->m_kind, 'f');
}

// A record added after navigation moved the cursor still goes to the end of
// the chain; nothing is cut off, and adding with the cursor off the chain works.
TEST(ZdxResult, AddingAfterNavigationAppendsAtTheEnd)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "acd");
    result.Reset();
    AddKinds(result, "g");
    result.ResetToEnd();
    // One step forward from the last record leaves the chain, which gives the null cursor that the
    // following add has to cope with.
    result.MoveToNext(0);
    ASSERT_EQ(result.GetCurrent(), nullptr);
    AddKinds(result, "c");
    // Forward numbers and backward kinds are both checked because an append has to set the links
    // in both directions.
    EXPECT_EQ(NumbersForward(result), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(KindsBackward(result), "acdgc");
    EXPECT_EQ(result.GetListEnd(1)->m_number, 5);
}

class ZdxResultNumbers : public ::testing::Test
{
protected:
    // Kinds and line counts follow different cycles, so neighbouring records differ and the two
    // sides seldom match: record 8 is an 'f' with 2 entries on side 0 and 3 on side 1. Each call
    // starts again at 1, so a second fill repeats the pattern from its beginning.
    void Fill(zdxResult& result, int count)
    {
        for (int i = 1; i <= count; ++i) {
            const change_info record = Block(i % 4 == 0 ? 'f' : 'c', i % 3, i % 5);
            ASSERT_TRUE(result.AddNodeToCurrent(&record));
        }
    }

    // What a plain walk of the chain gives for number: the record in that place.
    static bool Walk(zdxResult& result, int number, change_info& out, int& sum1, int& sum2)
    {
        int place = 0;
        for (change_info* record = result.GetList(0); record; record = record->m_next) {
            if (++place == number) {
                out = *record;
                // The place counted here replaces the stored number, which may be out of date
                // after a replacement.
                out.m_number = number;
                return true;
            }
            // Only records before the wanted one are added, and sum1 takes side 1 while sum2 takes
            // side 0. With a list from Fill and starting values 5 and 6, number 4 gives 5+1+2+3 =
            // 11 and 6+1+2+0 = 9.
            sum1 += record->m_count1;
            sum2 += record->m_count0;
        }
        return false;
    }

    // Compares GetResultByNum with Walk for each number from -1 up to highest. Callers pass a
    // value above the record count, so that numbers on both sides of the valid range are tried.
    static void ExpectAgreesWithWalk(zdxResult& result, int highest)
    {
        for (int number = -1; number <= highest; ++number) {
            SCOPED_TRACE("number " + std::to_string(number));
            change_info expected, actual;
            // The sums start at different non-zero values, which shows that the look-up adds to
            // what it is given and does not mix up the two sides.
            int expected1 = 5, expected2 = 6, sum1 = 5, sum2 = 6;
            // Walk is not asked about numbers below 1; for those the expected answer is simply
            // false.
            const bool found = number >= 1 && Walk(result, number, expected, expected1, expected2);
            ASSERT_EQ(result.GetResultByNum(actual, number, &sum1, &sum2), found);
            if (!found)
                continue;
            EXPECT_EQ(actual.m_number, expected.m_number);
            EXPECT_EQ(actual.m_kind, expected.m_kind);
            EXPECT_EQ(actual.m_count0, expected.m_count0);
            EXPECT_EQ(sum1, expected1);
            EXPECT_EQ(sum2, expected2);
        }
    }
};

TEST_F(ZdxResultNumbers, TableAndWalkAgreeWithAPlainWalk)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    // The same comparison runs three times: before a table was asked for, with one built, and
    // after a rebuild with too little memory. The numbers 41 to 43 lie past the end.
    Fill(result, 40);
    ExpectAgreesWithWalk(result, 43);
    {
        ScopedMemoryInfo plenty(1ULL << 34, 1ULL << 34);
        result.UpdateAuxTable();
    }
    ExpectAgreesWithWalk(result, 43);
    {
        // 8 bytes per entry plus a tenth in reserve do not fit: no table.
        ScopedMemoryInfo scarce(300, 300);
        // The entries for 40 records alone take 320 bytes, more than the 300 on offer, so look-ups
        // have to do without the table built before.
        result.UpdateAuxTable();
    }
    ExpectAgreesWithWalk(result, 43);
}

// Records added after the table was built lie beyond its end: they are found by
// walking, never read from past the table.
TEST_F(ZdxResultNumbers, RecordsAddedAfterTheTableAreFound)
{
    ScopedMemoryInfo plenty(1ULL << 34, 1ULL << 34);
    FakeCompareOwner owner;
    zdxResult result(&owner);
    Fill(result, 3);
    result.UpdateAuxTable();
    // The table covers numbers 1 to 3, the new records are 4 to 12, and 13 and 14 do not exist.
    Fill(result, 9);
    ExpectAgreesWithWalk(result, 14);
}

// A record of a random kind holding up to six lines on a side.
change_info RandomBlock(std::mt19937& random)
{
    // The remainder of 5 picks one of the five letters and never the terminating zero. Each side
    // holds one line entry, whatever number of lines its range spans.
    change_info record = Block("acdfg"[random() % 5], 1, 1);
    record.m_last0 = record.m_first0 + static_cast<int>(random() % 6);
    record.m_last1 = record.m_first1 + static_cast<int>(random() % 6);
    return record;
}

// Replaces up to three records somewhere in the list (at either end too) by up to three
// new ones, and now and then adds one at the end.
void ReplaceAtRandom(zdxResult& result, std::mt19937& random)
{
    const int count = static_cast<int>(NumbersForward(result).size());
    // The position runs from 1 to one past the last number. At that last value nothing can be
    // replaced, and the new records go to the end.
    const int at = static_cast<int>(random() % (count + 1)) + 1;
    // The span is cut to what is left: with 5 records and position 5 at most one is replaced, with
    // position 6 none.
    const int span = std::min<int>(static_cast<int>(random() % 4), count + 1 - at);
    std::vector<change_info> fresh;
    for (unsigned k = random() % 4; k > 0; --k)
        fresh.push_back(RandomBlock(random));
    // The run is half open: end is the first record that stays, or null when the run reaches the
    // end of the chain.
    change_info* first = result.FindRecord(at);
    change_info* end = first;
    for (int k = 0; k < span && end; ++k)
        end = end->m_next;
    bool ok = false;
    result.ReplaceRecords(first, end, fresh, 0, 1, nullptr, ok);
    ASSERT_TRUE(ok);
    if (random() % 3 == 0) {
        const change_info added = RandomBlock(random);
        ASSERT_TRUE(result.AddNodeToCurrent(&added));
    }
}

// A block is as tall as its longer side, counting only the sides its kind has: a 'c' over 10 to 12
// and 20 to 25 gives max(3, 6) = 6, a 'd' with the same ranges gives 3.
std::int64_t Height(const change_info& record)
{
    std::int64_t lines[2] = {0, 0};
    if (record.m_kind == 'c' || record.m_kind == 'd' || record.m_kind == 'f')
        lines[0] = record.m_last0 - record.m_first0 + 1;
    if (record.m_kind == 'c' || record.m_kind == 'a' || record.m_kind == 'g')
        lines[1] = record.m_last1 - record.m_first1 + 1;
    return std::max(lines[0], lines[1]);
}

// Replacing runs of records renumbers the chain; every look-up by number, and the first
// record past a bound, are still what a walk finds, with memory for the table and without.
TEST_F(ZdxResultNumbers, LookUpsAfterReplacingRecordsAgreeWithAWalk)
{
    for (const std::uint64_t memory : {1ULL << 34, 300ULL}) {
        SCOPED_TRACE("memory " + std::to_string(memory));
        ScopedMemoryInfo info(memory, memory);
        FakeCompareOwner owner;
        zdxResult result(&owner);
        Fill(result, 40);
        // The generator is seeded anew for each memory size, so both runs make the same edits and
        // differ only in the memory they are told of.
        std::mt19937 random(7);
        for (int round = 0; round < 200; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ReplaceAtRandom(result, random);
            std::vector<int> expected(NumbersForward(result).size());
            // The chain must be numbered 1, 2, 3 and so on without gaps or repeats after each
            // replacement.
            std::iota(expected.begin(), expected.end(), 1);
            ASSERT_EQ(NumbersForward(result), expected);
            ExpectAgreesWithWalk(result, static_cast<int>(expected.size()) + 3);
            for (int bound = 0; bound <= static_cast<int>(expected.size()) + 2; ++bound) {
                // The predicate holds for a leading part of the chain and fails from there on, the
                // shape a bisection needs. It asks NumberOf rather than reading m_number, which
                // may be stale.
                const change_info* found = result.FirstNotBelow(
                    [&result, bound](const change_info& r) { return result.NumberOf(&r) < bound; });
                // Bounds 0 and 1 both lead to the first record, and a bound past the end finds
                // none, for which NumberOf gives 0. With 5 records, bound 3 gives 3 and bound 6
                // gives 0.
                const int number = std::max(bound, 1);
                EXPECT_EQ(result.NumberOf(found),
                          number <= static_cast<int>(expected.size()) ? number : 0);
            }
        }
    }
}

// Replacements that move no line leave the numbers stored in the records below them as
// they were: the list still tells each record's number, finds it by number, bisects by
// it and copies it out so numbered, through undos right after their merge or after a
// replacement below, appends and rebuilt tables.
TEST_F(ZdxResultNumbers, NumbersLeftBelowReplacementsAreToldTrue)
{
    ScopedMemoryInfo info(1ULL << 34, 1ULL << 34);
    FakeCompareOwner owner;
    zdxResult result(&owner);
    Fill(result, 60);
    result.UpdateAuxTable();
    std::mt19937 random(11);
    // Replaces span records from number at and tells whether it worked. The side is drawn at
    // random, which makes no difference while delta is 0; removed, when given, receives the
    // records taken out.
    const auto replace = [&](int at, int span, const std::vector<change_info>& fresh,
                             std::int64_t delta, std::vector<change_info>* removed) {
        change_info* first = result.FindRecord(at);
        change_info* end = first;
        for (int k = 0; k < span && end; ++k)
            end = end->m_next;
        bool ok = false;
        result.ReplaceRecords(first, end, fresh, static_cast<int>(random() % 2), delta, removed,
                              ok);
        return ok;
    };
    const auto randomBlocks = [&random] {
        std::vector<change_info> fresh;
        for (unsigned k = random() % 4; k > 0; --k)
            fresh.push_back(RandomBlock(random));
        return fresh;
    };
    // What it takes to undo a replacement: where it began, how many records it put in, and those
    // it took out. If 2 records at 10 became 3, the undo swaps records 10 to 12 for the 2 kept
    // here.
    struct Merge
    {
        int at = 0;
        int made = 0;
        std::vector<change_info> removed;
    };
    std::optional<Merge> last;
    int staleSeen = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int count = static_cast<int>(NumbersForward(result).size());
        if (last && random() % 2) {
            // A replacement below the merge first, which moves lines and so numbers the
            // records below it truly, then the merge undone.
            const int below = last->at + last->made;
            // The test against count keeps the divisor at 1 or more. With 60 records and below at
            // 13, the position falls between 13 and 60.
            if (random() % 3 == 0 && below <= count)
                ASSERT_TRUE(replace(below + static_cast<int>(random() % (count - below + 1)), 1,
                                    randomBlocks(), 2, nullptr));
            ASSERT_TRUE(replace(last->at, last->made, last->removed, 0, nullptr));
            last.reset();
        } else {
            const int at = static_cast<int>(random() % (count + 1)) + 1;
            const int span = std::min<int>(static_cast<int>(random() % 4), count + 1 - at);
            const std::vector<change_info> fresh = randomBlocks();
            Merge merge{at, static_cast<int>(fresh.size()), {}};
            // Most rounds pass a delta of 0, which lets the numbers stored below go stale; rounds
            // 3, 10, 17 and so on move lines by 2.
            ASSERT_TRUE(replace(at, span, fresh, round % 7 == 3 ? 2 : 0, &merge.removed));
            last = std::move(merge);
        }
        // Rounds 11, 34, 57 and so on append a record. The odd ones rebuild the table as well,
        // while the even ones go on with whatever table state there was.
        if (round % 23 == 11) {
            const change_info added = RandomBlock(random);
            ASSERT_TRUE(result.AddNodeToCurrent(&added));
            if (round % 2)
                result.UpdateAuxTable();
            // Forgetting the merge makes the next round start a new one instead of undoing across
            // the append.
            last.reset();
        }
        int place = 0;
        for (const change_info* r = result.GetList(0); r; r = r->m_next) {
            ++place;
            // Counts stored numbers that differ from the true place, to prove at the end that the
            // stale state was really reached. The checks below must hold for those records too.
            staleSeen += r->m_number != place;
            ASSERT_EQ(result.NumberOf(r), place);
            ASSERT_EQ(result.FindRecord(place), r);
            const change_info* found = result.FirstNotBelow(
                [&result, place](const change_info& b) { return result.NumberOf(&b) < place; });
            ASSERT_EQ(found, r);
            // The copy handed out has to carry the true number even where the record in the chain
            // still stores an old one.
            change_info out;
            ASSERT_TRUE(result.GetResultByNum(out, place));
            ASSERT_EQ(out.m_number, place);
        }
        std::vector<int> expected(static_cast<std::size_t>(place));
        std::iota(expected.begin(), expected.end(), 1);
        ASSERT_EQ(NumbersForward(result), expected);
    }
    // The case this is about came up.
    EXPECT_GT(staleSeen, 0);
}

// What a record holds apart from its links and number.
std::vector<std::int64_t> Content(const change_info& record)
{
    // The vector test addresses this layout by index: 0 is the kind, 1 and 2 are the range of side
    // 0, 3 and 4 that of side 1, 5 and 6 the counts. The entries of side 0 start at 7 and those of
    // side 1 right after them.
    std::vector<std::int64_t> out{record.m_kind,  record.m_first0, record.m_last0, record.m_first1,
                                  record.m_last1, record.m_count0, record.m_count1};
    out.insert(out.end(), record.m_lines0, record.m_lines0 + record.m_count0);
    out.insert(out.end(), record.m_lines1, record.m_lines1 + record.m_count1);
    return out;
}

// Runs of a long list replaced at random, moving either side's lines below by deltas of
// either sign, some records added at the end between: the chain, its numbers and the
// look-up of each number hold what the same edits make of a plain vector.
TEST_F(ZdxResultNumbers, ReplacementsMoveTheRecordsBelowAsAVectorDoes)
{
    for (const std::uint64_t memory : {1ULL << 34, 300ULL}) {
        SCOPED_TRACE("memory " + std::to_string(memory));
        ScopedMemoryInfo info(memory, memory);
        FakeCompareOwner owner;
        zdxResult result(&owner);
        std::vector<std::vector<std::int64_t>> model;
        std::mt19937 random(47);
        // Only side 0 gets random ranges and entries. Side 1 keeps the fixed range from Block and
        // zero entries until a replacement moves it.
        const auto fresh = [&random](int lines) {
            change_info record =
                Block("acdfg"[random() % 5], lines, static_cast<int>(random() % 3));
            record.m_first0 = static_cast<std::int64_t>(random() % 1000);
            record.m_last0 = record.m_first0 + static_cast<std::int64_t>(random() % 6);
            for (std::int32_t i = 0; i < record.m_count0; ++i)
                record.m_lines0[i] = static_cast<std::int32_t>(random() % 1000);
            return record;
        };
        for (int k = 0; k < 300; ++k) {
            const change_info record = fresh(static_cast<int>(random() % 3));
            ASSERT_TRUE(result.AddNodeToCurrent(&record));
            model.push_back(Content(record));
        }
        for (int round = 0; round < 150; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // The position counts from 0 for the vector, hence the 1 added for FindRecord. A value
            // equal to the size means inserting at the end.
            const std::size_t at = random() % (model.size() + 1);
            const std::size_t span = std::min<std::size_t>(random() % 4, model.size() - at);
            std::vector<change_info> records;
            for (unsigned k = random() % 4; k > 0; --k)
                records.push_back(fresh(static_cast<int>(random() % 3)));
            const int side = static_cast<int>(random() % 2);
            // The cast comes before the subtraction because the generator yields unsigned values;
            // this way delta runs from -3 to 3 instead of wrapping.
            const std::int64_t delta = static_cast<std::int64_t>(random() % 7) - 3;
            change_info* first = result.FindRecord(static_cast<int>(at) + 1);
            change_info* end = first;
            for (std::size_t k = 0; k < span && end; ++k)
                end = end->m_next;
            bool ok = false;
            result.ReplaceRecords(first, end, records, side, delta, nullptr, ok);
            ASSERT_TRUE(ok);
            // The order matters: old records go first, those below are moved next, and the new
            // ones come in last, so that delta does not touch them.
            model.erase(model.begin() + std::ptrdiff_t(at),
                        model.begin() + std::ptrdiff_t(at + span));
            for (std::size_t k = at; k < model.size(); ++k) {
                std::vector<std::int64_t>& below = model[k];
                below[side ? 3 : 1] += delta;
                below[side ? 4 : 2] += delta;
                // Entries of side 1 begin behind those of side 0: with 2 entries on side 0 they
                // start at index 9.
                const std::size_t lines = side ? 7 + std::size_t(below[5]) : 7;
                for (std::int64_t i = 0; i < below[side ? 6 : 5]; ++i)
                    below[lines + std::size_t(i)] += delta;
            }
            // Adding k to the position keeps the new records in their given order.
            for (std::size_t k = 0; k < records.size(); ++k)
                model.insert(model.begin() + std::ptrdiff_t(at + k), Content(records[k]));
            if (round % 4 == 0) {
                const change_info added = fresh(1);
                ASSERT_TRUE(result.AddNodeToCurrent(&added));
                model.push_back(Content(added));
            }
            std::vector<std::vector<std::int64_t>> chain;
            int number = 0;
            for (const change_info* r = result.GetList(0); r; r = r->m_next) {
                ASSERT_EQ(result.NumberOf(r), ++number);
                ASSERT_EQ(result.FindRecord(number), r);
                chain.push_back(Content(*r));
            }
            ASSERT_EQ(chain, model);
        }
    }
}

// The differences, their lines and the largest blocks in and outside a run of records,
// asked before, between and after replacements, are what a walk counts.
TEST(ZdxResult, TallyAndLargestBlocksFollowReplacements)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    std::mt19937 random(11);
    for (int k = 0; k < 30; ++k) {
        const change_info record = RandomBlock(random);
        ASSERT_TRUE(result.AddNodeToCurrent(&record));
    }
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Rounds 1, 6, 11 and so on ask nothing, so two replacements follow each other before the
        // next question, and any result kept from earlier has to survive both.
        if (round % 5 != 1) {
            std::int64_t blocks = 0;
            std::int64_t lines[2] = {0, 0};
            std::vector<const change_info*> records;
            for (const change_info* r = result.GetList(0); r; r = r->m_next) {
                records.push_back(r);
                // Ignored records count for nothing in the tally, yet they still take part in the
                // largest-block check further down.
                if (r->IsIgnored())
                    continue;
                ++blocks;
                if (r->m_kind != 'a')
                    lines[0] += r->m_last0 - r->m_first0 + 1;
                if (r->m_kind != 'd')
                    lines[1] += r->m_last1 - r->m_first1 + 1;
            }
            const zdxResult::Tally& tally = result.GetTally();
            EXPECT_EQ(tally.blocks, blocks);
            EXPECT_EQ(tally.lines[0], lines[0]);
            EXPECT_EQ(tally.lines[1], lines[1]);
            // The run from from to to is half open and may be empty, in which case the largest
            // block inside is 0. An index equal to the size is passed as a null record, meaning
            // the end of the chain.
            const std::size_t from = random() % (records.size() + 1);
            const std::size_t to = from + random() % (records.size() + 1 - from);
            std::int64_t outside = 0;
            std::int64_t inside = 0;
            for (std::size_t i = 0; i < records.size(); ++i)
                (i >= from && i < to ? inside : outside) =
                    std::max(i >= from && i < to ? inside : outside, Height(*records[i]));
            // No height can be -1, so a value the call failed to write would show.
            std::int64_t gotOutside = -1;
            std::int64_t gotInside = -1;
            result.LargestBlocks(from < records.size() ? records[from] : nullptr,
                                 to < records.size() ? records[to] : nullptr, gotOutside,
                                 gotInside);
            EXPECT_EQ(gotOutside, outside);
            EXPECT_EQ(gotInside, inside);
        }
        ReplaceAtRandom(result, random);
    }
}

TEST(ZdxResult, ClearLeavesNoPointerIntoFreedRecords)
{
    ScopedMemoryInfo plenty(1ULL << 34, 1ULL << 34);
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "fcdf");
    // Building the table first matters: it refers to the records too, and the look-up by number
    // after Clear must not reach them through it.
    result.UpdateAuxTable();
    result.Clear(0);
    EXPECT_EQ(result.GetList(0), nullptr);
    EXPECT_EQ(result.GetList(1), nullptr);
    EXPECT_EQ(result.GetListEnd(0), nullptr);
    EXPECT_EQ(result.GetListEnd(1), nullptr);
    EXPECT_EQ(result.GetCurrent(), nullptr);
    change_info out;
    EXPECT_FALSE(result.GetResultByNum(out, 2));
    EXPECT_EQ(result.GetCounter(), 4) << "the counter keeps its value";
    AddKinds(result, "c");
    // Numbering starts again at 1 in the emptied list, although the counter still stands at 4.
    EXPECT_EQ(result.GetList(1)->m_number, 1);
}

// One row of the release test. The fields up to show set up the owner and the call to Clear;
// total, display and completed are what the progress report must then contain.
struct ClearCase
{
    const char* name;
    int records;
    int mode;
    bool folderPairText;
    int folderThreads;
    int show;
    std::uint64_t total;
    int display;
    bool completed;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ClearCase. Failures then print the row's name instead of its bytes.
void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZdxResultClear : public ::testing::TestWithParam<ClearCase>
{
};

TEST_P(ZdxResultClear, ReportsTheReleaseOfLargeLists)
{
    const ClearCase& c = GetParam();
    FakeCompareOwner owner(c.mode);
    owner.folderPairText = c.folderPairText;
    owner.folderThreads = c.folderThreads;
    owner.silent = true;
    zdxResult result(&owner);
    AddKinds(result, std::string(c.records, 'c'));
    result.Clear(c.show);
    EXPECT_EQ(owner.progress.created, 1);
    EXPECT_EQ(owner.progress.total, c.total);
    EXPECT_EQ(owner.progress.message, "Memory releasing");
    EXPECT_EQ(owner.progress.show, c.display);
    EXPECT_TRUE(owner.progress.silent);
    // Each record is reported once, from 0 to records - 1, even where the expected total is 0. The
    // size is asserted first because front and back need a non-empty vector.
    ASSERT_EQ(owner.progress.increments.size(), size_t(c.records));
    EXPECT_EQ(owner.progress.increments.front(), 0u);
    EXPECT_EQ(owner.progress.increments.back(), std::uint64_t(c.records - 1));
    EXPECT_EQ(owner.progress.completions,
              c.completed ? std::vector<unsigned>{2} : std::vector<unsigned>{});
}

// The second row is the base: 1000 records, shown. Every other row changes one input of it, the
// first by going just below the limit of 1000. With folder threads running the total is still set,
// but the progress is not shown and never completed.
INSTANTIATE_TEST_SUITE_P(
    Table, ZdxResultClear,
    ::testing::Values(ClearCase{"below_a_thousand", 999, 1, false, 0, 1, 0, 0, true},
                      ClearCase{"a_thousand", 1000, 1, false, 0, 1, 1000, 1, true},
                      ClearCase{"not_shown", 1000, 1, false, 0, 0, 0, 0, true},
                      ClearCase{"text_mode", 1000, 3, false, 0, 1, 0, 0, true},
                      ClearCase{"three_way_text_mode", 1000, 4, false, 0, 1, 0, 0, true},
                      ClearCase{"folder_pair_text", 1000, 1, true, 0, 1, 0, 0, true},
                      ClearCase{"folder_threads_running", 1000, 1, false, 2, 1, 1000, 0, false}));

TEST(ZdxResult, CopyIsDeepAndTakesTheAdditionalValue)
{
    FakeCompareOwner owner;
    zdxResult source(&owner);
    // Line entries on both sides give the copy arrays of its own to hold, which the pointer
    // comparison below relies on.
    const change_info record = Block('c', 2, 1);
    ASSERT_TRUE(source.AddNodeToCurrent(&record));
    AddKinds(source, "fd");
    source.SetAdditional(17);
    zdxResult copy(source);
    EXPECT_EQ(copy.GetCounter(), 3);
    EXPECT_EQ(copy.GetAdditional(), 17);
    EXPECT_EQ(KindsBackward(copy), "cfd");
    EXPECT_NE(copy.GetList(0), source.GetList(0));
    EXPECT_NE(copy.GetList(0)->m_lines0, source.GetList(0)->m_lines0);
    EXPECT_EQ(copy.GetList(1)->m_number, 1);
    EXPECT_EQ(copy.GetListEnd(1)->m_number, 3);
}

// A record factory that produces nothing, standing in for a failed allocation.
change_info* NoRecord()
{
    return nullptr;
}

TEST(ZdxResult, RefusedAddGivesTheWorkBufferBack)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "c");
    // The list takes charge of this buffer through the pointer's address: the refused add must
    // release it and set work to null, so the test does not free it.
    auto* work = static_cast<unsigned char*>(std::malloc(1024));
    const change_info record = Block('d');
    zdxResult::SetRecordFactory(&NoRecord);
    const bool added = result.AddNodeToCurrent(&record, &work);
    // The factory is static and would affect lists in later tests too. It is put back before the
    // checks, and the last add of this test needs it to succeed.
    zdxResult::SetRecordFactory(nullptr);
    EXPECT_FALSE(added);
    EXPECT_EQ(work, nullptr);
    EXPECT_TRUE(result.m_isNotEnoughMemory);
    EXPECT_EQ(result.GetCounter(), 1);
    EXPECT_EQ(result.GetListEnd(0)->m_kind, 'c');
    result.ResetIsNotEnoughMemory();
    EXPECT_FALSE(result.m_isNotEnoughMemory);
    // Once the flag is cleared the list accepts records again, here with a null work buffer.
    EXPECT_TRUE(result.AddNodeToCurrent(&record, &work));
}

TEST(ZdxResult, ExportedChainBelongsToTheCaller)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    AddKinds(result, "acd");
    change_info* first = nullptr;
    change_info* last = nullptr;
    result.ExportListAndForget(first, last);
    EXPECT_EQ(result.GetList(0), nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(last->m_number, 3);

    zdxResult other(&owner);
    // The chain is taken over rather than copied: the cursor stands on the very record that was
    // exported. From here on it belongs to the second list, so the test releases nothing.
    other.ImportList(first, last);
    EXPECT_EQ(other.GetCurrent(), first);
    EXPECT_EQ(KindsBackward(other), "acd");
}

TEST(ZdxResult, OwnAvailableMemoryIsAFixedSixteenMiB)
{
    FakeCompareOwner owner;
    zdxResult result(&owner);
    // 16 * 1024 * 1024 = 16777216 bytes.
    EXPECT_EQ(result.GetAvailablePhysicalMemory(), 16777216u);
}

} // namespace
