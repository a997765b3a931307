// Pairs of source-like text: generated lines of which a third are blank lines,
// braces and the like, and this program's own sources with lines edited at fixed
// steps.
#pragma once

#include "EditedPair.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifndef ZD_SOURCE_DIR
#define ZD_SOURCE_DIR "."
#endif

// A line of a source-like file: a third are blank lines, braces and the like.
inline std::string SourceLine(std::mt19937_64& rng, long id, const char* tag)
{
    static const char* const kCommon[] = {
        "\n", "\n", "\n", "}\n", "}\n", "    {\n", "        return 0;\n", "#endif\n", "    }\n"};
    if (rng() % 3 == 0)
        return kCommon[rng() % std::size(kCommon)];
    std::string line(4 * (1 + rng() % 3), ' ');
    line += tag;
    for (int words = 2 + int(rng() % 5); words > 0; --words)
        line += std::string(kWords[rng() % std::size(kWords)]) + " ";
    return line + "= " + std::to_string(id % 1000) + ";\n";
}

// This program's sources one after the other to a, and to b a copy with lines
// edited at fixed steps; false when there are none.
inline bool WriteEditedSources(std::ostream& a, std::ostream& b)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(
             std::filesystem::path(ZD_SOURCE_DIR) / "app", error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string ending = it->path().extension().string();
        if (it->is_regular_file() && (ending == ".cpp" || ending == ".h"))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    long number = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line); ++number) {
            line += '\n';
            a << line;
            if (number % 83 == 0)
                b << "    // checked " << number << "\n";
            if (number % 89 == 0)
                continue;
            b << (number % 97 == 0 ? "    " + line : line);
        }
    }
    return !files.empty();
}
