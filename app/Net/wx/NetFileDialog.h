// The remote open and save-as dialog: the user picks an account, connects, browses
// its folders and opens remote files (downloaded by the account's worker for the
// caller) or saves a local file under a remote name (uploaded by it).
//
// It never talks to a server: every action is a command queued on a worker of the
// manager, every result a protocol event the manager routes to it by its handler
// name. The manager makes one dialog, keeps it, and sets a mode before each showing
// (SetOpenParams or SetSaveAsParams). Results go back to the manager as protocol
// events: a downloaded file 13014, an uploaded one 13015, a pick 13024.
//
// User-interface thread only; no member needs a lock.
#pragma once

#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountList.h"
#include "Net/events/NetUserData.h"
#include "Net/forms/FileItem.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "Net/wx/ExtensionImages.h"
#include "Net/wx/model/FileDialogButtons.h"
#include "common/orvCommandEvent.h"
#include "common/orvDialog.h"

#include <memory>

class wxBitmap;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGauge;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxStatusBar;
class wxTextCtrl;

namespace orv {

class NetEventData;
class NetManager;
class NetThreadFileBased;

class NetFileDialog : public orvDialog
{
public:
    enum
    {
        ID_NETFILEDIALOG = 10001,
        ID_MAKE_DIRECTORY = 10002,
        ID_CREATE_FILE = 10003,
        ID_REMOTE_DELETE = 10004,
        ID_REMOTE_RENAME = 10005,
        ID_REMOTE_PERMISSIONS = 10006,
        ID_RADIOBUTTON_ASCII = 10033,
        ID_RADIOBUTTON_BINARY = 10034,
        ID_BUTTON_ACCOUNTS = 10057,
        ID_CHOICE_ACCOUNTS = 10058,
        ID_BUTTON_CONNECT = 10059,
        ID_BITMAPBUTTON_HOME = 10060,
        ID_BITMAPBUTTON_PARENTDIRECTORY = 10061,
        ID_BITMAPBUTTON_REFRESH = 10062,
        ID_COMBOBOX_CURRENTDIRECTORY = 10063,
        ID_BITMAPBUTTON_GO = 10064,
        ID_COMBOBOX_FILTER = 10065,
        ID_LISTCTRL_DIRECTORY = 10066,
        ID_CHECKBOX_HIDEDIRECTORIES = 10067,
        ID_CHECKBOX_SORTLISTING = 10069,
        ID_TEXTCTRL_FILE = 10070,
        ID_BUTTON_OPEN = 10071,
        ID_GAUGE = 10072,
        ID_CHECKBOX_CLOSE = 10073,
        ID_BUTTON_RETRIEVEURL1 = 10086,
        ID_BUTTON_RETRIEVEURL2 = 10087,
        ID_STATUSBAR = 10101,
        ID_BUTTON_RETRIEVEURL3 = 10103
    };

    NetFileDialog();
    NetFileDialog(NetManager* manager, wxWindow* parent, wxWindowID id, const wxString& caption,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                               wxTAB_TRAVERSAL);
    ~NetFileDialog() override;

