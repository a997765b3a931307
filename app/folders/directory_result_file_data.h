// One row of a folder comparison: a name matched across up to three sides, with
// its status, roll-up counters, links into the result tree and its column texts.
// Only the fields the shared folder services read or write are defined here; the
// folder compare engine adds its own.
//
// Ownership: name, side_text, crc_text, size_text and time_text are owned new[]
// texts (HeapWideString's RewriteString family); path texts are owned only when
// bit 7 of view_flags is set. status_text and type_text point into the caches of
// FolderColumnTexts and are never released with the row. A fresh row is all zero:
// value-initialise it (directory_result_file_data{}).
#pragma once

#include <cstdint>

// Bits of the status mask, per side s = 0, 1, 2 (add s to the side-0 bit).
enum : int
{
    ZD_ST_PRESENT = 0,
    ZD_ST_NEWER = 3,
    ZD_ST_OLDER = 6,
    ZD_ST_IDENTICAL = 9,
    ZD_ST_DIFFERENT = 12,
    ZD_ST_SAME_TIME = 15, // same time, different content
    ZD_ST_NOT_COMPARED = 18,
    ZD_ST_OTHER21 = 21,
    ZD_ST_FOLDER = 24, // the row is a folder (no side)
    ZD_ST_MARKED = 26, // drawn with the marked folder images (no side)
    ZD_ST_OTHER27 = 27
};

constexpr uint64_t ZdStatusBit(int bit)
{
    return uint64_t{1} << bit;
}

// row_flags bits.
enum : uint8_t
{
    ZD_ROW_DIFFERS = 0x01,
    ZD_ROW_IDENTICAL = 0x02,
    ZD_ROW_CLASS2 = 0x04,
    ZD_ROW_ROOT = 0x10,
    ZD_ROW_UNCACHED = 0x20 // texts never from the caches, folder status not rolled up
};

// view_flags bits.
enum : uint8_t
{
    ZD_VIEW_OWNS_PATHS = 0x80
};

constexpr int kZdNumFilesCount = 60;

struct directory_result_file_data
{
    wchar_t* name;
    wchar_t* side_text[3];
    uint8_t disp_status[3]; // display status codes, compared as signed bytes
    uint8_t file_kind;      // 0 unknown yet, 1 text, 2 binary, 3 unknown, 4 folder, 5 archive
    uint64_t status;
    int64_t mod_time[3]; // wxDateTime values (milliseconds since the epoch)
    uint64_t size[3];
    int32_t num_files[kZdNumFilesCount];
    wchar_t* path[4];
    directory_result_file_data* parent;
    directory_result_file_data* next;
    directory_result_file_data* files;
    directory_result_file_data* folders;
    directory_result_file_data* shown_prev;
    directory_result_file_data* shown_next;
    uint8_t view_flags;
    uint8_t row_flags;
    int32_t list_index;
    uint8_t sync_flags;
    uint8_t sync_action[2];
    const wchar_t* status_text[3];
    wchar_t* time_text[3];
    wchar_t* size_text[3];
    wchar_t* crc_text[3];
    const wchar_t* type_text;
};
