// A generated pair of files: the first of lines made one by one, the second a copy
// with some of them edited.
#pragma once

#include <functional>
#include <ostream>
#include <random>
#include <string>

// Words of generated lines.
inline const char* const kWords[] = {"alpha", "beta",   "gamma", "delta", "value", "count", "index",
                                     "table", "return", "if",    "else",  "while", "for",   "int",
                                     "char",  "const",  "size",  "next",  "prev",  "node",  "list",
                                     "item",  "text",   "line",  "file",  "path",  "name",  "data"};

// A line from its number and a tag put in front of edited lines ("" for the
// first file's).
using LineMaker = std::function<std::string(std::mt19937_64& rng, long id, const char* tag)>;

// Writes lines lines to a, and to b a copy with about rate of them replaced,
// deleted or preceded by a new line.
inline void WriteEditedPair(std::ostream& a, std::ostream& b, long lines, double rate,
                            std::mt19937_64& rng, const LineMaker& make)
{
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (long id = 0; id < lines; ++id) {
        const std::string line = make(rng, id, "");
        a << line;
        if (chance(rng) >= rate) {
            b << line;
            continue;
        }
        switch (rng() % 3) {
        case 0:
            b << make(rng, id, "changed ");
            break;
        case 1:
            break;
        default:
            b << make(rng, id, "new ") << line;
        }
    }
}
