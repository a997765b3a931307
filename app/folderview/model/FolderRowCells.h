// Which cells a result record fills in one side's folder view: the columns set, at
// which control positions, and which of them are left blank.
#pragma once

#include "folderview/model/FolderColumnList.h"

#include <vector>

struct FolderCellPlan
{
    int column;   // FolderColumnId
    int position; // control column
    bool blank;   // set to the empty text
};

struct FolderRowFacts
{
    bool placeholder = false; // the record is not on this side
    bool crcConfirmed = false;
    bool hasStatusText = false; // the record has the status text this side shows
};

// The name column is not in the plan: the row's own text fills it.
std::vector<FolderCellPlan> PlanFolderRowCells(const FolderColumnList& columns, int compareMode,
                                               const FolderRowFacts& facts);
