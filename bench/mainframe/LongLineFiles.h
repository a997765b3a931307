// The long-line pairs the long-line benchmarks open: two files of one 200 MiB line, and
// two files of 1,000 lines of 1 MiB; in each, the second file differs from the first
// in four bytes far apart. Words and blanks, as a minified script or a wide table row
// holds them. Written once per run into a private folder.
#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct LongLinePair
{
    const char* name;
    std::size_t lines;
    std::size_t lineBytes;
};

// 0: one line of 200 MiB; 1: 1,000 lines of 1 MiB.
inline const LongLinePair& LongLineCase(int index)
{
    static const LongLinePair kCases[] = {{"one 200 MiB line", 1, 200u << 20},
                                          {"1000 lines of 1 MiB", 1000, 1u << 20}};
    return kCases[index];
}

struct LongLineFiles
{
    TempDir dir;
    std::string first = dir.File("first.txt");
    std::string second = dir.File("second.txt");
    double bytes = 0;
    // Where the changed bytes stand: line (0-based) and byte in it.
    std::vector<std::pair<std::size_t, std::size_t>> changed;

    explicit LongLineFiles(const LongLinePair& pair)
    {
        static const char* const kWords[] = {"alpha", "beta", "gamma",   "delta",
                                             "zeta",  "eta",  "epsilon", "theta"};
        std::string base;
        base.reserve(pair.lineBytes + 16);
        for (std::uint64_t i = 0; base.size() < pair.lineBytes; ++i)
            base.append(kWords[(i * 2654435761u >> 7) % 8]).push_back(' ');
        base.resize(pair.lineBytes);
        for (std::size_t k = 0; k < 4; ++k)
            changed.emplace_back(pair.lines == 1 ? 0 : (k * pair.lines) / 4 + 3,
                                 1000 + k * (pair.lineBytes / 4));
        std::ofstream a(first, std::ios::binary), b(second, std::ios::binary);
        for (std::size_t line = 0; line < pair.lines; ++line) {
            // Each line its own: the same words turned by the line's number.
            const std::size_t turn = line % base.size();
            std::string text = base.substr(turn) + base.substr(0, turn);
            a << text << '\n';
            for (const auto& [where, at] : changed)
                if (where == line)
                    text[at] = '#';
            b << text << '\n';
        }
        bytes = 2.0 * double(pair.lines) * double(pair.lineBytes + 1);
    }
};

// One pair at a time: the previous one's files go before the next is written.
inline LongLineFiles& LongLineFilesOf(int index)
{
    static std::unique_ptr<LongLineFiles> files;
    static int written = -1;
    if (written != index) {
        files.reset();
        files = std::make_unique<LongLineFiles>(LongLineCase(index));
        written = index;
    }
    return *files;
}
