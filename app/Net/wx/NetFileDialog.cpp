// Construction, controls and layout of the remote file dialog, its event table and
// the dispatch of the protocol answers the manager routes to it.
#include "Net/wx/NetFileDialog.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetListRows.h"
#include "ORVThemes/wx/orvBitmapButton.h"
#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvChoice.h"
#include "ORVThemes/wx/orvComboBox.h"
#include "ORVThemes/wx/orvGauge.h"
#include "ORVThemes/wx/orvListCtrl.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvRadioButton.h"
#include "ORVThemes/wx/orvStatusBar.h"
#include "ORVThemes/wx/orvTextCtrl.h"
#include "common/UuidText.h"
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

namespace orv {

wxIMPLEMENT_DYNAMIC_CLASS(NetFileDialog, orvDialog);

wxBEGIN_EVENT_TABLE(NetFileDialog, orvDialog) EVT_INIT_DIALOG(NetFileDialog::OnInitDialog) EVT_CLOSE(
    NetFileDialog::
        OnCloseWindow) EVT_SIZE(NetFileDialog::OnSize) EVT_BUTTON(ID_BUTTON_ACCOUNTS,
                                                                  NetFileDialog::
                                                                      OnButtonAccountsClick)
    EVT_CHOICE(ID_CHOICE_ACCOUNTS, NetFileDialog::OnChoiceAccountsSelected) EVT_BUTTON(
        ID_BUTTON_CONNECT,
        NetFileDialog::OnButtonConnectClick) EVT_BUTTON(ID_BITMAPBUTTON_HOME,
                                                        NetFileDialog::OnBitmapbuttonHomeClick)
        EVT_BUTTON(ID_BITMAPBUTTON_PARENTDIRECTORY, NetFileDialog::OnBitmapbuttonParentdirectoryClick) EVT_BUTTON(
            ID_BITMAPBUTTON_REFRESH,
            NetFileDialog::
                OnBitmapbuttonRefreshClick) EVT_TEXT_ENTER(ID_COMBOBOX_CURRENTDIRECTORY,
                                                           NetFileDialog::
                                                               OnComboboxCurrentdirectoryEnter)
            EVT_BUTTON(ID_BITMAPBUTTON_GO, NetFileDialog::OnBitmapbuttonGoClick) EVT_COMBOBOX(
                ID_COMBOBOX_FILTER,
                NetFileDialog::OnComboboxFilterSelected) EVT_TEXT_ENTER(ID_COMBOBOX_FILTER,
                                                                        NetFileDialog::
                                                                            OnComboboxFilterEnter)
                EVT_LIST_ITEM_SELECTED(
                    ID_LISTCTRL_DIRECTORY,
                    NetFileDialog::
                        OnListctrlDirectorySelected) EVT_LIST_ITEM_DESELECTED(ID_LISTCTRL_DIRECTORY,
                                                                              NetFileDialog::
                                                                                  OnListctrlDirectoryDeselected)
                    EVT_LIST_ITEM_ACTIVATED(ID_LISTCTRL_DIRECTORY,
                                            NetFileDialog::OnListctrlDirectoryItemActivated)
                        EVT_LIST_COL_CLICK(ID_LISTCTRL_DIRECTORY,
                                           NetFileDialog::OnListctrlDirectoryColLeftClick)
                            EVT_LIST_END_LABEL_EDIT(ID_LISTCTRL_DIRECTORY,
                                                    NetFileDialog::OnListctrlDirectoryEndLabelEdit)
                                EVT_LIST_ITEM_RIGHT_CLICK(
                                    ID_LISTCTRL_DIRECTORY,
                                    NetFileDialog::OnListctrlDirectoryRightClick)
                                    EVT_CHECKBOX(ID_CHECKBOX_HIDEDIRECTORIES,
                                                 NetFileDialog::OnCheckboxHidedirectoriesClick)
                                        EVT_TEXT(
                                            ID_TEXTCTRL_FILE,
                                            NetFileDialog::
                                                OnTextctrlFileTextUpdated) EVT_BUTTON(ID_BUTTON_OPEN,
                                                                                      NetFileDialog::
                                                                                          OnButtonOpenClick)
                                            EVT_CHECKBOX(
                                                ID_CHECKBOX_CLOSE,
                                                NetFileDialog::
                                                    OnCheckboxCloseClick) EVT_BUTTON(wxID_CLOSE,
                                                                                     NetFileDialog::
                                                                                         OnCloseClick)
                                                EVT_BUTTON(
                                                    ID_BUTTON_RETRIEVEURL1,
                                                    NetFileDialog::
                                                        OnRetrieveURL) EVT_BUTTON(ID_BUTTON_RETRIEVEURL2,
                                                                                  NetFileDialog::
                                                                                      OnRetrieveURL)
                                                    EVT_BUTTON(ID_BUTTON_RETRIEVEURL3,
                                                               NetFileDialog::OnRetrieveURL)
                                                        EVT_MENU(
                                                            ID_MAKE_DIRECTORY,
                                                            NetFileDialog::OnMakeRemoteDirectory)
                                                            EVT_MENU(
                                                                ID_CREATE_FILE,
                                                                NetFileDialog::OnCreateRemoteFile)
                                                                EVT_MENU(
                                                                    ID_REMOTE_DELETE,
                                                                    NetFileDialog::OnRemoteDelete)
                                                                    EVT_MENU(ID_REMOTE_RENAME,
                                                                             NetFileDialog::
                                                                                 OnRemoteRename)
                                                                        EVT_ORV_COMMAND(
                                                                            wxID_ANY,
                                                                            orvEVT_NET_ACCOUNT_EVENT,
                                                                            NetFileDialog::
                                                                                OnAccountEvent)
                                                                            EVT_ORV_COMMAND(
                                                                                wxID_ANY,
                                                                                orvEVT_NET_PROTOCOL_EVENT,
                                                                                NetFileDialog::
                                                                                    OnProtocolEvent)
                                                                                wxEND_EVENT_TABLE()

