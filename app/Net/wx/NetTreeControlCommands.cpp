// What the user does to the remote tree: the context menus and their commands,
// label editing, activation and dragging. Every command acts on the selection and
// queues its operation on the account's worker; the answer re-lists the account.
#include "Net/wx/NetTreeControl.h"

#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountPathForms.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/events/NetUserData.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/NetTreeItemData.h"
#include "Net/wx/model/RemoteDeleteBatches.h"
#include "Net/wx/model/RemoteDraggedEntry.h"
#include "Net/wx/model/RemoteLabelEdit.h"
#include "Net/wx/model/ReplaceQuestion.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace orv {

namespace {

// The test is a range, so the order of the enumerators decides it: whatever lies between
// FileItemTypeDirectory and FileItemTypeFile gets Delete in the context menu and is accepted by
// OnRemoteDelete. A new enumerator placed between the two joins them without any change here.
bool IsEntry(orv::FileItemType type)
{
    return type >= orv::FileItemTypeDirectory && type <= orv::FileItemTypeFile;
}

// Callers offer these two only when the account shows its current directory alone. In that mode
// the listed entries hang directly under the account item, which is where AddPlaceholder puts the
// new row.
void AppendCreateItems(wxMenu& menu)
{
    menu.Append(NetTreeControl::ID_MAKE_DIRECTORY, _("&Make Directory"));
    menu.Append(NetTreeControl::ID_CREATE_FILE, _("&Create New File"));
}

} // namespace

// Null when nothing is selected. The pointer belongs to the tree item and dies with it, so a
// caller copies what it needs before it deletes rows or starts anything that may re-list the
// account.
NetTreeItemData* NetTreeControl::FirstSelectedData() const
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    return selected.empty() ? nullptr : GetNetItemData(selected.front());
}

void NetTreeControl::OnItemRightClick(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId clicked = event.GetItem();
    const NetTreeItemData* data = GetNetItemData(clicked);
    if (!data)
        return;
    // The commands act on the selection: the item clicked belongs to it.
    if (!IsSelected(clicked)) {
        // With A and B selected, a right click on C leaves C alone selected, while a right click
        // on B keeps both and the commands act on the two.
        UnselectAll();
        SelectItem(clicked);
    }
    wxArrayTreeItemIds selected;
    const size_t count = GetSelections(selected);
    // A copy, so that the choices below do not depend on the row while the host's callback runs.
    const orv::FileItem entry = data->m_item;
    // Display type 0 lists one directory flat under the account item; type 1 builds the folders
    // from "/" downwards (see FillListing).
    const bool currentOnly = DisplayType(entry.accountId) == 0;
    wxMenu menu;
    // The host adds its items first and so they stand on top. Ids from ID_HOST_FIRST to
    // ID_HOST_LAST come back through OnCustomMenuEvent.
    if (m_menuCallback)
        m_menuCallback(entry, &menu, m_menuCallbackData);
    if (IsEntry(entry.type)) {
        menu.Append(ID_REMOTE_DELETE, _("D&elete"));
        // OnRemoteRename does nothing unless exactly one row is selected, so the item is left out
        // for a larger selection.
        if (count == 1)
            menu.Append(ID_REMOTE_RENAME, _("&Rename"));
        if (currentOnly) {
            menu.AppendSeparator();
            AppendCreateItems(menu);
        }
    } else if (entry.type == orv::FileItemTypeAccount) {
        menu.Append(ID_REMOTE_REFRESH, _("&Refresh"));
        menu.Append(ID_GO_HOME, _("&Go Home"));
        menu.AppendSeparator();
        menu.Append(ID_MODIFY_ACCOUNT, _("Modify &Account"));
        menu.Append(ID_REMOTE_DISCONNECT, _("&Disconnect"));
        menu.AppendSeparator();
        if (currentOnly) {
            AppendCreateItems(menu);
            menu.AppendSeparator();
        }
        // The check mark only shows the present state. OnChangeDisplayType does not read it but
        // flips the stored setting.
        menu.AppendCheckItem(ID_CHANGE_DISPLAY_TYPE, _("Show Current Directory &Only"))
            ->Check(currentOnly);
    } else if (entry.type == orv::FileItemTypeStatus) {
        // A status row carries its account's id, which is all these two commands need to find the
        // worker.
        menu.Append(ID_REMOTE_REFRESH, _("&Refresh"));
        menu.AppendSeparator();
        menu.Append(ID_REMOTE_DISCONNECT, _("&Disconnect"));
    } else if (entry.type == orv::FileItemTypeUpDir && currentOnly) {
        AppendCreateItems(menu);
    }
    // Nothing was added when no branch matched and the host gave no items of its own; an empty
    // menu is not popped up.
    if (menu.GetMenuItemCount() > 0)
        PopupMenu(&menu);
}

