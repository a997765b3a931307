// One row of a folder comparison: a name matched across up to three sides (0, 1, 2),
// with its status, roll-up counters, links into the result tree and its column texts.
//
// Ownership: name, side_text, crc_text, link_text, size_text and time_text are owned
// new[] texts, num_files an owned new[] array (HeapWideString's RewriteString family); path texts
// are owned only by folder rows (bit 7 of view_flags), a file row borrows its parent's. status_text
// and type_text point into the caches of FolderColumnTexts and are never released with the row. A
// fresh row is all zero: value-initialise it (directory_result_file_data{}).
//
// These fields go by three names elsewhere; this header's names rule. Map:
//   the folder entries  | the rows as views see them | the folder jobs | here
//   side_name[3]        | per-side labels         | display_name    | side_text[3]
//   display_code[3]     | display codes           | display_status  | disp_status[3]
//   kind                | kind                    | item_kind       | file_kind
//   status (64-bit)     | status mask             | status (32-bit) | status (64-bit)
//   mtime[3] / size[3]  | times / sizes           | mtime/file_size | mod_time[3] / size[3]
//   file_count          | content count           | child_count     | file_count
//   counts[60]          | status counters         |                 | num_files[60]
//   side_path[3]        | side folder paths       | side_folder     | path[0..2]
//   rel_path            | relative path           | rel_path        | path[ZD_REL_PATH]
//   parent/next/first_file/first_folder            | files, folders for the two heads
//   prev_shown/next_shown                          | shown_prev, shown_next
//   view_flags          | row flags               | tree_flags      | view_flags
//   found_sides         | side flags              |                 | found_sides
//   row_flags           | state byte              | node_flags      | row_flags
//   row_index           | row number              | row_number      | list_index
//   sync_action[2]      | action bytes            | left/right_action | sync_action[2]
//   date_text[3]        | time texts              | date_text       | time_text[3]
//   status_text[3]      | status texts            | status_text12   | status_text[2]
#pragma once

#include <cstdint>

// Bits of the status mask, per side s = 0, 1, 2 (add s to the side-0 bit).
enum : int
{
    ZD_ST_PRESENT = 0,
    ZD_ST_NEWER = 3,
    ZD_ST_OLDER = 6,
    ZD_ST_IDENTICAL = 9,
    ZD_ST_DIFFERENT = 12,  // file: contents differ; folder: holds differences
    ZD_ST_RESERVED15 = 15, // shown as codes 9/10; never set by judging
    ZD_ST_NOT_COMPARED = 18,
    // The side could not be read (codes 17/18): a folder that does not open, a file
    // that cannot be read, an archive refused or damaged. The roll-up carries it up
    // before every other state.
    ZD_ST_ERROR = 21,
    ZD_ST_FOLDER = 24, // the row is a folder (no side)
    ZD_ST_FILE = 25,   // the row is a file (no side)
    // Folder: entries below it were left out by the hide lists; drawn with the marked
    // folder images (no side).
    ZD_ST_MARKED = 26,
    ZD_ST_SAME_TIME = 27,    // contents differ, the times are equal (or ignored)
    ZD_ST_ON_HIDE_LIST = 30, // marked by the user (no side)
};

constexpr uint64_t ZdStatusBit(int bit)
{
    return uint64_t{1} << bit;
}
constexpr uint64_t ZdSideBit(int group, int side)
{
    return ZdStatusBit(group + side);
}
// The per-side groups, for moving one side's state to another.
constexpr int kZdSideGroups[] = {ZD_ST_PRESENT,      ZD_ST_NEWER,     ZD_ST_OLDER,
                                 ZD_ST_IDENTICAL,    ZD_ST_DIFFERENT, ZD_ST_RESERVED15,
                                 ZD_ST_NOT_COMPARED, ZD_ST_ERROR,     ZD_ST_SAME_TIME};
constexpr uint64_t kZdPresentMask = 0x7;
// Bit 30 and every bit above it.
constexpr uint64_t kZdMarkAndAbove = ~uint64_t{0} << ZD_ST_ON_HIDE_LIST;

