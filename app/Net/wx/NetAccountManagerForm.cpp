// The account manager's fields as one account form, both ways.
#include "Net/wx/NetAccountManager.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

// Asks the three buttons in order, so the first one pressed decides, and with none pressed the
// answer is AuthNone. TurnOn is the way back and goes by position, so the two agree only while
// AuthPassword, AuthKey and AuthPasswordAndKey count 0, 1, 2.
int ButtonOn(wxRadioButton* first, wxRadioButton* second, wxRadioButton* third)
{
    if (first->GetValue())
        return orv::AccountForm::AuthPassword;
    if (second->GetValue())
        return orv::AccountForm::AuthKey;
    return third->GetValue() ? orv::AccountForm::AuthPasswordAndKey : orv::AccountForm::AuthNone;
}

// Presses the button at the given position, which releases the others of its group. Position 1
// presses second; 3 or -1 presses nothing, and the group keeps what it showed.
void TurnOn(int button, wxRadioButton* first, wxRadioButton* second, wxRadioButton* third)
{
    wxRadioButton* const group[] = {first, second, third};
    if (button >= 0 && button < 3)
        group[button]->SetValue(true);
}

// Without a text event when nothing changes, so loading the same text twice is quiet.
void ShowText(wxTextCtrl* field, const wxString& text)
{
    if (field->GetValue() != text)
        field->SetValue(text);
}

} // namespace

// Gathers the controls into a plain value and changes none of them. Texts are taken as typed, the
// port and the index fields included; nothing is parsed or checked here. A new form field needs a
// line here and one in ShowForm, since LoadFromAccountToDialog goes through both.
orv::AccountForm NetAccountManager::ReadForm() const
{
    orv::AccountForm form;
    form.accountName = m_accountNameText->GetValue();
    form.protocol = m_protocolChoice->GetStringSelection();
    form.serverHost = m_serverHostText->GetValue();
    form.port = m_portText->GetValue();
    form.userName = m_userNameText->GetValue();
    form.password = m_passwordText->GetValue();
    form.savePassword = m_savePasswordCheck->GetValue();
    form.noPassword = m_noPasswordCheck->GetValue();
    form.cachePassword = m_cachePasswordCheck->GetValue();
    form.serverType = m_serverTypeChoice->GetStringSelection();
    form.ascii = m_asciiRadio->GetValue();
    form.useMdtmSize = m_useMdtmSizeCheck->GetValue();
    form.passive = m_passiveCheck->GetValue();
    form.ignoreServerIp = m_ignoreServerIpCheck->GetValue();
    form.connectionLimit = m_connectionLimitText->GetValue();
    // Read as not multiple, so a state in which neither radio is pressed counts as single.
    form.cwdSingle = !m_cwdMultipleRadio->GetValue();
    form.remoteFilter = m_remoteFilterRadio->GetValue();
    form.localFilter = m_localFilterRadio->GetValue();
    form.listFilter = m_listFilterText->GetValue();
    form.leadingChar = m_leadingCharText->GetValue();
    form.separator = m_separatorText->GetValue();
    form.nameIndex = m_nameIndexText->GetValue();
    form.sizeIndex = m_sizeIndexText->GetValue();
    form.dateIndex = m_dateIndexText->GetValue();
    form.sshAuthentication =
        ButtonOn(m_sshPasswordOnlyRadio, m_sshKeyOnlyRadio, m_sshPasswordAndKeyRadio);
    form.keyNeedsPassword = m_keyNeedsPasswordCheck->GetValue();
    form.privateKey = m_privateKeyText->GetValue();
    form.publicKey = m_publicKeyText->GetValue();
    form.compression = m_compressionCheck->GetValue();
    form.compressionLevel = m_compressionSlider->GetValue();
    form.sslAuthentication =
        ButtonOn(m_sslPasswordOnlyRadio, m_sslCertOnlyRadio, m_sslPasswordAndCertRadio);
    form.certNeedsPassphrase = m_certNeedsPassphraseCheck->GetValue();
    form.certificate = m_certificateText->GetValue();
    form.sessionName = m_sessionNameText->GetValue();
    form.sendAfterLogin = m_sendAfterLoginText->GetValue();
    form.userAccount = m_userAccountText->GetValue();
    form.initialDir = m_initialDirText->GetValue();
    form.initialLocalDir = m_initialLocalDirText->GetValue();
    form.useProxy = m_useProxyCheck->GetValue();
    form.proxyServer = m_proxyServerText->GetValue();
    form.proxyPort = m_proxyPortText->GetValue();
    form.proxyUser = m_proxyUserText->GetValue();
    form.proxyPassword = m_proxyPasswordText->GetValue();
    // Travels as a position, not as text, so the order of the choice's entries is part of its
    // meaning. With nothing selected it is wxNOT_FOUND (-1), which SetSelection in ShowForm takes
    // as no selection.
    form.proxyType = m_proxyTypeChoice->GetSelection();
    return form;
}

