/*
 * Times zdxList<int> in two patterns: filling at the tail and draining from the head, with the
 * list built and destroyed inside the timing, and inserting and removing beside one fixed node of
 * a list built beforehand.
 */
#include "services/zdxList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ZdxListAppendThenRemoveHead(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zdxList<int> list;
        for (int i = 0; i < count; ++i)
            list.AddTail(i);
        while (list.Count() > 0)
            benchmark::DoNotOptimize(list.RemoveHead());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ZdxListAppendThenRemoveHead)->Arg(1000)->Arg(100000);

// Nodes removed from the middle are reused by the next adds without a new block.
void BM_ZdxListChurnInTheMiddle(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    zdxList<int> list;
    for (int i = 0; i < count; ++i)
        list.AddTail(i);
    __zdxNode middle = list.HeadPosition();
    // The head is position 0, so for 1000 nodes 500 steps lead to the node at position 500.
    for (int i = 0; i < count / 2; ++i)
        middle = list.NextPosition(middle);
    for (auto _ : state) {
        __zdxNode added = list.InsertAfter(middle, 1);
        list.RemoveAt(added);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZdxListChurnInTheMiddle)->Arg(1000);

} // namespace
