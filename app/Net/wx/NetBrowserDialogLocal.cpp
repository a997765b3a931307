// The local pane of the browser: the folder tree, the file list of one local folder
// and the changes made in it.
#include "Net/wx/NetBrowserDialog.h"

#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/FileItemSort.h"
#include "Net/wx/model/ListingRowTexts.h"
#include "Net/wx/model/LocalFolderEdits.h"
#include "Net/wx/model/ProposedEntryName.h"
#include "Net/wx/model/SingleDirTraverser.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

using orv::FileItem;
using orv::FileItemList;

namespace {

constexpr int kLocalRefreshId = 10080;

} // namespace

void NetBrowserDialog::UpdateLocalFileList()
{
    m_localList->DeleteAllItems();
    m_localListing.clear();
    if (m_currentLocalFolder.empty())
        m_currentLocalFolder = "/";
    m_localListing = orv::ListLocalFolder(m_currentLocalFolder);
    m_localFolderBox->SetValue(m_currentLocalFolder);
    m_localListing.sort(orv::FileItemSort(orv::FileItemSortNameAscending));
    for (FileItem& entry : m_localListing)
        AppendLocalRow(entry);
}

void NetBrowserDialog::AppendLocalRow(FileItem& entry)
{
    const bool folder = entry.type == orv::FileItemTypeDirectory;
    const long row = m_localList->InsertItem(m_localList->GetItemCount(), entry.name,
                                             folder ? orv::kFolderImage : FileImage(entry.name));
    if (!folder) {
        m_localList->SetItem(row, 1, orv::RowSizeText(entry.size));
        m_localList->SetItem(row, 2, entry.dateText);
    }
    m_localList->SetItem(row, 3, entry.typeText);
    m_localList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&entry));
}

FileItem* NetBrowserDialog::LocalEntry(long row) const
{
    return orv::RowEntry(*m_localList, row);
}

void NetBrowserDialog::SetLocalTreePath(const wxString& path)
{
    if (m_localTree)
        m_localTree->SetPath(path);
}

