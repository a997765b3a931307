// Orders the result rows below a folder row by one column of one side: each folder's
// files and folders lists on their own, every folder below too. Ties keep their
// order, so a second key sorted before stays in force.
#pragma once

struct directory_result_file_data;

// column: 1 name, 2 size, 3 date, 6 type, 7 status (any other: name); side 1-3;
// direction 1 ascending, -1 descending. The caller holds the engine's tree lock.
void SortFolderRows(directory_result_file_data* row, int side, int column, int direction);
