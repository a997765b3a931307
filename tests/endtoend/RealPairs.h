// Pairs of real files committed under tests/data/endtoend: two versions of sources
// of this program (from its history), of its read-me, a piece of a package log
// against the same piece filtered and edited, a package change log (non-ASCII names)
// against its earlier state, and a system header against a scripted edit of it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

struct RealPair
{
    const char* name;
    const char* first;
    const char* second;
    bool beyondAscii; // holds characters outside ASCII (an 8-bit encoding shows)
};

inline const RealPair kRealPairs[] = {
    {"MainFrameSource", "frame-old.cpp", "frame-new.cpp", false},
    {"CompareWindowSource", "child-old.cpp", "child-new.cpp", false},
    {"ReadMe", "readme-old.md", "readme-new.md", false},
    {"PackageLog", "dpkg-old.txt", "dpkg-new.txt", false},
    {"ChangeLog", "changelog-old.txt", "changelog-new.txt", true},
    {"SystemHeader", "string-old.h", "string-new.h", false},
};

// The bytes of a committed file of tests/data/endtoend; empty when there is none.
inline std::string DataFile(const std::string& name)
{
    std::ifstream in(std::string(ZD_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
