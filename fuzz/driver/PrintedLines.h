// The lines a program prints, as the program-output reader must give them: split at
// LF, a CR before the LF dropped, an unfinished last line kept whole.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> PrintedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const bool finished = end != std::string::npos;
        std::string line = text.substr(start, finished ? end - start : std::string::npos);
        if (finished && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = finished ? end + 1 : text.size();
    }
    return lines;
}
