// Edits the folder explorer's named file filters: a two-column list of description
// and pattern, fields to edit the selected row, New Filter and Delete Filter. OK
// composes the filter text into m_filters and the setting "Explorer Filter".
#pragma once

#include "dialogs/FilterListText.h"
#include "dialogs/zdDialog.h"

class wxTextCtrl;
class wxListCtrl;
class wxListEvent;
class wxSpinButton;
class wxSpinEvent;

class dlgSetFilters : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(dlgSetFilters);
    wxDECLARE_EVENT_TABLE();

public:
    dlgSetFilters() { Init(); }
    dlgSetFilters(wxWindow* parent, const wxString& filters, int id = 10597,
                  const wxString& caption = _("Set Filters"),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    std::vector<zdxFilterRow> Rows() const;

    wxString m_filters;
    int m_selectedRow = -1;
    wxTextCtrl* m_description;
    wxTextCtrl* m_pattern;
    wxListCtrl* m_list;

private:
    bool m_selectingRow = false;
    void Init();
    void SelectRow(long row);
    void ShowRow(long row);
    void MoveSelection(bool up);
    void OnCloseWindow(wxCloseEvent& event);
    void OnUpdateDesc(wxCommandEvent& event);
    void OnUpdatedFilter(wxCommandEvent& event);
    void OnNewFilter(wxCommandEvent& event);
    void OnFilterSelected(wxListEvent& event);
    void OnDeleteFilter(wxCommandEvent& event);
    void OnFilterUp(wxSpinEvent& event);
    void OnFilterDown(wxSpinEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
};
