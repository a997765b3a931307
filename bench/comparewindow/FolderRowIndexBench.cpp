// The row index of a folder fill: appending every row of a result and finding each
// again by record and by its item in the second view, as a fill and the selections do;
// with the index's bytes per row.
#include "comparewindow/model/FolderRowIndex.h"
#include "folders/directory_result_file_data.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void FillAndFindEveryRow(benchmark::State& state)
{
    const size_t rows = static_cast<size_t>(state.range(0));
    std::vector<directory_result_file_data> records(rows);
    std::vector<char> items(rows * 2);
    FolderRowIndex index;
    for (auto _ : state) {
        index.Clear();
        for (size_t row = 0; row < rows; ++row) {
            const long entry[3] = {reinterpret_cast<long>(&items[row * 2]),
                                   reinterpret_cast<long>(&items[row * 2 + 1]), 0};
            // A fill asks for the parent's items before it appends the row.
            benchmark::DoNotOptimize(index.OfRecord(row ? &records[row / 2] : nullptr));
            index.Append(&records[row], entry, row % 3 == 0);
        }
        for (size_t row = 0; row < rows; ++row)
            benchmark::DoNotOptimize(index.OfItem(reinterpret_cast<long>(&items[row * 2 + 1])));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows));
    state.counters["bytes_per_row"] =
        static_cast<double>(index.Bytes()) / static_cast<double>(rows);
}
BENCHMARK(FillAndFindEveryRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
