/*
 * Every lookup reads one shared theme object, created on first use, and returns the data index of
 * one of its colours instead of a colour value.
 */
#include "folderview/model/FolderRowColours.h"

#include "ORVThemes/Compare.h"

namespace {

const orvThemes::Compare& Indices()
{
    // Built once, on the first call; the language guards this initialisation against concurrent
    // first callers.
    static const orvThemes::Compare compare;
    return compare;
}

} // namespace

// Signed so that -1 can mean no index; kind 1 takes the foreground of the same pair whose
// background FolderRowBackgroundIndex returns.
long FolderTextColourIndex(int colourKind)
{
    const orvThemes::Compare& c = Indices();
    switch (colourKind) {
    case 1:
        return static_cast<long>(c.folderMatchPair_.foreground.GetDataIndex());
    case 2:
        return static_cast<long>(c.folderDifference_.GetDataIndex());
    case 3:
        return static_cast<long>(c.folderNewer_.GetDataIndex());
    case 4:
        return static_cast<long>(c.folderOlder_.GetDataIndex());
    case 5:
        return static_cast<long>(c.folderExisting_.GetDataIndex());
    default:
        return -1;
    }
}

size_t FolderRowBackgroundIndex()
{
    return Indices().folderMatchPair_.background.GetDataIndex();
}

size_t FolderStripeIndex()
{
    return Indices().folderStripe_.GetDataIndex();
}

size_t FolderMarkedIndex()
{
    return Indices().folderMarked_.GetDataIndex();
}

size_t FolderNavigationIndex()
{
    return Indices().folderNavigationPair_.background.GetDataIndex();
}
