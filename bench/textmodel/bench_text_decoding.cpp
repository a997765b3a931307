// Decoding a 100 MB UTF-8 file and a 100 MB UTF-16 file into an in-memory line
// table (ZD_BENCH_MB sets another size). The files are built once in a private
// temporary folder and removed at exit.
//
// "cold" decodes into memory fresh from the system, as the first file a program
// opens; "warm" into the blocks earlier tables left, as every later one. The
// counter peak_per_MB of the cold runs is the process's peak resident memory during
// a decoding, less what it held before the first one, per MB of input (warm runs
// reuse memory already resident).
#include "QuietTextHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/LineTableArena.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// 100 MB, or the number of MB in ZD_BENCH_MB.
std::size_t FileSize()
{
    const char* megabytes = std::getenv("ZD_BENCH_MB");
    const long value = megabytes ? std::strtol(megabytes, nullptr, 10) : 100;
    return static_cast<std::size_t>(value > 0 ? value : 100) * 1000u * 1000u;
}

struct Folder
{
    std::string path;
    Folder()
    {
        char pattern[] = "/tmp/zd-bench-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~Folder()
    {
        std::remove((path + "/utf8.txt").c_str());
        std::remove((path + "/utf16.txt").c_str());
        ::rmdir(path.c_str());
    }
};

Folder& Files()
{
    static Folder folder;
    return folder;
}

std::string MakeFile(bool utf16)
{
    const std::string name = Files().path + (utf16 ? "/utf16.txt" : "/utf8.txt");
    if (::access(name.c_str(), F_OK) == 0)
        return name;
    const std::string line =
        "The quick brown fox \xC3\xA9\t jumps over the lazy dog 0123456789\r\n";
    std::string block;
    while (block.size() < (1u << 20))
        block += line;
    std::ofstream out(name, std::ios::binary);
    if (utf16)
        out.write("\xFF\xFE", 2);
    for (std::size_t written = 0, size = FileSize(); written < size;) {
        if (utf16) {
            std::string units;
            for (unsigned char c : block) {
                units += static_cast<char>(c >= 0x80 ? 'e' : c);
                units += '\0';
            }
            out.write(units.data(), static_cast<std::streamsize>(units.size()));
            written += units.size();
        } else {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            written += block.size();
        }
    }
    return name;
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    }
    return 0;
}

// Starts a new peak of resident memory at the current size.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the process holds before it decodes anything.
double BaselineMB()
{
    static const double baseline = StatusMB("VmRSS");
    return baseline;
}

// A store with a decoded table; the program frees tables on a clean-up worker, so
// the timed part ends before the store goes.
struct DecodedStore
{
    QuietTextHost host;
    CText3ModeResultWrapper store{&host, 0};
};

bool DecodeOnce(const std::string& path, bool utf16, std::uint64_t& size,
                std::unique_ptr<DecodedStore>& decoded)
{
    decoded = std::make_unique<DecodedStore>();
    CTextFile file(&decoded->host, 1, wxString::FromUTF8(path).wc_str(), 1);
    file.m_nEncoding = utf16 ? 1 : 2;
    const bool ok = decoded->store.UTF8_Convertor(0, &file, nullptr) == 0;
    size = file.GetFileSize();
    return ok;
}

void Decode(benchmark::State& state, bool utf16, bool warm)
{
    BaselineMB();
    const std::string path = MakeFile(utf16);
    std::uint64_t size = 0;
    std::unique_ptr<DecodedStore> decoded;
    if (warm)
        DecodeOnce(path, utf16, size, decoded);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        decoded.reset();
        if (!warm)
            LineTableArena::ReleaseKeptBlocks();
        state.ResumeTiming();
        ResetPeak();
        if (!DecodeOnce(path, utf16, size, decoded))
            state.SkipWithError("decoding failed");
        peak = std::max(peak, StatusMB("VmHWM") - BaselineMB());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(size));
    }
    if (!warm)
        state.counters["peak_per_MB"] = peak / (static_cast<double>(size) / (1024.0 * 1024.0));
}

void BM_DecodeUtf8(benchmark::State& state)
{
    Decode(state, false, state.range(0) != 0);
}

void BM_DecodeUtf16(benchmark::State& state)
{
    Decode(state, true, state.range(0) != 0);
}

} // namespace

BENCHMARK(BM_DecodeUtf8)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_DecodeUtf16)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
