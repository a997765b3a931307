// Base of the remote-files library's dialogs: Return presses the affirmative button and
// Escape the cancel button (or closes the dialog as its close box would), and a listed
// set of buttons can be given one common size and vertical position.
#pragma once

#include <wx/dialog.h>

#include <vector>

class orvDialog : public wxDialog
{
public:
    orvDialog() = default;
    orvDialog(wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);

    // Every listed button takes the largest width and height among them and the vertical
    // position of the reference button (0 when it is not among them), keeping its own
    // horizontal position; its minimum size becomes the size it had before.
    void AutoSizeButtons();

    std::vector<int> m_autoSizeButtonIds;
    int m_referenceButtonId = 0;

protected:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCommandEvent& event);

private:
    // Presses the button with that id; false when there is none.
    bool PressButton(int id);
    // Escape and the close command: the cancel button, or a close request.
    void CloseByEscape();

    wxDECLARE_DYNAMIC_CLASS(orvDialog);
    wxDECLARE_EVENT_TABLE();
};
