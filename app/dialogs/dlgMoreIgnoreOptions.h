// Asks for a range of lines to ignore: from a line beginning with one text to a line
// beginning with another. OK returns both texts as typed in m_fromLine and m_toLine.
#pragma once

#include "dialogs/zdDialog.h"

class wxTextCtrl;

class dlgMoreIgnoreOptions : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(dlgMoreIgnoreOptions);
    wxDECLARE_EVENT_TABLE();

public:
    dlgMoreIgnoreOptions() { Init(); }
    dlgMoreIgnoreOptions(wxWindow* parent, int id = wxID_ANY,
                         const wxString& caption = wxEmptyString,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300),
                         long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    void SetFromLine(const wxString& text);
    void SetToLine(const wxString& text);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxString m_fromLine;
    wxString m_toLine;

private:
    void Init();
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxTextCtrl* m_fromField;
    wxTextCtrl* m_toField;
};