    bool Create(NetManager* manager, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    // Modes, set before each showing.
    void SetOpenParams(const NET_SHOW_FILEDLG_PARAMS& params);
    void SetSaveAsParams(const wxString& localPath, const wxString& remotePath,
                         const wxString& fileName, const wxString& accountId,
                         const NET_SHOW_FILEDLG_PARAMS& params);
    void SetPathOpenContainingFolder(const wxString& accountId, const wxString& folder);

    // Options the manager restores from the previous dialog and reads back.
    void SetCurrentAccountId(const wxString& accountId);
    const wxString& GetCurrentAccountId() const { return m_accountId; }
    void SetCloseAfterTransfer(bool close);
    bool GetCloseAfterTransfer() const { return m_closeAfterTransfer; }
    void SetHideDirectories(bool hide);
    bool GetHideDirectories() const { return m_hideDirectories; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    int GetSortOrder() const { return m_sortOrder; }
    // 10060 Home, 10061 parent folder, 10062 Refresh, 10064 Go; other ids are ignored.
    void SetBitmap(int id, const wxBitmap& bitmap);

    const wxString& GetHandlerName() const { return m_handlerName; }
    // A modal pick: the chosen file's account and URL.
    const wxString& GetResultAccountId() const { return m_resultAccountId; }
    const wxString& GetResultUrl() const { return m_resultUrl; }

    void UpdateRemoteFileList();
    bool IsConnected() const { return m_connected; }

private:
    void Init();
    void CreateControls();
    void CreateAccountRow(wxSizer* top);
    void CreateFolderRow(wxSizer* top);
    void CreateOptionRow(wxSizer* top);
    void CreateNameRow(wxSizer* top);
    void CreateExtraRow(wxSizer* top);
    void CreateCloseRow(wxSizer* top);
    void SetColumnWidths();
    void ShowButtons();
    void ShowStatus(const wxString& text);

    // Worker and account.
    NetThreadFileBased* GetThread();
    AccountFTP* GetAccount();
    wxString GetCurrentFilter();
    bool IsLocalFilter();
    int GetAccountIndexFromAccountId(const wxString& accountId) const;
    wxString GetAccountIdFromAccountIndex(int index) const;
    void LoadAccountsToComboBox();
    void HandleAccountSelection(const wxString& accountId);
    void FillHistories(const AccountFTP& account);
    void EnableControls();
    void CloseToAbort();
    void AbortToClose();
    bool AskAbort();
    void OnClose();
    void QueueAccountSetting(const wxString& key, const wxString& value);
    void QueueToManager(int id, NetEventData* answer);

    // Navigation and listing.
    void ListFolder(const wxString& folder, const wxString& name, bool useInitialFolder);
    void Connect();
    void OnRemoteDirectoryUp();
    void OnRemoteListDirectory();
    void OnRemoteListDirectory(FileItem item);
    void OnRemoteLinkOpen(FileItem item);
    void AddFolderToHistory();
    FileItemList SelectedItems() const;
    const FileItem* RowItem(long row) const;
    long FindRowByName(const wxString& name) const;
    long FindRowByNameAnyCase(const wxString& name) const;
    void ClearRowSelection();

    // Filter.
    void ProcessRemoteFilter();

    // Opening and saving.
    void OnRemoteFileOpen(unsigned char pane);
    void OnRemoteFileSave();
    FileItemList TypedItems(const wxString& folder, const wxString& text) const;
    void OpenPick(FileItemList& items, unsigned char pane);
    void Download(FileItem& item);
    void FinishDownload(const NetEventData& answer, int forwardId);

    // Handlers.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnButtonAccountsClick(wxCommandEvent& event);
    void OnChoiceAccountsSelected(wxCommandEvent& event);
    void OnButtonConnectClick(wxCommandEvent& event);
    void OnBitmapbuttonHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonParentdirectoryClick(wxCommandEvent& event);
    void OnBitmapbuttonRefreshClick(wxCommandEvent& event);
    void OnComboboxCurrentdirectoryEnter(wxCommandEvent& event);
    void OnBitmapbuttonGoClick(wxCommandEvent& event);
    void OnComboboxFilterSelected(wxCommandEvent& event);
    void OnComboboxFilterEnter(wxCommandEvent& event);
    void OnListctrlDirectorySelected(wxListEvent& event);
    void OnListctrlDirectoryDeselected(wxListEvent& event);
    void OnListctrlDirectoryItemActivated(wxListEvent& event);
    void OnListctrlDirectoryColLeftClick(wxListEvent& event);
    void OnListctrlDirectoryEndLabelEdit(wxListEvent& event);
    void OnListctrlDirectoryRightClick(wxListEvent& event);
    void OnCheckboxHidedirectoriesClick(wxCommandEvent& event);
    void OnTextctrlFileTextUpdated(wxCommandEvent& event);
    void OnButtonOpenClick(wxCommandEvent& event);
    void OnCheckboxCloseClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnRetrieveURL(wxCommandEvent& event);
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnAccountEvent(orvCommandEvent& event);
    void OnProtocolEvent(orvCommandEvent& event);

    // Answers; each takes the payload of its event.
    void OnConnectResponse(const NetEventData& answer);
    void OnCloseResponse();
    void OnListResponse(const NetEventData* answer);
    void OnLinkOpenResponse(const NetEventData& answer);
    void OnFileDownloadResponse(const NetEventData& answer);
    void OnFileUploadResponse(const NetEventData& answer);
    void OnCommandResponse(const NetEventData& answer, bool relabel);
    void OnProgressResponse(int id, const NetEventData& answer);
    void AddPlaceholder(bool folder);

    wxWindow* m_body = nullptr; // the themed ground every control sits on
    wxButton* m_buttonAccounts = nullptr;
    wxChoice* m_choiceAccounts = nullptr;
    wxButton* m_buttonConnect = nullptr;
    wxBitmapButton* m_bitmapButtonHome = nullptr;
    wxBitmapButton* m_bitmapButtonParent = nullptr;
    wxBitmapButton* m_bitmapButtonRefresh = nullptr;
    wxComboBox* m_comboCurrentDirectory = nullptr;
    wxBitmapButton* m_bitmapButtonGo = nullptr;
    wxComboBox* m_comboFilter = nullptr;
    wxListCtrl* m_listDirectory = nullptr;
    ExtensionImages m_images;
    wxCheckBox* m_checkHideDirectories = nullptr;
    wxCheckBox* m_checkSortListing = nullptr;
    wxRadioButton* m_radioAscii = nullptr;
    wxRadioButton* m_radioBinary = nullptr;
    wxTextCtrl* m_textFile = nullptr;
    wxButton* m_buttonOpen = nullptr;
    wxGauge* m_gauge = nullptr;
    wxButton* m_buttonRetrieveURL[3] = {nullptr, nullptr, nullptr};
    wxCheckBox* m_checkClose = nullptr;
    wxButton* m_buttonClose = nullptr;
    wxStatusBar* m_statusBar = nullptr;

    wxString m_accountId;
    NetManager* m_netManager = nullptr;
    AccountList m_accountList;
    wxString m_threadId;
    wxString m_handlerName;
    // The rows' item data point into this list; it changes only with the rows.
    FileItemList m_listing;
    bool m_nameTyped = false;
    bool m_connected = false;
    wxString m_currentDirectory;
    std::unique_ptr<AccountFTP> m_account;
    wxString m_saveAsLocalPath;
    wxString m_saveAsRemotePath;
    wxString m_saveAsFileName;
    wxString m_saveAsAccountId;
    bool m_saveMode = false;
    bool m_initialised = false;
    bool m_linkSelected = false;
    wxString m_nameBeforeLink;
    // A refusal the next listing's status must not hide.
    wxString m_keptStatus;
    int m_sortOrder = 0;
    bool m_comboEnterPressed = false;
    FileItemList m_pendingItems;
    bool m_pickMode = false;
    int m_optionFlags = 0;
    int m_buttonFlags = 0;
    wxString m_resultAccountId;
    wxString m_resultUrl;
    bool m_closeAfterTransfer = false;
    bool m_hideDirectories = false;
    NET_USER_DATA m_userData;
    wxString m_openButtonLabel;
    bool m_selectingByName = false;
    FileDialogButtons m_buttons;

    wxDECLARE_DYNAMIC_CLASS(NetFileDialog);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
