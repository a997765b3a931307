// The row updates the merge, delete and synchronisation executor calls after each
// step it carried out (the folder controller implements them). Any thread: each call
// takes the result tree's lock.
#pragma once

#include <wx/string.h>

struct directory_result_file_data;

class FolderRowUpdates
{
public:
    virtual ~FolderRowUpdates() = default;

    // afterDelete 0: a copy or merge from sourceSide (1-3) within pair (1: sides 1-2,
    // 2: sides 2-3, 3: sides 1-3) that the executor reports done; 1: a deletion.
    // Returns the rows changed (copy) or 1 (deletion); 0 when nothing was done.
    virtual int UpdateResult(int afterDelete, directory_result_file_data* row, unsigned char pair,
                             unsigned char sourceSide, wxString& path1, wxString& path2,
                             wxString& path3, directory_result_file_data*& commonRow,
                             int requiredSide, int option, wxString* selection) = 0;
    // A copy the executor reports failed: the row keeps its state and shows the error
    // (errno or FolderErrors code) on targetSide (1-3).
    virtual void UpdateFailedCopy(directory_result_file_data* row, int targetSide, int error) = 0;
    virtual int UpdateParentalResult(directory_result_file_data* row) = 0;
};
