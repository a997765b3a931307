// The counts a 2-way folder summary must show, from outside tools alone: find lists each
// side (kind, size, time), diff -rq --no-dereference judges the contents. A pair of
// files differs by its bytes (content method) or by its size or time (size and time);
// two empty files never differ. A folder held on both sides differs when anything below
// it does, and is identical when it is not different and holds a file somewhere below.
#pragma once

#include "folders/DiffRqOracle.h"
#include "platform/Process.h"

#include <map>
#include <string>

struct SummaryCounts
{
    int identicalFiles = 0;
    int differentFiles = 0; // newer or older
    int sameTimeFiles = 0;  // of one time, with other contents
    int firstOnlyFiles = 0;
    int secondOnlyFiles = 0;
    int identicalFolders = 0;
    int differentFolders = 0;
    int firstOnlyFolders = 0;
    int secondOnlyFolders = 0;

    bool operator==(const SummaryCounts& o) const
    {
        return identicalFiles == o.identicalFiles && differentFiles == o.differentFiles &&
               sameTimeFiles == o.sameTimeFiles && firstOnlyFiles == o.firstOnlyFiles &&
               secondOnlyFiles == o.secondOnlyFiles && identicalFolders == o.identicalFolders &&
               differentFolders == o.differentFolders && firstOnlyFolders == o.firstOnlyFolders &&
               secondOnlyFolders == o.secondOnlyFolders;
    }
};

inline std::ostream& operator<<(std::ostream& out, const SummaryCounts& c)
{
    return out << "files identical " << c.identicalFiles << ", different " << c.differentFiles
               << ", same time " << c.sameTimeFiles << ", first only " << c.firstOnlyFiles
               << ", second only " << c.secondOnlyFiles << "; folders identical "
               << c.identicalFolders << ", different " << c.differentFolders << ", first only "
               << c.firstOnlyFolders << ", second only " << c.secondOnlyFolders;
}

enum class OracleMethod
{
    SizeAndTime,
    Content
};

struct FoundEntry
{
    bool folder = false;
    std::string size;
    std::string time;
};

// find's view of everything below root, by relative path.
inline std::map<std::string, FoundEntry> FoundBelow(const std::string& root)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(
        {"/usr/bin/find", root, "-mindepth", "1", "-printf", "%y %s %T@ %P\\n"});
    EXPECT_EQ(run.exitStatus, 0) << root;
    std::map<std::string, FoundEntry> entries;
    for (const std::string& line : run.out) {
        const size_t size = line.find(' ');
        const size_t time = line.find(' ', size + 1);
        const size_t path = line.find(' ', time + 1);
        entries[line.substr(path + 1)] =
            FoundEntry{line[0] == 'd', line.substr(size + 1, time - size - 1),
                       line.substr(time + 1, path - time - 1)};
    }
    return entries;
}

// Every folder above path ("a/b/c" gives "a", "a/b").
template <class Visit> void ForEachFolderAbove(const std::string& path, Visit visit)
{
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1))
        visit(path.substr(0, at));
}

inline SummaryCounts OracleSummaryCounts(const std::string& a, const std::string& b,
                                         OracleMethod method)
{
    const auto first = FoundBelow(a);
    const auto second = FoundBelow(b);
    const auto contents = DiffRq(a, b);
    std::map<std::string, bool> differsBelow; // shared folders: true when something below differs
    std::map<std::string, bool> holdsFile;
    SummaryCounts counts;
    auto differs = [&](const std::string& path) {
        ForEachFolderAbove(path, [&](const std::string& folder) { differsBelow[folder] = true; });
    };
    for (const auto& [path, entry] : first) {
        const auto other = second.find(path);
        if (other == second.end()) {
            ++(entry.folder ? counts.firstOnlyFolders : counts.firstOnlyFiles);
            differs(path);
            continue;
        }
        if (entry.folder != other->second.folder) {
            differs(path);
            continue;
        }
        if (entry.folder) {
            differsBelow.emplace(path, false);
            continue;
        }
        ForEachFolderAbove(path, [&](const std::string& folder) { holdsFile[folder] = true; });
        const bool empty = entry.size == "0" && other->second.size == "0";
        const bool sameTime = entry.time == other->second.time;
        const bool differ = !empty && (method == OracleMethod::Content
                                           ? contents.count(path) > 0
                                           : entry.size != other->second.size || !sameTime);
        if (!differ) {
            ++counts.identicalFiles;
            continue;
        }
        ++(sameTime ? counts.sameTimeFiles : counts.differentFiles);
        differs(path);
    }
    for (const auto& [path, entry] : second) {
        if (!first.count(path)) {
            ++(entry.folder ? counts.secondOnlyFolders : counts.secondOnlyFiles);
            differs(path);
        }
    }
    for (const auto& [folder, different] : differsBelow) {
        if (!first.count(folder) || !second.count(folder) || !first.at(folder).folder ||
            !second.at(folder).folder)
            continue;
        if (different)
            ++counts.differentFolders;
        else if (holdsFile.count(folder))
            ++counts.identicalFolders;
    }
    return counts;
}
