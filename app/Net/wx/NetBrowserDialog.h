// The two-pane remote browser: a local folder on the left, a folder of one account's
// server on the right, and transfers between them. The dialog never talks to the
// server: it queues commands on its worker for the account and reacts to the answers
// the manager routes back under its handler name. The manager makes it once, shows it
// on every request, and destroys it when it shuts down; closing only hides it.
//
// Every handler runs on the user-interface thread; the dialog holds no lock.
#pragma once

#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountList.h"
#include "Net/events/NetEventData.h"
#include "Net/forms/FileItem.h"
#include "Net/wx/ExtensionImages.h"
#include "common/orvCommandEvent.h"
#include "common/orvDialog.h"

#include <wx/bitmap.h>
#include <wx/imaglist.h>
#include <wx/timer.h>

#include <memory>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGauge;
class wxGenericDirCtrl;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxStaticText;
class wxStatusBar;
class wxTreeEvent;

class wxImageList;

namespace orv {
class NetManager;
class NetThreadFileBased;
} // namespace orv

class NetBrowserDialog : public orvDialog
{
public:
    NetBrowserDialog();
    NetBrowserDialog(orv::NetManager* manager, wxWindow* parent, int id, const wxString& caption,
                     const wxPoint& pos, const wxSize& size, long style);
    // A browser that goes with its parent window first stops the manager's events.
    ~NetBrowserDialog() override;

    bool Create(orv::NetManager* manager, wxWindow* parent, int id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);
    void Init();
    // The manager goes first: from now on the browser reaches no worker.
    void DetachFromManager() { m_manager = nullptr; }
    void CreateControls();

    // By control id; 10091 sets both home buttons; 10100 only keeps the collapse
    // button's image for a shown (alternate false) or hidden (true) folder tree.
    void SetBitmap(int id, const wxBitmap& bitmap, bool alternate);
    void SetCurrentAccountId(const wxString& accountId);
    void HandleAccountSelection(const wxString& accountId);
    // The worker for the current account, or null.
    orv::NetThreadFileBased* GetThread();
    orv::NetThreadFileBased* BoundThread();
    orv::AccountFTP* GetAccount();
    bool IsConnected() const { return m_connected; }
    const wxString& GetCurrentAccountId() const { return m_currentAccountId; }
    const wxString& GetHandlerName() const { return m_handlerName; }

    void LoadAccountsToComboBox();
    int GetAccountIndexFromAccountId(const wxString& accountId) const;
    wxString GetAccountIdFromAccountIndex(int index) const;
    void EnableControls();
    void CloseToAbort();
    void AbortToClose();
    bool AskAbort();
    void OnClose();

    // The remote sort key (0 to 7: name, size, date, type ascending, then descending).
    int GetRemoteSortType() const { return m_remoteSortType; }
    void SetRemoteSortType(int key) { m_remoteSortType = key; }
    bool IsLocalTreeShown() const;
    void ShowLocalTree(bool shown);
    bool GetHideRemoteDirectories() const;
    void SetHideRemoteDirectories(bool hide);
    bool GetSortRemoteListing() const;

    void UpdateLocalFileList();
    void UpdateRemoteFileList();
    void OnRemoteListDirectory();
    wxString GetCurrentFilter();
    void ProcessRemoteFilter();

    const wxString& GetCurrentLocalFolder() const { return m_currentLocalFolder; }
    const wxString& GetCurrentRemoteFolder() const { return m_currentRemoteFolder; }

private:
    // Account row, connect and close.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnButtonAccountsClick(wxCommandEvent& event);
    void OnComboboxAccountsSelected(wxCommandEvent& event);
    void OnButtonConnectDisconnectClick(wxCommandEvent& event);
    void OnButtonAbortCloseClick(wxCommandEvent& event);
    void OnConnectResponse(orvCommandEvent& event);
    void OnCloseResponse(orvCommandEvent& event);
    void OnDefaultResponse(orvCommandEvent& event);
    void OnAccountEvent(orvCommandEvent& event);
    void SetColumns(wxListCtrl* list, bool rebuild);
    void LoadRemoteBoxes(orv::AccountFTP& account);
    void LoadLocalRoot(orv::AccountFTP* account);
    void PostAccountSetting(const wxString& key, const wxString& value);
    void SetStatus(const wxString& text);
    void SayFailure(const wxString& failure);
    void SetImageLists();
    // The manager's image for a file of that name: by its extension, else the generic one.
    int FileImage(const wxString& name);
    void ShowAccountManager();
    void ReplaceAccountList(const orv::AccountList& accounts);

    // Local pane.
    void OnBitmapbuttonLocalHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonLocalParentClick(wxCommandEvent& event);
    void OnBitmapbuttonLocalRefreshClick(wxCommandEvent& event);
    void OnComboboxLocalDirectorySelected(wxCommandEvent& event);
    void OnListctrlLocalFilesEndLabelEdit(wxListEvent& event);
    void OnListctrlLocalFilesItemActivated(wxListEvent& event);
    void OnListctrlLocalFilesRightClick(wxListEvent& event);
    void ShowLocalMenu();
    void AskForMenu(bool local);
    // Shows the menu asked for once the right button that asked for it is up: a menu
    // shown before its click's release takes that release and closes at once.
    void ShowAskedMenu();
    void FollowRightButton(wxWindow* rows);
    void OnBtnCollapseTreeClick(wxCommandEvent& event);
    void OnItemActivatedTree(wxTreeEvent& event);
    void OnMakeLocalDirectory(wxCommandEvent& event);
    void OnCreateLocalFile(wxCommandEvent& event);
    void OnLocalDelete(wxCommandEvent& event);
    void OnLocalRename(wxCommandEvent& event);
    void SetLocalTreePath(const wxString& path);
    void AppendLocalRow(orv::FileItem& entry);
    orv::FileItem* LocalEntry(long row) const;
    void AddLocalPlaceholder(bool folder);
    void RefreshLocalLater();

