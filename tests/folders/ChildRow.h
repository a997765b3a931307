// The row of a folder's file or folder of the given name, or null.
#pragma once

#include "folders/directory_result_file_data.h"

#include <wx/string.h>

inline directory_result_file_data* ChildRow(directory_result_file_data* folder,
                                            const wxString& name)
{
    for (directory_result_file_data* list : {folder->files, folder->folders})
        for (directory_result_file_data* row = list; row; row = row->next)
            if (name == row->name)
                return row;
    return nullptr;
}
