// Asks for the password of a protected archive entry: one masked field, OK and
// Cancel. OK is enabled while the field holds text; Return in the field ends the
// dialog with OK whatever it holds, Escape and the close box with Cancel. The answer
// is m_password, read after the dialog closes; it is never shown or logged.
#pragma once

#include "dialogs/zdDialog.h"

class wxButton;
class wxMouseEvent;
class wxStaticText;
class wxTextCtrl;

class Passwordrequired : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(Passwordrequired);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        kDialogId = 10302,
        kLabelId = 5105,
        kFieldId = 10305,
        kOkId = 10361,
        kCancelId = 10362,
        kOk = 5100,
        kCancel = 5101
    };

    Passwordrequired() { Init(); }
    Passwordrequired(const wxString& password, bool repack, wxWindow* parent, int id = kDialogId,
                     const wxString& caption = _("Password required to read archive!"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                  wxTAB_TRAVERSAL);

    // The dialog as the main window shows it for a password request: password is the
    // initial text in and the typed text out; answers kOk or kCancel.
    static int Ask(wxWindow* parent, bool repack, wxString& password);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    void UpdateOKBtnState();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_label;
    wxTextCtrl* m_passwordField;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    wxString m_password;
    bool m_repack;

private:
    void Init();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnPasswordTextChange(wxCommandEvent& event);
    void OnBtnOkClick(wxCommandEvent& event);
    void OnBtnCancelClick(wxCommandEvent& event);
    void OnTextKeyUp(wxKeyEvent& event);
    void OnArrowMotion(wxMouseEvent& event);
};
