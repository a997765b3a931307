// The account manager: the account names on the left, every setting of the selected
// account in a notebook on the right. It edits a private copy of the account list;
// nobody sees an edit until Apply (or OK while Apply is enabled) hands the notify
// handler an account event (11000) with a copy of the whole list. Cancel drops what
// was not applied. The enabled state of Apply is the record of unapplied edits.
//
// Calling order (the manager's): construct, SetSelectedAccount (optional),
// SetAccountList, then show it; the init-dialog event fills the list and the fields.
// User-interface thread only.
#pragma once

#include "Net/accounts/AccountForm.h"
#include "Net/accounts/AccountList.h"
#include "common/orvDialog.h"

#include <wx/intl.h>

#include <memory>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxChoicebook;
class wxListBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class NetAccountManager : public orvDialog
{
public:
    // The event table ties the control ids to their handlers, and the controls are created with
    // the same names. A control created with wxID_ANY has no entry here and is caught by event
    // type alone. ID_NET_ACCOUNT_MANAGER is the default id of the dialog itself.
    enum
    {
        ID_NET_ACCOUNT_MANAGER = 10002,
        ID_ACCOUNTS_LISTBOX = 10003,
        ID_ADD_ACCOUNT = 10005,
        ID_REMOVE_ACCOUNT = 10006,
        ID_COPY_ACCOUNT = 10011,
        ID_PROTOCOL_CHOICE = 10016,
        ID_SERVER_TYPE_CHOICE = 10026,
        ID_PROXY_TYPE_CHOICE = 10044,
        ID_SSH_PASSWORD_ONLY = 10045,
        ID_SSH_KEY_ONLY = 10046,
        ID_SSH_PASSWORD_AND_KEY = 10047,
        ID_PRIVATE_KEY_BROWSE = 10050,
        ID_CERTIFICATE_BROWSE = 10060,
        ID_PUBLIC_KEY_BROWSE = 10062,
        ID_LOCAL_DIR_BROWSE = 10068,
        ID_OPENSSH = 10106,
        ID_PUTTY = 10107,
        ID_HELP_CONTENTS = 5015 // the command the parent's help handler takes
    };
    static constexpr long kStyle =
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    // Needed by the dynamic class declaration below, and for creation in two steps: Create has to
    // follow before the dialog is shown or a control is used.
    NetAccountManager();
    NetAccountManager(wxEvtHandler* notifyHandler, const orv::AccountList& accounts,
                      wxWindow* parent, int id = ID_NET_ACCOUNT_MANAGER,
                      const wxString& caption = _("Account Manager"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = kStyle);
    ~NetAccountManager() override;

    bool Create(wxEvtHandler* notifyHandler, const orv::AccountList& accounts, wxWindow* parent,
                int id = ID_NET_ACCOUNT_MANAGER, const wxString& caption = _("Account Manager"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = kStyle);

    // Only remembers the id; OnInitDialog uses it once and clears it. An empty id means the first
    // row.
    void SetSelectedAccount(const wxString& accountId) { m_selectedAccountId = accountId; }
    // The list box and the fields are refilled by the next init-dialog event.
    void SetAccountList(const orv::AccountList& accounts);
    // Copies the working list, including edits not yet applied. What is still only in the fields
    // is missing: it reaches the list when another account is picked or Apply runs.
    void GetAccountList(orv::AccountList& accounts) const;
    void SetBitmap(int, const wxBitmap&) {}
    static bool ShowToolTips() { return true; }

    // entry is a row of the list box, and is ignored when selected is false. The highlight is not
    // moved here.
    void HandleSelection(int entry, bool selected);
    void LoadFromAccountToDialog(const wxString& accountId);
    void SaveFromDialogToAccount(const wxString& accountId);
    void LoadAccountsToListBox();
    int GetListIndexFromAccountId(const wxString& accountId) const;
    // Empty for a row out of range or one without client data.
    wxString GetAccountIdFromListIndex(int entry) const;
    // The new account's list entry (-1 when the list box refused it) and id.
    void NewAccount(int& entry, wxString& accountId);
    // Adds the account without selecting its row, and returns wxNOT_FOUND when the list box
    // refused it.
    int NewAccount();
    // Call this after a change that may empty the account list, give it its first account or
    // switch the protocol.
    void EnablePanels();
    void EnableControls();
    void Modify(bool modified);
    // Leaves the dialog open; OnOkClick calls it and then closes.
    void ApplySettings();

private:
    void Init();
    void CreateControls();
    void CreateAccountColumn(wxBoxSizer* row);
    void CreateGeneralTab();
    void CreateProtocolTab();
    void CreateConnectionPage();
    void CreateParsingPage();
    void CreateSshPage();
    void CreateSslPage();
    void CreateAdvancedPage();
    void CreateProxyTab();
    void CreateButtonRow(wxBoxSizer* top);
    // Adds an empty page to m_protocolBook. ArrangeProtocolPages may take the page out later, but
    // does not destroy it.
    wxPanel* AddBookPage(const wxString& title);

    orv::AccountForm ReadForm() const;
    void ShowForm(const orv::AccountForm& form);
    void SelectEntry(int entry);
    void ShowNotebook();
    void ShowEmptyListLabel();
    void ArrangeProtocolPages();
    // Both flags must be true before a change counts as an edit.
    bool Tracking() const { return m_initialised && m_trackChanges; }
    void ChooseFile(const wxString& title, wxTextCtrl* field);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnListboxAccountsSelected(wxCommandEvent& event);
    void OnButtonAddaccountClick(wxCommandEvent& event);
    void OnButtonRemoveaccountClick(wxCommandEvent& event);
    void OnButtonCopyaccountClick(wxCommandEvent& event);
    void OnChoiceProtocolSelected(wxCommandEvent& event);
    void OnChoiceServerTypeSelected(wxCommandEvent& event);
    void OnSshAuthenticationSelected(wxCommandEvent& event);
    void OnKeyFormatSelected(wxCommandEvent& event);
    void OnButtonPrivateKeyBrowseClick(wxCommandEvent& event);
    void OnButtonPublicKeyPathClick(wxCommandEvent& event);
    void OnButtonCertificateBrowseClick(wxCommandEvent& event);
    void OnButtonLocalPathBrowseClick(wxCommandEvent& event);
    void OnChoiceProxyTypeSelected(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnApplyClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    void OnModifySetting(wxEvent& event);

    // The control pointers below do not own anything: a window is deleted by its parent window,
    // and a sizer by the window or sizer that holds it.
    wxBoxSizer* m_mainSizer;
    wxListBox* m_accountsListBox;
    wxButton* m_addAccountButton;
    wxButton* m_removeAccountButton;
    wxButton* m_copyAccountButton;
    wxNotebook* m_notebook;
    wxPanel* m_generalPanel;
    wxTextCtrl* m_accountNameText;
    wxChoice* m_protocolChoice;
    wxTextCtrl* m_serverHostText;
    wxTextCtrl* m_portText;
    wxTextCtrl* m_userNameText;
    wxTextCtrl* m_passwordText;
    wxCheckBox* m_savePasswordCheck;
    wxCheckBox* m_noPasswordCheck;
    wxCheckBox* m_cachePasswordCheck;
    wxPanel* m_protocolPanel;
    wxChoice* m_serverTypeChoice;
    // Its pages change with the protocol, so find a page by its panel pointer and not by number:
    // page 2 is SSH for SFTP, SSL for FTPS and Advanced for plain FTP.
    wxChoicebook* m_protocolBook;
    wxPanel* m_connectionPanel;
    wxRadioButton* m_asciiRadio;
    wxRadioButton* m_binaryRadio;
    wxCheckBox* m_useMdtmSizeCheck;
    wxCheckBox* m_passiveCheck;
    wxCheckBox* m_ignoreServerIpCheck;
    wxTextCtrl* m_connectionLimitText;
    wxRadioButton* m_cwdSingleRadio;
    wxRadioButton* m_cwdMultipleRadio;
    wxPanel* m_parsingPanel;
    wxRadioButton* m_remoteFilterRadio;
    wxRadioButton* m_localFilterRadio;
    wxTextCtrl* m_listFilterText;
    wxTextCtrl* m_leadingCharText;
    wxTextCtrl* m_separatorText;
    wxTextCtrl* m_nameIndexText;
    wxTextCtrl* m_sizeIndexText;
    wxTextCtrl* m_dateIndexText;
    // Out of the book unless the protocol is SFTP, yet its controls live on and keep their values.
    wxPanel* m_sshPanel;
    wxRadioButton* m_sshPasswordOnlyRadio;
    wxRadioButton* m_sshKeyOnlyRadio;
    wxRadioButton* m_sshPasswordAndKeyRadio;
    wxRadioButton* m_openSshRadio;
    wxRadioButton* m_puttyRadio;
    wxCheckBox* m_keyNeedsPasswordCheck;
    wxStaticText* m_privateKeyLabel;
    wxTextCtrl* m_privateKeyText;
    wxButton* m_privateKeyBrowseButton;
    wxStaticText* m_publicKeyLabel;
    wxTextCtrl* m_publicKeyText;
    wxButton* m_publicKeyBrowseButton;
    wxCheckBox* m_compressionCheck;
    wxSlider* m_compressionSlider;
    wxPanel* m_sslPanel;
    wxRadioButton* m_sslPasswordOnlyRadio;
    wxRadioButton* m_sslCertOnlyRadio;
    wxRadioButton* m_sslPasswordAndCertRadio;
    wxCheckBox* m_certNeedsPassphraseCheck;
    wxTextCtrl* m_certificateText;
    wxPanel* m_advancedPanel;
    wxTextCtrl* m_sessionNameText;
    wxTextCtrl* m_sendAfterLoginText;
    wxTextCtrl* m_userAccountText;
    wxTextCtrl* m_initialDirText;
    wxTextCtrl* m_initialLocalDirText;
    wxButton* m_localDirBrowseButton;
    wxPanel* m_proxyPanel;
    wxCheckBox* m_useProxyCheck;
    wxTextCtrl* m_proxyServerText;
    wxTextCtrl* m_proxyPortText;
    wxTextCtrl* m_proxyUserText;
    wxTextCtrl* m_proxyPasswordText;
    wxChoice* m_proxyTypeChoice;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    wxButton* m_applyButton;

    // Becomes true once OnInitDialog has filled the fields.
    bool m_initialised;
    // While false, Modify(true) leaves Apply as it is.
    bool m_trackChanges;
    // Not owned. It may be null, and then Apply updates the working list alone; if set, it must
    // outlive the last Apply.
    wxEvtHandler* m_notifyHandler = nullptr;
    // Null after the default constructor until Create or SetAccountList makes it. GetAccountList
    // reads it without a test, so one of them has to come first.
    std::unique_ptr<orv::AccountList> m_accountList;
    // The account whose values the fields hold. While it is empty, HandleSelection saves nothing
    // before it loads.
    wxString m_currentAccountId;
    // A request for OnInitDialog, not the current selection; empty again once used.
    wxString m_selectedAccountId;
    // The hint shown in the notebook's place. ShowEmptyListLabel puts it into m_mainSizer and
    // ShowNotebook takes it out.
    wxStaticText* m_emptyListLabel;

    wxDECLARE_DYNAMIC_CLASS(NetAccountManager);
    wxDECLARE_EVENT_TABLE();
};
