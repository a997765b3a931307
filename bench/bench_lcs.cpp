// The character and byte comparers on the inputs they meet: in-line highlights
// of changed line pairs, smart binary comparison of files with 1 % changed
// bytes (in memory up to 87,040 bytes, spilled to swap files above), and one
// very long changed line. Sizes double so that the growth shows.
#include "CBinaryComparator.h"
#include "CCompareDadi.h"
#include "CCompareDadiNew.h"
#include "CCompareDadiText.h"
#include "CCompareDadiTextNew.h"
#include "TempFiles.h"
#include "zdxLcsHost.h"
#include "zdxResult.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class BenchHost : public zdxLcsHost
{
public:
    explicit BenchHost(int mode) : m_mode(mode)
    {
        char pattern[] = "/tmp/zd-bench-lcs-XXXXXX";
        if (const char* dir = ::mkdtemp(pattern))
            m_folder = dir;
    }
    ~BenchHost() override
    {
        if (!m_folder.empty())
            ::rmdir(m_folder.c_str());
    }
    int GetCompareMode() const override { return m_mode; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
    wxString CreateEmptyTempFile() override
    {
        return ::CreateEmptyTempFile(wxString::FromUTF8(m_folder));
    }
    bool HasSession() const override { return true; }
    int GetSessionID() const override { return 1; }
    bool IsCharToCharComparison() const override { return false; }
    bool IsWindowedBinary() const override { return false; }
    bool GetStoppedCounterData() override { return false; }
    void ShowOutOfVirtualMemoryMessage(const wxString&) override {}
    void WaitAfterOutOfMemory() override {}

private:
    int m_mode;
    std::string m_folder;
};

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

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
std::string ChangedBytes(std::mt19937& random, std::string data)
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
        CCompareDadiText* text = nullptr;
        CCompareDadiTextNew* textNew = nullptr;
        for (std::size_t i = 0; i < pairs; ++i)
            chooser.CompareLinesA(Bytes(first[i]), first[i].size(), Bytes(second[i]),
                                  second[i].size(), &result, false, text, textNew);
        delete text;
        delete textNew;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InLineHighlights)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

template <class Comparer> void SmartBinary(benchmark::State& state)
{
    std::mt19937 random(2);
    const std::string first = RandomBytes(random, static_cast<std::size_t>(state.range(0)));
    const std::string second = ChangedBytes(random, first);
    BenchHost host(6);
    zdxResult result(nullptr);
    for (auto _ : state) {
        Comparer comparer(&host);
        comparer.SetResult(&result);
        if (comparer.Compare(Bytes(first), static_cast<std::int32_t>(first.size()), Bytes(second),
                             static_cast<std::int32_t>(second.size()), false) != 1)
            state.SkipWithError("comparison failed");
    }
    state.SetComplexityN(state.range(0));
}

void BM_SmartBinaryInMemory(benchmark::State& state)
{
    SmartBinary<CCompareDadi>(state);
}
BENCHMARK(BM_SmartBinaryInMemory)
    ->RangeMultiplier(2)
    ->Range(10 * 1024, 80 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SmartBinarySpilled(benchmark::State& state)
{
    SmartBinary<CCompareDadiNew>(state);
}
BENCHMARK(BM_SmartBinarySpilled)
    ->RangeMultiplier(2)
    ->Range(80 * 1024, 320 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LongLine(benchmark::State& state)
{
    std::mt19937 random(3);
    const std::string first = Words(random, static_cast<std::size_t>(state.range(0)));
    const std::string second = ChangedBytes(random, first);
    BenchHost host(3);
    zdxResult result(nullptr);
    CBinaryComparator chooser(&host);
    for (auto _ : state) {
        CCompareDadiText* text = nullptr;
        CCompareDadiTextNew* textNew = nullptr;
        chooser.CompareLinesA(Bytes(first), first.size(), Bytes(second), second.size(), &result,
                              false, text, textNew);
        delete text;
        delete textNew;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongLine)
    ->RangeMultiplier(2)
    ->Range(256 * 1024, 2048 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
