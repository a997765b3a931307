// The question of a delete confirmation, filled by the folder merge and
// synchronisation executor: the item's path on each side, where it may be deleted, and
// the proposed side.
#pragma once

#include <wx/string.h>

struct ConfirmDialogStruct
{
    wxString firstPath; // empty when the item is not on that side
    wxString secondPath;
    wxString thirdPath;  // 3-way folder comparisons
    int firstExists = 0; // nonzero: the item exists there and may be deleted
    int secondExists = 0;
    int thirdExists = 0;
    int delType = 0; // 0 first, 1 second, 2 third, 3 all
};

// Answers of the delete confirmation (the modal result) and its sides.
enum
{
    zdxDELETE_YES = 1,
    zdxDELETE_YES_TO_ALL = 2,
    zdxDELETE_ABORT = 3,
    zdxDELETE_CANCEL = 4
};
enum
{
    zdxDELETE_FIRST = 0,
    zdxDELETE_SECOND = 1,
    zdxDELETE_THIRD = 2,
    zdxDELETE_ALL = 3
};
