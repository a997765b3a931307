// What a 2-way run's summary counters say, and what its rows show, in the terms of
// SummaryCountOracle: each side's number of a counter pair must be the same.
#pragma once

#include "folders/DirStatusDecoder.h"
#include "folders/FolderEngineFixture.h"
#include "folders/SummaryCountOracle.h"

#include <gtest/gtest.h>

inline SummaryCounts CountsFromCounters(const int32_t* c)
{
    const auto both = [](int first, int second) {
        EXPECT_EQ(first, second);
        return first;
    };
    SummaryCounts counts;
    counts.identicalFiles = both(c[9], c[10]);
    // Newer on one side is older on the other: the line adds them per side.
    counts.differentFiles = both(c[3] + c[6], c[4] + c[7]);
    counts.sameTimeFiles = both(c[27], c[28]);
    counts.firstOnlyFiles = c[0];
    counts.secondOnlyFiles = c[1];
    counts.identicalFolders = both(c[39], c[40]);
    counts.differentFolders = both(c[54], c[55]);
    counts.firstOnlyFolders = c[30];
    counts.secondOnlyFolders = c[31];
    return counts;
}

inline SummaryCounts CountsFromRows(const std::map<std::string, RowView>& rows)
{
    SummaryCounts counts;
    for (const auto& [path, view] : rows) {
        const uint8_t a = view.codes[0];
        const uint8_t b = view.codes[1];
        if (!view.Present(1)) {
            ++(view.folder ? counts.firstOnlyFolders : counts.firstOnlyFiles);
        } else if (!view.Present(0)) {
            ++(view.folder ? counts.secondOnlyFolders : counts.secondOnlyFiles);
        } else if (view.folder) {
            EXPECT_EQ(IsDifferingCode(a), IsDifferingCode(b)) << path;
            counts.identicalFolders += a == ZD_CODE_FOLDER_IDENTICAL ? 1 : 0;
            counts.differentFolders += IsDifferingCode(a) ? 1 : 0;
        } else {
            counts.identicalFiles += a == ZD_CODE_FILE_IDENTICAL ? 1 : 0;
            counts.differentFiles += a == ZD_CODE_FILE_NEWER || a == ZD_CODE_FILE_OLDER ? 1 : 0;
            counts.sameTimeFiles += a == ZD_CODE_FILE_SAME_TIME ? 1 : 0;
        }
    }
    return counts;
}
