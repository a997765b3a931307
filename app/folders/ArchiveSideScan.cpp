/*
 * Turns the flat entry list of an archive into a tree of listing entries, or into a flat list of
 * member paths. Place and Members both send names through Components, which splits them, turns
 * away those that lead out and cuts off the side's inner folder. Place finds parents through a
 * name index for each folder, so entries may come in any order, and links the children only after
 * the last entry has been read.
 */
#include "folders/ArchiveSideScan.h"

#include "Config/NativePath.h"
#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Drops empty and "." components, so "a//./b/" gives "a" and "b". A ".." is kept for LeadsOut to
// find.
std::vector<std::wstring> Split(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring::npos)
            end = path.size();
        if (end > start && path.compare(start, end - start, L".") != 0)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

uint8_t KindOf(ArchiveEntryKind kind)
{
    switch (kind) {
    case ArchiveEntryKind::File:
        return ZD_KIND_FILE;
    case ArchiveEntryKind::Folder:
        return ZD_KIND_FOLDER;
    case ArchiveEntryKind::Link:
        return ZD_KIND_LINK;
    case ArchiveEntryKind::Fifo:
        return ZD_KIND_FIFO;
    case ArchiveEntryKind::CharDevice:
        return ZD_KIND_CHAR_DEVICE;
    case ArchiveEntryKind::BlockDevice:
        return ZD_KIND_BLOCK_DEVICE;
    case ArchiveEntryKind::Socket:
        return ZD_KIND_SOCKET;
    }
    return ZD_KIND_UNKNOWN;
}

// Copies the terminator too. The array belongs to the listing entry and is freed with delete[].
wchar_t* NewText(const std::wstring& text)
{
    auto* copy = new wchar_t[text.size() + 1];
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    return copy;
}

// The folders and files placed so far below one folder entry, by name.
struct FolderIndex
{
    // Two maps, so a file and a folder of the same name don't overwrite each other.
    std::unordered_map<std::wstring, directory_file_data*> files;
    std::unordered_map<std::wstring, directory_file_data*> folders;
};

// Whether a name names a place above or outside the archive's root.
bool LeadsOut(const std::wstring& text, const std::vector<std::wstring>& parts)
{
    // The text is needed beside the parts because Split loses a leading "/". Whole components are
    // compared: "a..b" passes, while "a/../b" is turned away although it would end inside.
    return (!text.empty() && text[0] == L'/') ||
           std::find(parts.begin(), parts.end(), L"..") != parts.end();
}

} // namespace

ArchiveSideScan::ArchiveSideScan(std::wstring inner, ErrorSink errors)
    : m_inner(Split(inner)), m_errors(std::move(errors))
{
}

// With the inner folder "docs", "docs/a/b.txt" gives "a" and "b.txt", and "docs2/a" gives false.
// False with unsafe unset only means that the entry lies elsewhere in the archive.
bool ArchiveSideScan::Components(const std::string& name, std::vector<std::wstring>& parts,
                                 bool& unsafe) const
{
    const std::wstring text = FromNativeBytes(name);
    parts = Split(text);
    unsafe = text.empty() || LeadsOut(text, parts);
    // Equal length is left out as well: that is the inner folder itself. So parts is never empty
    // on true, which Place relies on for parts.back() and parts.size() - 1.
    if (unsafe || parts.size() <= m_inner.size())
        return false;
    for (size_t i = 0; i < m_inner.size(); ++i) {
        if (parts[i] != m_inner[i])
            return false;
    }
    parts.erase(parts.begin(), parts.begin() + static_cast<long>(m_inner.size()));
    return true;
}

