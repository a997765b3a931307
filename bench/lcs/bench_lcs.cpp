// The character and byte comparers on the inputs they meet: in-line highlights
// of changed line pairs, smart binary comparison of files with 1 % edited
// bytes (in memory up to 87,040 bytes, spilled to swap files above; random bytes
// and random letters), and one very long changed line. Sizes double so that the
// growth shows. The smart binary runs report the share of the bytes of both
// sides that they mark as different ("marked %").
#include "files/TempFiles.h"
#include "lcs/CBinaryComparator.h"
#include "lcs/CCompareDadi.h"
#include "lcs/CCompareDadiNew.h"
#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"
#include "lcs/zdxLcsHost.h"
#include "lcs/zdxLcsHostFake.h"
#include "services/zdxResult.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The comparers' fake window with swap files in a private folder, the real memory
// check and no progress display.
class BenchHost : public FakeLcsHost
{
public:
    explicit BenchHost(int mode) : FakeLcsHost(mode, PrivateFolder()) {}
    ~BenchHost() override
    {
        if (!folder.empty())
            ::rmdir(folder.c_str());
    }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
    bool IsEnoughMemory(std::int64_t amount) override { return zdxLcsHost::IsEnoughMemory(amount); }

private:
    static std::string PrivateFolder()
    {
        char pattern[] = "/tmp/zd-bench-lcs-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        return dir ? dir : "";
    }
};

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The comparers the chooser hands out over one run of line pairs, freed after it.
struct LineComparers
{
    LineComparers() = default;
    LineComparers(const LineComparers&) = delete;
    LineComparers& operator=(const LineComparers&) = delete;
    ~LineComparers()
    {
        delete text;
        delete textNew;
    }
    void Compare(CBinaryComparator& chooser, const std::string& first, const std::string& second,
                 zdxResult& result)
    {
        chooser.CompareLinesA(Bytes(first), first.size(), Bytes(second), second.size(), &result,
                              false, text, textNew);
    }

    CCompareDadiText* text = nullptr;
    CCompareDadiTextNew* textNew = nullptr;
};

std::string Words(std::mt19937& random, std::size_t length)
{
    static const char* const words[] = {"the",    "value", "of",     "index", "=", "count",
                                        "+",      "1;",    "return", "if",    "(", ")",
                                        "buffer", "->",    "size",   "//"};
    std::string line;
    while (line.size() < length)
        line += std::string(words[random() % 16]) + " ";
    line.resize(length);
    return line;
}

// A line with a few words changed.
std::string Changed(std::mt19937& random, std::string line)
{
    for (int edit = 0; edit < 3; ++edit) {
        const std::size_t at = random() % line.size();
        line.replace(at, std::min<std::size_t>(4, line.size() - at), "xyz");
    }
    return line;
}

// 1 % of the bytes changed, spread over the file.
std::string ChangedBytes(std::mt19937& random, std::string data, const std::string& = {})
{
    for (std::size_t edit = 0; edit < data.size() / 100; ++edit)
        data[random() % data.size()] = static_cast<char>(random());
    return data;
}

std::string RandomBytes(std::mt19937& random, std::size_t length)
{
    std::string data(length, 0);
    for (char& c : data)
        c = static_cast<char>(random());
    return data;
}

std::string RandomLetters(std::mt19937& random, std::size_t length)
{
    std::string data(length, 0);
    for (char& c : data)
        c = static_cast<char>('a' + random() % 26);
    return data;
}

// 1 % of the bytes edited, spread over the file: replaced, inserted or deleted.
std::string EditedBytes(std::mt19937& random, std::string data, const std::string& sample)
{
    const std::size_t edits = data.size() / 100;
    for (std::size_t edit = 0; edit < edits; ++edit) {
        const std::size_t at = random() % data.size();
        const char c = sample[random() % sample.size()];
        switch (edit % 3) {
        case 0:
            data[at] = c;
            break;
        case 1:
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), c);
            break;
        default:
            data.erase(at, 1);
        }
    }
    return data;
}

