/*
 * Keeps one map for the process from account id to remote paths, filled by Note and emptied by
 * Take under a shared mutex. The set drops a path noted twice.
 */
#include "Net/protocols/StagedLeftovers.h"

#include <map>
#include <mutex>
#include <set>

namespace orv {
namespace {

std::mutex& LeftoversLock()
{
    static std::mutex lock;
    return lock;
}

// Guarded by Lock().
std::map<wxString, std::set<wxString>>& Paths()
{
    static std::map<wxString, std::set<wxString>> paths;
    return paths;
}

} // namespace

void StagedLeftovers::Note(const wxString& accountId, const wxString& remotePath)
{
    const std::lock_guard<std::mutex> hold(LeftoversLock());
    Paths()[accountId].insert(remotePath);
}

std::vector<wxString> StagedLeftovers::Take(const wxString& accountId)
{
    const std::lock_guard<std::mutex> hold(LeftoversLock());
    const auto found = Paths().find(accountId);
    if (found == Paths().end())
        return {};
    std::vector<wxString> taken(found->second.begin(), found->second.end());
    // Copying and erasing under one lock keeps two callers from taking the same path.
    Paths().erase(found);
    return taken;
}

} // namespace orv
