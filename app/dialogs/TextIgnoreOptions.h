// Edits one set of text ignore options: the four switches, the three line patterns and
// the lines skipped at both ends. The dialog works on its own copy; the caller takes it
// back only after OK. The tab switch and the from/to texts pass through unchanged.
//
// Callers either run it themselves (construct, ShowModal, GetTextIgnoreOptions after
// wxID_OK) or call EditTextIgnoreOptions.
#pragma once

#include "dialogs/zdDialog.h"
#include "diff/stTMSIgnoreOptions.h"

class wxCheckBox;
class wxButton;
class wxTextCtrl;

class TextIgnoreOptions : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(TextIgnoreOptions);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int kWindowId = 10176;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    TextIgnoreOptions() { Init(); }
    TextIgnoreOptions(wxWindow* parent, const stTMSIgnoreOptions& options, int id = kWindowId,
                      const wxString& caption = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = kStyle);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    // Shows the working copy in the controls; OK stays off until something changes.
    void SetSettingForTextCompareOpt();
    void GetTextIgnoreOptions(stTMSIgnoreOptions& options) const;

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

private:
    void Init();
    void CreateControls();
    void Changed();
    void OnCheck(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);

    stTMSIgnoreOptions m_options;
    wxCheckBox* m_blankLines;
    wxCheckBox* m_whiteSpace;
    wxCheckBox* m_case;
    wxCheckBox* m_lineEnds;
    wxTextCtrl* m_beginWith;
    wxTextCtrl* m_contain;
    wxTextCtrl* m_endWith;
    wxTextCtrl* m_firstLines;
    wxTextCtrl* m_lastLines;
    wxButton* m_ok;
};

// Shows options in the dialog, modal over parent, captioned "Text Ignore Options";
// true, with options changed to what was edited, when the user confirmed with OK.
bool EditTextIgnoreOptions(wxWindow* parent, stTMSIgnoreOptions& options);
