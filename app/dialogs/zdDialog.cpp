/*
 * Gives derived dialogs their shared keyboard handling and button sizing. The key hook sees Return
 * and Escape before the focused control does, and a key that is not consumed is skipped so that it
 * takes its normal course. Button sizing runs when the window's own creation event arrives.
 */
#include "dialogs/zdDialog.h"

#include <wx/button.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdDialog, wxDialog);

wxBEGIN_EVENT_TABLE(zdDialog, wxDialog) EVT_INIT_DIALOG(zdDialog::OnInitDialog)
    EVT_WINDOW_CREATE(zdDialog::OnCreate) EVT_CHAR_HOOK(zdDialog::OnCharHook) wxEND_EVENT_TABLE()

        namespace
{

    wxButton* FindPushButton(wxWindow * parent, int id)
    {
        return dynamic_cast<wxButton*>(parent->FindWindow(id));
    }

} // namespace

void zdDialog::AutoSizeButtons()
{
    int width = 0;
    int height = 0;
    int alignY = 0;
    // The first pass only measures, because the common size is known once all buttons have been
    // seen: 75 by 25 and 90 by 23 give 90 by 25. Ids without a push button are passed over.
    for (int id : m_autoSizeButtonIds) {
        wxButton* button = FindPushButton(this, id);
        if (!button)
            continue;
        const wxRect rect = button->GetRect();
        width = std::max(width, rect.width);
        height = std::max(height, rect.height);
        if (id == m_autoSizeAlignId)
            alignY = rect.y;
    }
    for (int id : m_autoSizeButtonIds) {
        wxButton* button = FindPushButton(this, id);
        if (!button)
            continue;
        const wxRect old = button->GetRect();
        button->SetSize(old.x, alignY, width, height, wxSIZE_AUTO);
        button->SetMinSize(old.GetSize());
    }
}

void zdDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
}

void zdDialog::OnCreate(wxWindowCreateEvent& event)
{
    // Creation events of child windows travel up to here as well, so only the dialog's own may
    // trigger the sizing.
    if (event.GetEventObject() == this) {
        AutoSizeButtons();
        SetFocus();
    }
    event.Skip();
}

void zdDialog::OnCharHook(wxKeyEvent& event)
{
    bool consumed = false;
    if (event.GetKeyCode() == WXK_RETURN)
        consumed = HandleReturn(event);
    else if (event.GetKeyCode() == WXK_ESCAPE)
        consumed = HandleEscape();
    if (!consumed)
        event.Skip();
}

bool zdDialog::HandleReturn(const wxKeyEvent& event)
{
    // Return with a modifier key held is left to the focused control.
    if (event.HasAnyModifiers() || event.ShiftDown() || event.RawControlDown())
        return false;
    return EmulateButtonClickIfPresent(GetAffirmativeId());
}

bool zdDialog::HandleEscape()
{
    const int escapeId = GetEscapeId();
    // wxID_NONE turns Escape off. wxID_ANY tries the Cancel button first; if there is none, or
    // another id is set, the dialog is asked to close.
    if (escapeId == wxID_NONE)
        return false;
    if (escapeId == wxID_ANY && EmulateButtonClickIfPresent(wxID_CANCEL))
        return true;
    Close(false);
    return true;
}
