/*
 * Builds parts of a find dialog and hands the new controls back through reference parameters. Two
 * of the functions append a column to the caller's top sizer, while AddDirectionBox fills a row
 * the caller supplies, such as one in the returned left column. No events are bound here, so the
 * caller connects them by the ids it passed in. The dialog owns the controls and each sizer
 * belongs to the one it was added to.
 */
#include "dialogs/FindDialogLayout.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxBoxSizer* AddFindWhatRow(wxWindow* dialog, wxBoxSizer* top, int textId, wxStaticText*& label,
                           wxTextCtrl*& text)
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(textRow, 1, wxEXPAND | wxALL, 5);
    // The label is created empty; the caller sets its text through the reference.
    label = new wxStaticText(dialog, wxID_STATIC, wxEmptyString);
    textRow->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    text = new wxTextCtrl(dialog, textId);
    textRow->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return left;
}

void AddDirectionBox(wxWindow* dialog, wxSizer* row, int flags, int upId, const wxString& upLabel,
                     int downId, const wxString& downLabel, wxRadioButton*& up,
                     wxRadioButton*& down)
{
    auto* direction =
        new wxStaticBoxSizer(new wxStaticBox(dialog, wxID_ANY, _("Direction")), wxHORIZONTAL);
    row->Add(direction, 0, flags, 5);
    // wxRB_GROUP starts a new group and the next radio button joins it, so "down" must be created
    // right after "up" and without the flag for the two to exclude each other.
    up = new wxRadioButton(dialog, upId, upLabel, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    direction->Add(up, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    down = new wxRadioButton(dialog, downId, downLabel);
    direction->Add(down, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void AddFindButtons(wxWindow* dialog, wxBoxSizer* top, int findId, wxButton*& find, int closeId,
                    const wxString& closeLabel, wxButton*& close)
{
    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, 5);
    find = new wxButton(dialog, findId, _("&Find Next"));
    right->Add(find, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    close = new wxButton(dialog, closeId, closeLabel);
    right->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}
