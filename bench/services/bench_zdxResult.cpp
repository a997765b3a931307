// A merge in the middle of a change list and its undo. With lines moved, the record there
// is replaced by one a line longer, then put back, so every record below moves by a line;
// without, it goes (its lines made equal) and comes back, and the records below only
// change their numbers. 1,000 records stand for a 10,000-line pair with a tenth of its
// lines changed, 100,000 for a 1,000,000-line one.
#include "services/zdxCompareOwnerFake.h"
#include "services/zdxResult.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A one-line change at line `line` of both sides.
change_info Changed(std::int64_t line, std::int32_t lines0)
{
    change_info record;
    record.m_kind = 'c';
    record.m_first0 = line;
    record.m_last0 = line + lines0 - 1;
    record.m_first1 = record.m_last1 = line;
    record.m_count0 = lines0;
    record.m_lines0 = new std::int32_t[lines0];
    for (std::int32_t i = 0; i < lines0; ++i)
        record.m_lines0[i] = static_cast<std::int32_t>(line + i);
    record.m_count1 = 1;
    record.m_lines1 = new std::int32_t[1]{static_cast<std::int32_t>(line)};
    return record;
}

void BM_ReplaceRecordInTheMiddle(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool linesMove = state.range(1) != 0;
    FakeCompareOwner owner;
    zdxResult result(&owner);
    for (int i = 0; i < count; ++i) {
        const change_info record = Changed(10 * i + 5, 1);
        result.AddNodeToCurrent(&record);
    }
    result.UpdateAuxTable();
    const std::int64_t line = 10 * (count / 2) + 5;
    const std::vector<change_info> merged =
        linesMove ? std::vector<change_info>{Changed(line, 2)} : std::vector<change_info>{};
    const std::vector<change_info> back{Changed(line, 1)};
    const int delta = linesMove ? 1 : 0;
    bool ok = true;
    for (auto _ : state) {
        change_info* middle = result.FindRecord(count / 2 + 1);
        result.ReplaceRecords(middle, middle->m_next, merged, 0, delta, nullptr, ok);
        middle = result.FindRecord(count / 2 + 1);
        change_info* end = linesMove ? middle->m_next : middle;
        result.ReplaceRecords(linesMove ? middle : end, end, back, 0, -delta, nullptr, ok);
    }
    if (!ok)
        state.SkipWithError("no memory for a record");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ReplaceRecordInTheMiddle)->ArgsProduct({{1000, 100000}, {0, 1}});

} // namespace
