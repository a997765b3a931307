#include "dialogs/DeleteChoices.h"

#include <wx/intl.h>

namespace {

bool Deletable(const wxString& path, int exists)
{
    return !path.empty() && exists != 0;
}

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
    const int side = (proposed >= 0 && proposed <= 2) ? proposed : zdxDELETE_ALL;
    if (choices.offered[side])
        return side;
    for (int other = 0; other < 4; ++other)
        if (choices.offered[other])
            return other;
    return -1;
}

namespace {

// The offered sides whose flag is set, as "'First', 'Third'"; every: each offered side
// has it.
wxString OfferedSides(const bool (&flags)[3], const zdxDeleteChoices& choices, bool& every)
{
    const wxString names[3] = {_("'First'"), _("'Second'"), _("'Third'")};
    wxString sides;
    every = true;
    for (int side = 0; side < 3; ++side) {
        if (!choices.offered[side])
            continue;
        if (!flags[side]) {
            every = false;
            continue;
        }
        sides += (sides.empty() ? "" : ", ") + names[side];
    }
    return sides;
}

} // namespace

wxString DeleteFateNote(const ConfirmDialogStruct& question, const zdxDeleteChoices& choices)
{
    wxString note;
    bool every = false;
    const wxString forGood = OfferedSides(question.forGood, choices, every);
    if (!forGood.empty())
        note = every ? _("No trash can take it: it will be deleted permanently.")
                     : wxString::Format(_("No trash can take it on %s: there it will be "
                                          "deleted permanently."),
                                        forGood);
    const wxString toTrash = OfferedSides(question.toTrash, choices, every);
    if (!toTrash.empty())
        note += (note.empty() ? "" : "\n") +
                (every ? _("It will be moved to the Trash.")
                       : wxString::Format(_("On %s it will be moved to the Trash."), toTrash));
    return note;
}

bool GoesForGoodOnOffered(const ConfirmDialogStruct& question, const zdxDeleteChoices& choices)
{
    bool every = false;
    return !OfferedSides(question.forGood, choices, every).empty();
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
