// The account manager's control tree.
#include "Net/wx/NetAccountManager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// In pixels, and added by each item on its own side, so two neighbours with a full border stand 10
// apart.
constexpr int kBorder = 5;
constexpr int kBrowseWidth = 30;

// Makes an empty panel that already has a vertical sizer, so callers can fetch it with GetSizer()
// and add to it. The panel owns the sizer. Adding the panel to a notebook or book is left to the
// caller.
wxPanel* NewPage(wxWindow* parent, long style = wxTAB_TRAVERSAL)
{
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    return panel;
}

// A label above its stretching field.
wxTextCtrl* AddLabelledField(wxWindow* parent, wxSizer* sizer, const wxString& label,
                             const wxString& value = wxString(), long style = 0)
{
    // The label has no bottom border, so the gap to its field is the field's own 5 pixels and not
    // 10.
    sizer->Add(new wxStaticText(parent, wxID_STATIC, label), 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    // The style is there for the password fields, which pass wxTE_PASSWORD to hide what is typed.
    auto* field = new wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, style);
    sizer->Add(field, 0, wxEXPAND | wxALL, kBorder);
    return field;
}

// A label right-aligned left of its field, in a two-column grid.
wxTextCtrl* AddGridField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label,
                         const wxString& value)
{
    // The grid fills row by row, so the label has to be added before its field; swapping the two
    // would swap the columns.
    grid->Add(new wxStaticText(parent, wxID_STATIC, label), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    auto* field = new wxTextCtrl(parent, wxID_ANY, value);
    grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    return field;
}

// A stretching field with a "..." button beside it.
wxTextCtrl* AddBrowseRow(wxWindow* parent, wxSizer* sizer, int buttonId, wxButton** button)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* field = new wxTextCtrl(parent, wxID_ANY);
    // Proportion 1 gives the field all the spare width and leaves the button at its own.
    row->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    auto* browse =
        new wxButton(parent, buttonId, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // 30 pixels, unless the toolkit's padding would leave no room for the dots.
    browse->SetMinSize(wxSize(std::max(kBrowseWidth, browse->GetBestSize().x), -1));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    sizer->Add(row, 0, wxEXPAND);
    // The click finds its handler through buttonId, so the button works without a pointer to it.
    // Callers that keep the button pass an address, others pass null.
    if (button)
        *button = browse;
    return field;
}

} // namespace

// Builds the windows in the order they depend on each other: the notebook before its tabs, and the
// tabs before the protocol and server type choices get their entries. No account is needed here.
void NetAccountManager::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_mainSizer = new wxBoxSizer(wxHORIZONTAL);
    // Takes all the spare height, so the button row added below it keeps its own.
    top->Add(m_mainSizer, 1, wxEXPAND | wxALL, kBorder);

    CreateAccountColumn(m_mainSizer);
    m_notebook = new wxNotebook(this, wxID_ANY);
    // A share of 3 against the account column's 1: of 800 pixels the column gets about 200 and the
    // notebook 600, unless a minimum size asks for more. The empty-list label uses the same 3, so
    // the column keeps its share when they swap.
    m_mainSizer->Add(m_notebook, 3, wxEXPAND | wxALL, kBorder);
    CreateGeneralTab();
    CreateProtocolTab();
    CreateProxyTab();
    // Built after the notebook because the Tab key follows the order of creation, and the buttons
    // should come after the settings.
    CreateButtonRow(top);

    m_protocolChoice->Append(orv::ProtocolEntries());
    // Selecting in code raises no choice event, so OnChoiceProtocolSelected does not run and the
    // port keeps the 21 it was created with.
    m_protocolChoice->SetSelection(0);
    m_serverTypeChoice->Append(orv::ServerTypeEntries());
    m_serverTypeChoice->SetStringSelection("Auto");
    // Starts hidden and in no sizer; ShowEmptyListLabel puts it into m_mainSizer when the account
    // list is empty.
    m_emptyListLabel =
        new wxStaticText(this, wxID_STATIC, _("Click Add Account to create a new account."),
                         wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    m_emptyListLabel->Hide();
    m_emptyListLabel->Disable();
    m_puttyRadio->SetValue(false);
    m_openSshRadio->SetValue(true);
}

