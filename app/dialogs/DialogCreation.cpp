#include "dialogs/DialogCreation.h"

#include <wx/sizer.h>

bool CreateDialogWithControls(wxDialog& dialog, wxWindow* parent, int id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style,
                              const std::function<void()>& createControls, const wxString& name)
{
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!dialog.wxDialog::Create(parent, id, caption, pos, size, style, name))
        return false;
    createControls();
    if (dialog.GetSizer())
        dialog.GetSizer()->SetSizeHints(&dialog);
    dialog.Centre(wxBOTH);
    return true;
}
