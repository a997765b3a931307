// The remote file dialog's navigation, its listing requests and answers, and the
// rows of the listed folder.
#include "Net/wx/NetFileDialog.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetEventData.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/FileDialogNames.h"
#include "Net/wx/model/FileItemSort.h"
#include "Net/wx/model/RemoteListRowTexts.h"
#include "Net/wx/model/RemoteNamePattern.h"
#include "common/UuidText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace orv {

namespace {

constexpr int kFolderIcon = 0;
constexpr int kLinkIcon = 10;

} // namespace

void NetFileDialog::ListFolder(const wxString& folder, const wxString& name, bool useInitialFolder)
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    thread->ListStart(folder, name, GetCurrentFilter(), m_handlerName, GenerateUUID(),
                      useInitialFolder, 0, -1, NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OnRemoteDirectoryUp()
{
    ListFolder(m_comboCurrentDirectory->GetValue(), "..", false);
}

void NetFileDialog::OnRemoteListDirectory()
{
    if (m_comboCurrentDirectory->GetValue().empty())
        Connect();
    else
        ListFolder(m_comboCurrentDirectory->GetValue(), wxString(), false);
}

void NetFileDialog::OnRemoteListDirectory(FileItem item)
{
    ListFolder(item.remoteFolder, item.name, false);
}

void NetFileDialog::OnRemoteLinkOpen(FileItem item)
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    thread->LinkOpenStart(item.remoteFolder, item.name, wxString(), m_pickMode, m_handlerName,
                          GenerateUUID());
}

void NetFileDialog::OnBitmapbuttonHomeClick(wxCommandEvent& event)
{
    ListFolder(wxString(), wxString(), true);
    event.Skip();
}

void NetFileDialog::OnBitmapbuttonParentdirectoryClick(wxCommandEvent& event)
{
    OnRemoteDirectoryUp();
    event.Skip();
}

void NetFileDialog::OnBitmapbuttonRefreshClick(wxCommandEvent& event)
{
    OnRemoteListDirectory();
    event.Skip();
}

void NetFileDialog::AddFolderToHistory()
{
    const wxString folder = m_comboCurrentDirectory->GetValue();
    if (!GetThread() || folder.empty() || m_comboCurrentDirectory->FindString(folder, true) >= 0)
        return;
    m_comboCurrentDirectory->Insert(folder, 0);
    wxString value;
    ToString(m_comboCurrentDirectory->GetStrings(), value);
    QueueAccountSetting(keyRemotePathHistory, value);
}

void NetFileDialog::OnComboboxCurrentdirectoryEnter(wxCommandEvent&)
{
    AddFolderToHistory();
    OnRemoteListDirectory();
    m_comboEnterPressed = true;
}

void NetFileDialog::OnBitmapbuttonGoClick(wxCommandEvent& event)
{
    AddFolderToHistory();
    OnRemoteListDirectory();
    event.Skip();
}

void NetFileDialog::OnListResponse(const NetEventData* answer)
{
    AbortToClose();
    if (!answer) {
        m_linkSelected = false;
        return;
    }
    if (answer->success) {
        // A worker logged in for another window lists without a connect answer first.
        if (!m_connected) {
            m_connected = true;
            EnableControls();
        }
        const wxString folder = answer->remoteInfo;
        m_comboCurrentDirectory->SetValue(folder);
        m_currentDirectory = folder;
        m_listing = answer->items;
        UpdateRemoteFileList();
        if (m_saveMode && m_linkSelected)
            m_textFile->SetValue(m_nameBeforeLink);
    }
    if (!m_saveMode)
        m_textFile->Clear();
    ShowStatus(answer->success && !m_keptStatus.empty() ? m_keptStatus : answer->message);
    m_keptStatus.clear();
    m_linkSelected = false;
}

void NetFileDialog::OnConnectResponse(const NetEventData& answer)
{
    AbortToClose();
    m_connected = answer.success;
    if (!answer.success) {
        m_listDirectory->DeleteAllItems();
        m_listing.clear();
    }
    EnableControls();
}

void NetFileDialog::OnCloseResponse()
{
    AbortToClose();
    m_connected = false;
    m_listDirectory->DeleteAllItems();
    m_listing.clear();
    EnableControls();
}

void NetFileDialog::OnLinkOpenResponse(const NetEventData& answer)
{
    if (!answer.success)
        return;
    if (answer.itemType == FileItemTypeLinkDirectory) {
        OnListResponse(&answer);
    } else if (answer.itemType == FileItemTypeLinkFile) {
        if (m_pickMode) {
            AbortToClose();
            m_gauge->SetValue(0);
            ShowStatus(answer.message);
        } else {
            OnFileDownloadResponse(answer);
        }
    }
}

void NetFileDialog::UpdateRemoteFileList()
{
    m_listDirectory->DeleteAllItems();
    if (m_listing.empty())
        return;
    m_listing.sort(FileItemSort(static_cast<FileItemSortType>(m_sortOrder)));
    const bool hideFolders = m_checkHideDirectories->GetValue();
    const RemoteNamePattern pattern(IsLocalFilter() ? m_comboFilter->GetValue() : wxString());
    for (FileItem& item : m_listing) {
        if (item.type == FileItemTypeDirectory && hideFolders)
            continue;
        if (!pattern.Shows(item))
            continue;
        item.remoteFolder = m_currentDirectory;
        const long row = m_listDirectory->InsertItem(m_listDirectory->GetItemCount(), item.name);
        if (row < 0)
            continue;
        int icon = m_images.ForFileName(item.name);
        if (item.type == FileItemTypeDirectory)
            icon = kFolderIcon;
        else if (item.type == FileItemTypeLink)
            icon = kLinkIcon;
        m_listDirectory->SetItemImage(row, icon);
        m_listDirectory->SetItem(row, 1, RemoteSizeText(item));
        m_listDirectory->SetItem(row, 2, RemoteDateText(item));
        m_listDirectory->SetItem(row, 3, item.typeText);
        m_listDirectory->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&item));
    }
    LayOutRemoteColumns(*m_listDirectory, false);
}

