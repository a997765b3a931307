// Edits made to some lines of a real file, as an editor or a tool would make them,
// for the ignore options to see through.
#pragma once

#include "GnuDiff.h"

#include <cctype>
#include <functional>
#include <string>

using LineChange = std::function<std::string(const std::string&)>;

// The text with every line whose (0-based) number leaves 3 when divided by every
// changed.
inline std::string EveryNthLine(const std::string& text, int every, const LineChange& change)
{
    std::string out;
    int number = 0;
    for (const std::string& line : SplitLines(text))
        out += number++ % every == 3 ? change(line) : line;
    return out;
}

inline std::string Upper(std::string line)
{
    for (char& c : line)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
}

// The indent becomes a tab, spaces between words double.
inline std::string Respaced(const std::string& line)
{
    std::string out = "\t";
    for (char c : line.substr(line.find_first_not_of(' ')))
        out += c == ' ' ? std::string("  ") : std::string(1, c);
    return out;
}

// A line ended by LF ends by CR LF.
inline std::string CrLf(const std::string& line)
{
    return !line.empty() && line.back() == '\n' ? line.substr(0, line.size() - 1) + "\r\n" : line;
}

// The indent becomes one tab (a line without indent gains one).
inline std::string Reindented(const std::string& line)
{
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || start == 0)
        return "\t" + line;
    return "\t" + line.substr(start);
}

inline std::string WithBlankAfter(const std::string& line)
{
    return line + "\n";
}

inline std::string WithoutEmptyLines(const std::string& text)
{
    std::string out;
    for (const std::string& line : SplitLines(text))
        if (line != "\n")
            out += line;
    return out;
}
