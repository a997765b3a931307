// The question the Find Duplicates window asks before it deletes files: an information
// icon, the question, "Do not show this message again", Cancel and OK. Either button
// stores the negation of the tick in "Show Message if remove files from Find
// Duplicates", so a tick silences the later questions. A deletion that cannot be undone
// is asked without the tick: nothing may silence it.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;

class zdxFDMessageDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdxFDMessageDialog);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_DO_NOT_SHOW = 10054;

    zdxFDMessageDialog() = default;
    zdxFDMessageDialog(wxWindow* parent, wxWindowID id, const wxString& message,
                       const wxString& caption, const wxPoint& pos, const wxSize& size, long style,
                       bool offerSilence = true);
    ~zdxFDMessageDialog() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    static bool ShowToolTips() { return true; }

private:
    void CreateControls();
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void StoreSetting();

    wxCheckBox* m_doNotShow = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_ok = nullptr;
    wxString m_message;
    bool m_offerSilence = true;
};