// Only clicks beside the rows are answered here. A click on a row is skipped, because the control
// needs it to raise the item event that OnItemRightClick handles.
void NetTreeControl::OnRightDown(wxMouseEvent& event)
{
    int flags = 0;
    if (HitTest(event.GetPosition(), flags).IsOk()) {
        event.Skip();
        return;
    }
    wxMenu menu;
    // The same id as Modify Account in the account's menu: if a row is still selected, its account
    // goes along with the request although the click was on empty space.
    menu.Append(ID_MODIFY_ACCOUNT, _("&Account Manager"));
    PopupMenu(&menu, event.GetPosition());
}

// Takes the three menu ids bound to it in the event table; as it does not skip the event, they go
// no further.
void NetTreeControl::OnEmptyCommand(wxCommandEvent&) {}

void NetTreeControl::OnMakeRemoteDirectory(wxCommandEvent&)
{
    AddPlaceholder(true);
}

void NetTreeControl::OnCreateRemoteFile(wxCommandEvent&)
{
    AddPlaceholder(false);
}

// Nothing reaches the server until the name is typed (OnEndLabelEdit).
void NetTreeControl::AddPlaceholder(bool folder)
{
    const NetTreeItemData* data = FirstSelectedData();
    if (!data)
        return;
    // The placeholder goes under the account item whichever of the account's rows is selected, so
    // a selected file or ".." row serves only to name the account.
    const wxTreeItemId account = GetAccountItem(data->m_item.accountId);
    const NetTreeItemData* accountData = GetNetItemData(account);
    if (!accountData)
        return;
    orv::FileItem entry;
    // A name counts as taken when a direct child of the account item bears it, the same rows that
    // OnEndLabelEdit searches for a clash.
    entry.name = orv::ProposeEntryName(
        folder ? _("New Folder") : _("newfile"), folder ? _("New Folder %d") : _("newfile%d"),
        [&](const wxString& name) { return FindChildByLabel(account, name).IsOk(); });
    // FillListing keeps this value on the account item: the listed folder for display type 0, "/"
    // for type 1.
    entry.remoteFolder = accountData->m_item.remoteFolder;
    entry.type = folder ? orv::FileItemTypeDirectory : orv::FileItemTypeFile;
    // Exactly one of the two flags is set. They stay with the row until the edit ends, when
    // OnEndLabelEdit passes them to DecideLabelEdit inside the entry.
    entry.isNewFolder = folder;
    entry.isNewFile = !folder;
    entry.accountId = data->m_item.accountId;
    // Editing starts from a deferred event that names the row by its serial, so a listing that
    // replaces the row first leaves nothing to edit.
    EditItemWithEvent(AppendEntry(account, entry, entry.name, GetItemImageIndex(entry.type, "")));
}

// Rows that MayEditLabel refuses are vetoed before the edit box opens. A row without data passes
// through, as it does in OnEndLabelEdit.
void NetTreeControl::OnBeginLabelEdit(wxTreeEvent& event)
{
    const NetTreeItemData* data = GetNetItemData(event.GetItem());
    if (data && !orv::MayEditLabel(data->m_item)) {
        event.Veto();
        return;
    }
    event.Skip();
}

