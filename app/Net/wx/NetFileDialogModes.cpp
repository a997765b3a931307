// The remote file dialog's open and save-as modes, its set-up at each showing, the
// file-name field and the main button.
#include "Net/wx/NetFileDialog.h"

#include "Net/accounts/AccountPathForms.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/NetListRows.h"
#include "appgui/ListSelection.h"
#include "common/UuidText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

namespace orv {

namespace {

constexpr int kMainShown = 0x01;
constexpr int kModal = 0x08;

} // namespace

void NetFileDialog::SetOpenParams(const NET_SHOW_FILEDLG_PARAMS& params)
{
    SetTitle(_("FTP Open"));
    m_saveMode = false;
    m_userData = params.userData;
    m_optionFlags = params.options;
    m_buttonFlags = params.buttons;
    m_openButtonLabel = params.mainButtonLabel;
    m_resultAccountId.clear();
    m_resultUrl.clear();
    m_buttons = OpenModeButtons(params);
    m_pickMode = m_buttons.pickMode;
    m_listDirectory->SetSingleStyle(wxLC_SINGLE_SEL, m_buttons.singleSelection);
    if (m_buttons.closeLocked) {
        m_checkClose->SetValue(true);
        m_checkClose->Disable();
    } else {
        m_checkClose->SetValue(m_closeAfterTransfer);
        m_checkClose->Enable();
    }
    m_gauge->Show(m_buttons.gaugeShown);
    m_gauge->Enable(m_buttons.gaugeShown);
    ShowButtons();
}

void NetFileDialog::SetSaveAsParams(const wxString& localPath, const wxString& remotePath,
                                    const wxString& fileName, const wxString& accountId,
                                    const NET_SHOW_FILEDLG_PARAMS& params)
{
    SetTitle(_("FTP Save As"));
    m_saveAsLocalPath = localPath;
    m_saveAsRemotePath = remotePath;
    m_saveAsFileName = fileName;
    m_saveAsAccountId = accountId;
    m_saveMode = true;
    m_pickMode = false;
    m_optionFlags = params.options;
    m_buttonFlags = params.buttons;
    m_resultAccountId.clear();
    m_resultUrl.clear();
    m_userData = params.userData;
    m_buttons = SaveAsModeButtons(params);
    m_listDirectory->SetSingleStyle(wxLC_SINGLE_SEL, m_buttons.singleSelection);
    m_checkClose->SetValue(m_closeAfterTransfer);
    m_checkClose->Enable();
    m_gauge->Show();
    m_gauge->Enable();
    ShowButtons();
}

void NetFileDialog::SetPathOpenContainingFolder(const wxString& accountId, const wxString& folder)
{
    const int index = GetAccountIndexFromAccountId(accountId);
    if (index >= 0)
        m_choiceAccounts->SetSelection(index);
    HandleAccountSelection(accountId);
    m_comboCurrentDirectory->SetValue(folder);
    // The folder is asked for to be seen: it is listed at once.
    Connect();
}

void NetFileDialog::OnInitDialog(wxInitDialogEvent& event)
{
    m_textFile->SetFocus();
    SetDefaultItem(m_buttonOpen);
    m_comboCurrentDirectory->Clear();
    m_comboFilter->Clear();
    ShowStatus(wxString());
    m_textFile->ChangeValue(wxString());
    m_listDirectory->ClearAll();
    m_listing.clear();
    m_gauge->SetValue(0);
    LoadAccountsToComboBox();
    if (m_choiceAccounts->GetCount() > 0) {
        if (!m_accountId.empty() && GetAccountIndexFromAccountId(m_accountId) >= 0) {
            SetCurrentAccountId(m_accountId);
        } else {
            m_choiceAccounts->SetSelection(0);
            const wxString id = GetAccountIdFromAccountIndex(0);
            if (!id.empty())
                HandleAccountSelection(id);
        }
    }
    LayOutRemoteColumns(*m_listDirectory, true);
    EnableControls();
    const bool ownLabel = (m_buttonFlags & kMainShown) != 0;
    if (m_saveMode) {
        SetTitle(_("FTP Save As"));
        m_buttonOpen->SetLabel(ownLabel ? m_openButtonLabel : _("Save"));
        if (!m_saveAsAccountId.empty() && m_accountList.Find(m_saveAsAccountId)) {
            const int index = GetAccountIndexFromAccountId(m_saveAsAccountId);
            if (index >= 0)
                m_choiceAccounts->SetSelection(index);
            HandleAccountSelection(m_saveAsAccountId);
            if (!m_saveAsRemotePath.empty()) {
                wxString folder, name;
                SplitFTPPath(m_accountList, m_saveAsAccountId, m_saveAsRemotePath, folder, name);
                m_comboCurrentDirectory->SetValue(folder);
            }
        }
        m_textFile->ChangeValue(m_saveAsFileName);
    } else {
        SetTitle(_("FTP Open"));
        m_buttonOpen->SetLabel(ownLabel ? m_openButtonLabel : _("Open"));
    }
    m_textFile->SetFocus();
    m_initialised = true;
    event.Skip();
}

void NetFileDialog::OnTextctrlFileTextUpdated(wxCommandEvent& event)
{
    m_nameTyped = true;
    const wxString text = m_textFile->GetValue();
    const long row = FindRowByNameAnyCase(text);
    ClearRowSelection();
    if (row >= 0) {
        m_selectingByName = true;
        m_listDirectory->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // The row a click chooses next is then the only one chosen.
        MakeLastRowCurrent(*m_listDirectory, {static_cast<unsigned>(row)});
        m_selectingByName = false;
        m_listDirectory->EnsureVisible(row);
        m_textFile->SetInsertionPointEnd();
    } else {
        ApplyEnableBits(m_buttons, m_buttonFlags, TypedNameEnables(text, m_optionFlags));
        ShowButtons();
    }
    event.Skip();
}

void NetFileDialog::OnButtonOpenClick(wxCommandEvent& event)
{
    bool anyEnabled = m_buttonOpen->IsEnabled();
    for (wxButton* button : m_buttonRetrieveURL)
        anyEnabled = anyEnabled || button->IsEnabled();
    if (!anyEnabled)
        return;
    const wxWindow* focus = FindFocus();
    const wxWindow* focusParent = focus ? focus->GetParent() : nullptr;
    const bool inCombo =
        focus && (focus == m_comboCurrentDirectory || focus == m_comboFilter ||
                  focusParent == m_comboCurrentDirectory || focusParent == m_comboFilter);
    if (inCombo && m_comboEnterPressed) {
        m_comboEnterPressed = false;
        return;
    }
    m_comboEnterPressed = false;
    if (!GetThread())
        return;
    if (m_textFile->GetValue().empty())
        Connect();
    if (m_saveMode)
        OnRemoteFileSave();
    else
        OnRemoteFileOpen(0);
    event.Skip();
}

void NetFileDialog::OnCheckboxCloseClick(wxCommandEvent& event)
{
    m_closeAfterTransfer = m_checkClose->GetValue();
    event.Skip();
}

} // namespace orv
