// The character and byte comparers on the inputs they meet: in-line highlights
// of changed line pairs, smart binary comparison of files with 1 % changed
// bytes (in memory up to 87,040 bytes, spilled to swap files above), and one
// very long changed line. Sizes double so that the growth shows.
#include "BenchTextHost.h"
#include "CBinaryComparator.h"
#include "CCompareDadi.h"
#include "CCompareDadiNew.h"
#include "CCompareDadiText.h"
#include "CCompareDadiTextNew.h"
#include "TempFiles.h"
#include "zdxLcsHost.h"
#include "zdxResult.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Answers the comparers with fixed values; only the compare mode and the temporary folder differ
// between hosts. The line benchmarks use mode 3 and the smart binary ones mode 6.
class BenchHost : public QuietCompareOwner<zdxLcsHost>
{
public:
    explicit BenchHost(int mode) : m_mode(mode)
    {
        char pattern[] = "/tmp/zd-bench-lcs-XXXXXX";
        // When no folder can be made, m_folder stays empty and the destructor has nothing to
        // remove.
        if (const char* dir = ::mkdtemp(pattern))
            m_folder = dir;
    }
    ~BenchHost() override
    {
        // rmdir takes only an empty folder, so temporary files must be gone before the host is.
        // The benchmarks declare the host ahead of the comparers, which are therefore destroyed
        // first.
        if (!m_folder.empty())
            ::rmdir(m_folder.c_str());
    }
    int GetCompareMode() const override { return m_mode; }
    wxString CreateEmptyTempFile() override
    {
        // The member hides the global function of the same name, so the leading :: is needed to
        // reach it.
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

// The comparers the chooser hands out over one run of line pairs, freed after it.
struct LineComparers
{
    LineComparers() = default;
    // Two copies would delete the same comparers twice.
    LineComparers(const LineComparers&) = delete;
    LineComparers& operator=(const LineComparers&) = delete;
    ~LineComparers()
    {
        // Either pointer may still be null here, if no line pair needed that comparer; deleting
        // null does nothing.
        delete text;
        delete textNew;
    }
    void Compare(CBinaryComparator& chooser, const std::string& first, const std::string& second,
                 zdxResult& result)
    {
        // The same two pointers go in for each pair, so a comparer made for one pair is there for
        // the next.
        chooser.CompareLinesA(Bytes(first), first.size(), Bytes(second), second.size(), &result,
                              false, text, textNew);
    }

    CCompareDadiText* text = nullptr;
    CCompareDadiTextNew* textNew = nullptr;
};

std::string Words(std::mt19937& random, std::size_t length)
{
    // The modulus 16 below is the number of entries and has to follow any change to the list.
    static const char* const words[] = {"the",    "value", "of",     "index", "=", "count",
                                        "+",      "1;",    "return", "if",    "(", ")",
                                        "buffer", "->",    "size",   "//"};
    std::string line;
    while (line.size() < length)
        line += std::string(words[random() % 16]) + " ";
    // The loop overshoots by up to a word and a space; the cut makes the length exact, perhaps in
    // the middle of a word.
    line.resize(length);
    return line;
}

// A line with a few words changed.
std::string Changed(std::mt19937& random, std::string line)
{
    // Each edit puts three characters in place of up to four, so 80 characters become 77 unless an
    // edit falls within the last three. The line must not be empty, as its size is the modulus.
    for (int edit = 0; edit < 3; ++edit) {
        const std::size_t at = random() % line.size();
        line.replace(at, std::min<std::size_t>(4, line.size() - at), "xyz");
    }
    return line;
}

// 1 % of the bytes changed, spread over the file.
std::string ChangedBytes(std::mt19937& random, std::string data)
{
    // The length stays the same. 81,920 bytes get 819 edits, but an edit can hit an earlier
    // position or write the value already there, so slightly fewer bytes may differ.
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

// Sizes doubling from least to most, timed in milliseconds, with the growth fitted.
template <std::int64_t Least, std::int64_t Most> void Doubling(benchmark::internal::Benchmark* b)
{
    // Range runs both ends and the powers of two between them: 2500 to 20000 gives 2500, 4096,
    // 8192, 16384 and 20000. The fit reads the size that each benchmark passes to SetComplexityN.
    b->RangeMultiplier(2)->Range(Least, Most)->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_InLineHighlights(benchmark::State& state)
{
    const auto pairs = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(1);
    std::vector<std::string> first, second;
    for (std::size_t i = 0; i < pairs; ++i) {
        // Lengths run from 80 to 200. The fixed seed gives the same lines on every run, so times
        // can be compared.
        first.push_back(Words(random, 80 + random() % 121));
        second.push_back(Changed(random, first.back()));
    }
    BenchHost host(3);
    zdxResult result(nullptr);
    CBinaryComparator chooser(&host);
    for (auto _ : state) {
        // One set serves all pairs of an iteration, so making and freeing the comparers is timed
        // once per iteration and not once per pair.
        LineComparers comparers;
        for (std::size_t i = 0; i < pairs; ++i)
            comparers.Compare(chooser, first[i], second[i], result);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InLineHighlights)->Apply(Doubling<2500, 20000>);

// The caller names the comparer, so the size does not choose it. The fixed seed gives both
// comparers identical files at equal sizes.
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
        // Any result but 1 counts as a failure. The lengths are passed as 32-bit values, which the
        // largest size here, 327,680, fits easily.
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
BENCHMARK(BM_SmartBinaryInMemory)->Apply(Doubling<10 * 1024, 80 * 1024>);

void BM_SmartBinarySpilled(benchmark::State& state)
{
    SmartBinary<CCompareDadiNew>(state);
}
// Starts at 81,920 bytes, where the in-memory range ends, so the two comparers can be set against
// each other on the same input.
BENCHMARK(BM_SmartBinarySpilled)->Apply(Doubling<80 * 1024, 320 * 1024>);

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
