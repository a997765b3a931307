/*
 * Runs the account dialog by moving values between a private account list and one shared set of
 * fields. Opening the dialog, picking a row, adding and removing go through HandleSelection when
 * there is a row to show; it writes the fields back to the account being left, then loads the
 * next. m_currentAccountId says whose values the fields hold, so it is cleared when they must not
 * be written back. Field events reach OnModifySetting, which enables Apply; ApplySettings then
 * sends a copy of the list to the notify handler. EnablePanels swaps the notebook for a hint while
 * the list is empty.
 */
#include "Net/wx/NetAccountManager.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/UnsavedPasswords.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/EnumTextForms.h"
#include "Net/forms/ProtocolDefaults.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(NetAccountManager, orvDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(NetAccountManager, orvDialog)
    EVT_INIT_DIALOG(NetAccountManager::OnInitDialog)
    EVT_CLOSE(NetAccountManager::OnCloseWindow)
    EVT_WINDOW_DESTROY(NetAccountManager::OnDestroy)
    EVT_LISTBOX(ID_ACCOUNTS_LISTBOX, NetAccountManager::OnListboxAccountsSelected)
    EVT_BUTTON(ID_ADD_ACCOUNT, NetAccountManager::OnButtonAddaccountClick)
    EVT_BUTTON(ID_REMOVE_ACCOUNT, NetAccountManager::OnButtonRemoveaccountClick)
    EVT_BUTTON(ID_COPY_ACCOUNT, NetAccountManager::OnButtonCopyaccountClick)
    EVT_CHOICE(ID_PROTOCOL_CHOICE, NetAccountManager::OnChoiceProtocolSelected)
    EVT_CHOICE(ID_SERVER_TYPE_CHOICE, NetAccountManager::OnChoiceServerTypeSelected)
    EVT_RADIOBUTTON(ID_SSH_PASSWORD_ONLY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_RADIOBUTTON(ID_SSH_KEY_ONLY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_RADIOBUTTON(ID_SSH_PASSWORD_AND_KEY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_RADIOBUTTON(ID_OPENSSH, NetAccountManager::OnKeyFormatSelected)
    EVT_RADIOBUTTON(ID_PUTTY, NetAccountManager::OnKeyFormatSelected)
    EVT_BUTTON(ID_PRIVATE_KEY_BROWSE, NetAccountManager::OnButtonPrivateKeyBrowseClick)
    EVT_BUTTON(ID_PUBLIC_KEY_BROWSE, NetAccountManager::OnButtonPublicKeyPathClick)
    EVT_BUTTON(ID_CERTIFICATE_BROWSE, NetAccountManager::OnButtonCertificateBrowseClick)
    EVT_BUTTON(ID_LOCAL_DIR_BROWSE, NetAccountManager::OnButtonLocalPathBrowseClick)
    EVT_CHOICE(ID_PROXY_TYPE_CHOICE, NetAccountManager::OnChoiceProxyTypeSelected)
    EVT_BUTTON(wxID_OK, NetAccountManager::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, NetAccountManager::OnCancelClick)
    EVT_BUTTON(wxID_APPLY, NetAccountManager::OnApplyClick)
    EVT_BUTTON(wxID_HELP, NetAccountManager::OnHelpClick)
    EVT_CUSTOM(wxEVT_CHECKBOX, wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CUSTOM(wxEVT_RADIOBUTTON, wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CUSTOM(wxEVT_RADIOBOX, wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CUSTOM(wxEVT_CHOICE, wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CUSTOM(wxEVT_SLIDER, wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CUSTOM(wxEVT_TEXT, wxID_ANY, NetAccountManager::OnModifySetting)
wxEND_EVENT_TABLE()
    // clang-format on

    NetAccountManager::NetAccountManager()
{
    Init();
}

NetAccountManager::NetAccountManager(wxEvtHandler* notifyHandler, const orv::AccountList& accounts,
                                     wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    // Create stores the control pointers, so the reset has to come first; run afterwards it would
    // wipe them.
    Init();
    Create(notifyHandler, accounts, parent, id, caption, pos, size, style);
}

NetAccountManager::~NetAccountManager() = default;

// Gives both constructors the same starting state. The control pointers are null until
// CreateControls fills them, so nothing that touches a control may run before Create.
void NetAccountManager::Init()
{
    m_mainSizer = nullptr;
    m_accountsListBox = nullptr;
    m_addAccountButton = m_removeAccountButton = m_copyAccountButton = nullptr;
    m_notebook = nullptr;
    m_generalPanel = m_protocolPanel = m_connectionPanel = m_parsingPanel = nullptr;
    m_sshPanel = m_sslPanel = m_advancedPanel = m_proxyPanel = nullptr;
    m_accountNameText = m_serverHostText = m_portText = m_userNameText = nullptr;
    m_passwordText = m_connectionLimitText = m_listFilterText = m_leadingCharText = nullptr;
    m_separatorText = m_nameIndexText = m_sizeIndexText = m_dateIndexText = nullptr;
    m_privateKeyText = m_publicKeyText = m_certificateText = m_sessionNameText = nullptr;
    m_sendAfterLoginText = m_userAccountText = m_initialDirText = nullptr;
    m_initialLocalDirText = m_proxyServerText = m_proxyPortText = m_proxyUserText = nullptr;
    m_proxyPasswordText = nullptr;
    m_protocolChoice = m_serverTypeChoice = m_proxyTypeChoice = nullptr;
    m_protocolBook = nullptr;
    m_savePasswordCheck = m_noPasswordCheck = m_cachePasswordCheck = nullptr;
    m_useMdtmSizeCheck = m_passiveCheck = m_ignoreServerIpCheck = nullptr;
    m_keyNeedsPasswordCheck = m_compressionCheck = m_certNeedsPassphraseCheck = nullptr;
    m_useProxyCheck = nullptr;
    m_asciiRadio = m_binaryRadio = m_cwdSingleRadio = m_cwdMultipleRadio = nullptr;
    m_remoteFilterRadio = m_localFilterRadio = nullptr;
    m_sshPasswordOnlyRadio = m_sshKeyOnlyRadio = m_sshPasswordAndKeyRadio = nullptr;
    m_openSshRadio = m_puttyRadio = nullptr;
    m_sslPasswordOnlyRadio = m_sslCertOnlyRadio = m_sslPasswordAndCertRadio = nullptr;
    m_privateKeyLabel = m_publicKeyLabel = nullptr;
    m_privateKeyBrowseButton = m_publicKeyBrowseButton = m_localDirBrowseButton = nullptr;
    m_compressionSlider = nullptr;
    m_okButton = m_cancelButton = m_applyButton = nullptr;
    m_emptyListLabel = nullptr;
    // Stays false until OnInitDialog has filled the fields. An event raised while the controls are
    // being built therefore stops at Tracking() and does not reach the Apply button, which may
    // still be null.
    m_initialised = false;
    m_trackChanges = true;
}

bool NetAccountManager::Create(wxEvtHandler* notifyHandler, const orv::AccountList& accounts,
                               wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    m_accountList = std::make_unique<orv::AccountList>(accounts);
    m_notifyHandler = notifyHandler;
    // Stops command events at this dialog. Handlers here skip events they have dealt with, and
    // without this style those events would climb on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // The minimum size comes from the finished layout, so this follows CreateControls. Centring
    // comes later still, because this call can resize the window.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void NetAccountManager::SetAccountList(const orv::AccountList& accounts)
{
    m_accountList = std::make_unique<orv::AccountList>(accounts);
}

void NetAccountManager::GetAccountList(orv::AccountList& accounts) const
{
    accounts = *m_accountList;
}

// Fills the list, then shows the requested account, or row 0 if none was requested. A requested id
// that has no row gives -1 and leaves nothing selected.
void NetAccountManager::OnInitDialog(wxInitDialogEvent& event)
{
    LoadAccountsToListBox();
    int entry = 0;
    if (!m_selectedAccountId.empty()) {
        entry = GetListIndexFromAccountId(m_selectedAccountId);
        // The request counts once: a later init-dialog event starts at row 0 unless
        // SetSelectedAccount is called again.
        m_selectedAccountId.clear();
    }
    // The row count is tested as well, because entry stays 0 for an empty list.
    if (entry >= 0 && m_accountsListBox->GetCount() > 0) {
        SelectEntry(entry);
        HandleSelection(entry, true);
    }
    EnablePanels();
    // Set last, so that text events raised while the fields are being loaded do not count as
    // edits.
    m_initialised = true;
    event.Skip();
}

// Moves the highlight only. The list box sends no event for a selection made in code, so callers
// follow up with HandleSelection to load the account.
void NetAccountManager::SelectEntry(int entry)
{
    m_accountsListBox->SetSelection(entry);
}

// Rebuilds the rows from the working list and attaches the account id to each as client data. The
// list box sorts by name, so a row number goes stale as soon as rows change; the id does not.
void NetAccountManager::LoadAccountsToListBox()
{
    m_accountsListBox->Clear();
    std::map<wxString, wxString> names;
    m_accountList->GetAccountNameMap(names);
    // An account with an empty name gets no row, so the list box can be empty while the account
    // list is not. The list box owns the client data and deletes it together with the row.
    for (const auto& [id, name] : names)
        if (!name.empty())
            m_accountsListBox->Append(name, new wxStringClientData(id));
}

int NetAccountManager::GetListIndexFromAccountId(const wxString& accountId) const
{
    for (unsigned entry = 0; entry < m_accountsListBox->GetCount(); ++entry)
        if (GetAccountIdFromListIndex(static_cast<int>(entry)) == accountId)
            return static_cast<int>(entry);
    return wxNOT_FOUND;
}

wxString NetAccountManager::GetAccountIdFromListIndex(int entry) const
{
    // Turns away wxNOT_FOUND (-1) and rows past the end before the list box is asked: with 3 rows,
    // 0 to 2 pass. HandleSelection takes the empty id to mean that there is no account to load.
    if (entry < 0 || static_cast<unsigned>(entry) >= m_accountsListBox->GetCount())
        return wxString();
    const auto* id = static_cast<wxStringClientData*>(m_accountsListBox->GetClientObject(entry));
    return id ? id->GetData() : wxString();
}

// Switches the fields from one account to another. With A shown and B picked, the fields are saved
// to A, B becomes current and B is loaded. A deselection saves A and leaves no current account.
void NetAccountManager::HandleSelection(int entry, bool selected)
{
    // Has to run before the load below, which overwrites the fields and with them the edits to the
    // account being left.
    if (!m_currentAccountId.empty())
        SaveFromDialogToAccount(m_currentAccountId);
    if (selected) {
        m_currentAccountId = GetAccountIdFromListIndex(entry);
        if (!m_currentAccountId.empty())
            LoadFromAccountToDialog(m_currentAccountId);
    } else {
        m_currentAccountId.clear();
    }
    EnablePanels();
}

void NetAccountManager::OnListboxAccountsSelected(wxCommandEvent& event)
{
    HandleSelection(event.GetSelection(), event.IsSelection());
    event.Skip();
}

// Adds an account to both the list box and the account list. If the list box refuses the row,
// entry is wxNOT_FOUND, accountId is left as it was and the account list is unchanged.
void NetAccountManager::NewAccount(int& entry, wxString& accountId)
{
    const orv::AccountSettings settings =
        orv::NewAccountSettings(orv::NewAccountName(m_accountsListBox->GetStrings()));
    // The list box is sorted, so Append returns where the name landed, which need not be the last
    // row: adding B between A and C gives 1.
    entry = m_accountsListBox->Append(settings.at(orv::keyAccountName));
    if (entry == wxNOT_FOUND)
        return;
    accountId = settings.at(orv::keyAccountId);
    m_accountsListBox->SetClientObject(entry, new wxStringClientData(accountId));
    m_accountList->Insert(settings);
}

int NetAccountManager::NewAccount()
{
    int entry = wxNOT_FOUND;
    wxString accountId;
    NewAccount(entry, accountId);
    return entry;
}

void NetAccountManager::OnButtonAddaccountClick(wxCommandEvent& event)
{
    const int entry = NewAccount();
    if (entry != wxNOT_FOUND) {
        SelectEntry(entry);
        // Also saves the account shown until now, so edits to it survive the switch.
        HandleSelection(entry, true);
    }
    EnablePanels();
    Modify(true);
    event.Skip();
}

void NetAccountManager::OnButtonRemoveaccountClick(wxCommandEvent& event)
{
    event.Skip();
    const int entry = m_accountsListBox->GetSelection();
    if (entry == wxNOT_FOUND)
        return;
    // The id is read first, because deleting the row also deletes the client data that holds it.
    const wxString id = GetAccountIdFromListIndex(entry);
    m_accountsListBox->Delete(entry);
    // Cleared before HandleSelection runs, which would otherwise save the fields under the id
    // being removed.
    m_currentAccountId.clear();
    m_accountList->Remove(id);
    if (m_accountsListBox->GetCount() > 0) {
        // The row above takes over, or the new first row if there is none above: removing row 2
        // selects 1, removing row 0 selects 0.
        const int next = std::max(entry - 1, 0);
        SelectEntry(next);
        HandleSelection(next, true);
    } else {
        LoadFromAccountToDialog(id);
    }
    EnablePanels();
    Modify(true);
}

void NetAccountManager::OnButtonCopyaccountClick(wxCommandEvent& event)
{
    event.Skip();
}

// Decides by the account list and not by the list box, since an account without a name has no row
// but still needs the notebook.
void NetAccountManager::EnablePanels()
{
    if (m_accountList->Empty())
        ShowEmptyListLabel();
    else
        ShowNotebook();
    Update();
    Refresh();
}

void NetAccountManager::ShowNotebook()
{
    m_emptyListLabel->Hide();
    m_emptyListLabel->Disable();
    m_notebook->Show();
    // Detach takes the label out of the layout without destroying it, so ShowEmptyListLabel can
    // put it back. It does nothing when the label is not in the sizer.
    m_mainSizer->Detach(m_emptyListLabel);
    Layout();
    ArrangeProtocolPages();
}

void NetAccountManager::ShowEmptyListLabel()
{
    m_notebook->Hide();
    m_emptyListLabel->Show();
    m_emptyListLabel->Enable();
    // The hidden notebook stays in the sizer but takes no room, and the label gets the same share
    // of 3. The test keeps a repeated call from adding the label twice.
    if (!m_mainSizer->GetItem(m_emptyListLabel))
        m_mainSizer->Add(m_emptyListLabel, 3, wxEXPAND | wxALL, 5);
    Layout();
}

// Rebuilds the protocol book for the protocol now chosen. SFTP gives Connection, Parsing and
// Filtering, SSH, Advanced; a name starting with FTPS has SSL in place of SSH; others have
// neither. The book goes back to its first page each time.
void NetAccountManager::ArrangeProtocolPages()
{
    const wxString protocol = m_protocolChoice->GetStringSelection();
    const bool sftp = protocol == "SFTP";
    const bool ftps = protocol.StartsWith("FTPS");
    // RemovePage only takes a page out, whereas DeletePage would destroy the panel and leave its
    // member pointing at nothing. The remaining pages move down, so index 0 is right until the
    // book is empty.
    while (m_protocolBook->GetPageCount() > 0)
        m_protocolBook->RemovePage(0);
    std::vector<std::pair<wxPanel*, wxString>> pages = {
        {m_connectionPanel, _("Connection")}, {m_parsingPanel, _("Parsing and Filtering")}};
    if (sftp)
        pages.emplace_back(m_sshPanel, _("SSH"));
    if (ftps)
        pages.emplace_back(m_sslPanel, _("SSL"));
    pages.emplace_back(m_advancedPanel, _("Advanced"));
    for (const auto& [page, title] : pages)
        m_protocolBook->AddPage(page, title);
    m_protocolBook->SetSelection(0);
    // Pages taken out stay children of the book: they must not show through.
    if (!sftp)
        m_sshPanel->Hide();
    if (!ftps)
        m_sslPanel->Hide();
    // SFTP has no CWD or LIST command, so the CWD method and the filtering choices are turned off
    // for it. Disabling a control keeps its value.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_cwdSingleRadio, m_cwdMultipleRadio, m_localFilterRadio,
                                          m_remoteFilterRadio, m_listFilterText})
        control->Enable(!sftp);
}

void NetAccountManager::EnableControls()
{
    m_openSshRadio->Disable();
    m_puttyRadio->Disable();
    // The key controls are off for Password Only and on for the two choices that use a key.
    const bool key = m_sshKeyOnlyRadio->GetValue() || m_sshPasswordAndKeyRadio->GetValue();
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_keyNeedsPasswordCheck, m_privateKeyLabel, m_privateKeyText, m_privateKeyBrowseButton,
             m_publicKeyLabel, m_publicKeyText, m_publicKeyBrowseButton})
        control->Enable(key);
}

void NetAccountManager::OnChoiceProtocolSelected(wxCommandEvent& event)
{
    orv::ProtocolType protocol = orv::ProtocolTypeFTP;
    orv::FromString(protocol, m_protocolChoice->GetStringSelection());
    // Replaces whatever port was there, a hand-typed one too.
    m_portText->SetValue(orv::GetProtocolPort(protocol));
    EnablePanels();
    event.Skip();
}

void NetAccountManager::OnChoiceServerTypeSelected(wxCommandEvent& event)
{
    orv::ServerType type = orv::ServerTypeAuto;
    orv::FromString(type, m_serverTypeChoice->GetStringSelection());
    // These three types drop the LIST filter and move to ASCII transfers, which turns Binary off.
    // Choosing another type later does not bring the old values back.
    if (type == orv::ServerTypeOpenVMS || type == orv::ServerTypeStratusVOS ||
        type == orv::ServerTypeTandemGuardian) {
        m_listFilterText->Clear();
        m_asciiRadio->SetValue(true);
    }
    event.Skip();
}

void NetAccountManager::OnSshAuthenticationSelected(wxCommandEvent& event)
{
    EnableControls();
    event.Skip();
}

void NetAccountManager::OnKeyFormatSelected(wxCommandEvent& event)
{
    EnableControls();
    event.Skip();
}

void NetAccountManager::OnChoiceProxyTypeSelected(wxCommandEvent& event)
{
    EnableControls();
    event.Skip();
}

// An empty path means the user cancelled, so the field keeps its text. A chosen path goes in
// through SetValue, whose text event reaches OnModifySetting and so enables Apply.
void NetAccountManager::ChooseFile(const wxString& title, wxTextCtrl* field)
{
    const wxString path =
        wxFileSelector(title, wxString(), wxString(), wxString(), "*", wxFD_OPEN, nullptr);
    if (!path.empty())
        field->SetValue(path);
}

void NetAccountManager::OnButtonPrivateKeyBrowseClick(wxCommandEvent& event)
{
    ChooseFile(_("Choose private key file"), m_privateKeyText);
    event.Skip();
}

void NetAccountManager::OnButtonPublicKeyPathClick(wxCommandEvent& event)
{
    ChooseFile(_("Choose public key file"), m_publicKeyText);
    event.Skip();
}

void NetAccountManager::OnButtonCertificateBrowseClick(wxCommandEvent& event)
{
    ChooseFile(_("Choose SSL certificate file"), m_certificateText);
    event.Skip();
}

void NetAccountManager::OnButtonLocalPathBrowseClick(wxCommandEvent& event)
{
    const wxString path = wxDirSelector(_("Choose a folder"), wxString(), wxDD_DEFAULT_STYLE,
                                        wxDefaultPosition, nullptr);
    if (!path.empty())
        m_initialLocalDirText->SetValue(path);
    event.Skip();
}

// Turning Apply off works at any time; turning it on needs Tracking(), so changes made while the
// dialog fills itself leave it disabled.
void NetAccountManager::Modify(bool modified)
{
    if (!modified)
        m_applyButton->Disable();
    else if (Tracking())
        m_applyButton->Enable();
}

// Reached through the wxID_ANY entries at the end of the event table, which match by event type. A
// control with a handler of its own gets here only because that handler calls Skip, so a new
// handler for a setting has to skip too.
void NetAccountManager::OnModifySetting(wxEvent& event)
{
    Modify(true);
    event.Skip();
}

void NetAccountManager::ApplySettings()
{
    // The fields may hold edits that are not in the list yet, so they are saved before the list is
    // copied into the event.
    SaveFromDialogToAccount(m_currentAccountId);
    orvCommandEvent accountEvent(orvEVT_NET_ACCOUNT_EVENT, orv::orvID_NET_ACCOUNTS_CHANGED);
    auto* data = new orv::AccountEventData;
    data->eventId = orv::orvID_NET_ACCOUNTS_CHANGED;
    data->SetAccountList(orv::KeepUnsavedPasswordsForRun(*m_accountList));
    accountEvent.SetClientObject(data);
    // Freed with the event unless the handler takes it.
    accountEvent.OwnClientObject();
    // ProcessEvent runs the handler at once, so it has finished before the list box is refilled.
    // Without a handler the edits simply stay in the working list.
    if (m_notifyHandler)
        m_notifyHandler->ProcessEvent(accountEvent);
    // A renamed account needs its new name and its new place in the sort order.
    LoadAccountsToListBox();
    m_applyButton->Disable();
}

void NetAccountManager::OnApplyClick(wxCommandEvent& event)
{
    ApplySettings();
    event.Skip();
}

// The event is not skipped, so the base dialog's own OK handling does not run and closing goes
// through Close().
void NetAccountManager::OnOkClick(wxCommandEvent&)
{
    if (m_applyButton->IsEnabled())
        ApplySettings();
    Close();
}

void NetAccountManager::OnCancelClick(wxCommandEvent& event)
{
    // With no current id, a later HandleSelection has nothing to save. The list is emptied too, so
    // GetAccountList then gives no accounts instead of the dropped edits.
    m_currentAccountId.clear();
    m_accountList->Clear();
    m_applyButton->Disable();
    event.Skip();
}

void NetAccountManager::OnCloseWindow(wxCloseEvent& event)
{
    event.Skip();
}

void NetAccountManager::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
}

void NetAccountManager::OnHelpClick(wxCommandEvent& event)
{
    // The click becomes a menu command handed straight to the parent's event handler, because this
    // dialog keeps command events from climbing there by themselves. Without a parent nothing is
    // sent.
    if (wxWindow* parent = GetParent()) {
        wxCommandEvent help(wxEVT_MENU, ID_HELP_CONTENTS);
        parent->GetEventHandler()->ProcessEvent(help);
    }
    event.Skip();
}
