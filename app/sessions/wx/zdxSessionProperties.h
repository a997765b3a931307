// The session properties dialog: every option of one session on the page of its mode
// (text, binary or folder), the other pages left out of the notebook. The controls
// copy what the user does into the model (sessions/SessionPropertiesModel.h) and
// follow its enabling rules; OK, Apply and OK and Run store through the model and
// apply the accepted values to the open compare window when one is given.
// User-interface thread only.
#pragma once

#include "dialogs/zdDialog.h"
#include "sessions/SessionPropertiesModel.h"

#include <functional>

class orvCommandEvent;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
class zdxSessionPropertiesTarget;

class zdxSessionProperties : public zdDialog
{
public:
    static constexpr int kWindowId = 10290;
    static constexpr long kStyle =
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
    // A file or folder chooser: start, title; false when cancelled.
    using Chooser =
        std::function<bool(const wxString& start, const wxString& title, wxString& path)>;

    // mode: the session record's mode; target: the open compare window showing the
    // session (null for a saved or new one), which Apply and OK change.
    zdxSessionProperties(wxWindow* parent, const wxString& sessionString, int mode,
                         bool sessionOpen, bool allowPageChange,
                         zdxSessionPropertiesTarget* target = nullptr);

    SessionPropertiesModel& Model() { return m_model; }
    const stSessionPropertiesResult& Result() const { return m_model.Result(); }
    // The group holding the session, shown in the page's read-only group box.
    void SetGroupName(const wxString& name);
    void SetFileChooser(Chooser chooser) { m_fileChooser = std::move(chooser); }
    void SetFolderChooser(Chooser chooser) { m_folderChooser = std::move(chooser); }
    // Whether path names a file (a folder); when not, a box asks for a valid path.
    bool CheckFile(const wxString& path);
    bool CheckDirectory(const wxString& path);
    // The folder confirmed last in a folder browser of any of these dialogs.
    static wxString& LastFolderBrowsed();

    wxNotebook* Notebook() const { return m_notebook; }
    wxTextCtrl* NameBox() const;
    wxTextCtrl* GroupBox() const;
    wxTextCtrl* PathBox(int side) const;

private:
    void CreateControls();
    wxPanel* CreateTextPage();
    wxPanel* CreateBinaryPage();
    wxPanel* CreateFolderPage();
    void CreateButtonRow(wxSizer* sizer);
    void SetUpMode();
    void FillControls();
    void BindEvents();
    void UpdateEnabling();
    void SetRangeLook(wxTextCtrl* box, bool usable);

    void OnText(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnRemoteOpen(wxCommandEvent& event);
    void OnIgnoreOptions(wxCommandEvent& event);
    void OnClosingButton(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // A remote path chosen for a side arrives later, for this dialog's id.
    void OnSetFTPName(orvCommandEvent& event);
    void TryToSetFTPNames(int side, const wxString& path);
    void ApplyToWindow(bool compareNow);

    SessionPropertiesModel m_model;
    zdxSessionPropertiesTarget* m_target;
    // The name box's first text for an open session without a name of its own:
    // its tab's; left so, the session keeps no name of its own.
    wxString m_proposedName;
    bool m_allowPageChange;
    Chooser m_fileChooser;
    Chooser m_folderChooser;

    wxScrolledWindow* m_scrolled = nullptr;
    wxNotebook* m_notebook = nullptr;
    wxPanel* m_pages[3] = {nullptr, nullptr, nullptr};
    wxTextCtrl* m_names[3] = {nullptr, nullptr, nullptr};
    wxTextCtrl* m_groups[3] = {nullptr, nullptr, nullptr};
    // Path boxes by page and side.
    wxTextCtrl* m_paths[3][3] = {};
    wxStaticText* m_thirdLabels[3] = {nullptr, nullptr, nullptr};
    wxButton* m_browse[3][3] = {};
    wxBitmapButton* m_remote[3][3] = {};
    wxTextCtrl* m_tabStop = nullptr;
    wxTextCtrl* m_firstLines = nullptr;
    wxTextCtrl* m_lastLines = nullptr;
    wxTextCtrl* m_compareText = nullptr;
    wxTextCtrl* m_ignoreText = nullptr;
    wxTextCtrl* m_ignoreTypes = nullptr;
    wxCheckBox* m_compareCheck = nullptr;
    wxCheckBox* m_ignoreCheck = nullptr;
    wxCheckBox* m_textModeInResult = nullptr;
    wxCheckBox* m_hideSameFolders = nullptr;
    wxCheckBox* m_hideDiffFolders = nullptr;
    wxButton* m_ignoreButton = nullptr;
    wxButton* m_applyButton = nullptr;
};
