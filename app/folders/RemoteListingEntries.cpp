/*
 * Builds a tree of scanned entries under a given root from a server's listing, flat or nested. Add
 * prepares a Build for the call, AddItems places each item and recurses into its children, and
 * FolderAt makes the folders that are needed. Children are only gathered at first; they are linked
 * in order and counted once all items are placed. A refused name or a failed allocation marks a
 * folder incomplete and the rest of the listing goes on.
 */
#include "folders/RemoteListingEntries.h"

#include "folders/FolderErrors.h"
#include "folders/FolderListingLinks.h"
#include "folders/RemoteEntryFacts.h"

#include "files/PathEnds.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

// A slash would place the entry in another folder, a null would cut the name short as a C string,
// and "." and ".." stand for folders already there.
bool IsFileName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && name.Find('/') == wxNOT_FOUND &&
           name.Find('\0') == wxNOT_FOUND;
}

wxString Joined(const wxString& folder, const wxString& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// The loop leaves at least one character, and a lone slash then becomes empty: "/a//" gives "/a",
// "//" gives an empty path.
wxString WithoutTrailingSlashes(wxString path)
{
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    return path == "/" ? wxString() : path;
}

// The terminating null is copied too. The caller owns the array and must free it with delete[].
wchar_t* NewText(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    auto* copy = new wchar_t[wide.size() + 1];
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, copy);
    return copy;
}

// Each subfolder's own count is stored on the way; the count of the folder passed in is left to
// the caller. Two files and a subfolder holding three files give 2 + 1 + 3 = 6.
int64_t CountBelow(const directory_file_data* folder)
{
    int64_t count = 0;
    for (const directory_file_data* file = folder->files; file; file = file->next)
        ++count;
    for (directory_file_data* sub = folder->folders; sub; sub = sub->next) {
        sub->count = CountBelow(sub);
        count += 1 + sub->count;
    }
    return count;
}

} // namespace

// The state of one Add. A flat listing may scatter a folder's entries, so each folder's children
// wait here until every item has been seen.
struct RemoteListingEntries::Build
{
    struct Pending
    {
        std::vector<directory_file_data*> files;
        std::vector<directory_file_data*> folders;
        std::unordered_map<std::wstring, directory_file_data*> fileByName;
    };
    directory_file_data* root = nullptr;
    std::map<wxString, directory_file_data*> folders; // by path below the root
    std::unordered_map<directory_file_data*, Pending> pending;
};

RemoteListingEntries::RemoteListingEntries(const wxString& rootPath, bool takeChecksums,
                                           ErrorSink errors, UnreadSink unread)
    : m_root(WithoutTrailingSlashes(rootPath)), m_folder(GetFTPServerListingFolder(rootPath)),
      m_takeChecksums(takeChecksums), m_errors(std::move(errors)), m_unread(std::move(unread))
{
}

void RemoteListingEntries::MarkUnread(directory_file_data* folder, const wxString& path,
                                      std::size_t lines)
{
    if (!folder || lines == 0)
        return;
    folder->incomplete = 1;
    // An error set earlier stands; the folder is marked incomplete either way.
    if (!folder->error)
        folder->error = ZD_ERR_REMOTE_UNREAD;
    if (m_unread)
        m_unread(path, lines);
}

int64_t RemoteListingEntries::Add(directory_file_data* root, const orv::FileItemList& items)
{
    if (!root)
        return 0;
    Build build;
    build.root = root;
    // The empty path is the root's key, and it is where FolderAt's recursion ends.
    build.folders[wxString()] = root;
    // Makes an empty record, so the root is linked even when nothing is listed in it; FolderAt
    // does the same for new folders.
    build.pending[root];
    AddItems(build, items, wxString());
    for (auto& [folder, lists] : build.pending)
        LinkSorted(folder, lists.files, lists.folders);
    // Counting follows the linked lists, so every folder must have been linked before.
    root->count = CountBelow(root);
    return root->count;
}

void RemoteListingEntries::Refuse(Build& build, const wxString& folderRel, const wxString& shown)
{
    auto found = build.folders.find(folderRel);
    // No folder is made just to carry the error: if it is not there yet, the root is marked
    // instead.
    directory_file_data* folder = found != build.folders.end() ? found->second : build.root;
    folder->incomplete = 1;
    if (!folder->error)
        folder->error = ZD_ERR_REMOTE_NAME;
    if (m_errors)
        m_errors(shown, ZD_ERR_REMOTE_NAME);
}

// Finds the folder or makes it, parents first: for "a/b/c" with nothing there yet, a, then a/b,
// then a/b/c. A parent made ahead of its own line gets its time when that line comes. Null means
// that an entry could not be made, and the caller then skips the item.
directory_file_data* RemoteListingEntries::FolderAt(Build& build, const wxString& rel)
{
    auto found = build.folders.find(rel);
    if (found != build.folders.end())
        return found->second;
    const wxString parentRel = rel.Find('/') == wxNOT_FOUND ? wxString() : rel.BeforeLast('/');
    directory_file_data* parent = FolderAt(build, parentRel);
    if (!parent)
        return nullptr;
    directory_file_data* folder = NewListingEntry(rel.AfterLast('/').ToStdWstring(), parent);
    if (!folder) {
        parent->incomplete = 1;
        return nullptr;
    }
    folder->entry_kind = ZD_KIND_FOLDER;
    build.pending[parent].folders.push_back(folder);
    build.pending[folder];
    build.folders[rel] = folder;
    return folder;
}

