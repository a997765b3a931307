// The row above one pane: the pane's current path in a path box with its history, and
// the tools Parent directory, Open, Close, Open from FTP, encoding, browser-view toggle
// and Go. The bar decides nothing about a path: what the user types, picks, browses or
// derives is queued as a request on its parent, the main panel, which hands it to the
// session window; the window answers with a checked path (SetValidAddressbarPath).
#pragma once

#include "ORVThemes/wx/orvPanel.h"
#include "newsessions/model/PathObject.h"

#include <vector>

class CSessionSettings;
class ComboboxEx;
class orvCommandEvent;
class wxAuiToolBar;
class wxBoxSizer;

// Window, tool and control-state keys of the bar.
enum
{
    ID_ADDRESSBAR_PATH = 10000,
    ID_ADDRESSBAR_COMBOBOX = 10006,
    ID_ADDRESSBAR_TOOLBAR = 10009,
    ID_ADDRESSBAR_PARENT_DIR = 10016,
    ID_ADDRESSBAR_OPEN = 10017,
    ID_ADDRESSBAR_CLOSE = 10018,
    ID_ADDRESSBAR_FTP_OPEN = 10019,
    ID_ADDRESSBAR_ENCODING = 10021,
    ID_ADDRESSBAR_TOGGLE_VIEW = 10022,
    ID_ADDRESSBAR_GO = 10023
};

// The encoding menu (ids shared with the compare window's code-page menu).
enum
{
    ID_CODE_ANSI = 645,
    ID_CODE_EBCDIC = 652,
    ID_CODE_LOCK = 661
};

class addressbar : public orvThemes::orvPanel
{
public:
    addressbar();
    addressbar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();
    // Adapts the bar to its pane (number 1 to 3) and the session's mode and history.
    void InitAddressBarData(int number, CSessionSettings& settings, int height);

    // Takes over a path the session window has checked (or emptied).
    void SetValidAddressbarPath(const PathObject& path);
    // Records path and shows it; with notify, requests it from the session window.
    void ChangeAddressPath(bool notify, const wxString& path, const wxString& shownText,
                           bool typing);
    void ForceToSetComboboxValue(const wxString& text, bool selectAll);
    void RemoveClearHistoryValue() { ForceToSetComboboxValue(wxString(), true); }
    void PopulateAddressBarHistory(const std::vector<PathObject>* history);
    // Whether the parent folder of the current path can be entered; unless checkOnly,
    // requests it.
    bool SetUpFolderOnClick(bool checkOnly);
    void BrowseForFolder();

    void SetBtnEnabledState(int key, bool enabled);
    bool GetBtnEnabledState(int key) const;
    void EnableAllControls() { SetAllStates(1); }
    void DisableAllControls() { SetAllStates(0); }
    void AddRemoveGoButton(bool show);

    void ChangeTabFocus(int sourceKey);
    void ChangeEncoding(int code);
    void ShowAddressBarCodeMenu();
    void ProcessKeyDown(wxKeyEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
    static bool ShowToolTips() { return true; }

    const PathObject& CurrentPath() const { return m_currentPath; }
    ComboboxEx* GetCombobox() const { return m_comboBox; }
    wxAuiToolBar* GetToolBar() const { return m_toolBar; }
    int GetAddressBarNumber() const { return m_addressBarNumber; }

private:
    int* StateOf(int key);
    void SetAllStates(int value);
    void RemoveTool(int id);
    void QueueToParent(int id, wxClientData* object);
    void OnAddrComboboxSelected(wxCommandEvent& event);
    void OnStateUpdate(wxUpdateUIEvent& event);
    void OnBtnParentdirClick(wxCommandEvent& event);
    void OnBtnOpenfolderClick(wxCommandEvent& event);
    void OnBtnCloseClick(wxCommandEvent& event);
    void OnBtnFtpOpenClick(wxCommandEvent& event);
    void OnBtnEncodingClick(wxCommandEvent&) { ShowAddressBarCodeMenu(); }
    void OnBtnToggleViewClick(wxCommandEvent& event);
    void OnCode(wxCommandEvent& event);
    void OnSetFTPName(orvCommandEvent& event);
    void OnComboboxKey(wxKeyEvent& event) { ProcessKeyDown(event); }
    void OnComboboxKeyUp(wxKeyEvent& event);
    void OnComboboxSetFocus(wxFocusEvent& event);
    void OnComboboxKillFocus(wxFocusEvent& event);

    wxBoxSizer* m_sizer = nullptr;
    wxAuiToolBar* m_toolBar = nullptr;
    ComboboxEx* m_comboBox = nullptr;
    PathObject m_currentPath;
    int m_compareMode = -1;
    int m_addressBarNumber = 0;
    struct ControlState
    {
        int key;
        int enabled;
    };
    ControlState m_states[7];
    short m_encodingItemId = 0;
    int m_lockedEncoding = -1;

    wxDECLARE_DYNAMIC_CLASS(addressbar);
    wxDECLARE_EVENT_TABLE();
};