    // Remote pane.
    void OnBitmapbuttonRemoteHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonRemoteParentClick(wxCommandEvent& event);
    void OnBitmapbuttonRemoteRefreshClick(wxCommandEvent& event);
    void OnComboboxRemoteDirectoryEnter(wxCommandEvent& event);
    void OnListctrlRemoteFilesEndLabelEdit(wxListEvent& event);
    void OnListctrlRemoteFilesItemActivated(wxListEvent& event);
    void OnListctrlRemoteFilesRightClick(wxListEvent& event);
    void ShowRemoteMenu();
    void OnListctrlRemoteFilesColLeftClick(wxListEvent& event);
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnComboboxRemoteFilterSelected(wxCommandEvent& event);
    void OnComboboxRemoteFilterEnter(wxCommandEvent& event);
    void OnCheckboxHideDirectoriesClick(wxCommandEvent& event);
    void OnListResponse(orvCommandEvent& event);
    void OnOperationResponse(orvCommandEvent& event);
    void OnChangePermissionsResponse(orvCommandEvent& event);
    void OnLinkOpenResponse(orvCommandEvent& event);
    void ListRemote(const wxString& folder, const wxString& name, bool home);
    orv::FileItem* RemoteEntry(long row) const;
    bool FiltersLocally();
    void StoreFilterSetting(const wxString& key, const wxString& value);
    void AddRemotePlaceholder(bool folder);
    void AddToPathHistory();

    // Transfers.
    void OnBitmapbuttonDownloadClick(wxCommandEvent& event);
    void OnBitmapbuttonUploadClick(wxCommandEvent& event);
    void OnRemoteDownload(wxCommandEvent& event);
    void OnRemoteUpload(wxCommandEvent& event);
    void OnProgressResponse(orvCommandEvent& event);
    void OnBatchDownloadResponse(orvCommandEvent& event);
    void OnBatchUploadResponse(orvCommandEvent& event);
    void OnFileDownloadResponse(orvCommandEvent& event);
    void OnFileUploadResponse(orvCommandEvent& event);
    void OnFolderTransferResponse(orvCommandEvent& event);
    void EndBatch(const orv::NetEventData& answer, bool withStatus);
    void PostFileEvent(int id, const orv::NetEventData& answer);
    void EndFileTransfer(orvCommandEvent& event, int passedOnId);

    wxString m_currentAccountId;
    orv::NetManager* m_manager = nullptr;
    std::unique_ptr<orv::AccountList> m_accountList;
    wxString m_threadId;
    wxString m_handlerName;
    orv::FileItemList m_remoteListing;
    orv::FileItemList m_localListing;
    bool m_connected = false;
    wxString m_currentRemoteFolder;
    wxString m_currentLocalFolder;
    // What an upload that did not do every item said: the listing after it keeps it
    // on the status line.
    wxString m_batchStatus;
    std::unique_ptr<orv::AccountFTP> m_account;
    wxBitmap m_treeHiddenImage;
    wxBitmap m_treeShownImage;
    bool m_initialised = false;
    bool m_menuAsked = false; // a context menu waits to be shown (AskForMenu)
    bool m_menuLocal = false; // of the local list, else of the remote one
    bool m_rightDown = false; // the right button is down over a list's rows
    wxTimer m_menuWait;       // looks again for the right button's release
    int m_menuLooks = 0;      // how often it looked
    int m_remoteSortType = 0;
    orv::ExtensionImages m_images; // both lists show them

    wxButton* m_accountsButton = nullptr;
    wxChoice* m_accountChoice = nullptr;
    wxButton* m_connectButton = nullptr;
    wxBitmapButton* m_localHomeButton = nullptr;
    wxBitmapButton* m_localParentButton = nullptr;
    wxBitmapButton* m_localRefreshButton = nullptr;
    wxComboBox* m_localFolderBox = nullptr;
    wxBitmapButton* m_localBrowseButton = nullptr;
    wxComboBox* m_localFilterBox = nullptr;
    wxGenericDirCtrl* m_localTree = nullptr;
    wxListCtrl* m_localList = nullptr;
    wxRadioButton* m_asciiButton = nullptr;
    wxRadioButton* m_binaryButton = nullptr;
    wxBitmapButton* m_downloadButton = nullptr;
    wxBitmapButton* m_uploadButton = nullptr;
    wxBitmapButton* m_remoteHomeButton = nullptr;
    wxBitmapButton* m_remoteParentButton = nullptr;
    wxBitmapButton* m_remoteRefreshButton = nullptr;
    wxComboBox* m_remoteFolderBox = nullptr;
    wxBitmapButton* m_goButton = nullptr;
    wxComboBox* m_remoteFilterBox = nullptr;
    wxListCtrl* m_remoteList = nullptr;
    wxBitmapButton* m_collapseButton = nullptr;
    wxCheckBox* m_hideDirectories = nullptr;
    wxCheckBox* m_sortListing = nullptr;
    wxGauge* m_gauge = nullptr;
    wxButton* m_abortCloseButton = nullptr;
    wxStatusBar* m_statusBar = nullptr;

    wxDECLARE_DYNAMIC_CLASS(NetBrowserDialog);
    wxDECLARE_EVENT_TABLE();
};
