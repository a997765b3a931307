// Asks for up to four column ranges of a text session in one field: the columns to
// compare (kind 1) or to ignore (kind 2). OK reads the text and stores it only when
// every range is sound; a refused text keeps the dialog open with a message.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class CCTextCompIgnoreDlg : public wxDialog
{
public:
    static constexpr int kRangesFieldId = 16009;

    CCTextCompIgnoreDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style);
    // The session whose ranges of kind the dialog edits; without one OK does nothing.
    void SetKind(int kind, stSessionSettings* session);
    // Fills the title, prompt and field each time the dialog is shown.
    void InitDialog() override;

private:
    void OnOkClick(wxCommandEvent& event);

    int m_kind = 0;
    stSessionSettings* m_session = nullptr;
    wxStaticText* m_prompt = nullptr;
    wxTextCtrl* m_ranges = nullptr;
    wxStaticText* m_hint = nullptr;
};
