// A merge in the middle of a change list: the record there is replaced by one a line
// longer, then put back, so every record below moves by a line and is numbered anew.
// 1,000 records stand for a 10,000-line pair with a tenth of its lines changed, 100,000
// for a 1,000,000-line one: the time should not grow with the records below.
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
    FakeCompareOwner owner;
    zdxResult result(&owner);
    for (int i = 0; i < count; ++i) {
        const change_info record = Changed(10 * i + 5, 1);
        result.AddNodeToCurrent(&record);
    }
    result.UpdateAuxTable();
    const std::int64_t line = 10 * (count / 2) + 5;
    const std::vector<change_info> longer{Changed(line, 2)};
    const std::vector<change_info> back{Changed(line, 1)};
    bool ok = true;
    for (auto _ : state) {
        change_info* middle = result.FindRecord(count / 2 + 1);
        result.ReplaceRecords(middle, middle->m_next, longer, 0, 1, nullptr, ok);
        middle = result.FindRecord(count / 2 + 1);
        result.ReplaceRecords(middle, middle->m_next, back, 0, -1, nullptr, ok);
    }
    if (!ok)
        state.SkipWithError("no memory for a record");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ReplaceRecordInTheMiddle)->Arg(1000)->Arg(100000);

} // namespace