// The bytes of both sides inside the records, as a share of both lengths.
double MarkedPercent(const zdxResult& result, std::size_t lengths)
{
    std::int64_t marked = 0;
    for (const change_info* r = result.GetList(0); r; r = r->m_next) {
        if (r->m_first0)
            marked += r->m_last0 - r->m_first0 + 1;
        if (r->m_first1)
            marked += r->m_last1 - r->m_first1 + 1;
    }
    return 100.0 * static_cast<double>(marked) / static_cast<double>(lengths);
}

// Sizes doubling from least to most, timed in milliseconds, with the growth fitted.
template <std::int64_t Least, std::int64_t Most> void Doubling(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(2)->Range(Least, Most)->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_InLineHighlights(benchmark::State& state)
{
    const auto pairs = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(1);
    std::vector<std::string> first, second;
    for (std::size_t i = 0; i < pairs; ++i) {
        first.push_back(Words(random, 80 + random() % 121));
        second.push_back(Changed(random, first.back()));
    }
    BenchHost host(3);
    zdxResult result(nullptr);
    CBinaryComparator chooser(&host);
    for (auto _ : state) {
        LineComparers comparers;
        for (std::size_t i = 0; i < pairs; ++i)
            comparers.Compare(chooser, first[i], second[i], result);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InLineHighlights)->Apply(Doubling<2500, 20000>);

template <class Comparer, std::string (*Make)(std::mt19937&, std::size_t),
          std::string (*Edit)(std::mt19937&, std::string, const std::string&)>
void SmartBinary(benchmark::State& state)
{
    std::mt19937 random(2);
    const std::string first = Make(random, static_cast<std::size_t>(state.range(0)));
    const std::string second = Edit(random, first, Make(random, 256));
    BenchHost host(6);
    zdxResult result(nullptr);
    for (auto _ : state) {
        Comparer comparer(&host);
        comparer.SetResult(&result);
        if (comparer.Compare(Bytes(first), static_cast<std::int32_t>(first.size()), Bytes(second),
                             static_cast<std::int32_t>(second.size()), false) != 1)
            state.SkipWithError("comparison failed");
    }
    state.counters["marked %"] = MarkedPercent(result, first.size() + second.size());
    state.SetComplexityN(state.range(0));
}

// The inputs of the smart binary runs: 1 % of random bytes replaced (about 1 % of
// each side differs), and 1 % edits of random bytes or letters, a third each
// replaced, inserted and deleted (0.67 % of each side lies outside a longest
// common subsequence). In memory up to 80 KiB, spilled from 80 KiB on.
struct SmartBinaryRun
{
    const char* name;
    void (*run)(benchmark::State&);
    bool spilled;
};

const SmartBinaryRun kSmartBinaryRuns[] = {
    {"BM_SmartBinaryInMemory", SmartBinary<CCompareDadi, RandomBytes, ChangedBytes>, false},
    {"BM_SmartBinaryInMemoryEdited", SmartBinary<CCompareDadi, RandomBytes, EditedBytes>, false},
    {"BM_SmartBinaryInMemoryLetters", SmartBinary<CCompareDadi, RandomLetters, EditedBytes>, false},
    {"BM_SmartBinarySpilled", SmartBinary<CCompareDadiNew, RandomBytes, ChangedBytes>, true},
    {"BM_SmartBinarySpilledEdited", SmartBinary<CCompareDadiNew, RandomBytes, EditedBytes>, true},
    {"BM_SmartBinarySpilledLetters", SmartBinary<CCompareDadiNew, RandomLetters, EditedBytes>,
     true},
};

const bool kSmartBinaryRegistered = [] {
    for (const SmartBinaryRun& run : kSmartBinaryRuns) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(run.name, run.run);
        if (run.spilled)
            Doubling<80 * 1024, 320 * 1024>(registered);
        else
            Doubling<10 * 1024, 80 * 1024>(registered);
    }
    return true;
}();

void BM_LongLine(benchmark::State& state)
{
    std::mt19937 random(3);
    const std::string first = Words(random, static_cast<std::size_t>(state.range(0)));
    const std::string second = ChangedBytes(random, first);
    BenchHost host(3);
    zdxResult result(nullptr);
    CBinaryComparator chooser(&host);
    for (auto _ : state)
        LineComparers().Compare(chooser, first, second, result);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongLine)->Apply(Doubling<256 * 1024, 2048 * 1024>);

} // namespace