const FileItem* NetFileDialog::RowItem(long row) const
{
    return reinterpret_cast<const FileItem*>(m_listDirectory->GetItemData(row));
}

FileItemList NetFileDialog::SelectedItems() const
{
    FileItemList items;
    GetSelectedFileItems(*m_listDirectory, items);
    return items;
}

long NetFileDialog::FindRowByName(const wxString& name) const
{
    return FindItemByName(*m_listDirectory, name);
}

long NetFileDialog::FindRowByNameAnyCase(const wxString& name) const
{
    for (long row = 0; !name.empty() && row < m_listDirectory->GetItemCount(); ++row)
        if (m_listDirectory->GetItemText(row).IsSameAs(name, false))
            return row;
    return -1;
}

void NetFileDialog::ClearRowSelection()
{
    for (long row = m_listDirectory->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
         row != -1; row = m_listDirectory->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        m_listDirectory->SetItemState(row, 0, wxLIST_STATE_SELECTED);
}

void NetFileDialog::OnListctrlDirectoryColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column != -1) {
        m_sortOrder = column == m_sortOrder ? column + 4 : column;
        UpdateRemoteFileList();
    }
    event.Skip();
}

void NetFileDialog::OnCheckboxHidedirectoriesClick(wxCommandEvent& event)
{
    m_hideDirectories = m_checkHideDirectories->GetValue();
    UpdateRemoteFileList();
    event.Skip();
}

void NetFileDialog::OnListctrlDirectorySelected(wxListEvent& event)
{
    const FileItemList selected = SelectedItems();
    if (selected.empty()) {
        event.Skip();
        return;
    }
    const FileDialogNames names =
        NamesOfSelection(selected, m_optionFlags, m_saveMode, m_selectingByName);
    if (names.linkSelected) {
        m_linkSelected = true;
        m_nameBeforeLink = m_textFile->GetValue();
    }
    if (m_pickMode) {
        // The last visited entry decides.
        ApplyEnableBits(m_buttons, m_buttonFlags, SelectionEnables(selected.back(), m_optionFlags));
        ShowButtons();
    }
    if (!m_saveMode || !names.text.empty())
        m_nameTyped = false;
    if (!names.text.empty())
        m_textFile->ChangeValue(names.text);
    event.Skip();
}

void NetFileDialog::OnListctrlDirectoryDeselected(wxListEvent& event)
{
    const FileItemList selected = SelectedItems();
    if (!selected.empty()) {
        const FileDialogNames names = NamesOfRemainingSelection(selected, m_saveMode);
        if (!m_saveMode || !names.text.empty())
            m_nameTyped = false;
        if (!names.text.empty())
            m_textFile->ChangeValue(names.text);
    } else if (!m_saveMode && !m_nameTyped) {
        m_textFile->ChangeValue(wxString());
    }
    event.Skip();
}

void NetFileDialog::OnListctrlDirectoryItemActivated(wxListEvent& event)
{
    const long row = event.GetIndex();
    const FileItem* entry = row >= 0 ? RowItem(row) : nullptr;
    if (!entry)
        return;
    const FileItem item = *entry;
    if (m_saveMode) {
        if (item.type == FileItemTypeFile)
            OnRemoteFileSave();
        else
            OnRemoteListDirectory(item);
    } else if (item.type == FileItemTypeFile) {
        if (!m_pickMode)
            OnRemoteFileOpen(0);
    } else if (item.type == FileItemTypeLink) {
        OnRemoteLinkOpen(item);
    } else if (item.type == FileItemTypeDirectory) {
        OnRemoteListDirectory(item);
    }
}

void NetFileDialog::OnComboboxFilterSelected(wxCommandEvent& event)
{
    ProcessRemoteFilter();
    event.Skip();
}

void NetFileDialog::OnComboboxFilterEnter(wxCommandEvent&)
{
    ProcessRemoteFilter();
    m_comboEnterPressed = true;
}

void NetFileDialog::ProcessRemoteFilter()
{
    if (!GetThread())
        return;
    const bool local = IsLocalFilter();
    const wxString text = m_comboFilter->GetValue();
    auto refresh = [&] {
        if (local)
            UpdateRemoteFileList();
        else
            OnRemoteListDirectory();
    };
    if (m_comboFilter->FindString(text, true) >= 0) {
        refresh();
        return;
    }
    AccountFTP* account = GetAccount();
    if (text.empty()) {
        QueueAccountSetting(keyRemoteLastFilter, wxString());
        if (account)
            account->SetRemoteLastFilter(wxString());
        refresh();
        return;
    }
    // A pattern that does not compile leaves the list and the histories as they are.
    if (local && RemoteNamePattern(text).IsInvalid()) {
        ShowStatus(
            wxString::Format(_("The filter \"%s\" is not a valid regular expression."), text));
        return;
    }
    m_comboFilter->Insert(text, 0);
    m_comboFilter->SetSelection(0);
    wxString history;
    ToString(m_comboFilter->GetStrings(), history);
    QueueAccountSetting(keyRemoteFilterHistory, history);
    QueueAccountSetting(keyRemoteLastFilter, text);
    if (account) {
        account->SetRemoteFilterHistory(m_comboFilter->GetStrings());
        account->SetRemoteLastFilter(text);
    }
    refresh();
}

} // namespace orv
