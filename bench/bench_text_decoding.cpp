// Decoding a 100 MB UTF-8 file and a 100 MB UTF-16 file into an in-memory line
// table (ZD_BENCH_MB sets another size). The files are built once in a private temporary folder and
// removed at exit.
#include "CText3ModeResultWrapper.h"
#include "CTextFile.h"
#include "zdxTextHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Gives fixed answers and drops every message, so a failed decode shows only in the value that
// UTF8_Convertor returns to Decode.
class BenchHost : public zdxTextHost
{
public:
    int GetCompareMode() const override { return 3; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
    int GetPaneEncoding(int) const override { return 2; }
    int GetLineEndRewrite() const override { return 0; }
    bool TablesBusy() const override { return false; }
    bool IsFolderContentCheck() const override { return false; }
    bool ChangeChecksSuspended() const override { return true; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int, unsigned, int) override {}
    void CreateBackUp(const wxString&) override {}
    bool StopRequested() override { return false; }
    void ClearStopRequestIfIdle() override {}
    void ErrorMsg(const wxString&) override {}
    void SetRunningWork(bool) override {}
    bool StartCleanup(LineTableItem*, int) override { return false; }
};

// 100 MB, or the number of MB in ZD_BENCH_MB.
std::size_t FileSize()
{
    const char* megabytes = std::getenv("ZD_BENCH_MB");
    const long value = megabytes ? std::strtol(megabytes, nullptr, 10) : 100;
    // A megabyte is 1,000,000 bytes here. ZD_BENCH_MB=5 gives 5,000,000, while zero, a negative
    // number or text without a leading number falls back to 100 MB.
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
    // Removes by name the files that MakeFile can write; either may be absent. A file under
    // another name would keep rmdir from removing the folder.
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
    // A file already made is used again, whatever size is asked for by then.
    if (::access(name.c_str(), F_OK) == 0)
        return name;
    // 60 bytes with a two-byte character, a tab and a CR LF, so that the UTF-8 decoder meets more
    // than plain ASCII.
    const std::string line =
        "The quick brown fox \xC3\xA9\t jumps over the lazy dog 0123456789\r\n";
    std::string block;
    // Whole lines only: 17,477 of them make 1,048,620 bytes, and the file never ends inside a line
    // or a character.
    while (block.size() < (1u << 20))
        block += line;
    std::ofstream out(name, std::ios::binary);
    // The little-endian byte order mark, left out of the count in written.
    if (utf16)
        out.write("\xFF\xFE", 2);
    // Whole blocks are written until the size is reached, so 100 MB of UTF-8 becomes 96 blocks, or
    // 100,667,520 bytes.
    for (std::size_t written = 0, size = FileSize(); written < size;) {
        if (utf16) {
            std::string units;
            for (unsigned char c : block) {
                // Each byte becomes one unit, low byte first. The two bytes of the accented letter
                // turn into "ee", so this file holds only ASCII characters and takes 120 bytes a
                // line.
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

void Decode(benchmark::State& state, bool utf16)
{
    // Made ahead of the loop, so writing the file is not timed.
    const std::string path = MakeFile(utf16);
    BenchHost host;
    for (auto _ : state) {
        CText3ModeResultWrapper store(&host, 0);
        CTextFile file(&host, 1, wxString::FromUTF8(path).wc_str(), 1);
        // Has to agree with what MakeFile wrote: 1 goes with the UTF-16 file, 2 with the UTF-8
        // one.
        file.m_nEncoding = utf16 ? 1 : 2;
        if (store.UTF8_Convertor(0, &file, nullptr) != 0)
            state.SkipWithError("decoding failed");
        // Adds up the real file size per iteration, since the file is larger than FileSize() asks
        // for.
        state.SetBytesProcessed(state.bytes_processed() +
                                static_cast<std::int64_t>(file.GetFileSize()));
        struct rusage usage;
        ::getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in KiB. It is the peak of the whole process and never falls, so
        // the second benchmark's figure includes the first one's peak unless it is run alone.
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

void BM_DecodeUtf8(benchmark::State& state)
{
    Decode(state, false);
}

void BM_DecodeUtf16(benchmark::State& state)
{
    Decode(state, true);
}

} // namespace

BENCHMARK(BM_DecodeUtf8)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecodeUtf16)->Unit(benchmark::kMillisecond)->Iterations(2);