void NetBrowserDialog::OnBitmapbuttonLocalHomeClick(wxCommandEvent& event)
{
    m_currentLocalFolder = wxGetHomeDir();
    SetLocalTreePath(m_currentLocalFolder);
    UpdateLocalFileList();
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonLocalParentClick(wxCommandEvent& event)
{
    const wxString parent = wxFileName(m_currentLocalFolder).GetPath(wxPATH_GET_VOLUME);
    if (!parent.empty()) {
        m_currentLocalFolder = parent;
        UpdateLocalFileList();
        SetLocalTreePath(parent);
    }
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonLocalRefreshClick(wxCommandEvent& event)
{
    UpdateLocalFileList();
    event.Skip();
}

void NetBrowserDialog::OnComboboxLocalDirectorySelected(wxCommandEvent& event)
{
    wxFileName typed;
    typed.AssignDir(event.GetEventType() == wxEVT_COMBOBOX ? event.GetString()
                                                           : m_localFolderBox->GetValue());
    typed.Normalize(wxPATH_NORM_ALL & ~wxPATH_NORM_CASE);
    const wxString path = typed.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    if (wxFileName::DirExists(path)) {
        m_currentLocalFolder = path;
        UpdateLocalFileList();
        if (m_localFolderBox->FindString(path, true) == wxNOT_FOUND)
            m_localFolderBox->Append(path);
    } else {
        m_localFolderBox->SetValue(m_currentLocalFolder);
    }
    event.Skip();
}

void NetBrowserDialog::OnItemActivatedTree(wxTreeEvent&)
{
    // Consumed: a double click lists the folder instead of opening the item.
    m_currentLocalFolder = m_localTree->GetPath();
    UpdateLocalFileList();
}

void NetBrowserDialog::OnListctrlLocalFilesItemActivated(wxListEvent& event)
{
    const long row = event.GetIndex();
    const FileItem* entry = row == -1 ? nullptr : LocalEntry(row);
    if (entry && entry->type == orv::FileItemTypeDirectory) {
        m_currentLocalFolder = entry->localPath;
        SetLocalTreePath(m_currentLocalFolder);
        UpdateLocalFileList();
    }
    event.Skip();
}

void NetBrowserDialog::OnListctrlLocalFilesRightClick(wxListEvent& event)
{
    AskForMenu(true);
    event.Skip();
}

void NetBrowserDialog::ShowLocalMenu()
{
    const int selected = m_localList->GetSelectedItemCount();
    wxMenu menu;
    if (selected > 0) {
        menu.Append(10011, _("&Upload"));
        menu.AppendSeparator();
        menu.AppendSeparator();
    }
    menu.Append(10014, _("&Make Directory"));
    menu.Append(10015, _("&Create New File"));
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(10016, _("D&elete"));
        if (selected == 1)
            menu.Append(10017, _("&Rename"));
    }
    PopupMenu(&menu);
}

void NetBrowserDialog::OnBtnCollapseTreeClick(wxCommandEvent& event)
{
    const wxSize minimum = GetMinSize();
    SetMinSize(GetSize());
    ShowLocalTree(!IsLocalTreeShown());
    GetSizer()->Layout();
    Fit();
    Layout();
    SetMinSize(minimum);
    event.Skip();
}

bool NetBrowserDialog::IsLocalTreeShown() const
{
    return m_localTree && m_localTree->IsShown();
}

void NetBrowserDialog::ShowLocalTree(bool shown)
{
    m_localTree->Show(shown);
    m_collapseButton->SetBitmap(shown ? m_treeShownImage : m_treeHiddenImage);
}

void NetBrowserDialog::AddLocalPlaceholder(bool folder)
{
    const wxString name = orv::ProposedEntryName(folder, [this](const wxString& shown) {
        return orv::FindItemByName(*m_localList, shown) != -1;
    });
    FileItem placeholder;
    placeholder.name = name;
    placeholder.type = folder ? orv::FileItemTypeDirectory : orv::FileItemTypeFile;
    placeholder.typeText = folder ? _("Folder") : _("File");
    placeholder.localFolder = m_currentLocalFolder;
    placeholder.isNewFolder = folder;
    placeholder.isNewFile = !folder;
    m_localListing.push_front(placeholder);
    orv::InsertPlaceholderRow(*m_localList, m_localListing.front());
}

void NetBrowserDialog::OnMakeLocalDirectory(wxCommandEvent&)
{
    AddLocalPlaceholder(true);
}

void NetBrowserDialog::OnCreateLocalFile(wxCommandEvent&)
{
    AddLocalPlaceholder(false);
}

void NetBrowserDialog::RefreshLocalLater()
{
    wxCommandEvent refresh(wxEVT_BUTTON, kLocalRefreshId);
    wxPostEvent(GetEventHandler(), refresh);
}

void NetBrowserDialog::OnListctrlLocalFilesEndLabelEdit(wxListEvent& event)
{
    const FileItem* entry = LocalEntry(event.GetIndex());
    const wxString text = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    if (!entry || !(entry->isNewFolder || entry->isNewFile)) {
        if (entry && !cancelled && text != entry->name)
            SayFailure(orv::RenameLocalEntry(m_currentLocalFolder, entry->name, text));
        RefreshLocalLater();
        event.Skip();
        return;
    }
    if (cancelled) {
        m_localList->DeleteItem(event.GetIndex());
        RefreshLocalLater();
        event.Skip();
        return;
    }
    if (text == entry->name) {
        m_localList->DeleteItem(event.GetIndex());
        return;
    }
    if (orv::FindItemByName(*m_localList, text) != -1) {
        SetStatus(wxString::Format(_("%s already exists."), text));
        m_localList->DeleteItem(event.GetIndex());
        event.Veto();
        return;
    }
    SayFailure(entry->isNewFolder ? orv::CreateLocalFolder(entry->localFolder, text)
                                  : orv::CreateLocalFile(entry->localFolder, text));
    RefreshLocalLater();
    event.Skip();
}

void NetBrowserDialog::OnLocalRename(wxCommandEvent&)
{
    const long row = m_localList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row != -1)
        m_localList->EditLabel(row);
}

void NetBrowserDialog::OnLocalDelete(wxCommandEvent&)
{
    FileItemList entries;
    orv::GetSelectedFileItems(*m_localList, entries);
    const wxString failures = orv::DeleteLocalEntries(m_currentLocalFolder, entries);
    UpdateLocalFileList();
    SayFailure(failures);
}
