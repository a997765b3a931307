// What the path histories need of a compare window: its path combo boxes. The
// compare window implements it; tests use a fake. User-interface thread only.
#pragma once

#include <wx/string.h>

class zdxComboBox;

class zdxHistoryComboLink
{
public:
    virtual ~zdxHistoryComboLink() = default;
    // Inserts a path into a pane's history combo box and list, keeping
    // "<clear history>" last; the new index, or a negative value when nothing was
    // inserted.
    virtual int InsertStringTail(zdxComboBox* combo, unsigned char side, int position,
                                 const wxString& text, bool flag1, bool flag2) = 0;
    virtual int GetComboCount(zdxComboBox* combo) = 0;
    // Removes all items of the combo box.
    virtual void ClearCombo(zdxComboBox* combo) = 0;
};
