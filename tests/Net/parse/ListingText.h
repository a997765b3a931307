// Listing entries as one line of text each, so tables of expected entries read like
// the listings they come from: name|size|date time|permissions|flags, where the size
// is followed by its unit when the listing wrote one ("33k"), and flags are "d"
// (folder), "l" (link), ">target" and "utc"; a refused line is "".
#pragma once

#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/ListingLineParser.h"
#include "Net/parse/ListingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <string>
#include <vector>

namespace netparse_test {

// The day the tests' listings are read on.
inline orv::detail::CalendarDay March10th2021()
{
    return {2021, 3, 10};
}

inline std::string Describe(const orv::FTPDirEntry& entry)
{
    char when[64];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", entry.year, entry.month,
                  entry.day, entry.hour, entry.minute, entry.second);
    std::string flags = std::string(entry.folder ? "d" : "") + (entry.link ? "l" : "");
    if (!entry.linkTarget.empty())
        flags += ">" + entry.linkTarget;
    if (entry.utc)
        flags += "utc";
    return entry.name + "|" + std::to_string(entry.size) + entry.sizeUnit + "|" + when + "|" +
           std::to_string(entry.permissions) + "|" + flags;
}

// One line read as the first of its own listing.
inline std::string ParsedLine(orv::ServerType serverType, const std::string& line,
                              int nameIndex = -1, int sizeIndex = -1)
{
    orv::ListingLineParser parser(March10th2021);
    orv::FTPDirEntry entry;
    return parser.ParseLine(false, true, serverType, nameIndex, sizeIndex, -1, true, &entry, line)
               ? Describe(entry)
               : std::string();
}

struct Row
{
    std::string line;
    const char* entry; // "" when the line is no entry
    // Why a line is refused: the name its layout's steps would give is wrong or
    // unsafe, or the line is a header, a total or a summary.
    const char* why = "";
};

// Each line read alone gives its row's entry; every refused line says why.
inline void ExpectRows(orv::ServerType serverType, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        EXPECT_EQ(ParsedLine(serverType, row.line), row.entry)
            << row.line << "  (" << row.why << ")";
        EXPECT_TRUE(*row.entry || *row.why) << "a refusal without its reason: " << row.line;
    }
}

// One line of each system's listings, by the system that writes it.
struct ForeignLine
{
    const char* system;
    const char* line;
};

inline const std::vector<ForeignLine>& ForeignLines()
{
    static const std::vector<ForeignLine> lines = {
        {"unix", "-rw-r--r--    1 owner    group         531 Mar 29 03:26 notes file"},
        {"unix numeric", "-rw-r--r-- 1 owner group 531 2021-03-29 03:26 notes file"},
        {"dos", "03-29-21  09:41PM                  531 notes file"},
        {"vms",
         "REPORT.TXT;1        9/12    29-MAR-2021 21:41:07.00  [OWNER,GROUP]  (RWE,RWE,RE,RE)"},
        {"vms details", "9/12    29-MAR-2021 21:41:07.00  [OWNER,GROUP]  (RWE,RWE,RE,RE)"},
        {"tandem", "REPORT          101            1234 15-Jan-21 10:22:33 255,255 NUNU"},
        {"stratus", "w        4  seq          21-01-15 10:22:33  report.txt"},
        {"os9000", "   0.0    21/01/15 1022  -----wr         3      1234 report.txt"},
        {"as400", "QSYS           18432 01/15/21 10:22:33 *FILE      REPORT.FILE"},
        {"mvs", "WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER.REPORT.DATA"},
        {"hp3000", "REPORT            128W  FB          10         10   1       16  1  1"},
        {"mlsd", "type=file;size=1234;modify=20210115102233; report.txt"},
        {"bs2000", "%  0000000003 :2OSH:$USER1.TEST.FILE"},
    };
    return lines;
}

// The other systems' lines are refused, but those of the systems read, which the
// caller's table holds.
inline std::vector<Row> ForeignRows(std::initializer_list<std::string_view> read)
{
    std::vector<Row> rows;
    for (const ForeignLine& foreign : ForeignLines())
        if (std::find(read.begin(), read.end(), foreign.system) == read.end())
            rows.push_back({foreign.line, "", "another system's layout: the name is elsewhere"});
    return rows;
}

inline std::vector<Row> Joined(std::vector<Row> rows, const std::vector<Row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

inline std::vector<std::string> Described(const std::vector<orv::FTPDirEntry>& entries)
{
    std::vector<std::string> lines;
    for (const orv::FTPDirEntry& entry : entries)
        lines.push_back(Describe(entry));
    return lines;
}

// A whole listing handed over in one block.
inline std::vector<std::string> ListedWhole(const orv::ListingOptions& options,
                                            const std::string& listing)
{
    orv::ListingSink sink(March10th2021);
    sink.Start(options);
    sink.Add(listing.data(), listing.size());
    sink.Finish();
    return Described(sink.Entries());
}

inline orv::ListingOptions OptionsFor(orv::ServerType serverType, bool listFilterSet = false)
{
    orv::ListingOptions options;
    options.serverType = serverType;
    options.listFilterSet = listFilterSet;
    return options;
}

} // namespace netparse_test
