// Which sides the delete confirmation offers, and the full-path text of "View full
// Path". Pure logic, decided by the compare mode of the window that asked.
#pragma once

#include "dialogs/ConfirmDialogStruct.h"

#include <array>

struct zdxDeleteChoices
{
    std::array<bool, 4> offered{}; // by side: first, second, third, all

    bool Any() const { return offered[0] || offered[1] || offered[2] || offered[3]; }
};

// Folder modes 1 and 7 offer the sides with a path (the third never), and All when
// both have one; 3-way mode 2 offers the sides with a path and the exists flag set,
// and All for two or more of them. Every other mode (and no asking window, mode -1)
// offers nothing.
zdxDeleteChoices DecideDeleteChoices(const ConfirmDialogStruct& question, int compareMode);

// The side to preselect: the proposed one (any value above 2 meaning All) when it is
// offered, else the first offered one in the order first, second, third, All; -1 when
// nothing is offered. A side the user cannot see is never chosen.
int ChooseOfferedSide(const zdxDeleteChoices& choices, int proposed);

// The message of "View full Path"; empty when no side qualifies.
wxString FullPathsText(const ConfirmDialogStruct& question, int compareMode);
