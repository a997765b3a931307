// The pieces of layout both Find dialogs share, made in the order that gives their
// tab order: the left column with its "Find what:" row, the direction box, and the
// right column with the two buttons.
#pragma once

class wxBoxSizer;
class wxButton;
class wxRadioButton;
class wxSizer;
class wxStaticText;
class wxString;
class wxTextCtrl;
class wxWindow;

// Adds the left column to top and fills its first row; returns the column.
wxBoxSizer* AddFindWhatRow(wxWindow* dialog, wxBoxSizer* top, int textId, wxStaticText*& label,
                           wxTextCtrl*& text);

// Adds the "Direction" box with its two radio buttons to row, with the given flags.
void AddDirectionBox(wxWindow* dialog, wxSizer* row, int flags, int upId, const wxString& upLabel,
                     int downId, const wxString& downLabel, wxRadioButton*& up,
                     wxRadioButton*& down);

// Adds the right column with the find button over the closing button.
void AddFindButtons(wxWindow* dialog, wxBoxSizer* top, int findId, wxButton*& find, int closeId,
                    const wxString& closeLabel, wxButton*& close);
