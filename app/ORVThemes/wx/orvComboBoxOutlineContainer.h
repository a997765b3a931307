// The outline of a themed combo box: a plain control that hosts the combo with one
// pixel of margin on each side and shows the theme's button border colour there.
// The combo itself draws no border; the child goes with the container.
#pragma once

#include <wx/arrstr.h>
#include <wx/control.h>

namespace orvThemes {

class orvComboBox;

class orvComboBoxOutlineContainer : public wxControl
{
public:
    // The caller creates the combo with the container as parent, then calls Init(combo).
    orvComboBoxOutlineContainer(wxWindow* parent, int id, const wxSize& size);
    // Creates its own combo (theme context, id and the rest are the combo's).
    orvComboBoxOutlineContainer(int context, wxWindow* parent, int id, const wxString& value,
                                const wxPoint& pos, const wxSize& size,
                                const wxArrayString& choices, long style);

    void Init(orvComboBox* comboBox);
    orvComboBox* GetComboBox() const { return comboBox_; }

private:
    void Init();
    void PlaceComboBox(const wxSize& size);

    orvComboBox* comboBox_ = nullptr;
};

} // namespace orvThemes
