// Upkeep of the folder compare engine's records: releasing a row's texts, preparing
// a spare row or scan entry for reuse, and inserting a scan entry into its folder's
// name-ordered listing. Application-wide helpers that keep no state.
//
// The reuse protocol: the caller keeps one spare record and an int consumed flag,
// 1 when the record last prepared was linked somewhere (it must not be reused),
// 0 when it may be. InsertItemToList's inserted output is the next consumed flag.
#pragma once

#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"

// Releases name, side, digest and link texts (and the path texts when the row owns them,
// else only forgets them) and clears the shown-list links. Null does nothing.
void ClearDirFileData(directory_result_file_data* row);

// Releases the entry's name and digest text.
void ClearDirFindData(zdFindData* data);

// The row's roll-up counters, made all zero when it has none yet; null when they
// could not be allocated.
int32_t* RowCounters(directory_result_file_data* row);
// The row's counters, or kZdNumFilesCount zeros for a row without any.
const int32_t* RowCountersOrZero(const directory_result_file_data* row);

// Forgets the shared status and type texts, releases time and size texts, sets
// list_index to -1 and clears the synchronisation flags and actions.
void ClearOutPutDirFileData(directory_result_file_data* row);

// Makes row an all-zero row: the held one when consumed is 0, else a new one (the
// old pointer stays with whoever linked it). asFolder makes it a folder row that
// owns its paths. Sets consumed to 0; 1 on success, 0 when none could be allocated.
int InitDirFileData(directory_result_file_data*& row, int& consumed, int asFolder);

// The same for a scan entry. The third argument is not used.
int InitScanDirFileData(directory_file_data*& item, int& consumed, int unused);

// Inserts item into parent's folders (asFolder) or files list in name order (code
// values, case-sensitive). Without root or parent, item starts a listing: it is
// owned by root and becomes parent. A record of the same name (or a nameless one on
// either side) is updated from item instead (time, size, name, digest; replaced 1)
// and 0 is returned with item left unlinked. last is the record touched last; a
// walk continues from it when it is in the same list and sorts at or before item.
// Returns 1 when item was linked (inserted 1).
int InsertItemToList(directory_file_data*& parent, directory_file_data*& item,
                     directory_file_data* root, directory_file_data*& last, int& inserted,
                     int asFolder, int& replaced);
