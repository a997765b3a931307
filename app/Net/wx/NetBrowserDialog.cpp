/*
 * Drives a window that shows local folders beside an account's remote ones, while a worker
 * registered at the NetManager does the network work. Choosing an account closes the former
 * worker, registers one for the new account and refills the boxes; m_currentAccountId and
 * m_threadId together name that binding. Requests go to the worker, and its answers come back as
 * events whose handlers update m_connected and the labels. Account changes also arrive as events
 * and replace the dialog's own copy of the account list. After default construction, Create has to
 * run before the window is used.
 */
#include "Net/wx/NetBrowserDialog.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/RemoteRows.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

using orv::NetEventData;

namespace {

// The account's ids travel with the choice's entries.
class BrowserAccountIdData : public wxClientData
{
public:
    explicit BrowserAccountIdData(const wxString& id) : m_id(id) {}
    const wxString& Id() const { return m_id; }

private:
    wxString m_id;
};

// An empty path counts as no folder, so callers can pass an account's unset start folder straight
// in.
bool FolderExists(const wxString& path)
{
    return !path.empty() && wxFileName::DirExists(path);
}

} // namespace

// Creation by class name goes through the default constructor, so that one has to stay beside the
// full constructor; such an object still needs Create.
wxIMPLEMENT_DYNAMIC_CLASS(NetBrowserDialog, orvDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(NetBrowserDialog, orvDialog)
    EVT_INIT_DIALOG(NetBrowserDialog::OnInitDialog)
    EVT_CLOSE(NetBrowserDialog::OnCloseWindow)
    EVT_WINDOW_DESTROY(NetBrowserDialog::OnDestroy)
    EVT_SIZE(NetBrowserDialog::OnSize)
    EVT_BUTTON(10057, NetBrowserDialog::OnButtonAccountsClick)
    EVT_CHOICE(10077, NetBrowserDialog::OnComboboxAccountsSelected)
    EVT_BUTTON(10078, NetBrowserDialog::OnButtonConnectDisconnectClick)
    EVT_BUTTON(10075, NetBrowserDialog::OnBitmapbuttonLocalHomeClick)
    EVT_BUTTON(10079, NetBrowserDialog::OnBitmapbuttonLocalParentClick)
    EVT_BUTTON(10080, NetBrowserDialog::OnBitmapbuttonLocalRefreshClick)
    EVT_COMBOBOX(10081, NetBrowserDialog::OnComboboxLocalDirectorySelected)
    EVT_TEXT_ENTER(10081, NetBrowserDialog::OnComboboxLocalDirectorySelected)
    EVT_LIST_END_LABEL_EDIT(10085, NetBrowserDialog::OnListctrlLocalFilesEndLabelEdit)
    EVT_LIST_ITEM_ACTIVATED(10085, NetBrowserDialog::OnListctrlLocalFilesItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(10085, NetBrowserDialog::OnListctrlLocalFilesRightClick)
    EVT_BUTTON(10088, NetBrowserDialog::OnBitmapbuttonDownloadClick)
    EVT_BUTTON(10089, NetBrowserDialog::OnBitmapbuttonUploadClick)
    EVT_BUTTON(10091, NetBrowserDialog::OnBitmapbuttonRemoteHomeClick)
    EVT_BUTTON(10092, NetBrowserDialog::OnBitmapbuttonRemoteParentClick)
    EVT_BUTTON(10093, NetBrowserDialog::OnBitmapbuttonRemoteRefreshClick)
    EVT_TEXT_ENTER(10094, NetBrowserDialog::OnComboboxRemoteDirectoryEnter)
    EVT_BUTTON(10095, NetBrowserDialog::OnComboboxRemoteDirectoryEnter)
    EVT_COMBOBOX(10096, NetBrowserDialog::OnComboboxRemoteFilterSelected)
    EVT_TEXT_ENTER(10096, NetBrowserDialog::OnComboboxRemoteFilterEnter)
    EVT_LIST_END_LABEL_EDIT(10090, NetBrowserDialog::OnListctrlRemoteFilesEndLabelEdit)
    EVT_LIST_ITEM_ACTIVATED(10090, NetBrowserDialog::OnListctrlRemoteFilesItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(10090, NetBrowserDialog::OnListctrlRemoteFilesRightClick)
    EVT_LIST_COL_CLICK(10090, NetBrowserDialog::OnListctrlRemoteFilesColLeftClick)
    EVT_BUTTON(10100, NetBrowserDialog::OnBtnCollapseTreeClick)
    EVT_CHECKBOX(10097, NetBrowserDialog::OnCheckboxHideDirectoriesClick)
    EVT_BUTTON(10099, NetBrowserDialog::OnButtonAbortCloseClick)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CONNECT, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnConnectResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CLOSE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnCloseResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_STATUS, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnDefaultResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnFolderTransferResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnFolderTransferResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnFileDownloadResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnFileUploadResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_CREATE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_CREATE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CHANGE_PERMISSIONS, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnChangePermissionsResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_RENAME, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_LIST, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnListResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_OPEN, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnDefaultResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_SAVE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnDefaultResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnProgressResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_LINK_OPEN, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnLinkOpenResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnBatchDownloadResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnBatchUploadResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnOperationResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnProgressResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_END, orvEVT_NET_PROTOCOL_EVENT, NetBrowserDialog::OnProgressResponse)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_ACCOUNT_EVENT, NetBrowserDialog::OnAccountEvent)
    EVT_MENU(10011, NetBrowserDialog::OnRemoteUpload)
    EVT_MENU(10000, NetBrowserDialog::OnRemoteDownload)
    EVT_MENU(10002, NetBrowserDialog::OnMakeRemoteDirectory)
    EVT_MENU(10003, NetBrowserDialog::OnCreateRemoteFile)
    EVT_MENU(10004, NetBrowserDialog::OnRemoteDelete)
    EVT_MENU(10005, NetBrowserDialog::OnRemoteRename)
    EVT_MENU(10014, NetBrowserDialog::OnMakeLocalDirectory)
    EVT_MENU(10015, NetBrowserDialog::OnCreateLocalFile)
    EVT_MENU(10016, NetBrowserDialog::OnLocalDelete)
    EVT_MENU(10017, NetBrowserDialog::OnLocalRename)
wxEND_EVENT_TABLE();
// clang-format on

NetBrowserDialog::NetBrowserDialog()
{
    Init();
}

NetBrowserDialog::NetBrowserDialog(orv::NetManager* manager, wxWindow* parent, int id,
                                   const wxString& caption, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    Init();
    Create(manager, parent, id, caption, pos, size, style);
}

NetBrowserDialog::~NetBrowserDialog()
{
    // The toolkit would send the destroy event from its own destructor, when the members
    // OnDestroy reads are gone.
    SendDestroyEvent();
    // A dialog that never got a manager has nothing to sign off from.
    if (m_manager)
        m_manager->UnregisterForEvents(m_handlerName);
}

void NetBrowserDialog::Init()
{
    // Unique to each dialog object and its key at the manager and the worker: registering, busy
    // checks, aborts and closes all pass it, which keeps two open dialogs apart.
    m_handlerName = orv::GenerateUUID();
}

// The second half of construction. The manager must not be null, because its account list is
// copied at once; ReplaceAccountList refreshes that copy when the accounts change.
bool NetBrowserDialog::Create(orv::NetManager* manager, wxWindow* parent, int id,
                              const wxString& caption, const wxPoint& pos, const wxSize& size,
                              long style)
{
    m_manager = manager;
    m_accountList = std::make_unique<orv::AccountList>(manager->GetAccountList());
    // Keeps the command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    orvDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The tree sits inside the wxGenericDirCtrl and has no entry in the event table, so it is
    // bound by hand. Activating and merely selecting an item share one handler. OnDestroy removes
    // both bindings with the same arguments, so the two places must change together.
    if (wxTreeCtrl* tree = m_localTree->GetTreeCtrl()) {
        tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &NetBrowserDialog::OnItemActivatedTree, this);
        tree->Bind(wxEVT_TREE_SEL_CHANGED, &NetBrowserDialog::OnItemActivatedTree, this);
    }
    SetImageLists();
    return true;
}