// The reverse of ReadForm. A wxTextCtrl reports SetValue as it reports typing, while check boxes,
// radio buttons and choices set from code send no command event; that is why the texts alone go
// through ShowText.
void NetAccountManager::ShowForm(const orv::AccountForm& form)
{
    ShowText(m_accountNameText, form.accountName);
    // A text that matches no entry leaves the earlier selection standing.
    m_protocolChoice->SetStringSelection(form.protocol);
    ShowText(m_serverHostText, form.serverHost);
    ShowText(m_portText, form.port);
    ShowText(m_userNameText, form.userName);
    ShowText(m_passwordText, form.password);
    m_savePasswordCheck->SetValue(form.savePassword);
    m_noPasswordCheck->SetValue(form.noPassword);
    m_cachePasswordCheck->SetValue(form.cachePassword);
    m_serverTypeChoice->SetStringSelection(form.serverType);
    (form.ascii ? m_asciiRadio : m_binaryRadio)->SetValue(true);
    m_useMdtmSizeCheck->SetValue(form.useMdtmSize);
    m_passiveCheck->SetValue(form.passive);
    m_ignoreServerIpCheck->SetValue(form.ignoreServerIp);
    ShowText(m_connectionLimitText, form.connectionLimit);
    (form.cwdSingle ? m_cwdSingleRadio : m_cwdMultipleRadio)->SetValue(true);
    // Local is looked at first, so a form with both flags set shows the local filter. With neither
    // set, the radios stay as they are.
    if (form.localFilter)
        m_localFilterRadio->SetValue(true);
    else if (form.remoteFilter)
        m_remoteFilterRadio->SetValue(true);
    ShowText(m_listFilterText, form.listFilter);
    ShowText(m_leadingCharText, form.leadingChar);
    ShowText(m_separatorText, form.separator);
    ShowText(m_nameIndexText, form.nameIndex);
    ShowText(m_sizeIndexText, form.sizeIndex);
    ShowText(m_dateIndexText, form.dateIndex);
    TurnOn(form.sshAuthentication, m_sshPasswordOnlyRadio, m_sshKeyOnlyRadio,
           m_sshPasswordAndKeyRadio);
    m_keyNeedsPasswordCheck->SetValue(form.keyNeedsPassword);
    ShowText(m_privateKeyText, form.privateKey);
    ShowText(m_publicKeyText, form.publicKey);
    m_compressionCheck->SetValue(form.compression);
    m_compressionSlider->SetValue(form.compressionLevel);
    TurnOn(form.sslAuthentication, m_sslPasswordOnlyRadio, m_sslCertOnlyRadio,
           m_sslPasswordAndCertRadio);
    m_certNeedsPassphraseCheck->SetValue(form.certNeedsPassphrase);
    ShowText(m_certificateText, form.certificate);
    ShowText(m_sessionNameText, form.sessionName);
    ShowText(m_sendAfterLoginText, form.sendAfterLogin);
    ShowText(m_userAccountText, form.userAccount);
    ShowText(m_initialDirText, form.initialDir);
    ShowText(m_initialLocalDirText, form.initialLocalDir);
    m_useProxyCheck->SetValue(form.useProxy);
    ShowText(m_proxyServerText, form.proxyServer);
    ShowText(m_proxyPortText, form.proxyPort);
    ShowText(m_proxyUserText, form.proxyUser);
    ShowText(m_proxyPasswordText, form.proxyPassword);
    m_proxyTypeChoice->SetSelection(form.proxyType);
}

// Shows a stored account in the dialog. m_trackChanges is false while the fields are filled, so
// code that tests it can tell loading from typing. An empty id fills nothing, but the controls are
// still brought up to date.
void NetAccountManager::LoadFromAccountToDialog(const wxString& accountId)
{
    if (!accountId.empty()) {
        m_trackChanges = false;
        // Starts from what the controls show, so a field that LoadAccountForm leaves alone goes
        // back into its control unchanged.
        orv::AccountForm form = ReadForm();
        LoadAccountForm(m_accountList->GetAccountData(accountId), form);
        ShowForm(form);
        m_trackChanges = true;
    }
    EnableControls();
}

// Writes the dialog's fields into the stored account. An empty id ends it before anything is
// touched, m_trackChanges included.
void NetAccountManager::SaveFromDialogToAccount(const wxString& accountId)
{
    if (accountId.empty())
        return;
    m_trackChanges = false;
    // A copy of the stored settings: what SaveAccountForm does not overwrite survives, and the
    // result goes back through Update.
    orv::AccountSettings settings = m_accountList->GetAccountData(accountId);
    SaveAccountForm(ReadForm(), accountId, settings);
    m_accountList->Update(settings);
    m_trackChanges = true;
}
