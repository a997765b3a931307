/*
 * Answers from the folder's fresh listing alone, so an upload can be stopped when its target no
 * longer matches.
 */
#include "FolderSynchronization/RemoteTargetCheck.h"

#include "folders/ListedTimes.h"

const char* const kTargetChanged = "the target changed since the comparison; kept";

bool ListedAsCompared(bool replaces, const zdPlatform::ItemFacts& seen,
                      const std::map<wxString, zdPlatform::ItemFacts>& now, const wxString& name)
{
    const auto found = now.find(name);
    // Without replaces the name must still be free; with it, an entry that has vanished counts as
    // changed.
    if (!replaces || found == now.end())
        return !replaces && found == now.end();
    const zdPlatform::ItemFacts& listed = found->second;
    return listed.kind == seen.kind &&
           (seen.kind == zdPlatform::EntryKind::Folder ||
            (listed.size == seen.size &&
             CompareListedTimes(listed.mtimeMs, static_cast<TimeGrain>(listed.mtimeGrain),
                                seen.mtimeMs, static_cast<TimeGrain>(seen.mtimeGrain)) == 0));
}
