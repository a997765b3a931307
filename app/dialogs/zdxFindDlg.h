// The modeless Find dialog of the text compare modes. Each Find Next searches the
// compare window active at that moment; Cancel, the close box and Escape ask the main
// window to destroy the dialog (zdxEVT_FIND_CLOSE_EVENT, id 20062).
#pragma once

#include "dialogs/TextFindHost.h"
#include "dialogs/zdDialog.h"

class wxStaticText;
class wxTextCtrl;
class wxCheckBox;
class wxRadioButton;
class wxButton;

class zdxFindDlg : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdxFindDlg);
    wxDECLARE_EVENT_TABLE();

public:
    zdxFindDlg() { Init(); }
    zdxFindDlg(zdxTextFindHost* host, wxWindow* parent, const wxString& text, int id = 10055,
               const wxString& caption = _("Find"), const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(400, 300),
               long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_label;
    wxTextCtrl* m_findText;
    wxCheckBox* m_wholeWord;
    wxCheckBox* m_matchCase;
    wxRadioButton* m_up;
    wxRadioButton* m_down;
    wxButton* m_findNext;
    wxButton* m_cancel;
    wxString m_initialText;

private:
    void Init();
    void PostClose();
    void OnCloseWindow(wxCloseEvent& event);
    void OnEnChangeEdit1(wxCommandEvent& event);
    void OnWholeWordCheck(wxCommandEvent& event);
    void OnMatchCaseCheck(wxCommandEvent& event);
    void OnFindNextClick(wxCommandEvent& event);
    void OnFindCloseClick(wxCommandEvent& event);

    zdxTextFindHost* m_host = nullptr;
};