void RemoteListingEntries::AddItems(Build& build, const orv::FileItemList& items,
                                    const wxString& parentRel)
{
    // A flat listing places each entry by its path, a nested one by its parent.
    const auto pathOf = [](const orv::FileItem& item) {
        return WithoutTrailingSlashes(item.remotePath);
    };
    const auto folderOf = [&](const orv::FileItem& item) {
        return item.remotePath.empty() ? Joined(m_root, parentRel) : pathOf(item).BeforeLast('/');
    };
    // A flat item without a name takes the last part of its path.
    const auto nameOf = [&](const orv::FileItem& item) {
        return item.remotePath.empty() || !item.name.empty() ? item.name
                                                             : pathOf(item).AfterLast('/');
    };
    orv::FileItemList below;
    GetFTPNoDownloadList(
        &items, &below, m_folder, nameOf, folderOf, [&](const orv::FileItem& item) {
            // Items of unknown kind, such as "..", are no entries, so dropping them does not make
            // the folder incomplete.
            if (RemoteEntryKind(item.type) != ZD_KIND_UNKNOWN)
                Refuse(build, parentRel,
                       item.remotePath.empty() ? Joined(m_root, Joined(parentRel, item.name))
                                               : item.remotePath);
        });
    for (const orv::FileItem& item : below) {
        const uint8_t kind = RemoteEntryKind(item.type);
        if (kind == ZD_KIND_UNKNOWN)
            continue;
        wxString folderRel = parentRel;
        if (!item.remotePath.empty()) {
            const wxString path = AddRemoveSlashes(AddRemoveSlashes(pathOf(item), 0, 1), 0, 1);
            // Cuts the path down to what lies below the root: with "x/y" as the relative folder,
            // "x/y/a/f" loses four characters and leaves "a/f", whose folder is "a".
            const wxString rel = m_folder.top ? path : path.Mid(m_folder.relative.length() + 1);
            folderRel = rel.Find('/') == wxNOT_FOUND ? wxString() : rel.BeforeLast('/');
        }
        const wxString name = nameOf(item);
        // The null escape character turns off wxSplit's backslash escapes, so a backslash in a
        // name is kept as it is.
        const wxArrayString parts = wxSplit(folderRel, '/', '\0');
        const bool safeFolder =
            folderRel.empty() || std::all_of(parts.begin(), parts.end(), IsFileName);
        if (!safeFolder || !IsFileName(name)) {
            // If the folder path itself is bad, it names no folder to mark, so the empty path
            // sends the mark to the root.
            Refuse(build, safeFolder ? folderRel : wxString(),
                   Joined(m_root, Joined(folderRel, name)));
            continue;
        }
        const wxString rel = Joined(folderRel, name);
        const int64_t time = RemoteEntryTime(item);
        if (kind == ZD_KIND_FOLDER) {
            // The folder may be there already, made for a deeper path or by an earlier line; its
            // time and grain are then set from this one.
            directory_file_data* folder = FolderAt(build, rel);
            if (!folder)
                continue;
            folder->find_data.mod_time = time;
            MarkUnread(folder, Joined(m_root, rel), item.unreadLines);
            folder->time_grain = static_cast<uint8_t>(item.dateGrain);
            AddItems(build, item.children, rel);
            continue;
        }
        directory_file_data* folder = FolderAt(build, folderRel);
        if (!folder)
            continue;
        Build::Pending& lists = build.pending[folder];
        // A name listed twice is one entry: the later line stands.
        directory_file_data*& entry = lists.fileByName[name.ToStdWstring()];
        // entry refers to the slot in the map, so a new entry is remembered by its name as well,
        // and a repeated name fills the same entry again instead of adding a second file.
        if (!entry) {
            entry = NewListingEntry(name.ToStdWstring(), folder);
            if (!entry) {
                folder->incomplete = 1;
                continue;
            }
            lists.files.push_back(entry);
        }
        entry->entry_kind = kind;
        // A negative size becomes 0; cast directly, -1 would turn into 18446744073709551615.
        entry->find_data.size = item.size > 0 ? static_cast<uint64_t>(item.size) : 0;
        entry->find_data.mod_time = time;
        entry->time_grain = static_cast<uint8_t>(item.dateGrain);
        // A repeated name may still hold the earlier line's checksum, which must not stand beside
        // the new size and time.
        delete[] entry->find_data.crc;
        entry->find_data.crc = nullptr;
        if (m_takeChecksums && kind == ZD_KIND_FILE && !item.checksum.empty())
            entry->find_data.crc = NewText(item.checksum);
    }
}
