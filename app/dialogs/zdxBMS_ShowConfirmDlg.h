// The question before a long smart binary comparison: Yes compares, No does not, and
// "Do not show this message again" keeps the answer for the compare window's life.
// The answer goes into the window's zdxBinarySmartConfirm, not the modal result.
#pragma once

#include "binary/BinarySmartConfirm.h"
#include "services/PromptService.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxButton;

class zdxBMS_ShowConfirmDlg : public wxDialog
{
    wxDECLARE_EVENT_TABLE();

public:
    zdxBMS_ShowConfirmDlg(zdxBinarySmartConfirm* frame, wxWindow* parent, int id = 10039,
                          const wxString& caption = _("ZandolinX"),
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(400, 300),
                          long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    // What the dialog asks, for a prompt service that answers in its place.
    static zdxMessageBoxExQuestion Question();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxCheckBox* m_doNotShow = nullptr;
    wxButton* m_yes = nullptr;
    wxButton* m_no = nullptr;

private:
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);

    zdxBinarySmartConfirm* m_frame;
};
