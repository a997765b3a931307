// GNU diff -rq --no-dereference as the oracle of folder verdicts: what it says of
// each path below the two roots (relative paths, "/"-separated, the bytes as listed).
#pragma once

#include "platform/Process.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

enum class OracleVerdict
{
    Differ,       // "Files ... differ", "Symbolic links ... differ"
    KindMismatch, // "File ... is a X while file ... is a Y"
    // "File ... is a fifo while file ... is a fifo": diff opens no special file, so it
    // says nothing of the pair
    SpecialPair,
    OnlyFirst,    // "Only in" the first root
    OnlySecond,
    Error // "Permission denied" and other failures
};

inline bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The path of a pair line made of prefix, a/p, middle, b/p and suffix.
inline bool PairPath(const std::string& line, const std::string& prefix, const std::string& a,
                     const std::string& middle, const std::string& b, const std::string& suffix,
                     std::string& path)
{
    const size_t fixed =
        prefix.size() + a.size() + 1 + middle.size() + b.size() + 1 + suffix.size();
    if (!StartsWith(line, prefix) || line.size() < fixed || (line.size() - fixed) % 2)
        return false;
    const size_t length = (line.size() - fixed) / 2;
    path = line.substr(prefix.size() + a.size() + 1, length);
    return line == prefix + a + "/" + path + middle + b + "/" + path + suffix;
}

inline std::map<std::string, OracleVerdict> DiffRq(const std::string& a, const std::string& b,
                                                   const std::vector<std::string>& extra = {})
{
    std::vector<std::string> argv = {"/usr/bin/diff", "-rq", "--no-dereference"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.push_back(a);
    argv.push_back(b);
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    EXPECT_TRUE(run.started);
    std::map<std::string, OracleVerdict> verdicts;
    for (const std::string& line : run.out) {
        std::string path;
        if (PairPath(line, "Files ", a, " and ", b, " differ", path) ||
            PairPath(line, "Symbolic links ", a, " and ", b, " differ", path)) {
            verdicts[path] = OracleVerdict::Differ;
            continue;
        }
        if (StartsWith(line, "File ") && line.find(" while file ") != std::string::npos) {
            const std::string rest = line.substr(5 + a.size() + 1);
            const size_t is = rest.find(" is a");
            const size_t whileAt = rest.find(" while file ");
            const std::string kind = rest.substr(is, whileAt - is);
            const bool alike = rest.size() >= kind.size() &&
                               rest.compare(rest.size() - kind.size(), kind.size(), kind) == 0;
            verdicts[rest.substr(0, is)] =
                alike ? OracleVerdict::SpecialPair : OracleVerdict::KindMismatch;
            continue;
        }
        if (StartsWith(line, "Only in ")) {
            const size_t colon = line.find(": ");
            const std::string folder = line.substr(8, colon - 8);
            const std::string name = line.substr(colon + 2);
            const bool first = StartsWith(folder + "/", a + "/");
            const std::string& root = first ? a : b;
            const std::string rel =
                folder.size() > root.size() ? folder.substr(root.size() + 1) + "/" : "";
            verdicts[rel + name] = first ? OracleVerdict::OnlyFirst : OracleVerdict::OnlySecond;
            continue;
        }
        ADD_FAILURE() << "diff said: " << line;
    }
    for (const std::string& line : run.err) {
        const size_t start = line.find(": ");
        const size_t end = line.rfind(": ");
        if (start == std::string::npos || start == end)
            continue;
        const std::string full = line.substr(start + 2, end - start - 2);
        const std::string& root = StartsWith(full, a + "/") ? a : b;
        verdicts[full.substr(root.size() + 1)] = OracleVerdict::Error;
    }
    return verdicts;
}
