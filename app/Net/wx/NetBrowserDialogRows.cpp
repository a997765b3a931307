// The remote pane's rows: the last listing sorted, folders hidden on request and
// names filtered by the filter box, which keeps an account's filters.
#include "Net/wx/NetBrowserDialog.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/FileItemSort.h"
#include "Net/wx/model/ListingRowTexts.h"
#include "Net/wx/model/RemoteRows.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>

using orv::FileItem;

namespace {

constexpr int kLinkImage = 10;

} // namespace

bool NetBrowserDialog::FiltersLocally()
{
    orv::AccountFTP* account = GetAccount();
    return account && account->GetFilterType() != orv::FilterTypeRemote;
}

wxString NetBrowserDialog::GetCurrentFilter()
{
    return FiltersLocally() ? wxString() : m_remoteFilterBox->GetValue();
}

void NetBrowserDialog::UpdateRemoteFileList()
{
    m_remoteList->DeleteAllItems();
    if (m_remoteListing.empty())
        return;
    m_remoteListing.sort(orv::FileItemSort(static_cast<orv::FileItemSortType>(m_remoteSortType)));
    orv::RemoteRowsChoice choice;
    choice.hideFolders = m_hideDirectories->GetValue();
    choice.filterLocally = FiltersLocally();
    choice.filterText = m_remoteFilterBox->GetValue();
    for (FileItem* entry : orv::ChooseRemoteRows(m_remoteListing, choice, m_currentRemoteFolder)) {
        const int image = entry->type == orv::FileItemTypeDirectory ? orv::kFolderImage
                          : entry->type == orv::FileItemTypeLink    ? kLinkImage
                                                                    : FileImage(entry->name);
        const long row = m_remoteList->InsertItem(m_remoteList->GetItemCount(), entry->name, image);
        if (entry->type != orv::FileItemTypeDirectory)
            m_remoteList->SetItem(row, 1, orv::RowSizeText(entry->size));
        m_remoteList->SetItem(row, 2, orv::RowDateTimeText(entry->date, entry->dateGrain));
        m_remoteList->SetItem(row, 3, entry->typeText);
        m_remoteList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(entry));
    }
    orv::LayOutRemoteColumns(*m_remoteList, false);
}

void NetBrowserDialog::StoreFilterSetting(const wxString& key, const wxString& value)
{
    PostAccountSetting(key, value);
    orv::AccountFTP* account = GetAccount();
    if (!account)
        return;
    if (key == orv::keyRemoteFilterHistory) {
        wxArrayString history;
        orv::FromString(history, value);
        account->SetRemoteFilterHistory(history);
    } else {
        account->SetRemoteLastFilter(value);
    }
}

void NetBrowserDialog::ProcessRemoteFilter()
{
    const wxString text = m_remoteFilterBox->GetValue();
    const bool locally = FiltersLocally();
    switch (orv::KeepFilterText(m_remoteFilterBox->GetStrings(), text, locally)) {
    case orv::FilterKeeping::kNothing:
        break;
    case orv::FilterKeeping::kEmptyLastOnly:
        StoreFilterSetting(orv::keyRemoteLastFilter, wxString());
        break;
    case orv::FilterKeeping::kHistoryAndLast: {
        m_remoteFilterBox->SetSelection(m_remoteFilterBox->Append(text));
        wxString history;
        orv::ToString(m_remoteFilterBox->GetStrings(), history);
        StoreFilterSetting(orv::keyRemoteFilterHistory, history);
        StoreFilterSetting(orv::keyRemoteLastFilter, text);
        break;
    }
    }
    if (locally)
        UpdateRemoteFileList();
    else
        OnRemoteListDirectory();
}

void NetBrowserDialog::OnComboboxRemoteFilterSelected(wxCommandEvent& event)
{
    ProcessRemoteFilter();
    event.Skip();
}

void NetBrowserDialog::OnComboboxRemoteFilterEnter(wxCommandEvent&)
{
    ProcessRemoteFilter();
}

void NetBrowserDialog::OnListctrlRemoteFilesColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column >= 0 && column <= 3) {
        m_remoteSortType = m_remoteSortType == column ? column + 4 : column;
        UpdateRemoteFileList();
    }
    event.Skip();
}

void NetBrowserDialog::OnCheckboxHideDirectoriesClick(wxCommandEvent& event)
{
    UpdateRemoteFileList();
    event.Skip();
}

bool NetBrowserDialog::GetHideRemoteDirectories() const
{
    return m_hideDirectories->GetValue();
}

void NetBrowserDialog::SetHideRemoteDirectories(bool hide)
{
    m_hideDirectories->SetValue(hide);
}

bool NetBrowserDialog::GetSortRemoteListing() const
{
    return m_sortListing->GetValue();
}
