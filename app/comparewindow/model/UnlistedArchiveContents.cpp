/*
 * Turns an archive's flat entry list into the records a disk listing of one folder would give,
 * with counts and total size. The archive is listed whole, each entry goes alone through the scan
 * for its paths, and Place merges those into a map keyed by path. The sorted map is then
 * flattened, which fixes the order of the result.
 */
#include "comparewindow/model/UnlistedArchiveContents.h"

#include "Config/NativePath.h"
#include "folders/ArchiveSideScan.h"
#include "folders/ReaderArchiveLister.h"
#include "foldersession/FolderSideCheck.h"

#include <cerrno>
#include <map>

namespace {

using zdPlatform::EntryKind;

EntryKind KindOf(ArchiveEntryKind kind)
{
    switch (kind) {
    case ArchiveEntryKind::File:
        return EntryKind::File;
    case ArchiveEntryKind::Folder:
        return EntryKind::Folder;
    case ArchiveEntryKind::Link:
        return EntryKind::Link;
    case ArchiveEntryKind::Fifo:
        return EntryKind::Fifo;
    case ArchiveEntryKind::CharDevice:
        return EntryKind::CharDevice;
    case ArchiveEntryKind::BlockDevice:
        return EntryKind::BlockDevice;
    case ArchiveEntryKind::Socket:
        return EntryKind::Socket;
    }
    return EntryKind::Unknown;
}

// Below the folder, by path without a trailing "/": a later entry of a path stands.
using Placed = std::map<std::string, zdPlatform::FolderEntry>;

void Place(const std::wstring& path, const ArchiveListEntry* entry, Placed& placed)
{
    // The trailing "/" decides over the entry's own kind. "a/b/" is stored under "a/b" as a folder
    // of size 0, so it meets a folder implied by "a/b/c" under the same key.
    const bool folder = !path.empty() && path.back() == L'/';
    const std::string key = NativeBytes(folder ? path.substr(0, path.size() - 1) : path);
    zdPlatform::FolderEntry& item = placed[key];
    // An implied folder sets the kind alone, so a time that the folder's own entry stored earlier
    // survives when a later file implies the folder again.
    if (!entry) {
        item.kind = EntryKind::Folder;
        return;
    }
    item.kind = folder ? EntryKind::Folder : KindOf(entry->kind);
    item.size = folder ? 0 : entry->size;
    item.mtimeSeconds = entry->mtimeMs / 1000;
    item.linkTarget = entry->linkTarget;
}

} // namespace

UnlistedContents ListUnlistedArchiveFolder(const wxString& archive, const std::wstring& folder)
{
    UnlistedContents out;
    const ArchiveListing listing = ReaderArchiveLister().List(archive, ArchiveTypeOfSide(archive));
    // All or nothing: a listing that is not complete returns no entries, so a partial list never
    // looks like the whole folder.
    if (listing.state != ArchiveListState::Complete) {
        out.error = EIO;
        out.errorPath = NativeBytes(archive.ToStdWstring());
        return out;
    }
    // Each entry alone: its placed paths are the folders it implies, then itself.
    ArchiveSideScan scan(folder, nullptr);
    Placed placed;
    for (const ArchiveListEntry& entry : listing.entries) {
        ArchiveListing one;
        one.entries.push_back(entry);
        const std::vector<std::wstring> paths = scan.Members(one).paths;
        for (size_t i = 0; i < paths.size(); ++i)
            Place(paths[i], i + 1 == paths.size() ? &entry : nullptr, placed);
    }
    // A path sorts before any longer path that starts with it, so "a" comes before "a/b" and
    // folders precede their contents.
    for (auto& [path, entry] : placed) {
        const size_t slash = path.rfind('/');
        entry.name = slash == std::string::npos ? path : path.substr(slash + 1);
        out.entries.push_back(
            {slash == std::string::npos ? std::string() : path.substr(0, slash), entry});
        if (entry.kind == EntryKind::Folder) {
            ++out.folders;
        } else {
            ++out.files;
            out.bytes += entry.kind == EntryKind::File ? entry.size : 0;
        }
    }
    return out;
}
