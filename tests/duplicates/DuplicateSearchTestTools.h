// A search run to its end on the calling thread, and the outside tools it is
// checked against, each answering groups as sets of (device, inode).
#pragma once

#include "duplicates/zdxFDScanThread.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using FileId = std::pair<unsigned long long, unsigned long long>;
using GroupSet = std::set<std::set<FileId>>;

struct SearchOutcome
{
    std::vector<DuplicateGroup> groups;
    DuplicateScanSummary summary;
    bool finished = false;
    int range = 0;
    int steps = 0;
};

SearchOutcome RunSearch(const zdxDuplicateCriteria& criteria, DuplicateRemoteSide remote = {});
zdxDuplicateCriteria ContentCriteria(const std::vector<std::string>& folders);

FileId IdOf(const std::string& path);
// Groups of paths, each path's search folder given as its tag ("A/x.txt" for
// "<folder of tag A>/x.txt"; a remote file's escapes undone), so searches over other
// copies compare.
using PathGroupSet = std::set<std::set<std::string>>;
PathGroupSet TaggedGroups(const std::vector<DuplicateGroup>& groups,
                          const std::map<wxString, std::string>& tagOfFolder);
// Groups of local files by their ids; members keep their archive's id and are left out.
GroupSet IdGroups(const std::vector<DuplicateGroup>& groups);
// fdupes -r -q with the given options over the folders.
GroupSet FdupesGroups(const std::vector<std::string>& folders,
                      const std::vector<std::string>& options);
// Files (find -type f -print0) grouped by equal sha256sum; the empty file's digest included.
GroupSet Sha256Groups(const std::string& folder, bool skipHidden, bool skipEmpty);
// Runs a program with arguments, answers its standard output.
std::string Output(const std::vector<std::string>& argv, const std::string& input = std::string());
void Write(const std::string& path, const std::string& content);
// tar --numeric-owner -tvf lines of an archive, by member name.
std::map<std::string, std::string> TarListing(const std::string& tar);
