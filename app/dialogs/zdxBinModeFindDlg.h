// The modal Find dialog of the binary compare modes: each Find Next writes the
// request into the compare window's find record and asks the controller to search.
#pragma once

#include "dialogs/BinFindTarget.h"
#include "dialogs/zdDialog.h"

class wxStaticText;
class wxTextCtrl;
class wxCheckBox;
class wxRadioButton;
class wxButton;

class zdxBinModeFindDlg : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdxBinModeFindDlg);
    wxDECLARE_EVENT_TABLE();

public:
    zdxBinModeFindDlg() { Init(); }
    // params and text are accepted and not used: the record is reached through frame
    // and the field starts empty.
    zdxBinModeFindDlg(zdxBinFindTarget* frame, stBinFindParams* params, wxWindow* parent,
                      const wxString& text, int id = 10041, const wxString& caption = _("Find"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_label;
    wxTextCtrl* m_findText;
    wxCheckBox* m_ascii;
    wxCheckBox* m_matchCase;
    wxRadioButton* m_up;
    wxRadioButton* m_down;
    wxButton* m_findNext;
    wxButton* m_close;

private:
    void Init();
    void OnCloseWindow(wxCloseEvent& event);
    void OnFindASCIICheck(wxCommandEvent& event);
    void OnFindNextClick(wxCommandEvent& event);

    zdxBinFindTarget* m_frame = nullptr;
};
