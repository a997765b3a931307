/*
 * Creates listing entries and chains a folder's collected entries into singly linked, name-ordered
 * lists. Files and folders are sorted separately and marked by in_folders, so one sort per list
 * replaces an ordered insertion per entry.
 */
#include "folders/FolderListingLinks.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

void LinkList(directory_file_data*& head, std::vector<directory_file_data*>& entries,
              uint8_t inFolders)
{
    // Needs a non-null name in each entry, since wcscmp reads both.
    std::sort(entries.begin(), entries.end(),
              [](const directory_file_data* a, const directory_file_data* b) {
                  return std::wcscmp(a->find_data.name, b->find_data.name) < 0;
              });
    // While last is null the entry goes to head: "b", "a" become head "a", then "b". An empty
    // vector leaves head untouched.
    directory_file_data* last = nullptr;
    for (directory_file_data* entry : entries) {
        entry->in_folders = inFolders;
        entry->next = nullptr;
        (last ? last->next : head) = entry;
        last = entry;
    }
}

} // namespace

directory_file_data* NewListingEntry(const std::wstring& name, directory_file_data* owner)
{
    auto* entry = new (std::nothrow) directory_file_data{};
    if (!entry)
        return nullptr;
    // One extra element holds the terminating null, which wmemcpy copies too.
    entry->find_data.name = new (std::nothrow) wchar_t[name.size() + 1];
    if (!entry->find_data.name) {
        // Without its name the entry is given up, so the caller gets a complete entry or null.
        delete entry;
        return nullptr;
    }
    std::wmemcpy(entry->find_data.name, name.c_str(), name.size() + 1);
    entry->owner = owner;
    return entry;
}

void LinkSorted(directory_file_data* folder, std::vector<directory_file_data*>& files,
                std::vector<directory_file_data*>& folders)
{
    LinkList(folder->files, files, 0);
    LinkList(folder->folders, folders, 1);
}
