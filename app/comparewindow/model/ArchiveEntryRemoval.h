// A folder job's deletions on an archive side: nothing is deleted on disk; each entry
// the archive still holds as the comparison saw it is recorded as a pending deletion
// for the repack, and an unpacked copy of it is removed so the repack does not store
// it again. A folder goes only when the archive holds nothing below it that the run
// has not removed, or whole when the comparison never listed what it holds. One run
// (the job's worker thread).
#pragma once

#include "FolderSynchronization/SyncJobEntries.h"
#include "folders/ArchiveLister.h"

#include <optional>
#include <string>
#include <vector>
#include <wx/string.h>

class FolderArchiveSides;

class ArchiveEntryRemoval
{
public:
    // side: the session's side (1-3) whose archive the job's side jobSide (0-2) is.
    ArchiveEntryRemoval(FolderArchiveSides& archives, int side, int jobSide);

    bool Remove(const DeleteData& entry, zdPlatform::StepError& error);

private:
    // The archive's entries ("/"-separated, no "./", no trailing "/"), read once.
    bool Listed(zdPlatform::StepError& error);
    const ArchiveListEntry* Find(const std::string& path) const;
    bool Removed(const std::string& path) const;
    // Entries below folder (notRemoved: only those the run has not removed).
    bool Holds(const std::string& folder, bool notRemoved) const;
    bool RemoveUnpacked(const DeleteData& entry, zdPlatform::StepError& error) const;

    FolderArchiveSides& m_archives;
    int m_side;
    int m_jobSide;
    std::optional<ArchiveListing> m_listing;
    std::vector<std::string> m_removed;
};