                                                                                    NetFileDialog::
                                                                                        NetFileDialog()
{
    Init();
}

NetFileDialog::NetFileDialog(NetManager* manager, wxWindow* parent, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Init();
    Create(manager, parent, id, caption, pos, size, style);
}

NetFileDialog::~NetFileDialog() = default;

void NetFileDialog::Init()
{
    m_handlerName = GenerateUUID();
}

bool NetFileDialog::Create(NetManager* manager, wxWindow* parent, wxWindowID id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                           long style)
{
    m_netManager = manager;
    if (manager)
        m_accountList = manager->GetAccountList();
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!orvDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void NetFileDialog::CreateControls()
{ // The controls sit on a themed panel, so the dialog's ground follows the theme too.
    m_body = new orvThemes::orvPanel(0, this, wxID_ANY);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(m_body, 1, wxGROW);
    SetSizer(outer);
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_body->SetSizer(top);
    CreateAccountRow(top);
    CreateFolderRow(top);
    m_listDirectory =
        new orvThemes::orvListCtrl(0, m_body, ID_LISTCTRL_DIRECTORY, wxDefaultPosition,
                                   wxSize(500, 250), wxLC_REPORT | wxLC_EDIT_LABELS);
    m_listDirectory->SetImageList(m_images.List(), wxIMAGE_LIST_SMALL);
    top->Add(m_listDirectory, 1, wxGROW | wxALL, 5);
    CreateOptionRow(top);
    CreateNameRow(top);
    m_gauge = new orvThemes::orvGauge(0, m_body, ID_GAUGE, 100);
    m_gauge->SetValue(1);
    top->Add(m_gauge, 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
    CreateExtraRow(top);
    CreateCloseRow(top);
    m_statusBar =
        new orvThemes::orvStatusBar(0, m_body, ID_STATUSBAR, wxSTB_SIZEGRIP | wxNO_BORDER);
    // The first field carries the servers' answers, which are long.
    const int widths[2] = {-4, -1};
    m_statusBar->SetFieldsCount(2, widths);
    top->Add(m_statusBar, 0, wxGROW | wxALL, 5);
}

void NetFileDialog::CreateAccountRow(wxSizer* top)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW, 0);
    m_buttonAccounts = new orvThemes::orvButton(0, m_body, ID_BUTTON_ACCOUNTS, _("Accounts"));
    row->Add(m_buttonAccounts, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    m_choiceAccounts = new orvThemes::orvChoice(0, m_body, ID_CHOICE_ACCOUNTS);
    row->Add(m_choiceAccounts, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    m_buttonConnect = new orvThemes::orvButton(0, m_body, ID_BUTTON_CONNECT, _("Connect"));
    row->Add(m_buttonConnect, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
}

void NetFileDialog::CreateFolderRow(wxSizer* top)
{
    auto* grid = new wxFlexGridSizer(1, 6, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(3);
    top->Add(grid, 0, wxGROW, 0);
    auto bitmapButton = [&](int id, int flags) {
        auto* button =
            new orvThemes::orvBitmapButton(0, m_body, id, wxPoint(), wxBitmapBundle(),
                                           wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        grid->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | flags, 5);
        return button;
    };
    m_bitmapButtonHome = bitmapButton(ID_BITMAPBUTTON_HOME, wxLEFT | wxTOP);
    m_bitmapButtonParent = bitmapButton(ID_BITMAPBUTTON_PARENTDIRECTORY, wxLEFT | wxTOP);
    m_bitmapButtonRefresh = bitmapButton(ID_BITMAPBUTTON_REFRESH, wxLEFT | wxTOP);
    m_comboCurrentDirectory = new orvThemes::orvComboBox(
        0, m_body, ID_COMBOBOX_CURRENTDIRECTORY, wxString(), wxDefaultPosition, wxSize(200, -1),
        wxArrayString(), wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    grid->Add(m_comboCurrentDirectory, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    m_bitmapButtonGo = bitmapButton(ID_BITMAPBUTTON_GO, wxLEFT | wxRIGHT | wxTOP);
    m_comboFilter = new orvThemes::orvComboBox(0, m_body, ID_COMBOBOX_FILTER, wxString(),
                                               wxDefaultPosition, wxSize(100, -1), wxArrayString(),
                                               wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    grid->Add(m_comboFilter, 0,
              wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP, 5);
}

void NetFileDialog::CreateOptionRow(wxSizer* top)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW, 0);
    const int flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP;
    m_checkHideDirectories =
        new orvThemes::orvCheckBox(0, m_body, ID_CHECKBOX_HIDEDIRECTORIES, _("Hide folders"));
    row->Add(m_checkHideDirectories, 0, flags, 5);
    m_checkSortListing =
        new orvThemes::orvCheckBox(0, m_body, ID_CHECKBOX_SORTLISTING, _("Sort Listing"));
    m_checkSortListing->Hide();
    row->Add(m_checkSortListing, 1, flags, 5);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The transfer mode is the account's; the two buttons are never shown.
    m_radioAscii = new orvThemes::orvRadioButton(0, m_body, ID_RADIOBUTTON_ASCII, _("ASCII"),
                                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radioBinary = new orvThemes::orvRadioButton(0, m_body, ID_RADIOBUTTON_BINARY, _("Binary"));
    m_radioBinary->SetValue(true);
    for (wxRadioButton* radio : {m_radioAscii, m_radioBinary}) {
        radio->Hide();
        radio->Disable();
        row->Add(radio, 0, flags, 5);
    }
}

void NetFileDialog::CreateNameRow(wxSizer* top)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW, 0);
    m_textFile = new orvThemes::orvTextCtrl(0, m_body, ID_TEXTCTRL_FILE, wxString(),
                                            wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    row->Add(m_textFile, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    m_buttonOpen = new orvThemes::orvButton(0, m_body, ID_BUTTON_OPEN, _("Open"));
    row->Add(m_buttonOpen, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
}

void NetFileDialog::CreateExtraRow(wxSizer* top)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    const int ids[3] = {ID_BUTTON_RETRIEVEURL1, ID_BUTTON_RETRIEVEURL2, ID_BUTTON_RETRIEVEURL3};
    const wxString labels[3] = {_("Open First"), _("Open Second"), _("Open Third")};
    for (int i = 0; i < 3; ++i) {
        m_buttonRetrieveURL[i] = new orvThemes::orvButton(0, m_body, ids[i], labels[i]);
        row->Add(m_buttonRetrieveURL[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
}

void NetFileDialog::CreateCloseRow(wxSizer* top)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW, 0);
    m_checkClose =
        new orvThemes::orvCheckBox(0, m_body, ID_CHECKBOX_CLOSE, _("Close after transfer"));
    row->Add(m_checkClose, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_buttonClose = new orvThemes::orvButton(0, m_body, wxID_CLOSE, _("Close"));
    row->Add(m_buttonClose, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void NetFileDialog::SetColumnWidths()
{
    if (m_listDirectory->GetColumnCount() < 4)
        return;
    LayOutRemoteColumns(*m_listDirectory, false);
}

void NetFileDialog::OnSize(wxSizeEvent& event)
{
    if (m_initialised) {
        // The list takes its new width only when the dialog is laid out.
        Layout();
        SetColumnWidths();
    }
    event.Skip();
}

void NetFileDialog::SetBitmap(int id, const wxBitmap& bitmap)
{
    wxBitmapButton* buttons[] = {m_bitmapButtonHome, m_bitmapButtonParent, m_bitmapButtonRefresh,
                                 nullptr, m_bitmapButtonGo};
    if (id < ID_BITMAPBUTTON_HOME || id > ID_BITMAPBUTTON_GO)
        return;
    if (wxBitmapButton* button = buttons[id - ID_BITMAPBUTTON_HOME])
        button->SetBitmapLabel(bitmap);
}

void NetFileDialog::SetCloseAfterTransfer(bool close)
{
    m_closeAfterTransfer = close;
    m_checkClose->SetValue(close);
}

void NetFileDialog::SetHideDirectories(bool hide)
{
    m_hideDirectories = hide;
    m_checkHideDirectories->SetValue(hide);
}

void NetFileDialog::ShowButtons()
{
    auto apply = [](wxButton* button, const FileDialogButton& state) {
        if (!state.label.empty())
            button->SetLabel(state.label);
        button->Show(state.shown);
        button->Enable(state.enabled);
    };
    apply(m_buttonOpen, m_buttons.main);
    for (int i = 0; i < 3; ++i)
        apply(m_buttonRetrieveURL[i], m_buttons.extra[i]);
    m_body->Layout();
}

void NetFileDialog::ShowStatus(const wxString& text)
{
    m_statusBar->SetStatusText(text, 0);
}

void NetFileDialog::OnProtocolEvent(orvCommandEvent& event)
{
    const std::unique_ptr<NetEventData> answer = TakeClientObject<NetEventData>(event);
    const int id = event.GetId();
    if (id == orvID_NET_PROTOCOL_LIST) {
        OnListResponse(answer.get());
        return;
    }
    if (!answer)
        return;
    switch (id) {
    case orvID_NET_PROTOCOL_CONNECT:
        OnConnectResponse(*answer);
        break;
    case orvID_NET_PROTOCOL_CLOSE:
        OnCloseResponse();
        break;
    case orvID_NET_PROTOCOL_LINK_OPEN:
        OnLinkOpenResponse(*answer);
        break;
    case orvID_NET_PROTOCOL_FILE_DOWNLOAD:
        OnFileDownloadResponse(*answer);
        break;
    case orvID_NET_PROTOCOL_REMOTE_CRC:
        FinishDownload(*answer, orvID_NET_PROTOCOL_REMOTE_CRC_OPEN);
        break;
    case orvID_NET_PROTOCOL_FILE_UPLOAD:
        OnFileUploadResponse(*answer);
        break;
    case orvID_NET_PROTOCOL_FILE_DELETE:
    case orvID_NET_PROTOCOL_FILE_CREATE:
    case orvID_NET_PROTOCOL_FOLDER_CREATE:
    case orvID_NET_PROTOCOL_FOLDER_DELETE:
    case orvID_NET_PROTOCOL_RENAME:
        OnCommandResponse(*answer, true);
        break;
    case orvID_NET_PROTOCOL_BATCH_DELETE:
        OnCommandResponse(*answer, false);
        break;
    case orvID_NET_PROTOCOL_CHANGE_PERMISSIONS:
        AbortToClose();
        break;
    case orvID_NET_PROTOCOL_PROGRESS:
    case orvID_NET_PROTOCOL_PROGRESS_BEGIN:
    case orvID_NET_PROTOCOL_PROGRESS_END:
        OnProgressResponse(id, *answer);
        break;
    default: // the payload of every other answer is only released
        break;
    }
}

} // namespace orv
