// What the large store reads when the window asks about a row in a block of very
// long lines (512 lines of 1 MiB, as the first difference of such files is selected):
// the row's kind alone (arg 0), or its kind and its line's text (arg 1). Each
// iteration loads the block afresh. Counters: "attached_MiB", the line text the
// slot's window then holds. The file and the store's work files live in a private
// temporary folder, removed at exit.
#include "QuietTextHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <benchmark/benchmark.h>
#include <wx/string.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr unsigned kLines = 520; // a full first block and a short second one
constexpr std::size_t kLineBytes = 1u << 20;

struct LongLineStore
{
    std::string folder;
    std::string file;
    QuietTextHost host;
    std::unique_ptr<CTextResultWrapperNew> store;
    bool ready = false;

    LongLineStore()
    {
        char pattern[] = "/tmp/zd-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            return;
        folder = pattern;
        file = folder + "/long.txt";
        {
            std::ofstream out(file, std::ios::binary);
            for (unsigned k = 1; k <= kLines; ++k) {
                std::string line = "line " + std::to_string(k) + " ";
                line.resize(kLineBytes - 1, static_cast<char>('a' + k % 26));
                out << line << '\n';
            }
        }
        store = std::make_unique<CTextResultWrapperNew>(&host, 0, wxString::FromUTF8(folder));
        store->CreateWrapper(0, 0);
        CTextFile text(&host, 0, wxString::FromUTF8(file).wc_str(), 0);
        text.m_nEncoding = 2;
        std::vector<unsigned char> rows(kLines + 2, 0);
        rows[0] = 2;
        ready = store->UTF8_Convertor(0, &text, nullptr) == 0 && store->InstallRows(0, rows) == 0;
    }
    ~LongLineStore()
    {
        store.reset();
        std::remove(file.c_str());
        ::rmdir(folder.c_str());
    }
};

void BM_LargeStoreRowInALongLineBlock(benchmark::State& state)
{
    static LongLineStore lines;
    if (!lines.ready) {
        state.SkipWithError("the long-line file could not be decoded");
        return;
    }
    CTextResultWrapperNew& store = *lines.store;
    const bool withText = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        store.GetDiff(0, kLines, 0, 0); // the other block
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.GetDiff(0, 1, 0, 0));
        if (withText)
            benchmark::DoNotOptimize(store.GetLineDataUsingIndex(0, 1, 0));
    }
    state.counters["attached_MiB"] = double(store.AttachedTextBytes(0)) / (1u << 20);
}

BENCHMARK(BM_LargeStoreRowInALongLineBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
