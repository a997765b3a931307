/*
 * Answers questions about the sides of a run from its stored settings, counting sides from 0 and
 * treating one that is not loaded as neither archive nor remote.
 */
#include "folders/FolderRunSettings.h"

#include "files/ArchiveKinds.h"

bool FolderRunSettings::IsArchiveSide(int side) const
{
    // The range test comes first, so the arrays are not indexed outside 0-2.
    return side >= 0 && side < 3 && loaded[side] && IsArchive(archiveType[side]);
}

bool FolderRunSettings::AnyArchiveSide() const
{
    return IsArchiveSide(0) || IsArchiveSide(1) || IsArchiveSide(2);
}

uint64_t FolderRunSettings::LoadedMask() const
{
    uint64_t mask = 0;
    // Sides 0 and 2 loaded in a 3-way run give 1 + 4 = 5.
    for (int s = 0; s < SideCount(); ++s)
        mask |= loaded[s] ? uint64_t{1} << s : 0;
    return mask;
}

bool FolderRunSettings::AnyRemoteSide() const
{
    for (int s = 0; s < SideCount(); ++s) {
        if (loaded[s] && remote[s])
            return true;
    }
    return false;
}

bool FolderRunSettings::FetchesSide(int side) const
{
    // Both the switch and a digest kind are needed before checksums replace the download.
    const bool byChecksums = checksumSwitch > 0 && checksumKind > 0;
    return side >= 0 && side < SideCount() && loaded[side] && remote[side] && compareMethod == 0 &&
           !noDownload && !listingOnly && !byChecksums && !localCopy[side].empty();
}
