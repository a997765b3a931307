// Edits the match filter of a folder comparison: one line of text, OK and Cancel.
// OK returns the text unchanged in m_filter; Cancel and the close box leave it empty.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CSetFolderFiltersDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSetFolderFiltersDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CSetFolderFiltersDlg() { Init(); }
    CSetFolderFiltersDlg(wxWindow* parent, int id = 10322,
                         const wxString& caption = _("File Filter"),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300),
                         long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    CSetFolderFiltersDlg(wxWindow* parent, const wxString& filter, int id = 10322,
                         const wxString& caption = _("File Filter"),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300),
                         long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxString m_filter;
    wxTextCtrl* m_filterField;

private:
    void Init();
    void OnOkClick(wxCommandEvent& event);
};