// DecideLabelEdit picks the outcome and this method carries it out. A veto puts the old label
// back; a skipped event lets the typed label stand at once, before the server has answered. The
// answer then reaches OnChangedResponse, which lists the account again, so a label the server
// refused does not stay.
void NetTreeControl::OnEndLabelEdit(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    const NetTreeItemData* data = GetNetItemData(item);
    if (!data) {
        event.Skip();
        return;
    }
    // A copy outlives the row, which a listing may replace while the replace question is open.
    const orv::FileItem entry = data->m_item;
    const wxString label = event.GetLabel();
    const wxTreeItemId account = GetAccountItem(entry.accountId);
    // The row still has its old label at this point, so for an entry directly under the account an
    // unchanged name finds the row itself and counts as taken.
    const bool taken = account.IsOk() && FindChildByLabel(account, label).IsOk();
    const orv::LabelEditOutcome outcome =
        orv::DecideLabelEdit(entry, event.IsEditCancelled(), label, taken);
    switch (outcome) {
    case orv::LabelEditOutcome::RemovePlaceholder:
        event.Veto();
        // The row is deleted by a deferred event. Deleting it here would free the item while the
        // control is still finishing its edit.
        DeleteItemWithEvent(item);
        return;
    case orv::LabelEditOutcome::Refuse:
        event.Veto();
        return;
    case orv::LabelEditOutcome::Keep:
        break;
    case orv::LabelEditOutcome::AskReplace:
        // Any answer but agreement brings the old label back and queues nothing. The rename that
        // follows agreement is a call of its own, apart from the plain rename below.
        if (!orv::ConfirmServerReplace(label)) {
            event.Veto();
            return;
        }
        if (orv::NetThreadFileBased* worker = GetThread(entry.accountId))
            worker->RenameReplacingStart(entry.remoteFolder, entry.name, label, m_handlerName,
                                         orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
        break;
    case orv::LabelEditOutcome::CreateFolder:
    case orv::LabelEditOutcome::CreateFile:
    case orv::LabelEditOutcome::Rename:
        if (orv::NetThreadFileBased* worker = GetThread(entry.accountId)) {
            const wxString operation = orv::GenerateUUID();
            // The two create calls carry a bare name and no folder, whereas the rename names its
            // folder.
            if (outcome == orv::LabelEditOutcome::CreateFolder)
                worker->FolderCreateStart(label, m_handlerName, operation);
            else if (outcome == orv::LabelEditOutcome::CreateFile)
                worker->FileCreateStart(label, m_handlerName, operation);
            else
                // The entry's own folder: the connection may stand in another one.
                worker->RenameInFolderStart(entry.remoteFolder, entry.name, label, m_handlerName,
                                            operation, orv::NET_USER_DATA_DEFAULT);
        }
        break;
    }
    event.Skip();
}

// EditLabel raises the begin-edit event, so OnBeginLabelEdit can still refuse the row. The work
// itself is queued when the edit ends.
void NetTreeControl::OnRemoteRename(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) == 1)
        EditLabel(selected.front(), wxCLASSINFO(wxTextCtrl));
}

