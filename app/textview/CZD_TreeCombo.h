// The drop-down with which the user changes the sync action of one file pair of a
// folder synchronisation tree. Choosing an entry stores it on the tree's side of the
// row, adjusts the other side by the synchronisation rules, queues
// zdxEVT_UPDATE_AFTER_COMBO (client data: the row, not owned) to the tree when an
// action changed, and hides the drop-down.
// A folder tree creates one as its hidden child, hides it at every left click in the
// tree, and on a click in the action column of a row of its side calls
// ShowComboControl with the cell and then Show() and Raise().
// User-interface thread only.
#pragma once

#include <wx/choice.h>

struct directory_result_file_data;

class CZD_TreeCombo : public wxChoice
{
public:
    CZD_TreeCombo(wxWindow* parent, int id);

    // Fills the entries for the row's side (leftFlag 1: the left tree), selects the
    // row's current action and places the drop-down over the cell; returns 1.
    int ShowComboControl(const wxRect& cell, const wxRect& second, directory_result_file_data* row,
                         int leftFlag);

private:
    void OnCbnSelchange(wxCommandEvent& event);

    wxWindow* m_tree;
    directory_result_file_data* m_row = nullptr;
    int m_left = 0;
};
