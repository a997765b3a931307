// The program's own modal message box: an icon, the message, one of four button sets
// and, with three of them, "Do not show this message again". The answer is the modal
// result (Yes 2, OK 4, No 8, Yes to All 12, No to All 13, Abort 14 also for the close
// box, Cancel 16); the check box state is read from m_dontShowChecked afterwards.
#pragma once

#include "services/PromptService.h"

#include <wx/dialog.h>

class wxStaticBitmap;
class wxStaticText;
class wxCheckBox;
class wxButton;

class CMessageBoxEx : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CMessageBoxEx);

public:
    // Button sets (m_buttonSet); every other value behaves as the OK set. The toolkit's
    // no-default bit may be added to a set: No then has the focus and answers Return.
    enum
    {
        SET_OK = 4,
        SET_YES_NO = 10,
        SET_YES_NO_CANCEL = 26,
        SET_YES_NO_ALL_CANCEL = 58
    };

    CMessageBoxEx() { Init(); }
    CMessageBoxEx(const wchar_t* message, int buttonSet, int iconKind, bool withAbort,
                  wxWindow* parent, int id = 10215, const wxString& caption = wxString(),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(631, 233),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    void UpdateWindowHeight();
    static void UpdateItemRectOnDLG(wxWindow* item, const wxRect* dialogRect, int dy);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticBitmap* m_messageIcon;
    wxStaticText* m_messageStatic;
    wxCheckBox* m_bDoNotShowAgain;
    wxButton* m_btnOK;
    wxButton* m_btnAbort;
    wxButton* m_btnYesToAll;
    wxButton* m_btnNotoAll;
    wxButton* m_btnYNYANACCancel;
    wxButton* m_btnYNYANACNo;
    wxButton* m_btnYNYANANCYes;
    wxButton* m_btnYNCCancel;
    wxButton* m_btnYNCNo;
    wxButton* m_btnYNCYes;
    wxButton* m_btnYESNONo;
    wxButton* m_btnYNYes;
    bool m_dontShowChecked = false;
    wxString m_message;
    int m_buttonSet = SET_OK;
    int m_iconKind = wxICON_INFORMATION;
    bool m_withAbort = false;
    bool m_noDefault = false; // No (not Yes) answers Return

private:
    void Init();
    wxButton* AddButton(wxSizer* row, int id, const char* name, const wxString& label);
    void BindHandlers();
    void ChooseButtons();
    void FocusDefaultAnswer();
    void SetIcon();
    void OnAnswer(wxCommandEvent& event);
    void Onm_bDoNotShowAgainClick(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
};

// Shows the box for question on the user-interface thread (parent may be null) and
// returns the answer and the check box state; the window side of the prompt service
// calls it. withAbort adds Abort to the OK set.
zdxMessageBoxExReply RunMessageBoxEx(const zdxMessageBoxExQuestion& question, wxWindow* parent,
                                     bool withAbort);