// row_flags bits.
enum : uint8_t
{
    ZD_ROW_DIFFERS = 0x01,   // summary class 1: the row differs
    ZD_ROW_IDENTICAL = 0x02, // summary class 2: the row is identical
    ZD_ROW_CLASS2 = 0x04,
    ZD_ROW_ROOT_CHAIN = 0x07, // the three low bits together: a root or top row
    ZD_ROW_UNJUDGED = 0x08,   // present everywhere without a judgement
    // Made from the compared root paths; its contents are not counted by the roll-up.
    ZD_ROW_ROOT = 0x10,
    ZD_ROW_BUSY = 0x20,    // being judged or updated; texts never from the caches
    ZD_ROW_CHANGED = 0x40, // contents changed by the latest scan
    ZD_ROW_REMOVE = 0x80   // to be removed at the next result update (synchronisation)
};

// view_flags bits.
enum : uint8_t
{
    ZD_VIEW_SHOWN = 0x01,
    ZD_VIEW_EXPANDED = 0x02,
    ZD_VIEW_NO_FOLDER = 0x10, // << s: side s has no folder at this level (its root lies deeper)
    ZD_VIEW_OWNS_PATHS = 0x80 // a folder row, which owns its path texts
};

// found_sides bits.
enum : uint8_t
{
    ZD_FOUND_PATH = 0x01, // << s: the row has a path (folder) or entry on side s
    ZD_FOUND_SEEN = 0x08  // << s: side s delivered the row in the latest scan
};

// incomplete bits.
enum : uint8_t
{
    ZD_INCOMPLETE_OWN = 0x01,  // << s
    ZD_INCOMPLETE_BELOW = 0x10 // << s
};

constexpr int kZdNumFilesCount = 60;
constexpr int ZD_REL_PATH = 3;

struct directory_result_file_data
{
    wchar_t* name;
    wchar_t* side_text[3];
    uint8_t disp_status[3]; // display status codes, compared as signed bytes
    uint8_t file_kind;      // 0 unknown yet, 1 text, 2 binary, 3 unknown, 4 folder, 5 archive
    uint64_t status;
    int64_t mod_time[3]; // wxDateTime values (milliseconds since the epoch)
    uint64_t size[3];
    uint64_t file_count; // folder: file rows below it (the roll-up counts its children)
    // The roll-up's kZdNumFilesCount counters: folder rows only, made by their first
    // roll-up (RowCounters); file rows, most of a tree, carry none.
    int32_t* num_files;
    wchar_t* path[4]; // side folder paths ending in "/", then the relative path
    directory_result_file_data* parent;
    directory_result_file_data* next;
    directory_result_file_data* files;
    directory_result_file_data* folders;
    directory_result_file_data* shown_prev;
    directory_result_file_data* shown_next;
    uint8_t view_flags;
    uint8_t found_sides;
    uint8_t row_flags;
    // The listing of this folder is not complete on side s (bit s: it could not be
    // read whole, an entry could not be examined, a damaged or refused archive, a
    // stopped run), or of a folder below it (bit 4 + s, kept by the roll-up). Merges,
    // deletions and synchronisations on such a side must refuse: ZdListingComplete.
    uint8_t incomplete;
    uint8_t entry_kind[3]; // ZdEntryKind per side of a file row
    uint8_t time_grain[3]; // TimeGrain per side: what its listing gave of mod_time
    int32_t list_index;
    int32_t error[3];     // FolderErrors code per side (0: none)
    uint32_t judged_with; // the JudgeSignature of the options that made the verdict
    uint8_t sync_flags;
    uint8_t sync_action[2];
    const wchar_t* status_text[2]; // pairs 1-2 and 2-3
    wchar_t* time_text[3];
    wchar_t* size_text[3];
    wchar_t* crc_text[3];
    wchar_t* link_text[3]; // a link's target text per side
    const wchar_t* type_text;
};

// Whether everything below row was listed on side s (0-2).
inline bool ZdListingComplete(const directory_result_file_data& row, int side)
{
    return ((row.incomplete | (row.incomplete >> 4)) & (1 << side)) == 0;
}

// A folder row's side s (0-2) was not listed: it could not be opened or read there, or
// a folder above it was not. What the side holds below it is not known, so the rows
// below that lack the side are unread there (an error without presence), not absent.
inline bool ZdSideNotListed(const directory_result_file_data& row, int side)
{
    return row.error[side] != 0 && (row.incomplete & (ZD_INCOMPLETE_OWN << side)) != 0;
}
