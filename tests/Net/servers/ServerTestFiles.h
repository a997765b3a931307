// What the loopback servers' own tests share: a small tree with awkward names to send
// through them, URL paths for it, and the outside oracle that judges where it landed.
#pragma once

#include "support/FolderTree.h"
#include "support/ProgramRun.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

inline std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

// Relative paths of the files of SentTree(), each sent and fetched on its own.
inline std::vector<std::string> SentFiles()
{
    return {"plain.txt", "Grüße/ü b.bin", "Grüße/deeper/#100%.txt"};
}

inline std::vector<TreeEntry> SentTree()
{
    return {TreeFile("plain.txt", "one line\n"), TreeFile("Grüße/ü b.bin", AllBytes()),
            TreeFile("Grüße/deeper/#100%.txt", "a\r\nb\rc\n")};
}

// path with every byte but letters, digits, "/" and "-._~" as %XX, for a URL.
inline std::string UrlPath(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : path) {
        if (std::isalnum(c) && c < 0x80)
            encoded += static_cast<char>(c);
        else if (c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += {'%', digits[c >> 4], digits[c & 15]};
    }
    return encoded;
}

// The names a listing's lines hold, whatever its line ends.
inline std::set<std::string> ListedNames(const std::string& listing)
{
    std::set<std::string> names;
    std::string line;
    for (char c : listing) {
        if (c == '\n') {
            names.insert(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return names;
}

// What a program writes to its standard output and error; "<failed>" unless it exits 0.
inline std::string ProgramOutputOf(const std::vector<std::string>& argv)
{
    const ProgramResult result = RunProgram(argv);
    return result.status == 0 ? result.output : "<failed>";
}

inline bool SameFiles(const std::string& a, const std::string& b)
{
    return RunProgram({"cmp", "-s", a, b}).status == 0;
}

// GNU diff's verdict on two folders: true when they hold the same names and bytes.
inline bool SameTrees(const std::string& a, const std::string& b)
{
    return RunProgram({"diff", "-r", "--no-dereference", a, b}).status == 0;
}
