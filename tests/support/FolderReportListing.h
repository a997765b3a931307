// A folder report's listing as a reader takes it apart: the file split at every line
// end there is (CR LF as one), the table between its dashed lines, each row's cells.
// A line of the table that is not a row ("| " ...) means a name broke its row.
#pragma once

#include "support/ProgramOutput.h"

#include <set>
#include <string>
#include <vector>

// The cells of a "| a | b |" line, their padding removed.
inline std::vector<std::string> ReportCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string rest = line.size() > 2 ? line.substr(2) : std::string(); // "| "
    for (size_t bar = rest.find(" |"); bar != std::string::npos; bar = rest.find(" |")) {
        std::string cell = rest.substr(0, bar);
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        rest = rest.size() > bar + 3 ? rest.substr(bar + 3) : std::string();
    }
    return cells;
}

// Split at LF, CR, VT, FF and the UTF-8 of U+0085, U+2028 and U+2029.
inline std::vector<std::string> ReportLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        size_t end = 0;
        if (c == '\r' && text.compare(at, 2, "\r\n") == 0)
            end = 2;
        else if (c == '\n' || c == '\r' || c == '\v' || c == '\f')
            end = 1;
        else if (text.compare(at, 2, "\xC2\x85") == 0)
            end = 2;
        else if (text.compare(at, 3, "\xE2\x80\xA8") == 0 ||
                 text.compare(at, 3, "\xE2\x80\xA9") == 0)
            end = 3;
        if (end == 0) {
            lines.back() += c;
            continue;
        }
        lines.emplace_back();
        at += end - 1;
    }
    return lines;
}

struct FolderReportListing
{
    bool found = false; // the dashes, the column header and the dashes after it
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> broken; // the table's lines that are not rows

    // The first column titled title at or after from; header.size() for none.
    size_t Column(const std::string& title, size_t from = 0) const
    {
        for (size_t c = from; c < header.size(); ++c)
            if (header[c] == title)
                return c;
        return header.size();
    }
};

inline FolderReportListing ReadFolderReportListing(const std::string& text)
{
    const std::vector<std::string> lines = ReportLines(text);
    std::vector<size_t> dashes;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i].find_first_not_of('-') == std::string::npos)
            dashes.push_back(i);
    FolderReportListing listing;
    if (dashes.size() < 3 || dashes[1] != dashes[0] + 2)
        return listing;
    listing.found = true;
    listing.header = ReportCells(lines[dashes[0] + 1]);
    for (size_t i = dashes[1] + 1; i < dashes[2]; ++i) {
        if (lines[i].rfind("| ", 0) == 0 && lines[i].size() > 2 &&
            lines[i].compare(lines[i].size() - 2, 2, " |") == 0)
            listing.rows.push_back(ReportCells(lines[i]));
        else
            listing.broken.push_back(lines[i]);
    }
    return listing;
}

// The paths below root as find lists them, whatever characters their names hold.
inline std::set<std::string> PathsFindLists(const std::string& root)
{
    const std::string found = ProgramOutput({"find", root, "-mindepth", "1", "-printf", "%P\\0"});
    std::set<std::string> paths;
    for (size_t from = 0, nul; (nul = found.find('\0', from)) != std::string::npos; from = nul + 1)
        paths.insert(found.substr(from, nul - from));
    return paths;
}
