// The key assignments in the user's commands file: read with the safe XML reader, and
// written back by one read-modify-write that changes only the elements the page
// added, changed or removed and replaces the file atomically.
#pragma once

#include "menus/KeyAssignment.h"

#include <string>
#include <vector>

class zdxKeyAssignments;

// Appends one record per element of the file's root, in document order; false, with
// nothing appended, when the file cannot be read or has no root.
bool ReadKeyAssignments(const wxString& path, std::vector<zdxKeyAssignment>& records);

enum class zdxKeySave
{
    kUnchanged, // nothing to change: the file was not touched
    kWritten,
    kFailed, // the old file stays; error says why
};

struct zdxKeySaveResult
{
    zdxKeySave outcome = zdxKeySave::kUnchanged;
    std::string error;
};

// Applies the records' changes to the file at path. Records that stand for the
// catalogue, and a file that can no longer be read, start from the catalogue's file
// for a program of that version, so no command loses its keys or its label.
zdxKeySaveResult SaveKeyAssignments(const wxString& path, const zdxKeyAssignments& assignments,
                                    const wxString& version);
