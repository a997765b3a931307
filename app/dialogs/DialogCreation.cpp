#include "dialogs/DialogCreation.h"

#include "appgui/OwnerCentring.h"

#include <wx/sizer.h>

#include <algorithm>

bool CreateDialogWithControls(wxDialog& dialog, wxWindow* parent, int id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style,
                              const std::function<void()>& createControls, const wxString& name)
{
    // Keeps command events of the dialog's controls from rising to the parent window's handlers.
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!dialog.wxDialog::Create(parent, id, caption, pos, size, style, name))
        return false;
    createControls();
    // Fits the window to its controls and makes that its minimum size, so centring has to come
    // afterwards.
    if (dialog.GetSizer())
        dialog.GetSizer()->SetSizeHints(&dialog);
    CentreOnOwner(dialog);
    return true;
}

void WidenForTitle(wxDialog& dialog)
{
    // The picture and three buttons of a title bar, with their margins.
    constexpr int kBarControls = 130;
    wxFont bold = dialog.GetFont();
    bold.MakeBold();
    int width = 0;
    dialog.GetTextExtent(dialog.GetTitle(), &width, nullptr, nullptr, nullptr, &bold);
    const int needed = width + kBarControls;
    const wxSize size = dialog.GetSize();
    if (size.x >= needed)
        return;
    // The minimum grows too, so the user cannot shrink the title out of view. A title 400 wide
    // needs 530: a 300-wide dialog becomes 530 wide and keeps its height.
    wxSize minimum = dialog.GetMinSize();
    minimum.x = std::max(minimum.x, needed);
    dialog.SetMinSize(minimum);
    dialog.SetSize(needed, size.y);
    CentreOnOwner(dialog);
}
