// Binary comparison on the inputs it meets: fast comparison of two 1 GiB files
// that differ near the end (page cache warm), beside GNU cmp on the same files
// in the same run (and 256 MiB files, for the peak memory), and smart comparison of two 80 KB files
// with 1 % of the bytes changed. Each run reports its peak memory: for ours this process's peak
// resident size during the comparison, for cmp the child's peak.
#include "binary/BinaryCompareWorker.h"
#include "binary/CBinaryCompareDriver.h"
#include "binary/zdxBinaryHostFake.h"
#include "platform/Process.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// A private folder with two files that differ in a few bytes near the end.
class FilePair
{
public:
    FilePair(std::uint64_t size, double changedShare, std::uint64_t lastChangeFromEnd)
    {
        char pattern[] = "/tmp/zd-bench-binary-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        folder = dir ? dir : "";
        first = folder + "/first";
        second = folder + "/second";
        Write(size, changedShare, lastChangeFromEnd);
    }
    ~FilePair()
    {
        ::unlink(first.c_str());
        ::unlink(second.c_str());
        ::rmdir(folder.c_str());
    }
    // Reads both files once so that the page cache holds them.
    void Warm() const
    {
        std::vector<char> block(1 << 20);
        for (const std::string& path : {first, second}) {
            std::ifstream in(path, std::ios::binary);
            while (in.read(block.data(), static_cast<std::streamsize>(block.size())))
                ;
        }
    }

    std::string folder, first, second;

private:
    void Write(std::uint64_t size, double changedShare, std::uint64_t lastChangeFromEnd)
    {
        std::mt19937_64 random(42);
        std::ofstream a(first, std::ios::binary), b(second, std::ios::binary);
        std::vector<std::uint64_t> block(1 << 17);
        std::bernoulli_distribution changed(changedShare);
        for (std::uint64_t written = 0; written < size;) {
            for (auto& word : block)
                word = random();
            const std::uint64_t n = std::min<std::uint64_t>(block.size() * 8, size - written);
            a.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n));
            auto* bytes = reinterpret_cast<unsigned char*>(block.data());
            for (std::uint64_t i = 0; i < n && changedShare > 0; ++i)
                if (changed(random))
                    bytes[i] ^= 0x5A;
            if (lastChangeFromEnd && written + n == size)
                bytes[n - lastChangeFromEnd] ^= 0xFF;
            b.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));
            written += n;
        }
    }
};

long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One whole comparison through the worker and the driver.
bool CompareThrough(FakeBinaryHost& host, const FilePair& files)
{
    host.session.paths[0] = wxString::FromUTF8(files.first);
    host.session.paths[1] = wxString::FromUTF8(files.second);
    CBinaryCompareDriver driver(&host);
    return BinaryCompareThread(&host, &driver, false) == 1 && !host.session.failed;
}

// One pair per size, made once: size / 1 MiB files differing 100 bytes before the end.
const FilePair& LargePair(std::uint64_t size = kGiB)
{
    static std::map<std::uint64_t, std::unique_ptr<FilePair>> pairs;
    std::unique_ptr<FilePair>& pair = pairs[size];
    if (!pair)
        pair = std::make_unique<FilePair>(size, 0, 100);
    return *pair;
}

// The size in MiB is the argument, so that the peak shows it does not grow with the files.
void BM_FastCompare(benchmark::State& state)
{
    const std::uint64_t size = static_cast<std::uint64_t>(state.range(0)) << 20;
    const FilePair& files = LargePair(size);
    files.Warm();
    long peak = 0;
    for (auto _ : state) {
        FakeBinaryHost host(5);
        ResetPeak();
        if (!CompareThrough(host, files))
            state.SkipWithError("comparison failed");
        peak = std::max(peak, PeakKiB());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_FastCompare)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_Cmp1GiB(benchmark::State& state)
{
    const FilePair& files = LargePair();
    files.Warm();
    for (auto _ : state) {
        const zdPlatform::ProcessOutput out =
            zdPlatform::RunProcess({"/usr/bin/cmp", files.first, files.second});
        if (out.exitStatus != 1)
            state.SkipWithError("cmp did not find the difference");
    }
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kGiB));
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Cmp1GiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SmartCompare80KB(benchmark::State& state)
{
    static FilePair files(80 * 1024, 0.01, 0);
    for (auto _ : state) {
        FakeBinaryHost host(6);
        if (!CompareThrough(host, files))
            state.SkipWithError("comparison failed");
        benchmark::DoNotOptimize(host.session.result->GetCounter());
    }
}
BENCHMARK(BM_SmartCompare80KB)->Unit(benchmark::kMillisecond);

} // namespace
