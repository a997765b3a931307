// Roll-up of a folder row from its children: counting each child's status into the
// folder's 60 counters, adding a child folder's counters, and deriving the folder's
// own status bits from them. Application-wide helpers that keep no state.
//
// Counters 0 to 29 count child files, 30 to 59 child folders at the same offsets:
// 0 lacks the middle side (sides 0 and 1 in play), 1 lacks side 0 or 2 while the
// middle is in play, 2 lacks the middle (sides 1 and 2 in play), 3-11 status bits
// 3-11, 12-14 differs as seen from side 0, 1, 2, 15-17 bits 15-17, 18-20 folders
// left uncompared by a non-recursive comparison, 21-23 bits 21-23, 27-29 bits
// 27-29; 24-26 are never counted for files, and 54-56 count child folders held on
// both sides of a pair whose row shows a difference on side 0, 1, 2.
//
// The engine's order for one folder row: clear its counters and reduce its status
// to bits 0-2; CreateNumFiles(1, ...) per child file; per child folder, OR
// CreateFolderStatus(child) into the child's status, CopyNumFiles(child, row),
// CreateNumFiles(0, ...); finally OR CreateFolderStatus(row) into the row's status.
#pragma once

#include <cstdint>

// Counts one child (its status mask) into a folder's counters. isFile is 1 for a
// child file; sidesInPlay has bit s set for each side in the session; recursive is
// the session's recursive-comparison setting. A missing array does nothing.
void CreateNumFiles(int isFile, uint64_t status, int32_t* counters, uint64_t sidesInPlay,
                    int recursive);

// Adds the 60 counters of from to to; 60, or 0 (nothing added) when either is missing.
int CopyNumFiles(const int32_t* from, int32_t* to);

// The folder's status bits: bit 24 and one bit per side present in bits 0-2 of
// status. emptyFolder: no child files and no child folders; syncMode: a
// synchronisation session. A missing array gives bit 24 alone.
uint64_t CreateFolderStatus(const int32_t* counters, uint64_t status, int emptyFolder,
                            int syncMode);
