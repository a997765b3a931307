// Base of most of the program's dialogs: Return clicks the affirmative button,
// Escape clicks Cancel or closes the window, and a chosen set of buttons can be
// given one common size once the native window exists.
#pragma once

#include <wx/dialog.h>

#include <vector>

class zdDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdDialog);
    wxDECLARE_EVENT_TABLE();

public:
    zdDialog() = default;

    // Gives the listed push buttons the largest width and height among them and the
    // y position of the alignment button (0 when none of them has that id).
    void AutoSizeButtons();

protected:
    // Meant to be filled before the window is created; no dialog does so yet.
    std::vector<int> m_autoSizeButtonIds;
    int m_autoSizeAlignId = 0;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnCharHook(wxKeyEvent& event);
    bool HandleReturn(const wxKeyEvent& event);
    bool HandleEscape();
};
