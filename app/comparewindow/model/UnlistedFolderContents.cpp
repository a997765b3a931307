/*
 * Walks a disk folder depth first through one FolderChain, which Walk enters and leaves around
 * each subfolder. Errors do not stop the walk: the rest is still listed, and the caller has to
 * look at error to know the list is incomplete.
 */
#include "comparewindow/model/UnlistedFolderContents.h"

#include <algorithm>

namespace {

using zdPlatform::EntryKind;
using zdPlatform::FolderChain;
using zdPlatform::FolderEntry;

void Fail(UnlistedContents& out, int error, const std::string& path)
{
    // Later errors are dropped, so error and errorPath stay a pair from the same failure.
    if (out.error == 0) {
        out.error = error;
        out.errorPath = path;
    }
}

void Walk(FolderChain& chain, const std::string& folder, UnlistedContents& out)
{
    std::vector<FolderEntry> entries;
    if (const int error = chain.Read(entries)) {
        Fail(out, error, chain.Path());
        return;
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    for (const FolderEntry& entry : entries) {
        if (entry.kind == EntryKind::Unknown) {
            Fail(out, entry.error, chain.Path() + "/" + entry.name);
            continue;
        }
        out.entries.push_back({folder, entry});
        if (entry.kind != EntryKind::Folder) {
            ++out.files;
            out.bytes += entry.kind == EntryKind::File ? entry.size : 0;
            continue;
        }
        ++out.folders;
        // The folder is already listed and counted here; if it cannot be entered, it stays in the
        // result without contents, and Leave is skipped because nothing was entered.
        if (const int error = chain.Enter(entry.name)) {
            Fail(out, error, chain.Path() + "/" + entry.name);
            continue;
        }
        Walk(chain, folder.empty() ? entry.name : folder + "/" + entry.name, out);
        chain.Leave();
    }
}

} // namespace

UnlistedContents ListUnlistedFolder(const std::string& path)
{
    UnlistedContents out;
    FolderChain chain(path);
    if (const int error = chain.Open()) {
        Fail(out, error, path);
        return out;
    }
    Walk(chain, std::string(), out);
    return out;
}
