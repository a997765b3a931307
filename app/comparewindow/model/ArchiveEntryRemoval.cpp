/*
 * Turns deletions chosen in a folder comparison into pending operations on an archive. Remove
 * checks each entry against a listing read at the first call, deletes its unpacked copy on disk,
 * then records the operation and remembers the path. Since the listing is not read again, the
 * remembered paths are what tells later calls that a folder has become empty. Items of a folder
 * must therefore be removed before the folder itself, unless it goes whole.
 */
#include "comparewindow/model/ArchiveEntryRemoval.h"

#include "Config/NativePath.h"
#include "comparewindow/model/FolderArchiveSides.h"
#include "folders/ReaderArchiveLister.h"
#include "folders/directory_result_file_data.h"
#include "platform/ConfinedItems.h"
#include "platform/TreeRemoval.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

using zdPlatform::EntryKind;
using zdPlatform::StepError;

namespace {

std::string JoinedEntryPath(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// Brings listed names to the form JoinedEntryPath builds, so plain comparison finds them:
// "././a/b/" becomes "a/b".
std::string Normalised(std::string name)
{
    while (name.compare(0, 2, "./") == 0)
        name.erase(0, 2);
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    return name;
}

// The slash test keeps siblings apart: "docs2/x" begins with "docs" but is not below it. The
// folder itself does not count either.
bool IsBelowFolder(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

EntryKind EntryKindOf(ArchiveEntryKind kind)
{
    switch (kind) {
    case ArchiveEntryKind::File:
        return EntryKind::File;
    case ArchiveEntryKind::Folder:
        return EntryKind::Folder;
    case ArchiveEntryKind::Link:
        return EntryKind::Link;
    default:
        return EntryKind::Unknown;
    }
}

} // namespace

ArchiveEntryRemoval::ArchiveEntryRemoval(FolderArchiveSides& archives, int side, int jobSide)
    : m_archives(archives), m_side(side), m_jobSide(jobSide)
{
}

bool ArchiveEntryRemoval::Listed(StepError& error)
{
    // A failed listing is kept as well, so later removals of the run report the same reason
    // without reading the archive again.
    if (!m_listing) {
        const wxString archive = m_archives.ArchivePath(m_side);
        ArchiveListing listing = ReaderArchiveLister().List(archive, m_archives.TypeCode(m_side));
        for (ArchiveListEntry& entry : listing.entries)
            entry.name = Normalised(entry.name);
        m_listing = std::move(listing);
    }
    if (m_listing->state == ArchiveListState::Complete)
        return true;
    error.reason = m_listing->reason.empty() ? std::string("the archive cannot be read")
                                             : std::string(m_listing->reason.utf8_str());
    return false;
}

const ArchiveListEntry* ArchiveEntryRemoval::Find(const std::string& path) const
{
    for (const ArchiveListEntry& entry : m_listing->entries)
        if (entry.name == path)
            return &entry;
    return nullptr;
}

// A removed folder covers what lies below it: after "a" went whole, "a/b/c" counts as removed too.
bool ArchiveEntryRemoval::Removed(const std::string& path) const
{
    for (const std::string& removed : m_removed)
        if (path == removed || IsBelowFolder(path, removed))
            return true;
    return false;
}

bool ArchiveEntryRemoval::Holds(const std::string& folder, bool notRemoved) const
{
    for (const ArchiveListEntry& entry : m_listing->entries)
        if (IsBelowFolder(entry.name, folder) && !(notRemoved && Removed(entry.name)))
            return true;
    return false;
}

bool ArchiveEntryRemoval::RemoveUnpacked(const DeleteData& entry, StepError& error) const
{
    const std::string unpack = NativeBytes(m_archives.UnpackFolder(m_side).ToStdWstring());
    zdPlatform::ConfinedFolder root;
    zdPlatform::ConfinedFolder folder;
    StepError unreached;
    // What cannot be reached without following a link was never unpacked there.
    if (unpack.empty() || !root.OpenRoot(unpack, nullptr) ||
        !zdPlatform::ResolveFolder(root, entry.rel_folder, folder, unreached))
        return true;
    // Looks at the item itself without following a link, so a link whose target is gone is still
    // found and removed.
    struct stat info;
    if (::fstatat(folder.Descriptor(), entry.item.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    if (zdPlatform::RemoveTreeAt(folder.Descriptor(), entry.item))
        return true;
    error.step = "remove the unpacked copy of " + entry.item;
    error.reason = std::strerror(errno);
    return false;
}

bool ArchiveEntryRemoval::Remove(const DeleteData& entry, StepError& error)
{
    const std::string path = JoinedEntryPath(entry.rel_folder, entry.item);
    const zdPlatform::ItemFacts& facts = entry.facts[m_jobSide];
    // Set up front so the refusals below carry it; a failure on the unpacked copy replaces it with
    // its own step.
    error.step = "delete the entry " + entry.item;
    if (!m_archives.IsWritable(m_side)) {
        error.reason = "the archive does not allow deletion";
        return false;
    }
    if (!Listed(error))
        return false;
    const ArchiveListEntry* listed = Find(path);
    const bool folder = facts.kind == EntryKind::Folder;
    // An archive may hold "a/b.txt" without an entry for "a". Such a folder counts as present
    // because something lies below it, whether or not the run has already removed that.
    if (!listed && !(folder && Holds(path, false))) {
        error.reason = zdPlatform::kVanished;
        return false;
    }
    // The entry must still have the kind the comparison saw and, for a file, the same size. A
    // folder without an entry of its own has nothing to compare here.
    if (listed && (EntryKindOf(listed->kind) != facts.kind ||
                   (facts.kind == EntryKind::File && listed->size != facts.size))) {
        error.reason = zdPlatform::kChanged;
        return false;
    }
    // A folder the comparison never listed on this side was chosen whole, as one on a
    // disk is: what the archive holds below it goes with it.
    const bool whole = folder && (entry.status & ZdSideBit(ZD_ST_NOT_COMPARED, m_side - 1));
    if (folder && !whole && Holds(path, true)) {
        error.reason = zdPlatform::kNotEmpty;
        return false;
    }
    // Comes before the recording, so that a copy which cannot be removed leaves no pending
    // deletion behind.
    if (!RemoveUnpacked(entry, error))
        return false;
    stMergeOperations deletion;
    const wxString archive = m_archives.ArchivePath(m_side);
    // The folder is appended to the archive's own path: "a/b" in "/tmp/x.zip" gives
    // "/tmp/x.zip/a/b", with the item's name kept separately.
    deletion.path =
        entry.rel_folder.empty() ? archive : archive + "/" + FromNativeBytes(entry.rel_folder);
    deletion.name = FromNativeBytes(entry.item);
    m_archives.AddMergeOperation(m_side, deletion);
    m_removed.push_back(path);
    return true;
}
