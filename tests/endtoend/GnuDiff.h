// GNU diff and diff3 as outside oracles on files the test wrote: the hunks of a
// normal diff, what merging some of them gives, and diff3's merge of three files.
#pragma once

#include "platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// One hunk of a normal diff; lines are 1-based. An 'a' hunk adds after line first1
// of the first file (last1 = first1 - 1 then), a 'd' hunk deletes after line first2
// of the second file.
struct DiffHunk
{
    char kind = 'c';
    int first1 = 0;
    int last1 = 0;
    int first2 = 0;
    int last2 = 0;
};

// The counts the status shows for a pair, as GNU diff has them.
struct DiffCounts
{
    int blocks = 0;
    int linesA = 0; // lines of the first file in hunks ('<')
    int linesB = 0; // lines of the second file in hunks ('>')
};

inline std::vector<DiffHunk> GnuDiffHunks(const std::string& first, const std::string& second,
                                          const std::vector<std::string>& options = {})
{
    std::vector<std::string> argv = {"/usr/bin/diff"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(first);
    argv.push_back(second);
    const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess(argv);
    EXPECT_TRUE(diff.started && (diff.exitStatus == 0 || diff.exitStatus == 1));
    static const std::regex kHeader("^([0-9]+)(?:,([0-9]+))?([acd])([0-9]+)(?:,([0-9]+))?$");
    std::vector<DiffHunk> hunks;
    std::smatch m;
    for (const std::string& line : diff.out) {
        if (!std::regex_match(line, m, kHeader))
            continue;
        DiffHunk h;
        h.kind = m[3].str()[0];
        h.first1 = std::stoi(m[1]);
        h.last1 = m[2].matched ? std::stoi(m[2]) : h.first1;
        h.first2 = std::stoi(m[4]);
        h.last2 = m[5].matched ? std::stoi(m[5]) : h.first2;
        // "3a4,5" adds after line 3 of the first file: no line of it is in the hunk.
        if (h.kind == 'a')
            h.last1 = h.first1++;
        if (h.kind == 'd')
            h.last2 = h.first2++;
        hunks.push_back(h);
    }
    return hunks;
}

inline DiffCounts CountsOf(const std::vector<DiffHunk>& hunks)
{
    DiffCounts counts;
    for (const DiffHunk& h : hunks) {
        ++counts.blocks;
        counts.linesA += h.last1 - h.first1 + 1;
        counts.linesB += h.last2 - h.first2 + 1;
    }
    return counts;
}

// The text split after each line end ("\n"; a "\r\n" stays whole); a last line
// without a line end is a line too.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// Whether a block the window shows starting on these lines (0: none on that side)
// is the hunk. Where an inserted or deleted block stands among equal lines is a free choice
// (GNU diff and the engine may slide it by a few lines), and inside a changed
// block the panes pair the most alike lines; the block's side and size are fixed.
inline bool ShowsHunk(const DiffHunk& shown, const DiffHunk& hunk)
{
    const int slack = std::max(hunk.last1 - hunk.first1, hunk.last2 - hunk.first2) + 1;
    const auto near = [slack](int line, int expected) {
        return line >= expected - slack && line <= expected + slack;
    };
    const auto within = [](int line, int first, int last) {
        return line == 0 || (line >= first && line <= last);
    };
    if (hunk.kind == 'a')
        return shown.first1 == 0 && near(shown.first2, hunk.first2);
    if (hunk.kind == 'd')
        return shown.first2 == 0 && near(shown.first1, hunk.first1);
    return shown.first1 + shown.first2 > 0 && within(shown.first1, hunk.first1, hunk.last1) &&
           within(shown.first2, hunk.first2, hunk.last2);
}

// The second file's text with the hunks numbered in taken replaced by the first
// file's lines: what merging those blocks from the first file into the second gives.
inline std::string MergeHunksIntoSecond(const std::string& first, const std::string& second,
                                        const std::vector<DiffHunk>& hunks,
                                        const std::vector<size_t>& taken)
{
    const std::vector<std::string> a = SplitLines(first);
    const std::vector<std::string> b = SplitLines(second);
    std::string out;
    int next = 1; // the next line of the second file to copy
    for (size_t index : taken) {
        const DiffHunk& h = hunks[index];
        for (; next < h.first2; ++next)
            out += b[next - 1];
        for (int line = h.first1; line <= h.last1; ++line)
            out += a[line - 1];
        next = h.last2 + 1;
    }
    for (; next <= static_cast<int>(b.size()); ++next)
        out += b[next - 1];
    return out;
}

// diff3's merge of the changes from older to mine and from older to yours (files of
// LF line ends); empty when it could not run or found a conflict.
inline std::string Diff3Merge(const std::string& mine, const std::string& older,
                              const std::string& yours)
{
    const zdPlatform::ProcessOutput diff3 =
        zdPlatform::RunProcess({"/usr/bin/diff3", "-m", mine, older, yours});
    if (!diff3.started || diff3.exitStatus != 0)
        return std::string();
    std::string text;
    for (const std::string& line : diff3.out)
        text += line + "\n";
    return text;
}

// One hunk of diff3: the file that differs ("1", "3", "2", or "" when all three do)
// and the lines of the second (older) file it covers, 1-based, last < first when none.
struct Diff3Hunk
{
    std::string kind;
    int first2 = 0;
    int last2 = 0;
};

inline std::vector<Diff3Hunk> Diff3Hunks(const std::string& mine, const std::string& older,
                                         const std::string& yours)
{
    const zdPlatform::ProcessOutput diff3 =
        zdPlatform::RunProcess({"/usr/bin/diff3", mine, older, yours});
    EXPECT_TRUE(diff3.started && diff3.exitStatus >= 0 && diff3.exitStatus <= 1);
    static const std::regex kOlder("^2:([0-9]+)(?:,([0-9]+))?([ac])$");
    std::vector<Diff3Hunk> hunks;
    std::smatch m;
    for (const std::string& line : diff3.out) {
        if (line.rfind("====", 0) == 0) {
            hunks.push_back({line.substr(4)});
        } else if (!hunks.empty() && std::regex_match(line, m, kOlder)) {
            Diff3Hunk& h = hunks.back();
            h.first2 = std::stoi(m[1]);
            h.last2 = m[2].matched ? std::stoi(m[2]) : h.first2;
            if (m[3] == "a") // after that line: none of its own
                h.last2 = h.first2++;
        }
    }
    return hunks;
}

// The hunks diff3 finds, by the file that differs: "1", "3" (the others agree), "2"
// or "" (all three differ).
inline std::vector<std::string> Diff3HunkKinds(const std::string& mine, const std::string& older,
                                               const std::string& yours)
{
    std::vector<std::string> kinds;
    for (const Diff3Hunk& hunk : Diff3Hunks(mine, older, yours))
        kinds.push_back(hunk.kind);
    return kinds;
}

// The hunks as they read from the second file's side.
inline std::vector<DiffHunk> Swapped(std::vector<DiffHunk> hunks)
{
    for (DiffHunk& h : hunks) {
        std::swap(h.first1, h.first2);
        std::swap(h.last1, h.last2);
        h.kind = h.kind == 'a' ? 'd' : h.kind == 'd' ? 'a' : h.kind;
    }
    return hunks;
}
