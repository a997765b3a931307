// Detecting the encoding of a 2 GB ASCII log whose only byte of 0x80 or above is
// in its last line: the detector scans the whole file for it, through the window
// reader as large mode reads (ZD_BENCH_DETECT_MB sets another size). The file is
// built once in a private temporary folder and removed at exit.
#include "QuietTextHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::size_t DetectFileSize()
{
    const char* megabytes = std::getenv("ZD_BENCH_DETECT_MB");
    const long value = megabytes ? std::strtol(megabytes, nullptr, 10) : 2000;
    return static_cast<std::size_t>(value > 0 ? value : 2000) * 1000u * 1000u;
}

struct AsciiLog
{
    std::string folder;
    std::string path;
    AsciiLog()
    {
        char pattern[] = "/tmp/zd-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        path = folder + "/ascii.log";
        std::string block;
        while (block.size() < (1u << 20))
            block += "2026-12-17 06:00:00 INFO request served in 12 ms from cache\n";
        std::ofstream out(path, std::ios::binary);
        for (std::size_t written = 0, size = DetectFileSize(); written < size;
             written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << "caf\xC3\xA9\n";
    }
    ~AsciiLog()
    {
        std::remove(path.c_str());
        ::rmdir(folder.c_str());
    }
};

void DetectLongAsciiFile(benchmark::State& state)
{
    static AsciiLog log;
    QuietTextHost host;
    std::uint64_t size = 0;
    for (auto _ : state) {
        CTextFile file(&host, 1, wxString::FromUTF8(log.path).wc_str(), 0);
        if (file.Open(nullptr) == 0) {
            state.SkipWithError("cannot open the file");
            break;
        }
        CTextFormatDetector detector;
        if (detector.Detect(&file) != 5)
            state.SkipWithError("the file was not taken for UTF-8");
        size = file.GetFileSize();
        file.Close(0);
        state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(size));
    }
}

} // namespace

BENCHMARK(DetectLongAsciiFile)->Unit(benchmark::kMillisecond)->Iterations(3);
