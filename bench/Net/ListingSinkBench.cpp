// Reading a listing of 10,000 entries as the transfer hands it over, in 16 KiB
// blocks, for the families servers use most.
#include "Net/parse/ListingSink.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const int kEntries = 10000;

// Builds entry i in the form of the given server type. Automatic detection and UNIX columns both
// reach the default case, so those two benchmarks read the same text and differ only in the type
// the sink is told.
std::string Line(orv::ServerType type, int i)
{
    const std::string n = std::to_string(i);
    switch (type) {
    case orv::ServerTypeMLSD:
        return "type=file;size=" + n + ";modify=20210115102233;UNIX.mode=0644; report " + n +
               ".txt\r\n";
    case orv::ServerTypeOpenVMS:
        return "REPORT" + n +
               ".TXT;3   12/16   15-JAN-2021 10:22:33.45  [USER]  (RWED,RWED,RE,)\r\n";
    default:
        // Odd entries are files whose size is their number, even ones are folders: i = 7 gives
        // "report 7.txt" of 7 bytes, i = 8 gives "folder 8".
        return i % 2
                   ? "-rw-r--r--    1 1000     1000     " + n + " Jan 15 10:22 report " + n +
                         ".txt\r\n"
                   : "drwxr-xr-x    2 1000     1000         4096 Mar  3  2019 folder " + n + "\r\n";
    }
}

// The text is built before the loop, so making it is not timed. With dos set, the type no longer
// shapes the text but still goes to the sink.
void ReadListing(benchmark::State& state, orv::ServerType type, bool dos)
{
    std::string listing;
    for (int i = 0; i < kEntries; ++i)
        listing +=
            dos ? "01-15-21  02:05PM                 4096 report " + std::to_string(i) + ".doc\r\n"
                : Line(type, i);
    orv::ListingSink sink;
    orv::ListingOptions options;
    options.serverType = type;
    // Blocks are cut every 16384 bytes without regard to line ends, so a line can be split across
    // two Add calls; the last block is whatever remains.
    const size_t block = 16 << 10;
    for (auto _ : state) {
        sink.Start(options);
        for (size_t at = 0; at < listing.size(); at += block)
            sink.Add(listing.data() + at, std::min(block, listing.size() - at));
        sink.Finish();
        benchmark::DoNotOptimize(sink.Entries().data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(listing.size()));
}

void BM_ListingAutoUnix(benchmark::State& state)
{
    ReadListing(state, orv::ServerTypeAuto, false);
}
void BM_ListingAutoDos(benchmark::State& state)
{
    ReadListing(state, orv::ServerTypeAuto, true);
}
void BM_ListingUnixColumns(benchmark::State& state)
{
    ReadListing(state, orv::ServerTypeUNIX, false);
}
void BM_ListingMlsd(benchmark::State& state)
{
    ReadListing(state, orv::ServerTypeMLSD, false);
}
void BM_ListingOpenVms(benchmark::State& state)
{
    ReadListing(state, orv::ServerTypeOpenVMS, false);
}

BENCHMARK(BM_ListingAutoUnix);
BENCHMARK(BM_ListingAutoDos);
BENCHMARK(BM_ListingUnixColumns);
BENCHMARK(BM_ListingMlsd);
BENCHMARK(BM_ListingOpenVms);

} // namespace
