// The printed listing of a 2-way result of 100,000 lines, one in fifty changed: finding
// the lines of the first page and of the last once the listing is paginated. Each page
// is found from its own saved start, so the last costs no more than the first.
#include "reports/PrintListing.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kPerPage = 60;

// Aligned rows of a pair: every fiftieth row a changed line on both sides.
class GeneratedRows : public zdxReportRows
{
public:
    bool Inited() const override { return true; }
    int ShownCount(int slot, int) const override { return slot < 2 ? kRows : 0; }
    int RowOfItem(int, int item, int) const override { return item + 1; }
    int GetDiff(int slot, int row) const override
    {
        return slot < 2 && row >= 1 && row <= kRows && row % 50 == 0 ? 1 : 0;
    }
    int GetSymb(int slot, int row) const override { return GetDiff(slot, row) ? 'c' : 0; }
    int GetRealLineNum(int, int row) const override { return row; }
    stReportRow ReadRow(int slot, int row) const override
    {
        return {GetDiff(slot, row), GetSymb(slot, row), row, nullptr, 0};
    }
};

const bool kTwoWay[3] = {true, true, false};

void BM_Paginate(benchmark::State& state)
{
    const GeneratedRows rows;
    for (auto _ : state) {
        PrintListing listing(rows, kTwoWay, 0, false);
        listing.Paginate(kPerPage);
        benchmark::DoNotOptimize(listing.PageCount());
    }
}
BENCHMARK(BM_Paginate)->Unit(benchmark::kMillisecond);

void LinesOfPage(benchmark::State& state, bool last)
{
    const GeneratedRows rows;
    PrintListing listing(rows, kTwoWay, 0, false);
    listing.Paginate(kPerPage);
    const int page = last ? listing.PageCount() : 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(listing.LinesOfPage(page));
    state.counters["pages"] = listing.PageCount();
}

void BM_FirstPage(benchmark::State& state)
{
    LinesOfPage(state, false);
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMicrosecond);

void BM_LastPage(benchmark::State& state)
{
    LinesOfPage(state, true);
}
BENCHMARK(BM_LastPage)->Unit(benchmark::kMicrosecond);

} // namespace
