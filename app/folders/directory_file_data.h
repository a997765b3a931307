// One entry of a scanned folder listing, kept in name order under the folder it
// belongs to. Only the fields the shared folder services use are defined here;
// the folder compare engine adds its own. Texts are owned new[] texts
// (HeapWideString's RewriteString family). A fresh entry is all zero:
// value-initialise it (directory_file_data{}).
#pragma once

#include <cstdint>

struct zdFindData
{
    int64_t mod_time; // wxDateTime value (milliseconds since the epoch)
    uint64_t size;
    wchar_t* name;
    wchar_t* crc; // digest text, may be missing
};

struct directory_file_data
{
    wchar_t* path; // full path of a folder entry
    zdFindData find_data;
    directory_file_data* files;   // head of the folder's file list
    directory_file_data* folders; // head of the folder's sub-folder list
    directory_file_data* next;    // next entry of the same list
    directory_file_data* owner;   // the folder record the entry belongs to
    // Set while the entry is linked in its owner's folders list rather than its
    // files list, so a later sorted insert never continues in the wrong list.
    uint8_t in_folders;
};
