/*
 * Carries one row's sync action through the drop-down: ShowComboControl keeps the row and side and
 * stores each action code as client data, and OnCbnSelchange reads the chosen code back and
 * applies it to the kept row.
 */
#include "textview/CZD_TreeCombo.h"

#include "services/zdxEvents.h"
#include "textview/model/SyncActionChoice.h"

CZD_TreeCombo::CZD_TreeCombo(wxWindow* parent, int id)
    : wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0), m_tree(parent)
{
    Bind(wxEVT_CHOICE, &CZD_TreeCombo::OnCbnSelchange, this);
}

int CZD_TreeCombo::ShowComboControl(const wxRect& cell, const wxRect&,
                                    directory_result_file_data* row, int leftFlag)
{
    m_left = leftFlag;
    m_row = row;
    // With no row the list stays as it was, and m_row is now null, so a later choice changes
    // nothing.
    if (!row)
        return 1;
    Clear();
    for (const textview::SyncActionEntry& entry : textview::SyncActionEntries(leftFlag == 1))
        Append(entry.text, reinterpret_cast<void*>(static_cast<wxUIntPtr>(entry.code)));
    const int selection =
        textview::SyncActionSelection(textview::CurrentSyncAction(*row, leftFlag == 1));
    SetMinSize(cell.GetSize());
    SetMaxSize(cell.GetSize());
    // A cell at y 40 with height 18 puts the control at y 58, directly below it.
    SetSize(cell.x, cell.y + cell.height, cell.width, cell.height);
    Show();
    SetFocus();
    SetSelection(selection);
    return 1;
}

void CZD_TreeCombo::OnCbnSelchange(wxCommandEvent&)
{
    const int selection = GetSelection();
    if (selection != wxNOT_FOUND && m_row) {
        const auto code =
            static_cast<uint8_t>(reinterpret_cast<wxUIntPtr>(GetClientData(selection)));
        if (textview::ChooseSyncAction(*m_row, m_left == 1, code)) {
            auto* event = new orvCommandEvent(zdxEVT_UPDATE_AFTER_COMBO, -1);
            event->SetClientData(m_row);
            // The queue takes the event over and delivers it later, so the row must still exist
            // then.
            m_tree->GetEventHandler()->QueueEvent(event);
        }
    }
    Hide();
}
