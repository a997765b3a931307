// The tree-list control of the second session-window family: the program's tree-list
// control (header, rows, selection, painting, mouse, keys and label editing) under
// the family's own class name, in the platform's look, made the toolkit's way (parent,
// id, position, size, style, validator, name) and creatable by name.
#pragma once

#include "treelist/orvTreeListCtrl.h"

#include <wx/validate.h>

extern const char zdTreeListControlNameString[];

class zdTreeListControl : public orvTreeListCtrl
{
public:
    zdTreeListControl() = default;
    zdTreeListControl(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTR_DEFAULT_STYLE,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = zdTreeListControlNameString);

    // False when the control window could not be made.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = zdTreeListControlNameString);

    // The scroll bars set again from the rows and columns, at the remembered position.
    void UpdateScrollbars();
    // Shows the end of the rows; the remembered position stays for the next adjustment.
    void ScrollToBottom();
    bool GetItemBold(const wxTreeItemId& item) const { return IsBold(item); }
    wxFont GetItemFont(const wxTreeItemId& item);
    // A fixed colour over the theme's; an invalid colour gives the row back to the theme.
    void SetItemTextColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour);
    // The colour the row paints in: the fixed one, else the theme's.
    wxColour GetItemTextColour(const wxTreeItemId& item) const;
    wxColour GetItemBackgroundColour(const wxTreeItemId& item) const;

private:
    wxDECLARE_DYNAMIC_CLASS(zdTreeListControl);
};
