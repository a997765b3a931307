// The save-merge dialog of a text comparison: one row per file with a tick, the name
// the file is saved under and a browse button, and the choice of which files to show
// after the save. A remote copy shows its remote name and cannot be renamed. The
// third row is hidden in a 2-way comparison.
#pragma once

#include "dialogs/zdDialog.h"
#include "textcompare/stSaveMergeChoice.h"

#include <functional>

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CSaveMerge : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSaveMerge);
    wxDECLARE_EVENT_TABLE();

public:
    // The save dialog that browsing opens, as ZD_GetSaveFileNameW: file number, the
    // field's text, and a 783-character buffer that receives the chosen name; true on OK.
    using SaveNameChooser = std::function<bool(unsigned char, wxString&, wchar_t*)>;

    static constexpr std::size_t kNameChars = 782;

    CSaveMerge() { Init(); }
    CSaveMerge(int toRemote, int threeWay, wxWindow* parent, int id = 17010,
               const wxString& caption = _("Save files"), const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(400, 300),
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void setBooleanData(int remote1, int remote2, int remote3, unsigned short nonText1,
                        unsigned short nonText2, unsigned short nonText3, int url1, int url2,
                        int url3, int alias1, int alias2, int alias3);
    // Each given name (null keeps the old one) is stored, cut to 782 characters, and shown.
    void set_fnames(const wchar_t* name1, const wchar_t* name2, const wchar_t* name3);
    void set_FtpNames(const wxString& n1, const wxString& n2, const wxString& n3);
    void get_FtpNames(wxString& n1, wxString& n2, wxString& n3) const;
    void set_PageNames(const wxString& n1, const wxString& n2, const wxString& n3);
    void get_PageNames(wxString& n1, wxString& n2, wxString& n3) const;
    void set_AliasNames(const wxString& n1, const wxString& n2, const wxString& n3);
    void get_AliasNames(wxString& n1, wxString& n2, wxString& n3) const;
    // File 1-3: its name, or its remote name for a remote copy; empty otherwise.
    wxString get_Name(int file) const;
    // Sets the fields, buttons, the "New" choice and OK up before showing.
    void InitControls();

    // The tick of file 1-3.
    bool IsChecked(int file) const;
    void SetChecked(int file, bool checked);
    int GetToRemote() const { return m_toRemote; }

    // Fills the dialog from a choice, and reads the ticks and names back into it.
    void SetChoice(const stSaveMergeChoice& choice);
    void GetChoice(stSaveMergeChoice& choice) const;

    void SetSaveNameChooser(SaveNameChooser chooser) { m_chooser = std::move(chooser); }

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxCheckBox* m_check[3];
    wxTextCtrl* m_field[3];
    wxButton* m_browse[3];
    wxStaticText* m_label[3];
    wxRadioButton* m_old;
    wxRadioButton* m_new;
    wxButton* m_ok;

private:
    struct FileData
    {
        wxString name;
        wxString remoteName;
        wxString pageName;
        wxString aliasName;
        int remote = 0;
        unsigned short nonText = 0;
        int urlDownload = 0;
        int alias = 0;
    };

    void Init();
    // One of the three files' name fields, all at once.
    void SetNames(wxString FileData::*field, const wxString& n1, const wxString& n2,
                  const wxString& n3);
    void GetNames(wxString FileData::*field, wxString& n1, wxString& n2, wxString& n3) const;
    // The file (0-2) whose control has this id, -1 for none.
    int FileOfControl(int id) const;
    bool HasRow(int file) const { return file < 2 || m_threeWay; }
    void UpdateOk();
    void EnableRow(int file);
    void OnCheck(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    int m_toRemote = 0;
    int m_threeWay = 0;
    FileData m_files[3];
    SaveNameChooser m_chooser;
};

// Shows the save-merge dialog for a choice and, on OK, takes the ticks and names back
// into it; false when the user cancelled.
bool ShowSaveMergeDialog(wxWindow* parent, stSaveMergeChoice& choice);
