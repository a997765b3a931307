// Compares two files with the line difference engine, as a text comparison with
// the default ignore options does, and prints what it found and how long the
// engine (tables already decoded) took.
//     zd_diff_stats FIRST SECOND
#include "LineDiffHost.h"
#include "diff/CDiff.h"

#include <wx/init.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FIRST SECOND\n", argv[0]);
        // Exit status 2 is kept for wrong usage; an unreadable file and a non-zero engine result
        // both give 1.
        return 2;
    }
    // Keeps wxWidgets initialised until main returns; declared first, so it is destroyed after the
    // objects that follow.
    wxInitializer toolkit;
    LineDiffHost host;
    CText3ModeResultWrapper store(&host, 0);
    for (unsigned char slot = 0; slot < 2; ++slot) {
        if (!LoadLineTable(host, store, slot, argv[1 + slot])) {
            std::fprintf(stderr, "cannot read %s\n", argv[1 + slot]);
            return 1;
        }
    }
    zdxResult list(&host);
    CDiff diff(&host, CDiffSettings());
    diff.SetResult(&list);
    // The table pointer is a head entry and the lines begin at its next. A slot without a table
    // passes null.
    LineTableItem* first[2];
    for (int slot = 0; slot < 2; ++slot)
        first[slot] = store.GetLineTable(slot) ? store.GetLineTable(slot)->next : nullptr;
    diff.SetLineTables(first[0], first[1]);
    diff.SetLineCounts(static_cast<int>(store.GetRealCount(0)),
                       static_cast<int>(store.GetRealCount(1)));
    // Loading and decoding are finished by now, so only TestFiles is timed.
    const auto start = std::chrono::steady_clock::now();
    const int code = diff.TestFiles(0, 1);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const LineDiffCounts counts = CountChanges(list);
    std::printf("lines:          %u %u\n", store.GetFileLineCount(0), store.GetFileLineCount(1));
    std::printf("result code:    %d\n", code);
    std::printf("change blocks:  %lld (and %lld ignored-line markers)\n", counts.blocks,
                counts.markers);
    std::printf("inserted lines: %lld\n", counts.inserted);
    std::printf("deleted lines:  %lld\n", counts.deleted);
    std::printf("changed lines:  %lld on the first side, %lld on the second\n", counts.changed1,
                counts.changed2);
    // Changed lines count on both sides, so that same block adds 4 here.
    std::printf("differing lines in all: %lld\n", counts.Total());
    std::printf("engine time:    %.3f ms\n", took.count());
    return code == 0 ? 0 : 1;
}
