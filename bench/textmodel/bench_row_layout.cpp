// Laying out the rows of two tables of a million lines each from a change list
// with one record per hundred lines (changed, deleted and added lines in turn):
// the longest lines, the line index, the rows and the maps of the show modes, as
// the comparison thread does once the line engine has finished; and the quick
// relayout after an edit, which finds each line's row again from the rows laid out.
// The counter row_bytes is the memory the rows of one slot hold per row.
#include "services/ChangeRecord.h"
#include "services/zdxResult.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineTableArena.h"
#include "textmodel/TextHostFake.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLines = 1000000;
constexpr int kStep = 100;

void FillTable(CText3ModeResultWrapper& store, int slot, int lines, const char* tag)
{
    LineTableArena arena;
    LineTableItem* tail = nullptr;
    for (int n = 1; n <= lines; ++n) {
        const std::string text = std::string(tag) + "    value_" + std::to_string(n) +
                                 " = compute(" + std::to_string(n * 7919 % 100000) + ");\n";
        LineTableItem* item = arena.NewItem(text.data(), text.size());
        item->flags = zdxLineFlags::kLF;
        store.AddItemToLineTable(slot, item, tail);
    }
    store.UpdateRealLineCount(slot);
}

struct Tables
{
    FakeTextHost host;
    std::unique_ptr<CText3ModeResultWrapper> store =
        std::make_unique<CText3ModeResultWrapper>(&host, 0);
    zdxResult list{nullptr};

    Tables()
    {
        // Every step lines, in turn: a changed line, a deleted line, an added line.
        int second = 0;
        int records = 0;
        for (int first = kStep; first <= kLines; first += kStep, ++records) {
            const int b = first + second;
            change_info record;
            switch (records % 3) {
            case 0:
                record = ChangeRecord('c', first, first, b, b);
                break;
            case 1:
                record = ChangeRecord('d', first, first, b - 1, b - 1);
                --second;
                break;
            default:
                record = ChangeRecord('a', first - 1, first - 1, b, b);
                ++second;
            }
            list.AddNodeToCurrent(&record);
        }
        FillTable(*store, 0, kLines, "");
        FillTable(*store, 1, kLines + second, "");
    }
};

void BM_RowLayoutTwoWay(benchmark::State& state)
{
    static Tables tables;
    for (auto _ : state) {
        const int differs = tables.store->Init(&tables.list, nullptr, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(differs);
    }
    const double rows = tables.store->GetAllCount(0);
    state.counters["rows"] = rows;
    state.counters["row_bytes"] = double(sizeof(stVirtRow));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(rows));
}
BENCHMARK(BM_RowLayoutTwoWay)->Unit(benchmark::kMillisecond);

void BM_QuickRelayoutTwoWay(benchmark::State& state)
{
    static Tables tables;
    tables.store->Init(&tables.list, nullptr, nullptr, nullptr, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.store->UpdateMaps(0));
    const double rows = tables.store->GetAllCount(0);
    state.counters["rows"] = rows;
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(rows));
}
BENCHMARK(BM_QuickRelayoutTwoWay)->Unit(benchmark::kMillisecond);

} // namespace
