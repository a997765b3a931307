/*
 * Turns a delete question into four flags, one per side and one for All, and picks the side to
 * preselect from them. The path text is built separately from the same question.
 */
#include "dialogs/DeleteChoices.h"

#include <wx/intl.h>

namespace {

bool Deletable(const wxString& path, int exists)
{
    return !path.empty() && exists != 0;
}

// Looks at the paths alone: a side with a path is offered even when its exists flag is 0. The
// third flag keeps its initial false.
void DecideTwoWay(const ConfirmDialogStruct& q, zdxDeleteChoices& choices)
{
    choices.offered[0] = !q.firstPath.empty();
    choices.offered[1] = !q.secondPath.empty();
    choices.offered[3] = choices.offered[0] && choices.offered[1];
}

// A side whose copy is gone comes without a path; the sides still holding the item
// are offered, and All while two or more do.
void DecideThreeWay(const ConfirmDialogStruct& q, zdxDeleteChoices& choices)
{
    const wxString* paths[3] = {&q.firstPath, &q.secondPath, &q.thirdPath};
    const int flags[3] = {q.firstExists, q.secondExists, q.thirdExists};
    int count = 0;
    for (int side = 0; side < 3; ++side) {
        choices.offered[side] = Deletable(*paths[side], flags[side]);
        count += choices.offered[side] ? 1 : 0;
    }
    // With the first and third sides deletable, count is 2 and the flags become true, false, true,
    // true.
    choices.offered[3] = count >= 2;
}

} // namespace

zdxDeleteChoices DecideDeleteChoices(const ConfirmDialogStruct& question, int compareMode)
{
    zdxDeleteChoices choices;
    if (compareMode == 1 || compareMode == 7)
        DecideTwoWay(question, choices);
    else if (compareMode == 2)
        DecideThreeWay(question, choices);
    return choices;
}

int ChooseOfferedSide(const zdxDeleteChoices& choices, int proposed)
{
    // Negative values also become All, so side is a valid index from 0 to 3.
    const int side = (proposed >= 0 && proposed <= 2) ? proposed : zdxDELETE_ALL;
    if (choices.offered[side])
        return side;
    // If only the second side is offered and 0 was proposed, this returns 1.
    for (int other = 0; other < 4; ++other)
        if (choices.offered[other])
            return other;
    return -1;
}

wxString FullPathsText(const ConfirmDialogStruct& q, int compareMode)
{
    const bool first = Deletable(q.firstPath, q.firstExists);
    const bool second = Deletable(q.secondPath, q.secondExists);
    const bool third = Deletable(q.thirdPath, q.thirdExists);
    wxString text;
    if (first) {
        text = _("FIRST PATH:") + q.firstPath;
        if (second)
            text += "\n\n" + _("SECOND PATH:") + q.secondPath;
        if (third)
            text += "\n\n" + _("THIRD PATH:") + q.thirdPath;
    } else if (second) {
        text = _("PATH SECOND:") + q.secondPath;
        if (third)
            text += "\n\n" + _("PATH THIRD:") + q.thirdPath;
    } else if (compareMode == 2 && third) {
        text = _("PATH THIRD:") + q.thirdPath;
    }
    return text;
}
