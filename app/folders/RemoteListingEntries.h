// Turns a server's listing of a folder tree into a scanned listing, the entry tree a
// local scan gives: the same names, sizes, times (whole seconds or coarser, as the
// server tells them), folders and links, each folder's lists in name order, so rows,
// counters and filters treat a remote side like a local one. The listing may come
// flat (every entry with its remotePath) or nested (entries' children); an entry
// whose name cannot be a file's ("", ".", "..", "a/b") is left out and leaves its
// folder marked incomplete with ZD_ERR_REMOTE_NAME, and a folder whose own listing
// held lines no grammar read is marked incomplete with ZD_ERR_REMOTE_UNREAD, so
// nothing is taken as missing.
#pragma once

#include "Net/forms/FileItem.h"
#include "Net/forms/RemoteListingFilter.h"
#include "folders/directory_file_data.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <wx/string.h>

class RemoteListingEntries
{
public:
    // Path (as the server names it) and reason code of one failure.
    using ErrorSink = std::function<void(const wxString& path, int32_t code)>;
    // Path of a folder whose listing held lines that could not be read, and how many.
    using UnreadSink = std::function<void(const wxString& path, std::size_t lines)>;

    // rootPath: the listed folder on the server; takeChecksums keeps each file's
    // checksum text as its digest.
    RemoteListingEntries(const wxString& rootPath, bool takeChecksums, ErrorSink errors,
                         UnreadSink unread = UnreadSink());

    // A folder entry whose listing held lines that could not be read: incomplete.
    void MarkUnread(directory_file_data* folder, const wxString& path, std::size_t lines);

    // Adds the items below root (whose lists must be empty); the entries added, also
    // stored as root's count.
    int64_t Add(directory_file_data* root, const orv::FileItemList& items);

private:
    struct Build;
    void AddItems(Build& build, const orv::FileItemList& items, const wxString& parentRel);
    directory_file_data* FolderAt(Build& build, const wxString& rel);
    void Refuse(Build& build, const wxString& folderRel, const wxString& shown);

    wxString m_root; // without a trailing "/", "" for the server's top
    FTPListingFolder m_folder;
    bool m_takeChecksums;
    ErrorSink m_errors;
    UnreadSink m_unread;
};
