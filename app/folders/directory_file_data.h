// One entry of a scanned folder listing, kept in name order under the folder it
// belongs to. Texts are owned new[] texts (HeapWideString's RewriteString family);
// names keep the bytes the file system holds (FromNativeBytes). A fresh entry is all
// zero: value-initialise it (directory_file_data{}).
//
// Names elsewhere (the older names on the left):
//   zdFindData.mtime / size / name / crc_text   -> mod_time / size / name / crc
//   directory_file_data.full_path               -> none: the folders' rows hold the paths
//   first_file / first_folder / parent          -> files / folders / owner
//   count                                       -> count
#pragma once

#include <cstdint>

// What an entry is. Links, fifos, sockets and devices are entries of the file list;
// they are never descended into, nor opened.
enum ZdEntryKind : uint8_t
{
    ZD_KIND_UNKNOWN = 0, // could not be examined: error says why
    ZD_KIND_FILE = 1,
    ZD_KIND_FOLDER = 2,
    ZD_KIND_LINK = 3,
    ZD_KIND_FIFO = 4,
    ZD_KIND_SOCKET = 5,
    ZD_KIND_CHAR_DEVICE = 6,
    ZD_KIND_BLOCK_DEVICE = 7
};

struct zdFindData
{
    int64_t mod_time; // wxDateTime value (milliseconds since the epoch)
    uint64_t size;
    wchar_t* name;
    wchar_t* crc; // digest text, may be missing
};

struct directory_file_data
{
    zdFindData find_data;
    directory_file_data* files;   // head of the folder's file list
    directory_file_data* folders; // head of the folder's sub-folder list
    directory_file_data* next;    // next entry of the same list
    directory_file_data* owner;   // the folder record the entry belongs to
    // Set while the entry is linked in its owner's folders list rather than its
    // files list, so a later sorted insert never continues in the wrong list.
    uint8_t in_folders;
    uint8_t entry_kind; // ZdEntryKind
    uint8_t time_grain; // TimeGrain: what the listing gave of mod_time
    // The listing below this folder entry misses something: it could not be read
    // whole, an entry in it could not be examined, or the scan was stopped.
    uint8_t incomplete;
    int32_t error;        // FolderErrors code of the entry (0: none)
    int64_t count;        // folder entry: entries listed below it, sub-folders' included
    wchar_t* link_target; // the text of a link entry
};
