// The folder session's drop-down of synchronisation actions: one per view, shown over
// a row's Action cell when the user presses it.
#include "comparewindow/zdxFolderCompareWindow.h"

#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "services/zdxEvents.h"
#include "textview/CZD_TreeCombo.h"

#include <algorithm>

namespace {

// The room the drop-down needs to show its longest entry.
wxSize ActionChoiceSize(wxChoice& choice)
{
    for (const wxString& text : {_("Copy-->"), _("<--Copy"), _("Delete"), _("None")})
        choice.Append(text);
    const wxSize size = choice.GetBestSize();
    choice.Clear();
    return size;
}

} // namespace

void zdxFolderCompareWindow::MakeActionChoice(CZDTreeCtrlEx& view, int side)
{
    m_actionChoices[side - 1] = new CZD_TreeCombo(&view, 1893);
    m_actionChoices[side - 1]->Hide();
    m_actionChoiceSize = ActionChoiceSize(*m_actionChoices[side - 1]);
    view.Bind(zdxEVT_UPDATE_AFTER_COMBO, [this, side](orvCommandEvent& event) {
        OnActionChosen(side, static_cast<directory_result_file_data*>(event.GetClientData()));
    });
}

// A press on a row's action cell on its own side offers the actions there; any other
// press hides the drop-down.
void zdxFolderCompareWindow::OnCellPressed(int side, directory_result_file_data* row, int columnId,
                                           const wxRect& cell)
{
    CZD_TreeCombo* choice = side >= 1 && side <= 3 ? m_actionChoices[side - 1] : nullptr;
    if (!choice)
        return;
    choice->Hide();
    if (!row || columnId != ZD_COL_ACTION || cell.IsEmpty() || IsBusy())
        return;
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        if (!m_modes->TakesUserAction(*row, side))
            return;
    }
    // A row is lower and an action cell narrower than the toolkit's drop-down needs to
    // show its text: it grows over the cell's centre and ends at the cell's right edge.
    wxRect over = cell;
    over.height = std::max(cell.height, m_actionChoiceSize.y);
    over.width = std::max(cell.width, m_actionChoiceSize.x);
    over.x = cell.GetRight() + 1 - over.width;
    over.y = cell.y - (over.height - cell.height) / 2;
    // The drop-down stands one of its heights below the top it is given.
    over.y -= over.height;
    choice->ShowComboControl(over, over, row, side == 1 ? 1 : 0);
    choice->Show();
    choice->Raise();
}

void zdxFolderCompareWindow::OnActionChosen(int side, directory_result_file_data* row)
{
    if (row && !m_closing.load() && side >= 1 && side <= 2)
        m_modes->ChangeRowAction(*row, side, row->sync_action[side - 1]);
}

void zdxFolderCompareWindow::HideActionChoices()
{
    for (CZD_TreeCombo* choice : m_actionChoices)
        if (choice)
            choice->Hide();
}