namespace {

// The blank 16 by 16 bitmap only holds the place; SetBitmap puts in the picture later, by control
// id.
wxBitmapButton* ImageButton(wxWindow* parent, int id)
{
    return new wxBitmapButton(parent, id, wxBitmap(16, 16));
}

void HideAndDisable(wxWindow* window)
{
    window->Show(false);
    window->Enable(false);
}

} // namespace

// Builds the rows from top to bottom: accounts, panes, options, progress, status. The numeric ids
// are the link to the event table and to SetBitmap, so an id changed here has to change there too.
// The windows are children of the dialog, which deletes them, so nothing here is freed by hand.
void NetBrowserDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* accountRow = new wxFlexGridSizer(1, 3, 0, 0);
    // Column 1, counted from 0, holds the account choice; it takes the spare width while the
    // buttons beside it keep theirs.
    accountRow->AddGrowableCol(1);
    m_accountsButton = new wxButton(this, 10057, _("Accounts"));
    m_accountChoice = new wxChoice(this, 10077);
    m_connectButton = new wxButton(this, 10078, _("Connect"));
    accountRow->Add(m_accountsButton, 0, wxALL, 5);
    accountRow->Add(m_accountChoice, 1, wxEXPAND | wxALL, 5);
    accountRow->Add(m_connectButton, 0, wxALL, 5);
    top->Add(accountRow, 0, wxEXPAND);

    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    top->Add(panes, 1, wxEXPAND);

    auto* local = new wxBoxSizer(wxVERTICAL);
    auto* localTools = new wxBoxSizer(wxHORIZONTAL);
    m_localHomeButton = ImageButton(this, 10075);
    m_localParentButton = ImageButton(this, 10079);
    m_localRefreshButton = ImageButton(this, 10080);
    // Without wxTE_PROCESS_ENTER the box would not send the EVT_TEXT_ENTER that the table maps to
    // the same handler as picking an entry.
    m_localFolderBox = new wxComboBox(this, 10081, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                      nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    m_localBrowseButton = ImageButton(this, 10082);
    m_localFilterBox = new wxComboBox(this, 10083, wxString(), wxDefaultPosition, wxSize(90, -1), 0,
                                      nullptr, wxCB_DROPDOWN);
    // Both remain members and sizer items, but hidden windows take no room in the layout, and
    // neither id has an entry in the event table.
    HideAndDisable(m_localBrowseButton);
    HideAndDisable(m_localFilterBox);
    for (wxWindow* tool : std::initializer_list<wxWindow*>{m_localHomeButton, m_localParentButton,
                                                           m_localRefreshButton})
        localTools->Add(tool, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    localTools->Add(m_localFolderBox, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    localTools->Add(m_localBrowseButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    localTools->Add(m_localFilterBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    local->Add(localTools, 0, wxEXPAND);
    auto* localViews = new wxBoxSizer(wxHORIZONTAL);
    m_localTree = new wxGenericDirCtrl(
        this, 10084, wxDirDialogDefaultFolderStr, wxDefaultPosition, wxSize(100, 100),
        wxDIRCTRL_DIR_ONLY | wxDIRCTRL_EDIT_LABELS | wxBORDER_SIMPLE);
    m_localList = new wxListCtrl(this, 10085, wxDefaultPosition, wxSize(200, 350),
                                 wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_SIMPLE);
    // The proportions 2 and 3 share the width: of 500 pixels the tree gets about 200 and the list
    // about 300.
    localViews->Add(m_localTree, 2, wxEXPAND | wxALL, 2);
    localViews->Add(m_localList, 3, wxEXPAND | wxALL, 2);
    local->Add(localViews, 1, wxEXPAND);
    panes->Add(local, 1, wxEXPAND);

    auto* centre = new wxBoxSizer(wxVERTICAL);
    auto* labelA = new wxStaticText(this, wxID_STATIC, _("A"));
    // wxRB_GROUP opens a group that the next radio button joins, so pressing binary releases this
    // one. The pair is hidden and disabled, so the user cannot move it from the binary setting
    // made below.
    m_asciiButton =
        new wxRadioButton(this, 10033, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* labelB = new wxStaticText(this, wxID_STATIC, _("B"));
    m_binaryButton = new wxRadioButton(this, 10034, wxString());
    m_binaryButton->SetValue(true);
    for (wxWindow* hidden :
         std::initializer_list<wxWindow*>{labelA, m_asciiButton, labelB, m_binaryButton}) {
        HideAndDisable(hidden);
        centre->Add(hidden, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    }
    // This spacer and its twin below the buttons share the spare height, which keeps the two
    // transfer buttons in the middle.
    centre->AddStretchSpacer();
    m_downloadButton = ImageButton(this, 10088);
    m_uploadButton = ImageButton(this, 10089);
    centre->Add(m_downloadButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    centre->Add(m_uploadButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    centre->AddStretchSpacer();
    panes->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
               0, wxEXPAND | wxALL, 2);
    panes->Add(centre, 0, wxEXPAND);
    panes->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
               0, wxEXPAND | wxALL, 2);

    auto* remote = new wxBoxSizer(wxVERTICAL);
    auto* remoteTools = new wxBoxSizer(wxHORIZONTAL);
    m_remoteHomeButton = ImageButton(this, 10091);
    m_remoteParentButton = ImageButton(this, 10092);
    m_remoteRefreshButton = ImageButton(this, 10093);
    m_remoteFolderBox = new wxComboBox(this, 10094, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                       nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // Shares its handler with Enter in the remote folder box.
    m_goButton = ImageButton(this, 10095);
    m_remoteFilterBox = new wxComboBox(this, 10096, wxString(), wxDefaultPosition, wxSize(90, -1),
                                       0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    for (wxWindow* tool : std::initializer_list<wxWindow*>{m_remoteHomeButton, m_remoteParentButton,
                                                           m_remoteRefreshButton})
        remoteTools->Add(tool, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    remoteTools->Add(m_remoteFolderBox, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    remoteTools->Add(m_goButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    remoteTools->Add(m_remoteFilterBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    remote->Add(remoteTools, 0, wxEXPAND);
    m_remoteList = new wxListCtrl(this, 10090, wxDefaultPosition, wxSize(200, 350),
                                  wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_SIMPLE);
    remote->Add(m_remoteList, 1, wxEXPAND | wxALL, 2);
    panes->Add(remote, 1, wxEXPAND);

    auto* options = new wxBoxSizer(wxHORIZONTAL);
    m_collapseButton = ImageButton(this, 10100);
    m_hideDirectories = new wxCheckBox(this, 10097, _("Hide Directories"), wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_RIGHT);
    m_sortListing = new wxCheckBox(this, 10069, _("Sort Listing"));
    HideAndDisable(m_sortListing);
    options->Add(m_collapseButton, 0, wxALL, 2);
    options->AddStretchSpacer();
    options->Add(m_hideDirectories, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    options->Add(m_sortListing, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(options, 0, wxEXPAND);

    auto* progress = new wxBoxSizer(wxHORIZONTAL);
    m_gauge = new wxGauge(this, 10098, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL);
    m_gauge->SetValue(1);
    m_abortCloseButton = new wxButton(this, 10099, _("Close"));
    progress->Add(m_gauge, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    progress->Add(m_abortCloseButton, 0, wxALL, 5);
    top->Add(progress, 0, wxEXPAND);

    // A dialog does not place a status bar by itself as a wxFrame does, so the sizer carries it as
    // the last row. SetStatus writes to field 0.
    m_statusBar = new wxStatusBar(this, 10102, wxSTB_DEFAULT_STYLE);
    m_statusBar->SetFieldsCount(2);
    top->Add(m_statusBar, 0, wxEXPAND);

    Bind(wxEVT_DESTROY, &NetBrowserDialog::OnDestroy, this, 10000);
    // A right click beside the rows reaches us only as the list's own context menu event.
    m_localList->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        // Context menu events climb from child windows to their parents, so one from the rows'
        // window arrives here as well; only one sent by the list itself asks for the menu.
        if (event.GetEventObject() == m_localList)
            AskForMenu(true);
    });
    m_remoteList->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (event.GetEventObject() == m_remoteList)
            AskForMenu(false);
    });
    // The rows are a window of the list's own.
    for (wxListCtrl* list : {m_localList, m_remoteList})
        for (wxWindow* part : list->GetChildren())
            FollowRightButton(part);
    // SetOwner comes first because it gives the timer its id, which the Bind below asks for.
    m_menuWait.SetOwner(this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { ShowAskedMenu(); }, m_menuWait.GetId());
}

void NetBrowserDialog::SetImageLists()
{
    // Both lists share one image list, so an index from FileImage fits a row in either.
    // SetImageList, unlike AssignImageList, leaves the ownership with m_images.
    m_remoteList->SetImageList(m_images.List(), wxIMAGE_LIST_SMALL);
    m_localList->SetImageList(m_images.List(), wxIMAGE_LIST_SMALL);
}

int NetBrowserDialog::FileImage(const wxString& name)
{
    return m_images.ForFileName(name);
}

void NetBrowserDialog::ShowAccountManager()
{
    m_manager->ShowNetAccountManager(nullptr, wxString(), IsModal());
}

// Hands a picture to the button with that id; an id without a case is ignored.
void NetBrowserDialog::SetBitmap(int id, const wxBitmap& bitmap, bool alternate)
{
    switch (id) {
    case 10079:
        m_localParentButton->SetBitmap(bitmap);
        break;
    case 10080:
        m_localRefreshButton->SetBitmap(bitmap);
        break;
    case 10082:
        m_localBrowseButton->SetBitmap(bitmap);
        break;
    case 10088:
        m_downloadButton->SetBitmap(bitmap);
        break;
    case 10089:
        m_uploadButton->SetBitmap(bitmap);
        break;
    case 10091:
        // One home picture serves both panes. The local home button's own id, 10075, has no case
        // here.
        m_localHomeButton->SetBitmap(bitmap);
        m_remoteHomeButton->SetBitmap(bitmap);
        break;
    case 10092:
        m_remoteParentButton->SetBitmap(bitmap);
        break;
    case 10093:
        m_remoteRefreshButton->SetBitmap(bitmap);
        break;
    case 10095:
        m_goButton->SetBitmap(bitmap);
        break;
    // The collapse button has two pictures, one for each state of the tree. They are kept in
    // members here and not put on the button.
    case 10100:
        (alternate ? m_treeHiddenImage : m_treeShownImage) = bitmap;
        break;
    default:
        break;
    }
}

// With rebuild, ClearAll drops the rows as well as the columns, so it belongs where the rows are
// about to be filled anew. Without it the rows stay, which is what OnSize needs.
void NetBrowserDialog::SetColumns(wxListCtrl* list, bool rebuild)
{
    if (rebuild)
        list->ClearAll();
    orv::LayOutRemoteColumns(*list, rebuild);
}

// Fills the dialog for its first showing. The columns come before any rows, and the accounts
// before the local pane, because the chosen account can decide which local folder is opened.
void NetBrowserDialog::OnInitDialog(wxInitDialogEvent& event)
{
    SetColumns(m_remoteList, true);
    SetColumns(m_localList, true);
    LoadAccountsToComboBox();
    if (!m_accountChoice->IsEmpty()) {
        // An account noted before the dialog was shown is taken if the choice holds it; otherwise
        // the first entry is.
        if (!m_currentAccountId.empty() &&
            GetAccountIndexFromAccountId(m_currentAccountId) != wxNOT_FOUND) {
            SetCurrentAccountId(m_currentAccountId);
        } else {
            m_accountChoice->SetSelection(0);
            const wxString first = GetAccountIdFromAccountIndex(0);
            if (!first.empty())
                HandleAccountSelection(first);
        }
    }
    // Starts again from the home folder, whatever the selection above has set, and moves to the
    // account's local folder only if that exists on disk. An account whose start folder has been
    // deleted thus opens in the home folder.
    m_currentLocalFolder = wxGetHomeDir();
    if (!m_currentAccountId.empty())
        if (orv::AccountFTP* account = GetAccount())
            if (FolderExists(account->GetInitialLocalDirectory()))
                m_currentLocalFolder = account->GetInitialLocalDirectory();
    SetLocalTreePath(m_currentLocalFolder);
    UpdateLocalFileList();
    Fit();
    Layout();
    m_gauge->SetValue(0);
    EnableControls();
    // Set last, so that size events sent during the steps above pass through OnSize without
    // touching the columns.
    m_initialised = true;
    event.Skip();
}

void NetBrowserDialog::OnSize(wxSizeEvent& event)
{
    if (m_initialised) {
        // The lists take their new width only when the dialog is laid out.
        Layout();
        SetColumns(m_remoteList, false);
        SetColumns(m_localList, false);
    }
    event.Skip();
}

// The map is ordered by id, so the entries follow the ids and not the names, and an account
// without a name gets no entry. Each BrowserAccountIdData belongs to the choice, which deletes it
// on Clear.
void NetBrowserDialog::LoadAccountsToComboBox()
{
    m_accountChoice->Clear();
    std::map<wxString, wxString> names;
    m_accountList->GetAccountNameMap(names);
    for (const auto& [id, name] : names)
        if (!name.empty())
            m_accountChoice->Append(name, new BrowserAccountIdData(id));
}

// Searches the entries afresh at each call, since positions can shift whenever
// LoadAccountsToComboBox rebuilds the choice; the id is what may be kept.
int NetBrowserDialog::GetAccountIndexFromAccountId(const wxString& accountId) const
{
    for (unsigned int index = 0; index < m_accountChoice->GetCount(); ++index)
        if (GetAccountIdFromAccountIndex(static_cast<int>(index)) == accountId)
            return static_cast<int>(index);
    return wxNOT_FOUND;
}

// An index out of range, wxNOT_FOUND included, gives an empty string, as does an entry without an
// id object. Callers can therefore test the result instead of the index.
wxString NetBrowserDialog::GetAccountIdFromAccountIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_accountChoice->GetCount()))
        return wxString();
    const auto* data = dynamic_cast<BrowserAccountIdData*>(m_accountChoice->GetClientObject(index));
    return data ? data->Id() : wxString();
}

// Makes an account current and selects its entry. An id the choice does not hold, for example
// before OnInitDialog has filled it, is only noted, and OnInitDialog takes it up from there.
void NetBrowserDialog::SetCurrentAccountId(const wxString& accountId)
{
    const int index =
        m_accountChoice->IsEmpty() ? wxNOT_FOUND : GetAccountIndexFromAccountId(accountId);
    const wxString id = accountId; // accountId may be m_currentAccountId itself
    if (index != wxNOT_FOUND) {
        m_accountChoice->SetSelection(index);
        // Emptied so that HandleAccountSelection does not return at once for an id equal to the
        // current one. OnInitDialog passes the member itself, so without the copy above this line
        // would empty the argument too.
        m_currentAccountId.clear();
        HandleAccountSelection(id);
    }
    m_currentAccountId = id;
}

// Fills the remote folder and filter boxes from the account. A set start folder wins over the last
// one: with /pub as the initial directory and /tmp as the last, the box shows /pub.
void NetBrowserDialog::LoadRemoteBoxes(orv::AccountFTP& account)
{
    m_remoteFolderBox->Clear();
    m_remoteFolderBox->Append(account.GetRemotePathHistory());
    m_remoteFolderBox->SetValue(!account.GetInitialDirectory().empty()
                                    ? account.GetInitialDirectory()
                                    : account.GetRemoteLastDirectory());
    m_remoteFilterBox->Clear();
    m_remoteFilterBox->Append(account.GetRemoteFilterHistory());
    const wxString last = account.GetRemoteLastFilter();
    if (last.empty())
        return;
    // When the account filters locally, a last filter that is not a valid local one is left out;
    // the box then offers its history with no filter set. For other filter types the text is taken
    // unchecked.
    if (account.GetFilterType() == orv::FilterTypeLocal && !orv::IsValidLocalFilter(last))
        return;
    m_remoteFilterBox->SetValue(last);
}

// Moves the local pane only for an account whose start folder exists; otherwise the pane stays
// where it was.
void NetBrowserDialog::LoadLocalRoot(orv::AccountFTP* account)
{
    if (!account || !FolderExists(account->GetInitialLocalDirectory()))
        return;
    m_currentLocalFolder = account->GetInitialLocalDirectory();
    SetLocalTreePath(m_currentLocalFolder);
    UpdateLocalFileList();
}

// Moves the dialog's binding from one account to another. The order matters: ask about running
// work, end it, unregister the old worker, register for the new account, and only then fill the
// boxes. The current id returns at once, so picking the same entry again leaves the connection
// alone.
void NetBrowserDialog::HandleAccountSelection(const wxString& accountId)
{
    if (accountId == m_currentAccountId)
        return;
    const bool bound = !m_currentAccountId.empty() && !m_threadId.empty();
    if (bound) {
        if (orv::NetThreadFileBased* worker = BoundThread()) {
            if (worker->IsBusyFor(m_handlerName) && !AskAbort())
                return;
            AbortToClose();
            // Abort and close go out while the old registration still stands, because BoundThread
            // finds the worker through it. The dialog counts itself as disconnected right away,
            // without waiting for OnCloseResponse.
            worker->AbortOf(m_handlerName);
            worker->CloseStart(m_handlerName, orv::GenerateUUID());
            m_connected = false;
            EnableControls();
        }
    }
    if (!m_currentAccountId.empty() && !m_threadId.empty())
        m_manager->UnregisterThread(m_currentAccountId, m_handlerName, m_threadId);
    // m_threadId goes in by reference and can come back naming another worker. On failure both ids
    // are emptied, and GetThread and BoundThread then answer null.
    if (!m_manager->GetRegisteredThread(accountId, m_handlerName, m_threadId, true)) {
        m_currentAccountId.clear();
        m_threadId.clear();
        return;
    }
    m_remoteList->DeleteAllItems();
    SetStatus(wxString());
    m_currentAccountId = accountId;
    if (orv::AccountFTP* account = GetAccount())
        LoadRemoteBoxes(*account);
    // GetAccount answers an empty id with the account it loaded last, so the empty case is passed
    // on as null.
    LoadLocalRoot(m_currentAccountId.empty() ? nullptr : GetAccount());
}

// Hands out a worker for a new request. The manager may answer with another worker than the one
// noted: if threadId goes in as "a" and comes back as "b", "a" is unregistered and m_threadId
// becomes "b", so BoundThread later finds the worker that has the request. Callers must expect
// null, which also stands for a worker that is not file based.
orv::NetThreadFileBased* NetBrowserDialog::GetThread()
{
    if (!m_manager || m_currentAccountId.empty() || m_threadId.empty())
        return nullptr;
    wxString threadId = m_threadId;
    orv::NetThread* worker =
        m_manager->GetRegisteredThread(m_currentAccountId, m_handlerName, threadId, true);
    if (threadId != m_threadId) {
        m_manager->UnregisterThread(m_currentAccountId, m_handlerName, m_threadId);
        m_threadId = threadId;
    }
    return dynamic_cast<orv::NetThreadFileBased*>(worker);
}

// The worker that runs what the dialog queued, also while it is busy with a long
// transfer, when GetThread would hand out another one: abort and close ask it.
orv::NetThreadFileBased* NetBrowserDialog::BoundThread()
{
    if (!m_manager || m_currentAccountId.empty() || m_threadId.empty())
        return nullptr;
    // The manager gets a copy, so this lookup never changes which worker the dialog is bound to.
    wxString threadId = m_threadId;
    return dynamic_cast<orv::NetThreadFileBased*>(
        m_manager->GetRegisteredThread(m_currentAccountId, m_handlerName, threadId, false));
}

// Loads the account on first need and keeps it until the current id differs. The same object comes
// back in between, so histories that OnAccountEvent stores in it are there for later callers. The
// result can be null.
orv::AccountFTP* NetBrowserDialog::GetAccount()
{
    if (m_currentAccountId.empty())
        return m_account.get();
    if (m_account && m_account->GetAccountId() == m_currentAccountId)
        return m_account.get();
    m_account = m_accountList->GetAccount(m_currentAccountId);
    return m_account.get();
}

// Brings the account row in line with m_connected and the choice, so it has to be called after
// either changes. The button stays usable while connected even with no accounts left, which lets
// the user still disconnect. The layout at the end makes room for the new label.
void NetBrowserDialog::EnableControls()
{
    m_accountChoice->Enable(!m_accountChoice->IsEmpty());
    m_connectButton->Enable(!m_accountChoice->IsEmpty() || m_connected);
    m_connectButton->SetLabel(m_connected ? _("Disconnect") : _("Connect"));
    GetSizer()->Layout();
}

// Changes the label alone. What a click does is decided in OnButtonAbortCloseClick by whether the
// worker is busy, not by this text.
void NetBrowserDialog::CloseToAbort()
{
    m_abortCloseButton->SetLabel(_("Abort"));
}

void NetBrowserDialog::AbortToClose()
{
    m_abortCloseButton->SetLabel(_("Close"));
}

void NetBrowserDialog::SetStatus(const wxString& text)
{
    m_statusBar->SetStatusText(text, 0);
}

// An empty text stands for no failure and leaves the status line as it was.
void NetBrowserDialog::SayFailure(const wxString& failure)
{
    if (!failure.empty())
        SetStatus(failure);
}

void NetBrowserDialog::OnButtonAccountsClick(wxCommandEvent& event)
{
    ShowAccountManager();
    event.Skip();
}

void NetBrowserDialog::OnComboboxAccountsSelected(wxCommandEvent& event)
{
    const wxString id = GetAccountIdFromAccountIndex(event.GetSelection());
    if (!id.empty())
        HandleAccountSelection(id);
    event.Skip();
}

void NetBrowserDialog::OnButtonConnectDisconnectClick(wxCommandEvent& event)
{
    if (orv::NetThreadFileBased* worker = GetThread()) {
        if (m_connected) {
            // m_connected stays true until OnCloseResponse brings the answer.
            worker->CloseStart(m_handlerName, orv::GenerateUUID());
        } else {
            // Connecting has no request of its own here: a listing of the remote folder is
            // started, and OnConnectResponse notes the outcome when the connect answer arrives.
            CloseToAbort();
            OnRemoteListDirectory();
        }
    }
    event.Skip();
}

// The label goes back to Close whatever the answer. A failed connect also clears an earlier
// connected state, while an event without data leaves m_connected alone.
void NetBrowserDialog::OnConnectResponse(orvCommandEvent& event)
{
    AbortToClose();
    if (const auto answer = orv::TakeClientObject<NetEventData>(event)) {
        m_connected = answer->success;
        EnableControls();
    }
}

void NetBrowserDialog::OnCloseResponse(orvCommandEvent& event)
{
    AbortToClose();
    // An answer with data means disconnected, whether or not it reports success.
    if (orv::TakeClientObject<NetEventData>(event)) {
        m_connected = false;
        EnableControls();
    }
}

void NetBrowserDialog::OnDefaultResponse(orvCommandEvent& event)
{
    // These answers change nothing on screen; the data is taken out of the event and freed as the
    // result is dropped.
    orv::TakeClientObject<NetEventData>(event);
}

// Tells whether running work may be ended. An idle worker gives true without a question, but no
// worker at all gives false, so callers have to look for the worker first.
bool NetBrowserDialog::AskAbort()
{
    orv::NetThreadFileBased* worker = BoundThread();
    if (!worker)
        return false;
    if (!worker->IsBusyFor(m_handlerName))
        return true;
    return ZDxMessageBox(_("Do you wish to abort the current operation?").wc_str(),
                         zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion,
                         wxS(" ")) == zdxANSWER_YES;
}

// Ends the work and hides the window without asking; OnCloseWindow and OnButtonAbortCloseClick
// settle that question beforehand. The dialog object itself is not destroyed here.
void NetBrowserDialog::OnClose()
{
    if (orv::NetThreadFileBased* worker = BoundThread()) {
        worker->AbortOf(m_handlerName);
        AbortToClose();
        worker->CloseStart(m_handlerName, orv::GenerateUUID());
    }
    Hide();
}

// One button with two uses: while the worker is busy, a click offers to abort and the window stays
// open; once it is idle, a click closes.
void NetBrowserDialog::OnButtonAbortCloseClick(wxCommandEvent& event)
{
    orv::NetThreadFileBased* worker = BoundThread();
    if (worker && worker->IsBusyFor(m_handlerName)) {
        if (AskAbort())
            worker->AbortOf(m_handlerName);
    } else {
        OnClose();
    }
    event.Skip();
}

void NetBrowserDialog::OnCloseWindow(wxCloseEvent& event)
{
    orv::NetThreadFileBased* worker = BoundThread();
    // The test for a missing worker has to come before AskAbort, which would answer false and keep
    // an unbound window from closing.
    if (!worker || !worker->IsBusyFor(m_handlerName) || AskAbort()) {
        OnClose();
        event.Skip();
        return;
    }
    // wxWidgets allows Veto only for a close that can be refused.
    if (event.CanVeto())
        event.Veto();
}

void NetBrowserDialog::OnDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events of child windows climb up to the dialog too, so only its own counts. The tree
    // is tested because the destructor sends this event even for a dialog that Create never
    // reached.
    if (event.GetEventObject() == this && m_localTree) {
        if (wxTreeCtrl* tree = m_localTree->GetTreeCtrl()) {
            tree->Unbind(wxEVT_TREE_ITEM_ACTIVATED, &NetBrowserDialog::OnItemActivatedTree, this);
            tree->Unbind(wxEVT_TREE_SEL_CHANGED, &NetBrowserDialog::OnItemActivatedTree, this);
        }
    }
    event.Skip();
}

// Announces a changed setting of the current account. The event owns the data object, and the
// event itself is handed to the manager's queue, so neither pointer may be used after QueueEvent.
// The event object names the sender, by which OnAccountEvent knows and drops the dialog's own
// announcements.
void NetBrowserDialog::PostAccountSetting(const wxString& key, const wxString& value)
{
    auto* setting = new orv::AccountEventData;
    setting->eventId = orv::orvID_NET_ACCOUNT_SETTING;
    setting->accountId = m_currentAccountId;
    setting->key = key;
    setting->value = value;
    auto* event = new orvCommandEvent(orvEVT_NET_ACCOUNT_EVENT, orv::orvID_NET_ACCOUNT_SETTING);
    event->SetEventObject(this);
    event->SetClientObject(setting);
    event->OwnClientObject();
    m_manager->QueueEvent(event);
}

void NetBrowserDialog::ReplaceAccountList(const orv::AccountList& accounts)
{
    // A copy, because HandleAccountSelection changes the member while it still reads its argument.
    const wxString noted = m_currentAccountId;
    if (!accounts.Find(noted))
        if (orv::NetThreadFileBased* worker = GetThread())
            worker->AbortOf(m_handlerName);
    *m_accountList = accounts;
    // Rebuilding the choice loses its selection, so the entry is looked up and selected again
    // below.
    LoadAccountsToComboBox();
    const int index = GetAccountIndexFromAccountId(noted);
    if (index != wxNOT_FOUND) {
        m_accountChoice->SetSelection(index);
        // The id is still the current one, so this returns at once, and the connection, the worker
        // and the remote rows survive the new list.
        HandleAccountSelection(noted);
    } else if (!m_accountChoice->IsEmpty()) {
        m_accountChoice->SetSelection(0);
        HandleAccountSelection(GetAccountIdFromAccountIndex(0));
    } else {
        m_accountChoice->Clear();
    }
}

void NetBrowserDialog::OnAccountEvent(orvCommandEvent& event)
{
    // Taken before the first return, so the data is freed even for events the dialog then ignores.
    const std::unique_ptr<orv::AccountEventData> payload =
        orv::TakeClientObject<orv::AccountEventData>(event);
    const orv::AccountList accounts = m_manager->GetAccountList();
    if (event.GetEventObject() == this)
        return;
    // Settings of other accounts are passed over. For the current one, the value carries a whole
    // history packed into one string.
    if (event.GetId() == orv::orvID_NET_ACCOUNT_SETTING && payload &&
        payload->accountId == m_currentAccountId) {
        wxArrayString history;
        orv::FromString(history, payload->value);
        orv::AccountFTP* account = GetAccount();
        if (payload->key == orv::keyRemotePathHistory) {
            // Set clears the box along with its entries, so the text the user had in it is kept
            // and put back.
            const wxString text = m_remoteFolderBox->GetValue();
            m_remoteFolderBox->Set(history);
            m_remoteFolderBox->SetValue(text);
            if (account)
                account->SetRemotePathHistory(history);
        } else if (payload->key == orv::keyRemoteFilterHistory) {
            const wxString text = m_remoteFilterBox->GetValue();
            m_remoteFilterBox->Set(history);
            m_remoteFilterBox->SetValue(text);
            if (account)
                account->SetRemoteFilterHistory(history);
        }
    } else if (event.GetId() == orv::orvID_NET_ACCOUNTS_CHANGED) {
        ReplaceAccountList(accounts);
    }
    // A new list may have emptied or filled the choice, which decides whether the account row is
    // usable.
    EnableControls();
}

// The toolkit's list tells of one right click up to three times (as a click beside the
// rows, on the row, and as a context menu): they all ask for one menu, shown once the
// click's events are done and the row it chose is chosen.
void NetBrowserDialog::AskForMenu(bool local)
{
    // Further asks are dropped while one is pending, so the first decides which pane the menu is
    // for.
    if (m_menuAsked)
        return;
    m_menuAsked = true;
    m_menuLocal = local;
    CallAfter([this] { ShowAskedMenu(); });
}

void NetBrowserDialog::ShowAskedMenu()
{
    // A release that went elsewhere is waited for a second at most.
    constexpr int kLooks = 100;
    // While the button is down, each look counts one and the next follows 10 ms later. Looks 1 to
    // 99 wait, so after about 0.99 seconds look 100 goes on regardless.
    if (m_rightDown && ++m_menuLooks < kLooks) {
        m_menuWait.StartOnce(10);
        return;
    }
    // Cleared by hand because a release outside the rows' window never reaches FollowRightButton;
    // left set, it would hold up the next menu as well.
    m_rightDown = false;
    m_menuLooks = 0;
    // Reset before the menu opens, so that a later right click can ask again.
    m_menuAsked = false;
    if (m_menuLocal)
        ShowLocalMenu();
    else
        ShowRemoteMenu();
}

// Keeps m_rightDown in step with the button. Mouse events do not climb to parent windows, so the
// binding has to sit on the very window that shows the rows. Both handlers skip the event, since
// the list would otherwise no longer see its right clicks.
void NetBrowserDialog::FollowRightButton(wxWindow* rows)
{
    rows->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        m_rightDown = true;
        event.Skip();
    });
    rows->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) {
        m_rightDown = false;
        event.Skip();
    });
}