int64_t ArchiveSideScan::Place(const ArchiveListing& listing, directory_file_data* root)
{
    std::unordered_map<directory_file_data*, FolderIndex> index;
    // Holds the root and then each folder once, as it is made; the linking pass walks it.
    std::vector<directory_file_data*> order{root};
    int64_t count = 0;
    auto folderIn = [&](directory_file_data* parent, const std::wstring& part) {
        directory_file_data*& slot = index[parent].folders[part];
        if (!slot) {
            slot = NewListingEntry(part, parent);
            if (!slot)
                return static_cast<directory_file_data*>(nullptr);
            slot->entry_kind = ZD_KIND_FOLDER;
            order.push_back(slot);
            ++count;
        }
        return slot;
    };
    for (const ArchiveListEntry& entry : listing.entries) {
        std::vector<std::wstring> parts;
        bool unsafe = entry.refused;
        if (unsafe || !Components(entry.name, parts, unsafe)) {
            if (unsafe) {
                // Only a refused or unsafe name makes the listing incomplete; an entry outside the
                // inner folder is skipped without a word.
                root->incomplete = 1;
                // The reader also refuses names it cannot read, which lead nowhere.
                const std::wstring text = FromNativeBytes(entry.name);
                // A refused "../x" is reported as unsafe, a refused "x" as unusable.
                const bool out = !entry.refused || LeadsOut(text, Split(text));
                if (m_errors)
                    m_errors(wxString(text), out ? ZD_ERR_UNSAFE_NAME : ZD_ERR_UNUSABLE_NAME);
            }
            continue;
        }
        const bool isFolder = entry.kind == ArchiveEntryKind::Folder;
        directory_file_data* folder = root;
        // For the file "a/b/c.txt" two parts are folders and the last is the file; for the folder
        // "a/b/" both parts are folders.
        const size_t folderParts = isFolder ? parts.size() : parts.size() - 1;
        for (size_t i = 0; i < folderParts && folder; ++i)
            folder = folderIn(folder, parts[i]);
        if (!folder) {
            root->incomplete = 1;
            continue;
        }
        if (isFolder) {
            folder->find_data.mod_time = entry.mtimeMs;
            continue;
        }
        // A repeated path finds its earlier slot, so it is updated and not counted again.
        directory_file_data*& slot = index[folder].files[parts.back()];
        if (!slot) {
            slot = NewListingEntry(parts.back(), folder);
            if (!slot) {
                root->incomplete = 1;
                continue;
            }
            ++count;
        }
        slot->entry_kind = KindOf(entry.kind);
        slot->find_data.size = entry.size;
        slot->find_data.mod_time = entry.mtimeMs;
        // Frees the target of an earlier entry of this path before it is replaced; for a new entry
        // the pointer is null, which delete[] accepts.
        delete[] slot->link_target;
        slot->link_target = entry.kind == ArchiveEntryKind::Link
                                ? NewText(FromNativeBytes(entry.linkTarget))
                                : nullptr;
    }
    // Runs after all entries, since a later one may still add children to an early folder. The
    // maps have no fixed order, so the ordering is left to LinkSorted.
    for (directory_file_data* folder : order) {
        FolderIndex& here = index[folder];
        std::vector<directory_file_data*> files;
        std::vector<directory_file_data*> folders;
        for (auto& item : here.files)
            files.push_back(item.second);
        for (auto& item : here.folders)
            folders.push_back(item.second);
        LinkSorted(folder, files, folders);
    }
    // What was listed before the damage stays in the tree, marked incomplete.
    if (listing.state != ArchiveListState::Complete) {
        root->incomplete = 1;
        root->error = listing.state == ArchiveListState::Damaged ? ZD_ERR_ARCHIVE_DAMAGED
                                                                 : ZD_ERR_ARCHIVE_CANNOT_OPEN;
    }
    root->count = count;
    return count;
}

ArchiveMembers ArchiveSideScan::Members(const ArchiveListing& listing)
{
    ArchiveMembers members;
    for (const ArchiveListEntry& entry : listing.entries) {
        std::vector<std::wstring> parts;
        bool unsafe = false;
        if (!Components(entry.name, parts, unsafe))
            continue;
        std::wstring path;
        const bool isFolder = entry.kind == ArchiveEntryKind::Folder;
        for (size_t i = 0; i < parts.size(); ++i) {
            path += parts[i];
            // "a/b.txt" gives "a/" and "a/b.txt". A second file in "a" gives "a/" again, so the
            // result can hold duplicates; IsArchiveMember collects it in a set.
            if (i + 1 < parts.size() || isFolder) {
                path += L'/';
                members.paths.push_back(path);
            }
        }
        if (!isFolder)
            members.paths.push_back(path);
    }
    return members;
}
