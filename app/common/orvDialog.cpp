#include "orvDialog.h"

#include <wx/button.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(orvDialog, wxDialog);

wxBEGIN_EVENT_TABLE(orvDialog, wxDialog) EVT_INIT_DIALOG(orvDialog::OnInitDialog)
    EVT_WINDOW_CREATE(orvDialog::OnCreate) EVT_CHAR_HOOK(orvDialog::OnCharHook)
        EVT_MENU(wxID_CLOSE, orvDialog::OnClose) EVT_BUTTON(wxID_CLOSE, orvDialog::OnClose)
            wxEND_EVENT_TABLE()

                orvDialog::orvDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

void orvDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
}

void orvDialog::OnCreate(wxWindowCreateEvent& event)
{
    AutoSizeButtons();
    event.Skip();
}

bool orvDialog::PressButton(int id)
{
    wxButton* button = wxDynamicCast(FindWindow(id), wxButton);
    if (!button)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

void orvDialog::CloseByEscape()
{
    const int escapeId = GetEscapeId();
    if (escapeId == wxID_NONE)
        return;
    if (escapeId == wxID_ANY && PressButton(wxID_CANCEL))
        return;
    Close();
}

void orvDialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (event.GetModifiers() == wxMOD_NONE && PressButton(GetAffirmativeId()))
            return;
    } else if (key == WXK_ESCAPE && GetEscapeId() != wxID_NONE) {
        CloseByEscape();
        return;
    }
    event.Skip();
}

void orvDialog::OnClose(wxCommandEvent&)
{
    CloseByEscape();
}

void orvDialog::AutoSizeButtons()
{
    std::vector<wxButton*> buttons;
    int width = 0, height = 0, top = 0;
    for (int id : m_autoSizeButtonIds) {
        wxButton* button = wxDynamicCast(FindWindow(id), wxButton);
        if (!button)
            continue;
        buttons.push_back(button);
        if (id == m_referenceButtonId)
            top = button->GetPosition().y;
        width = std::max(width, button->GetSize().x);
        height = std::max(height, button->GetSize().y);
    }
    for (wxButton* button : buttons) {
        const wxSize before = button->GetSize();
        button->SetSize(button->GetPosition().x, top, width, height);
        button->SetMinSize(before);
    }
}
