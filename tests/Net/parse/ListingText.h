// Listing entries as one line of text each, so tables of expected entries read like
// the listings they come from: name|size|date time|permissions|flags, where flags
// are "d" (folder), "l" (link), ">target" and "utc"; a refused line is "".
#pragma once

#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/ListingLineParser.h"
#include "Net/parse/ListingSink.h"

#include <gtest/gtest.h>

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
    return entry.name + "|" + std::to_string(entry.size) + "|" + when + "|" +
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
    const char* line;
    const char* entry; // "" when the line is no entry
};

// Each line read alone gives its row's entry.
inline void ExpectRows(orv::ServerType serverType, const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(ParsedLine(serverType, row.line), row.entry) << row.line;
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
