// The remote tree's handling of the answers the manager routes to it. Answers are
// matched to the tree by their account alone; each carries a payload of its own that
// the handler frees.
#include "Net/wx/NetTreeControl.h"

#include "Net/accounts/AccountPathForms.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/UnreadLinesNotice.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetTreeItemData.h"
#include "Net/wx/model/FileItemOrder.h"

#include <wx/arrstr.h>

namespace orv {

namespace {

// Moves the payload out of the event into a unique_ptr, so it is freed on every way out of a
// handler. Callers must test for null before they read it.
std::unique_ptr<orv::NetEventData> TakeAnswer(orvCommandEvent& event)
{
    return orv::TakeClientObject<orv::NetEventData>(event);
}

} // namespace

// Only a failure changes the tree. After a successful connect the rows come with the listing's own
// answer, handled by OnListResponse.
void NetTreeControl::OnConnectResponse(orvCommandEvent& event)
{
    const auto answer = TakeAnswer(event);
    if (!answer || answer->success)
        return;
    const wxTreeItemId account = GetAccountItem(answer->accountId);
    if (account.IsOk())
        PutUpError(account, answer->aborted, answer->message);
}

// Taking the payload is the whole job: the returned pointer is destroyed at the end of the
// statement. A wxCommandEvent does not own its client object, so without this call each such
// answer would leak.
void NetTreeControl::OnIgnoredResponse(orvCommandEvent& event)
{
    TakeAnswer(event);
}

// A failed download leaves the tree as it is; only a finished one is handed on to be opened.
void NetTreeControl::OnFileDownloadResponse(orvCommandEvent& event)
{
    const auto answer = TakeAnswer(event);
    if (answer && answer->success)
        HandToHost(*answer);
}

// Whatever the outcome, the tree shows what the server holds now.
void NetTreeControl::OnChangedResponse(orvCommandEvent& event)
{
    const auto answer = TakeAnswer(event);
    if (!answer)
        return;
    const wxTreeItemId account = GetAccountItem(answer->accountId);
    // Listing the account again also corrects the tree after a failure: a rename the server
    // refused has already put its new label in the row (see OnEndLabelEdit).
    if (account.IsOk())
        OnRemoteListDirectory(account);
}

// The second half of activating a link: itemType now holds what the link turned out to be. A link
// to a folder carries a listing and is shown exactly like one. Failures and other types change
// nothing.
void NetTreeControl::OnLinkOpenResponse(orvCommandEvent& event)
{
    const auto answer = TakeAnswer(event);
    if (!answer || !answer->success)
        return;
    if (answer->itemType == orv::FileItemTypeLinkFile)
        HandToHost(*answer);
    else if (answer->itemType == orv::FileItemTypeLinkDirectory)
        FillListing(*answer);
}

// Failed listings are passed on too, since FillListing puts up the error.
void NetTreeControl::OnListResponse(orvCommandEvent& event)
{
    const auto answer = TakeAnswer(event);
    if (answer)
        FillListing(*answer);
}

// Asks the manager to have the file opened. The open event sent here uses the same event type as
// the workers' answers; should it be routed back to the tree, OnIgnoredResponse just frees it.
void NetTreeControl::HandToHost(const orv::NetEventData& answer)
{
    if (!m_manager)
        return;
    // The caller's answer is freed as soon as its handler returns, while the queued event is
    // handled later, so the event gets a copy of its own. The copy bears the tree's handler name.
    auto* opened = new orv::NetEventData(answer);
    opened->handlerName = m_handlerName;
    opened->success = true;
    orv::QueueCommandEvent(m_manager, orvEVT_NET_PROTOCOL_EVENT, orv::orvID_NET_PROTOCOL_FILE_OPEN,
                           opened);
}

// Replaces the rows of one folder with a listing. With display type 0 that folder is the account
// item itself, whose children become "..", then the entries. With type 1 it is the item at the end
// of the listed path, and the rest of the tree stays. Both link answers and ordinary listings come
// through here.
void NetTreeControl::FillListing(const orv::NetEventData& answer)
{
    const wxTreeItemId account = GetAccountItem(answer.accountId);
    // The account may have left the tree while its listing was under way; the answer is then
    // dropped.
    if (!account.IsOk())
        return;
    if (!answer.success) {
        PutUpError(account, answer.aborted, answer.message);
        return;
    }
    // An earlier error or notice stands as the account's first child. It has to be removed here,
    // because with display type 1 the DeleteChildren below may work on a deeper folder and would
    // leave it standing.
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = GetFirstChild(account, cookie);
    // GetFirstChild gives an invalid id for an item without children, so the data is tested for
    // null before its type is read.
    const NetTreeItemData* firstData = GetNetItemData(first);
    if (firstData && firstData->m_item.type == orv::FileItemTypeStatus)
        Delete(first);

    const wxString& listed = answer.remoteInfo;
    const int displayType = DisplayType(answer.accountId);
    wxTreeItemId target = account;
    if (displayType == 1) {
        // For "/a/b" this finds or makes a under the account and b under a, and returns b: only
        // b's children are replaced, and a's other rows remain.
        target = BuildListedPath(account, answer);
        // The account's folder is the one its direct children live in. That is the root here and
        // the listed folder in the other mode; AddPlaceholder reads it for new entries.
        GetNetItemData(account)->m_item.remoteFolder = "/";
    } else {
        GetNetItemData(account)->m_item.remoteFolder = listed;
    }
    ExpandQuietly(target);
    // Item ids held for the old rows are dead from here on. Deferred events survive this because
    // they go by serial.
    DeleteChildren(target);
    // It has to come after DeleteChildren, which would remove the notice, and before the other
    // rows, so that the notice is the first child, where the next listing looks for it.
    if (answer.unreadLines > 0)
        PutUpUnreadLines(target, answer);
    if (displayType == 0) {
        orv::FileItem up;
        // The label and the name differ: the row for "/a/b" reads "/a/b -> ..", while its name
        // stays "..". OnItemActivated sends folder and name, not the label, so the label's wording
        // can change freely.
        up.name = "..";
        up.remoteFolder = listed;
        up.type = orv::FileItemTypeUpDir;
        up.accountId = answer.accountId;
        AppendEntry(target, up, listed + " -> ..", GetItemImageIndex(up.type, up.name));
    }
    // The answer is const, and the entries are sorted and completed below, so they are copied.
    orv::FileItemList entries = answer.items;
    orv::SortByTypeAndName(entries);
    for (orv::FileItem& entry : entries) {
        // Rename, delete, download and drag all read the folder from the row, so each entry must
        // get it, whatever the worker filled in.
        entry.remoteFolder = listed;
        // Commands find the worker by it.
        entry.accountId = answer.accountId;
        const wxTreeItemId item =
            AppendEntry(target, entry, entry.name, GetItemImageIndex(entry.type, entry.name));
        // A folder's own entries are not known yet. The flag gives it an expand button all the
        // same, and expanding it then raises OnItemExpanding.
        if (orv::IsTypeDir(entry.type))
            SetItemHasChildren(item);
    }
}

// Entries the listing could not read are not shown: the folder says so first.
void NetTreeControl::PutUpUnreadLines(const wxTreeItemId& folder, const orv::NetEventData& answer)
{
    // The account can be gone from the list by now; the notice is then worded without the server
    // type.
    const std::unique_ptr<orv::AccountFTP> account = m_accountList->GetAccount(answer.accountId);
    orv::FileItem notice;
    // The status type marks the row as a message: OnBeginDrag refuses it, activation ignores it,
    // and FillListing recognises it by this type when it clears the account's first row.
    notice.type = orv::FileItemTypeStatus;
    notice.accountId = answer.accountId;
    AppendEntry(folder, notice,
                account ? orv::UnreadLinesNotice(answer.unreadLines, account->GetServerType())
                        : orv::UnreadLinesNotice(answer.unreadLines),
                -1);
}

// The folders on the listed path, found by label or made, each expanded; the deepest.
wxTreeItemId NetTreeControl::BuildListedPath(const wxTreeItemId& account,
                                             const orv::NetEventData& answer)
{
    wxArrayString folders;
    // The added slash ends the last part as a folder, so "/a/b" gives a and b.
    orv::ParsePathToDirs(*m_accountList, answer.accountId, answer.remoteInfo + "/", folders);
    wxTreeItemId parent = account;
    // Holds the folder that contains the next child, not the child itself, so it moves on only at
    // the end of each round. For "/a/b", a is made with "/" and b with the path built from "/" and
    // a.
    wxString path = "/";
    for (const wxString& name : folders) {
        // A row that is already there is used again, which keeps what has been listed beneath it.
        // Making a new one each time would double the folder.
        wxTreeItemId child = FindChildByLabel(parent, name);
        if (!child.IsOk()) {
            orv::FileItem folder;
            folder.type = orv::FileItemTypeDirectory;
            folder.accountId = answer.accountId;
            folder.name = name;
            folder.remoteFolder = path;
            child = AppendEntry(parent, folder, name, GetItemImageIndex(folder.type, name));
            // The new row has no children yet. The flag marks it as a folder that can be opened,
            // before ExpandQuietly is called on it and before its rows arrive.
            SetItemHasChildren(child);
        }
        parent = child;
        // Each step is opened, not only the last, or the listed folder would stay hidden inside a
        // closed parent.
        ExpandQuietly(parent);
        path = orv::BuildPathFromParts(*m_accountList, answer.accountId, path, name, true);
    }
    // For the root there are no folders to walk, and the account item itself is returned.
    return parent;
}

// clang-format off
wxBEGIN_EVENT_TABLE(NetTreeControl, wxTreeCtrl)
    EVT_TREE_BEGIN_DRAG(wxID_ANY, NetTreeControl::OnBeginDrag)
    EVT_TREE_END_DRAG(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_BEGIN_LABEL_EDIT(wxID_ANY, NetTreeControl::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(wxID_ANY, NetTreeControl::OnEndLabelEdit)
    EVT_TREE_DELETE_ITEM(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_ITEM_ACTIVATED(wxID_ANY, NetTreeControl::OnItemActivated)
    EVT_TREE_ITEM_GETTOOLTIP(wxID_ANY, NetTreeControl::OnItemGetToolTip)
    EVT_TREE_ITEM_COLLAPSED(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_ITEM_COLLAPSING(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_ITEM_EXPANDED(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_ITEM_EXPANDING(wxID_ANY, NetTreeControl::OnItemExpanding)
    EVT_TREE_ITEM_RIGHT_CLICK(wxID_ANY, NetTreeControl::OnItemRightClick)
    EVT_TREE_SEL_CHANGED(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_SEL_CHANGING(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_TREE_KEY_DOWN(wxID_ANY, NetTreeControl::OnPassOn)
    EVT_RIGHT_DOWN(NetTreeControl::OnRightDown)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CONNECT, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnConnectResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CLOSE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_STATUS, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnFileDownloadResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_CREATE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_CREATE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FOLDER_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_CHANGE_PERMISSIONS, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_RENAME, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_LIST, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnListResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_OPEN, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_FILE_SAVE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_LINK_OPEN, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnLinkOpenResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_DOWNLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_UPLOAD, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_BATCH_DELETE, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnChangedResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_END, orvEVT_NET_PROTOCOL_EVENT, NetTreeControl::OnIgnoredResponse)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_LOGGING_EVENT, NetTreeControl::OnLoggingEvent)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_ACCOUNT_EVENT, NetTreeControl::OnAccountEvent)
    EVT_ORV_COMMAND(orv::orvID_TREE_ITEM_DELETED, orvEVT_TREE, NetTreeControl::OnCustomTreeEvent)
    EVT_ORV_COMMAND(orv::orvID_TREE_ITEM_EDITED, orvEVT_TREE, NetTreeControl::OnCustomTreeEvent)
    EVT_MENU(NetTreeControl::ID_REMOTE_OPEN, NetTreeControl::OnEmptyCommand)
    EVT_MENU(NetTreeControl::ID_MAKE_DIRECTORY, NetTreeControl::OnMakeRemoteDirectory)
    EVT_MENU(NetTreeControl::ID_CREATE_FILE, NetTreeControl::OnCreateRemoteFile)
    EVT_MENU(NetTreeControl::ID_REMOTE_DELETE, NetTreeControl::OnRemoteDelete)
    EVT_MENU(NetTreeControl::ID_REMOTE_RENAME, NetTreeControl::OnRemoteRename)
    EVT_MENU(NetTreeControl::ID_REMOTE_PERMISSIONS, NetTreeControl::OnEmptyCommand)
    EVT_MENU(NetTreeControl::ID_REMOTE_CHANGE_DIRECTORY, NetTreeControl::OnEmptyCommand)
    EVT_MENU(NetTreeControl::ID_MODIFY_ACCOUNT, NetTreeControl::OnRemoteModifyAccount)
    EVT_MENU(NetTreeControl::ID_REMOTE_REFRESH, NetTreeControl::OnRemoteRefresh)
    EVT_MENU(NetTreeControl::ID_REMOTE_DISCONNECT, NetTreeControl::OnRemoteDisconnect)
    EVT_MENU(NetTreeControl::ID_CHANGE_DISPLAY_TYPE, NetTreeControl::OnChangeDisplayType)
    EVT_MENU(NetTreeControl::ID_GO_HOME, NetTreeControl::OnGoHome)
    EVT_MENU_RANGE(NetTreeControl::ID_HOST_FIRST, NetTreeControl::ID_HOST_LAST, NetTreeControl::OnCustomMenuEvent)
wxEND_EVENT_TABLE()
// clang-format on

} // namespace orv