// The whole selection is put into one question and then split into requests. With a and b from /x
// and c from /y selected under one account, the user answers once and two requests are queued,
// each with an operation id of its own.
void NetTreeControl::OnRemoteDelete(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    orv::FileItemList doomed;
    wxString names;
    for (const wxTreeItemId& item : selected) {
        const NetTreeItemData* data = GetNetItemData(item);
        // Account, ".." and status rows in a mixed selection are passed over. The names in the
        // question come from the same loop as the list, so the user confirms exactly what is sent.
        if (!data || !IsEntry(data->m_item.type))
            continue;
        // The entries are copied, so a listing that replaces the rows while the question is open
        // does not touch them.
        doomed.push_back(data->m_item);
        names << "    " << data->m_item.name << "\n";
    }
    if (doomed.empty())
        return;
    const wxString question = doomed.size() == 1
                                  ? _("Are you sure you want to delete this item:\n\n")
                                  : _("Are you sure you want to delete these items:\n\n");
    const wxString text = question + names;
    // No is the default button, and any result other than Yes, such as closing the box, deletes
    // nothing.
    if (ZDxMessageBox(text.wc_str(),
                      zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault | zdxBoxStyle::kIconQuestion,
                      _("Confirm Deletion")) != zdxANSWER_YES)
        return;
    // One request per account and folder: a request deletes by name in its folder.
    for (const orv::RemoteDeleteBatch& batch : orv::SplitDeleteByFolder(doomed))
        if (orv::NetThreadFileBased* worker = GetThread(batch.accountId))
            worker->BatchDeleteStart(batch.folder, batch.items, false, m_handlerName,
                                     orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
}

void NetTreeControl::OnItemActivated(wxTreeEvent& event)
{
    const NetTreeItemData* data = GetNetItemData(event.GetItem());
    if (!data || !GetAccountItem(data->m_item.accountId).IsOk())
        return;
    const orv::FileItem entry = data->m_item;
    orv::NetThreadFileBased* worker = GetThread(entry.accountId);
    if (!worker)
        return;
    switch (entry.type) {
    case orv::FileItemTypeAccount:
    case orv::FileItemTypeUpDir:
    case orv::FileItemTypeDirectory:
    case orv::FileItemTypeLinkDirectory:
        // Folder and name travel apart, which lets the ".." row take the same path: listed under
        // "/a/b", it asks for ".." seen from "/a/b".
        QueueListing(*worker, entry.remoteFolder, entry.name);
        break;
    case orv::FileItemTypeLinkFile:
    case orv::FileItemTypeFile:
        // The file is not opened here: the answer arrives in OnFileDownloadResponse, which passes
        // it to the host.
        worker->FileDownloadStart(entry.remoteFolder, entry.name, wxString(), m_handlerName,
                                  orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
        break;
    case orv::FileItemTypeLink:
        // What the link points to is not known yet. The answer's itemType tells OnLinkOpenResponse
        // whether to open a file or to show a folder.
        worker->LinkOpenStart(entry.remoteFolder, entry.name, wxString(), false, m_handlerName,
                              orv::GenerateUUID());
        break;
    case orv::FileItemTypeStatus:
        break;
    }
}

// The first row is dragged as the text of its address: a file list carries local files
// only, and a pane takes the first name dropped on it. A status row or an account not
// yet listed among the rows leaves nothing to drag.
void NetTreeControl::OnBeginDrag(wxTreeEvent& event)
{
    event.Skip();
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    wxString first;
    // The loop runs through the whole selection even after the first address is found: a file
    // followed by a status row ends in the return below, and nothing is dragged.
    for (const wxTreeItemId& item : selected) {
        if (!item.IsOk())
            continue;
        const NetTreeItemData* data = GetNetItemData(item);
        if (!data || data->m_item.type == orv::FileItemTypeStatus)
            return;
        const orv::FileItem entry = orv::RemoteDraggedEntry(data->m_item);
        const bool account = entry.type == orv::FileItemTypeAccount;
        if (account && entry.remoteFolder.empty())
            return;
        // Later rows have passed the checks above by now; their addresses are not built, as only
        // the first is dragged.
        if (!first.empty())
            continue;
        const bool folder = orv::IsTypeDir(entry.type);
        const wxString path = orv::BuildPathFromParts(*m_accountList, entry.accountId,
                                                      entry.remoteFolder, entry.name, folder);
        // The URL is built as a folder's for an account row too, whatever IsTypeDir says of that
        // type.
        const wxString url =
            orv::BuildURL(*m_accountList, entry.accountId, path, folder || account);
        first = orv::BuildOrvNetPath(*m_accountList, entry.accountId, url);
    }
    if (first.empty())
        return;
    // The tree event is never allowed, so the control begins no drag of its own; this drop source
    // runs the drag and DoDragDrop returns when it is over. Copy is the only effect on offer, so a
    // target cannot take the drop as a move.
    wxTextDataObject dragged(first);
    wxDropSource source(dragged, this);
    source.DoDragDrop(wxDrag_CopyOnly);
}

void NetTreeControl::OnRemoteDisconnect(wxCommandEvent&)
{
    const NetTreeItemData* data = FirstSelectedData();
    if (!data)
        return;
    // The selected row may be one of the children deleted below, and its data goes with it, so the
    // id is copied first.
    const wxString accountId = data->m_item.accountId;
    orv::NetThreadFileBased* worker = GetThread(accountId);
    if (!worker)
        return;
    // Running and waiting work is dropped before the close is queued. In the other order the abort
    // could hit the close as well.
    worker->AbortAll();
    worker->CloseStart(m_handlerName, orv::GenerateUUID());
    const wxTreeItemId account = GetAccountItem(accountId);
    if (!account.IsOk())
        return;
    // The rows no longer stand for a live connection. Once they are gone the item has no children,
    // and only the flag set at the end keeps its expand button and thereby the way back through
    // OnItemExpanding.
    DeleteChildren(account);
    Collapse(account);
    // Expanding it again connects again.
    SetItemHasChildren(account);
}

void NetTreeControl::OnChangeDisplayType(wxCommandEvent&)
{
    const NetTreeItemData* data = FirstSelectedData();
    if (!data)
        return;
    const wxString accountId = data->m_item.accountId;
    std::unique_ptr<orv::AccountFTP> account = m_accountList->GetAccount(accountId);
    const wxTreeItemId accountItem = GetAccountItem(accountId);
    if (!account || !accountItem.IsOk())
        return;
    // The stored setting decides: 0 becomes 1, and any other value becomes 0.
    const int newType = account->GetTreeDisplayType() == 0 ? 1 : 0;
    // The item's copy and the stored account are changed together, before the refresh: FillListing
    // chooses the layout from the display type in force when the answer arrives.
    GetNetItemData(accountItem)->m_displayType = newType;
    account->SetTreeDisplayType(newType);
    m_accountList->Update(account.get());
    if (m_manager) {
        // The payload travels with the queued event and is freed by its handler, not here. The new
        // type goes as text, "0" or "1".
        auto* change = new orv::AccountEventData;
        change->eventId = orv::orvID_NET_ACCOUNT_SETTING;
        change->accountId = accountId;
        change->key = orv::keyDisplayType;
        change->value = newType == 0 ? "0" : "1";
        orv::QueueCommandEvent(m_manager, orvEVT_NET_ACCOUNT_EVENT, orv::orvID_NET_ACCOUNT_SETTING,
                               change);
    }
    RefreshItem(accountItem);
}

void NetTreeControl::OnGoHome(wxCommandEvent&)
{
    const NetTreeItemData* data = FirstSelectedData();
    if (!data)
        return;
    if (orv::NetThreadFileBased* worker = GetThread(data->m_item.accountId))
        QueueListing(*worker, wxString(), wxString(), true);
}

// Only the first selected row is refreshed, even if more are selected.
void NetTreeControl::OnRemoteRefresh(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) > 0)
        RefreshItem(selected.front());
}

void NetTreeControl::OnRemoteModifyAccount(wxCommandEvent&)
{
    if (!m_manager)
        return;
    // Without a selection the request still goes out, just with no account named in it.
    // wxPostEvent queues a clone, so the event may live on the stack.
    orvCommandEvent request(orvEVT_NET_TREE_MENU_EVENT, NetManager::kShowAccountManagerId);
    if (const NetTreeItemData* data = FirstSelectedData())
        request.SetString(data->m_item.accountId);
    wxPostEvent(m_manager, request);
}

} // namespace orv
