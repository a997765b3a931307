// Tells the user that a file or folder could not be opened and names it; its
// "Do not show this message again" box switches the message off through a setting.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxCheckBox;
class wxButton;

class zdxFileErrorDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdxFileErrorDialog);
    wxDECLARE_EVENT_TABLE();

public:
    // Wordings (m_kind); any other value says "Cannot open " alone and acts as a file.
    enum
    {
        KIND_FILE = 1,
        KIND_FOLDER = 2,
        KIND_MESSAGE = 3 // the caller's message, with OK and Cancel
    };

    zdxFileErrorDialog() { Init(); }
    zdxFileErrorDialog(wxWindow* parent, int id, const int& kind,
                       const wxString& caption = _("ZandolinX Error!"),
                       const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(500, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    zdxFileErrorDialog(wxWindow* parent, const wxString& fileName, int id, const int& kind,
                       const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    zdxFileErrorDialog(wxWindow* parent, int id, const int& kind, wxString& message,
                       const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    // Shows name (several names one per line) and widens the dialog for it.
    void SetFileName(const wxString& name);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_fileNameStatic;
    wxCheckBox* m_doNotShowCheck;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    int m_kind = KIND_FILE;
    wxString m_customMessage;
    wxString m_fileName;

private:
    void Init();
    wxString Heading() const;
    void StoreCheck(bool always);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
};