void NetAccountManager::CreateAccountColumn(wxBoxSizer* row)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 1, wxEXPAND | wxALL, kBorder);
    // Sorting means that rows move as accounts come and go, so code has to get from a row to its
    // account through the client data. Single selection lets GetSelection name the one chosen row.
    m_accountsListBox =
        new wxListBox(this, ID_ACCOUNTS_LISTBOX, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                      wxLB_SINGLE | wxLB_SORT | wxLB_HSCROLL | wxBORDER_THEME);
    column->Add(m_accountsListBox, 1, wxEXPAND | wxALL, kBorder);
    m_addAccountButton = new wxButton(this, ID_ADD_ACCOUNT, _("Add Account"));
    column->Add(m_addAccountButton, 0, wxEXPAND | wxALL, kBorder);
    m_removeAccountButton = new wxButton(this, ID_REMOVE_ACCOUNT, _("Remove Account"));
    column->Add(m_removeAccountButton, 0, wxEXPAND | wxALL, kBorder);
    m_copyAccountButton = new wxButton(this, ID_COPY_ACCOUNT, _("Copy Account"));
    column->Add(m_copyAccountButton, 0, wxEXPAND | wxALL, kBorder);
    // A hidden window takes no room in a sizer, so the column shows no gap where this button would
    // be.
    m_copyAccountButton->Hide();
    m_copyAccountButton->Disable();
}

void NetAccountManager::CreateGeneralTab()
{
    m_generalPanel = NewPage(m_notebook);
    m_notebook->AddPage(m_generalPanel, _("General"));
    wxPanel* panel = m_generalPanel;
    wxSizer* sizer = panel->GetSizer();

    m_accountNameText = AddLabelledField(panel, sizer, _("Account Name:"));
    sizer->Add(new wxStaticText(panel, wxID_STATIC, _("Protocol:")), 0, wxLEFT | wxRIGHT | wxTOP,
               kBorder);
    m_protocolChoice = new wxChoice(panel, ID_PROTOCOL_CHOICE);
    sizer->Add(m_protocolChoice, 0, wxEXPAND | wxALL, kBorder);

    // Host and port share a row, but each sits in a column of its own so that its label stays
    // above it. The host column takes the spare width; the port column, with proportion 0, keeps
    // its natural width.
    auto* hostRow = new wxBoxSizer(wxHORIZONTAL);
    auto* hostColumn = new wxBoxSizer(wxVERTICAL);
    m_serverHostText = AddLabelledField(panel, hostColumn, _("Server Hostname:"));
    hostRow->Add(hostColumn, 2, wxEXPAND);
    auto* portColumn = new wxBoxSizer(wxVERTICAL);
    m_portText = AddLabelledField(panel, portColumn, _("Port:"), "21");
    hostRow->Add(portColumn, 0, wxEXPAND);
    sizer->Add(hostRow, 0, wxEXPAND);

    m_userNameText = AddLabelledField(panel, sizer, _("Username:"));
    m_passwordText = AddLabelledField(panel, sizer, _("Password:"), wxString(), wxTE_PASSWORD);

    // Four cells for three boxes. They fill row by row, so Cache Password lands under Save
    // Password and the last cell stays empty. Both columns have the same growth share of 1, so
    // they divide spare width evenly.
    auto* checks = new wxFlexGridSizer(2, 2, 0, 0);
    checks->AddGrowableCol(0, 1);
    checks->AddGrowableCol(1, 1);
    m_savePasswordCheck = new wxCheckBox(panel, wxID_ANY, _("Save Password"));
    m_savePasswordCheck->SetValue(true);
    checks->Add(m_savePasswordCheck, 0, wxALL, kBorder);
    m_noPasswordCheck = new wxCheckBox(panel, wxID_ANY, _("No Password"));
    checks->Add(m_noPasswordCheck, 0, wxALL, kBorder);
    m_cachePasswordCheck = new wxCheckBox(panel, wxID_ANY, _("Cache Password"));
    m_cachePasswordCheck->SetValue(true);
    checks->Add(m_cachePasswordCheck, 0, wxALL, kBorder);
    sizer->Add(checks, 0, wxEXPAND);
}

