// The question a changed file raises: reload it (Yes), keep it (No), reload every
// file of the session (All), or keep them all and ask nothing more this time (None,
// also Escape and the close box). One dialog per question; the caller's check records
// the times and reads the files again.
#pragma once

#include <wx/dialog.h>

class wxStaticText;

class CCDetectFilesOnChage : public wxDialog
{
public:
    enum class Choice
    {
        Yes,
        No,
        All,
        None
    };
    static constexpr int kAllId = 15007;
    static constexpr int kMessageId = 15006;

    CCDetectFilesOnChage(wxWindow* parent, const wxString& message, wxWindowID id = 15005,
                         const wxString& caption = wxString(),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300),
                         long style = wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                      wxTAB_TRAVERSAL);

    // What the user chose; None until a button was clicked.
    Choice GetChoice() const { return m_choice; }
    wxString GetMessage() const;

private:
    void CreateControls();
    // Yes and All end with wxID_OK, No with wxID_NO, None with wxID_CANCEL.
    void Answer(Choice choice, int result);

    wxStaticText* m_message = nullptr;
    Choice m_choice = Choice::None;
};
