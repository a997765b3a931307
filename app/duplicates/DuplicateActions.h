// What the window does to the files of a group: delete (to the Trash, for good, out
// of an uncompressed tar archive, or on their server) and rename. Each acts only on a
// file still as the search saw it (same device, inode, size and modification time, and
// no link in its place; on a server, as its folder lists it), never follows a link, and
// marks a record deleted only once its file is gone.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/DuplicateWalk.h"
#include "duplicates/stDupFileData.h"

#include <wx/string.h>

#include <vector>

// Whether the local file (for a member: its archive) at the record's path is still the
// one the search found; reason says why not. A file on a server is never found here.
bool StillAsSeen(const stDupFileData& file, wxString& reason);

struct DeletePlan
{
    std::vector<size_t> targets; // indices into the group's records
    int toTrash = 0;
    int forGood = 0;
    int fromArchive = 0;
    int onServer = 0;
};

// The targets not yet deleted, each with the way it goes: local files to the Trash
// when one is usable, else for good; members out of their archive; remote files on
// their server.
DeletePlan PlanDeletion(const std::vector<stDupFileData>& files, const std::vector<size_t>& targets,
                        bool useTrash);
// The question, with the count of each way and the files it names (the first few of
// many, and how many more).
wxString ConfirmationText(const std::vector<stDupFileData>& files, const DeletePlan& plan);
// Whether the question is asked: always for what cannot be undone (removals for good,
// archive members, files on a server), otherwise as the setting says.
bool MustAsk(const DeletePlan& plan, bool showMessageSetting);

struct DeleteOutcome
{
    int deleted = 0; // of which trashed went to the Trash
    int trashed = 0;
    std::vector<UnreadablePath> failures; // path and reason
};

// Carries the plan out; a record is marked deleted only when its file is gone. remote
// reaches the servers of remote files (null: they are not deleted, and said).
DeleteOutcome DeleteDuplicates(std::vector<stDupFileData>& files, const DeletePlan& plan,
                               bool useTrash, orv::RemoteFiles* remote = nullptr);
// "3 files were deleted.", "3 files were moved to the Trash." (or both counts when some
// went each way) or, after any failure, how many were and were not, with each failure
// and its reason.
wxString OutcomeText(const DeleteOutcome& outcome);

// What a rename onto a name the folder holds already says.
wxString NameUsedReason(const wxString& name);
// Renames files[which] within its folder, never over another file (also one that
// appears meanwhile); a member is renamed by rewriting its archive, refused when the
// archive holds that name already; a remote file on its server through remote. On
// success the record takes the new path and the group's other members of that archive
// follow the rewrite. False with reason.
bool RenameDuplicate(std::vector<stDupFileData>& files, size_t which, const wxString& newName,
                     wxString& reason, orv::RemoteFiles* remote = nullptr);