void NetAccountManager::CreateProtocolTab()
{
    m_protocolPanel = NewPage(m_notebook);
    m_notebook->AddPage(m_protocolPanel, _("Protocol"));
    auto* grid = new wxFlexGridSizer(1, 2, 0, 0);
    // Only the second column grows, so the label keeps its width and the choice fills the rest of
    // the row.
    grid->AddGrowableCol(1, 1);
    grid->Add(new wxStaticText(m_protocolPanel, wxID_STATIC, _("Server Type:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_serverTypeChoice = new wxChoice(m_protocolPanel, ID_SERVER_TYPE_CHOICE);
    grid->Add(m_serverTypeChoice, 0, wxEXPAND | wxALL, kBorder);
    m_protocolPanel->GetSizer()->Add(grid, 0, wxEXPAND);
    // The book is the parent of the pages created below, so it has to exist before them.
    m_protocolBook = new wxChoicebook(m_protocolPanel, wxID_ANY);
    m_protocolPanel->GetSizer()->Add(m_protocolBook, 1, wxEXPAND | wxALL, kBorder);
    // All five pages are built once, whatever the protocol, so their controls exist even when a
    // page is not on show. ArrangeProtocolPages later decides which of them stay in the book.
    CreateConnectionPage();
    CreateParsingPage();
    CreateSshPage();
    CreateSslPage();
    CreateAdvancedPage();
}

wxPanel* NetAccountManager::AddBookPage(const wxString& title)
{
    // The book must be the page's parent, as it places and shows its pages itself. Pages are added
    // at the end, so the order of the Create calls is the order of the pages.
    wxPanel* page = NewPage(m_protocolBook, wxTAB_TRAVERSAL | wxBORDER_STATIC);
    m_protocolBook->AddPage(page, title);
    return page;
}

void NetAccountManager::CreateConnectionPage()
{
    m_connectionPanel = AddBookPage(_("Connection"));
    wxPanel* page = m_connectionPanel;
    wxSizer* sizer = page->GetSizer();

    // The radio buttons are children of the page; the static box only draws the frame and title
    // around them.
    auto* transfer = new wxStaticBoxSizer(
        new wxStaticBox(page, wxID_ANY, _("Default Transfer Type")), wxHORIZONTAL);
    // wxRB_GROUP starts a group that runs up to the next button with that flag, so ASCII and
    // Binary exclude each other and leave the CWD buttons further down alone.
    m_asciiRadio = new wxRadioButton(page, wxID_ANY, _("ASCII (7-bit)"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    transfer->Add(m_asciiRadio, 0, wxALL, kBorder);
    m_binaryRadio = new wxRadioButton(page, wxID_ANY, _("Binary"));
    // Turning Binary on turns ASCII off, since they share a group.
    m_binaryRadio->SetValue(true);
    transfer->Add(m_binaryRadio, 0, wxALL, kBorder);
    sizer->Add(transfer, 0, wxEXPAND | wxALL, kBorder);

    m_useMdtmSizeCheck =
        new wxCheckBox(page, wxID_ANY, _("Use MDTM and SIZE (Will decrease FTP performance)"));
    sizer->Add(m_useMdtmSizeCheck, 0, wxALL, kBorder);
    m_passiveCheck = new wxCheckBox(page, wxID_ANY, _("Passive Transfers"));
    m_passiveCheck->SetValue(true);
    sizer->Add(m_passiveCheck, 0, wxALL, kBorder);
    m_ignoreServerIpCheck =
        new wxCheckBox(page, wxID_ANY, _("Do not use IP address returned by server"));
    sizer->Add(m_ignoreServerIpCheck, 0, wxALL, kBorder);

    auto* limit = new wxFlexGridSizer(1, 2, 0, 0);
    // The label column grows and its text is right-aligned, which pushes the label and its field
    // to the right edge.
    limit->AddGrowableCol(0, 1);
    m_connectionLimitText = AddGridField(page, limit, _("Connection Limit:"), "4");
    sizer->Add(limit, 0, wxEXPAND);

    auto* cwd =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("CWD Method")), wxHORIZONTAL);
    // Starts a second group. Without the flag these buttons would join the transfer type group,
    // and picking a CWD method would clear the transfer type.
    m_cwdSingleRadio = new wxRadioButton(page, wxID_ANY, _("Single"), wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP);
    cwd->Add(m_cwdSingleRadio, 0, wxALL, kBorder);
    m_cwdMultipleRadio = new wxRadioButton(page, wxID_ANY, _("Multiple"));
    m_cwdMultipleRadio->SetValue(true);
    cwd->Add(m_cwdMultipleRadio, 0, wxALL, kBorder);
    sizer->Add(cwd, 0, wxEXPAND | wxALL, kBorder);
}

void NetAccountManager::CreateParsingPage()
{
    m_parsingPanel = AddBookPage(_("Parsing and Filtering"));
    wxPanel* page = m_parsingPanel;
    wxSizer* sizer = page->GetSizer();

    auto* filtering =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Filtering")), wxHORIZONTAL);
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    m_remoteFilterRadio = new wxRadioButton(page, wxID_ANY, _("Remote - Use LIST command"),
                                            wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    grid->Add(m_remoteFilterRadio, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // The label and its field are packed into one sizer so that they count as a single grid cell
    // beside the Remote button.
    auto* listFilter = new wxBoxSizer(wxHORIZONTAL);
    listFilter->Add(new wxStaticText(page, wxID_STATIC, _("Default LIST Filter:")), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_listFilterText = new wxTextCtrl(page, wxID_ANY);
    listFilter->Add(m_listFilterText, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    grid->Add(listFilter, 0, wxALIGN_CENTER_VERTICAL);
    m_localFilterRadio = new wxRadioButton(page, wxID_ANY, _("Local - Perl regular expressions"));
    grid->Add(m_localFilterRadio, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // An empty 5 by 5 spacer fills the fourth cell, beside the Local button, which has no field of
    // its own.
    grid->Add(kBorder, kBorder);
    filtering->Add(grid, 0, wxEXPAND);
    sizer->Add(filtering, 0, wxEXPAND | wxALL, kBorder);
    // Both buttons start off: loading an account sets one.
    m_remoteFilterRadio->SetValue(false);
    m_localFilterRadio->SetValue(false);

    auto* parsing =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Parsing")), wxHORIZONTAL);
    auto* characters = new wxFlexGridSizer(2, 2, 0, 0);
    m_leadingCharText = AddGridField(page, characters, _("Leading Character:"), "/");
    m_separatorText = AddGridField(page, characters, _("Separator:"), "/");
    // The two grids sit side by side because the surrounding box is horizontal; each keeps its own
    // column widths.
    parsing->Add(characters, 0, wxALL, kBorder);
    auto* indexes = new wxFlexGridSizer(3, 2, 0, 0);
    m_nameIndexText = AddGridField(page, indexes, _("Name Index:"), "-1");
    m_sizeIndexText = AddGridField(page, indexes, _("Size Index:"), "-1");
    m_dateIndexText = AddGridField(page, indexes, _("Date Index:"), "-1");
    parsing->Add(indexes, 0, wxALL, kBorder);
    sizer->Add(parsing, 0, wxEXPAND | wxALL, kBorder);
}

void NetAccountManager::CreateSshPage()
{
    m_sshPanel = AddBookPage(_("SSH"));
    wxPanel* page = m_sshPanel;
    wxSizer* sizer = page->GetSizer();

    // Authentication and Key Format share this row, each with proportion 1 and so with an equal
    // share of the width.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* authentication =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Authentication")), wxVERTICAL);
    // The ids of these three buttons all lead to OnSshAuthenticationSelected, which turns the key
    // controls further down this page on or off. A fourth choice would need an id and an event
    // table entry as well.
    m_sshPasswordOnlyRadio = new wxRadioButton(page, ID_SSH_PASSWORD_ONLY, _("Password Only"),
                                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_sshPasswordOnlyRadio->SetValue(true);
    authentication->Add(m_sshPasswordOnlyRadio, 0, wxALL, kBorder);
    m_sshKeyOnlyRadio = new wxRadioButton(page, ID_SSH_KEY_ONLY, _("Public/Private Key Only"));
    authentication->Add(m_sshKeyOnlyRadio, 0, wxALL, kBorder);
    // The doubled ampersand shows as one; a single one would mark the next character as a keyboard
    // shortcut.
    m_sshPasswordAndKeyRadio =
        new wxRadioButton(page, ID_SSH_PASSWORD_AND_KEY, _("Password && Public/Private Key"));
    authentication->Add(m_sshPasswordAndKeyRadio, 0, wxALL, kBorder);
    row->Add(authentication, 1, wxEXPAND | wxALL, kBorder);

    auto* format =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Key Format")), wxVERTICAL);
    // Opens a new group, so a key format can be set without clearing the authentication choice.
    m_openSshRadio = new wxRadioButton(page, ID_OPENSSH, _("OpenSSH"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    format->Add(m_openSshRadio, 0, wxALL, kBorder);
    m_puttyRadio = new wxRadioButton(page, ID_PUTTY, _("Putty"));
    format->Add(m_puttyRadio, 0, wxALL, kBorder);
    row->Add(format, 1, wxEXPAND | wxALL, kBorder);
    sizer->Add(row, 0, wxEXPAND);

    m_keyNeedsPasswordCheck = new wxCheckBox(page, wxID_ANY, _("Key Requires Password"));
    sizer->Add(m_keyNeedsPasswordCheck, 0, wxALL, kBorder);
    // Kept in a member because EnableControls greys the label together with its field and button.
    m_privateKeyLabel = new wxStaticText(page, wxID_STATIC, _("Private Key Path:"));
    sizer->Add(m_privateKeyLabel, 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    m_privateKeyText = AddBrowseRow(page, sizer, ID_PRIVATE_KEY_BROWSE, &m_privateKeyBrowseButton);
    m_publicKeyLabel = new wxStaticText(page, wxID_STATIC, _("Public Key Path:"));
    sizer->Add(m_publicKeyLabel, 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    m_publicKeyText = AddBrowseRow(page, sizer, ID_PUBLIC_KEY_BROWSE, &m_publicKeyBrowseButton);
    m_compressionCheck = new wxCheckBox(page, wxID_ANY, _("Enable Compression"));
    sizer->Add(m_compressionCheck, 0, wxALL, kBorder);
    sizer->Add(new wxStaticText(page, wxID_STATIC, _("Compression Level:")), 0,
               wxLEFT | wxRIGHT | wxTOP, kBorder);
    // The three numbers are the starting value 0, the lowest 0 and the highest 9, both ends
    // included.
    m_compressionSlider = new wxSlider(page, wxID_ANY, 0, 0, 9, wxDefaultPosition, wxDefaultSize,
                                       wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS);
    sizer->Add(m_compressionSlider, 0, wxEXPAND | wxALL, kBorder);
}

void NetAccountManager::CreateSslPage()
{
    m_sslPanel = AddBookPage(_("SSL"));
    wxPanel* page = m_sslPanel;
    wxSizer* sizer = page->GetSizer();

    auto* authentication =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Authentication")), wxVERTICAL);
    // These buttons use wxID_ANY, unlike those on the SSH page: they have no handler of their own
    // and switch no other control, so OnModifySetting alone sees them change.
    m_sslPasswordOnlyRadio = new wxRadioButton(page, wxID_ANY, _("Password Only"),
                                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_sslPasswordOnlyRadio->SetValue(true);
    authentication->Add(m_sslPasswordOnlyRadio, 0, wxALL, kBorder);
    m_sslCertOnlyRadio = new wxRadioButton(page, wxID_ANY, _("SSL Certificate Only"));
    authentication->Add(m_sslCertOnlyRadio, 0, wxALL, kBorder);
    m_sslPasswordAndCertRadio = new wxRadioButton(page, wxID_ANY, _("Password && SSL Certificate"));
    authentication->Add(m_sslPasswordAndCertRadio, 0, wxALL, kBorder);
    sizer->Add(authentication, 0, wxEXPAND | wxALL, kBorder);

    m_certNeedsPassphraseCheck =
        new wxCheckBox(page, wxID_ANY, _("SSL Certificate Requires Passphrase"));
    sizer->Add(m_certNeedsPassphraseCheck, 0, wxALL, kBorder);
    sizer->Add(new wxStaticText(page, wxID_STATIC, _("SSL Certificate Path:")), 0,
               wxLEFT | wxRIGHT | wxTOP, kBorder);
    // No pointer to the button is kept, and ID_CERTIFICATE_BROWSE still leads its click to the
    // handler that fills this field.
    m_certificateText = AddBrowseRow(page, sizer, ID_CERTIFICATE_BROWSE, nullptr);
}

void NetAccountManager::CreateAdvancedPage()
{
    m_advancedPanel = AddBookPage(_("Advanced"));
    wxPanel* page = m_advancedPanel;
    wxSizer* sizer = page->GetSizer();
    m_sessionNameText = AddLabelledField(page, sizer, _("Session Name:"));
    m_sendAfterLoginText = AddLabelledField(page, sizer, _("Send After Login:"));
    m_userAccountText = AddLabelledField(page, sizer, _("User Account:"));
    m_initialDirText = AddLabelledField(page, sizer, _("Initial Directory:"));
    // The label is added by hand because AddBrowseRow makes just the field and its button.
    sizer->Add(new wxStaticText(page, wxID_STATIC, _("Initial Local Directory:")), 0,
               wxLEFT | wxRIGHT | wxTOP, kBorder);
    m_initialLocalDirText = AddBrowseRow(page, sizer, ID_LOCAL_DIR_BROWSE, &m_localDirBrowseButton);
}

void NetAccountManager::CreateProxyTab()
{
    m_proxyPanel = NewPage(m_notebook);
    m_notebook->AddPage(m_proxyPanel, _("Proxy"));
    wxPanel* panel = m_proxyPanel;
    m_useProxyCheck = new wxCheckBox(panel, wxID_ANY, _("Use Proxy"));
    panel->GetSizer()->Add(m_useProxyCheck, 0, wxALL, kBorder);
    auto* group = new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, wxString()), wxVERTICAL);
    // The fields go into the frame's sizer but are children of the panel, which is why
    // AddLabelledField takes the parent and the sizer separately.
    m_proxyServerText = AddLabelledField(panel, group, _("Proxy Server:"));
    m_proxyPortText = AddLabelledField(panel, group, _("Proxy Port:"));
    m_proxyUserText = AddLabelledField(panel, group, _("Proxy User:"));
    m_proxyPasswordText =
        AddLabelledField(panel, group, _("Proxy Password:"), wxString(), wxTE_PASSWORD);
    group->Add(new wxStaticText(panel, wxID_STATIC, _("Proxy Type:")), 0, wxLEFT | wxRIGHT | wxTOP,
               kBorder);
    m_proxyTypeChoice = new wxChoice(panel, ID_PROXY_TYPE_CHOICE);
    // The entries have to be there before SetStringSelection, which picks by text and changes
    // nothing when no entry matches.
    m_proxyTypeChoice->Append(orv::ProxyTypeEntries());
    m_proxyTypeChoice->SetStringSelection("HTTP");
    group->Add(m_proxyTypeChoice, 0, wxEXPAND | wxALL, kBorder);
    panel->GetSizer()->Add(group, 0, wxEXPAND | wxALL, kBorder);
}

void NetAccountManager::CreateButtonRow(wxBoxSizer* top)
{
    // This sizer recognises the buttons by their standard ids and puts them in the platform's
    // usual order, whatever order they are added in. A button with another id would not be placed
    // by AddButton.
    auto* buttons = new wxStdDialogButtonSizer;
    m_okButton = new wxButton(this, wxID_OK, _("&OK"));
    buttons->AddButton(m_okButton);
    m_cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"));
    buttons->AddButton(m_cancelButton);
    m_applyButton = new wxButton(this, wxID_APPLY, _("&Apply"));
    buttons->AddButton(m_applyButton);
    // OnOkClick takes an enabled Apply to mean unapplied edits, so a new dialog has to start with
    // it disabled or OK would send an account event for nothing.
    m_applyButton->Disable();
    buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    // AddButton only notes the buttons; Realize lays them out, so it has to follow the last one.
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kBorder);
}
