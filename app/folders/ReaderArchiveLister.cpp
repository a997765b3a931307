/*
 * Turns one forward pass of the archive reader into entries for the comparison. List opens the
 * archive, steps through it and maps each entry's name, time, size and kind, with small helpers
 * for special kinds and refused names. Sizes are remembered by name on the way, so a hard link
 * gets its size only when its target came earlier in the archive. A failed step ends the pass but
 * keeps what was listed.
 */
#include "folders/ReaderArchiveLister.h"

#include "ArchivesModule/ArchiveReader.h"
#include "Config/NativePath.h"

#include <archive_entry.h>

#include <unordered_map>

namespace {

std::string BytesOf(const wxString& name)
{
    return NativeBytes(name.ToStdWstring());
}

ArchiveEntryKind SpecialKindOf(archive_entry* entry)
{
    // A null entry is read as type 0, which matches no case and so ends up as Fifo.
    switch (entry ? archive_entry_filetype(entry) : 0) {
    case AE_IFCHR:
        return ArchiveEntryKind::CharDevice;
    case AE_IFBLK:
        return ArchiveEntryKind::BlockDevice;
    case AE_IFSOCK:
        return ArchiveEntryKind::Socket;
    default:
        return ArchiveEntryKind::Fifo;
    }
}

// An entry the name rule refused keeps its stored bytes, so the error names it.
ArchiveListEntry Refused(const ArchiveReader& reader)
{
    ArchiveListEntry item;
    item.refused = true;
    archive_entry* entry = reader.LibraryEntry();
    const char* stored = entry ? archive_entry_pathname(entry) : nullptr;
    item.name = stored ? stored : "";
    return item;
}

} // namespace

ArchiveListing ReaderArchiveLister::List(const wxString& path, uint64_t typeCode)
{
    ArchiveListing listing;
    ArchiveReader reader;
    if (!reader.Open(path, ArchiveKindOfSide(typeCode, path))) {
        listing.state = ArchiveListState::CannotOpen;
        listing.reason = reader.Error();
        return listing;
    }
    // A hard link unpacks as a copy of its target, so it lists with the target's size.
    std::unordered_map<std::wstring, uint64_t> fileSizes;
    // With at least one entry listed, refused ones included, the archive counts as damaged; with
    // none, as one that cannot be opened.
    auto damaged = [&] {
        listing.state =
            listing.entries.empty() ? ArchiveListState::CannotOpen : ArchiveListState::Damaged;
        listing.reason = reader.Error();
    };
    ArchiveEntry entry;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        if (step == ArchiveReader::Step::Failed) {
            damaged();
            return listing;
        }
        if (step == ArchiveReader::Step::Refused) {
            listing.entries.push_back(Refused(reader));
            continue;
        }
        ArchiveListEntry item;
        item.name = BytesOf(entry.name);
        // Nanoseconds are cut to whole milliseconds: 5 s and 1999999 ns give 5001.
        item.mtimeMs = entry.mtime * 1000 + entry.mtimeNanoseconds / 1000000;
        item.size = entry.size;
        // A size the archive does not state is measured now, while this entry is still the
        // reader's current one.
        if (!entry.sizeKnown && !reader.MeasureData(item.size, {})) {
            damaged();
            return listing;
        }
        switch (entry.type) {
        case ArchiveEntryType::Folder:
            item.kind = ArchiveEntryKind::Folder;
            break;
        case ArchiveEntryType::SymbolicLink:
            item.kind = ArchiveEntryKind::Link;
            item.linkTarget = BytesOf(entry.linkTarget);
            break;
        case ArchiveEntryType::HardLink: {
            const auto target = fileSizes.find(entry.linkTarget.ToStdWstring());
            // Without an earlier target there is no size to give, so the link is listed as
            // refused.
            if (target == fileSizes.end()) {
                listing.entries.push_back(Refused(reader));
                continue;
            }
            item.size = target->second;
            break;
        }
        case ArchiveEntryType::Other:
            item.kind = SpecialKindOf(reader.LibraryEntry());
            break;
        case ArchiveEntryType::File:
            break;
        }
        // A hard link keeps the same starting kind as a file, so its size is stored too and a
        // later link to it can be resolved.
        if (item.kind == ArchiveEntryKind::File)
            fileSizes[entry.name.ToStdWstring()] = item.size;
        listing.entries.push_back(std::move(item));
    }
    return listing;
}
