/*
 * Builds the account items and turns expand, list and refresh requests into queued listings. A
 * request copies what it needs from the item's data, gets the account's worker from GetThread,
 * swaps the affected children for a placeholder and calls QueueListing. The copy matters because
 * replacing children can delete the very item that was asked about. Without a worker the tree
 * stays as it is. Create has to run before the rest, as it sets m_manager and m_accountList; after
 * ReleaseManager, GetThread returns null and these requests queue nothing.
 */
#include "Net/wx/NetTreeControl.h"

#include "Net/accounts/AccountFTP.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/events/NetUserData.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/NetTreeEventData.h"
#include "Net/wx/NetTreeItemData.h"
#include "common/UuidText.h"

#include <wx/intl.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace orv {

wxIMPLEMENT_DYNAMIC_CLASS(NetTreeControl, wxTreeCtrl);

namespace {

bool IsListable(orv::FileItemType type)
{
    return type == orv::FileItemTypeAccount || type == orv::FileItemTypeDirectory ||
           type == orv::FileItemTypeLinkDirectory;
}

} // namespace

NetTreeControl::NetTreeControl()
{
    Init();
}

NetTreeControl::NetTreeControl(orv::NetManager* manager, wxWindow* parent, int id,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
{
    Init();
    Create(manager, parent, id, pos, size, style, validator, name);
}

NetTreeControl::~NetTreeControl()
{
    ReleaseManager();
    // The pictures are a member, gone before the toolkit's tree is.
    SetImageList(nullptr);
}

void NetTreeControl::Init()
{
    // Made once and kept for the control's life, since ReleaseManager withdraws the subscription
    // and the workers by this same name.
    m_handlerName = orv::GenerateUUID();
}

bool NetTreeControl::Create(orv::NetManager* manager, wxWindow* parent, int id, const wxPoint& pos,
                            const wxSize& size, long style, const wxValidator& validator,
                            const wxString& name)
{
    m_manager = manager;
    // manager must not be null. The tree works from its own copy of the list, which OnAccountEvent
    // replaces.
    m_accountList = std::make_unique<orv::AccountList>(manager->GetAccountList());
    if (!wxTreeCtrl::Create(parent, id, pos, size, style, validator, name))
        return false;
    // Command events, tree events among them, stop at this window, so OnCustomMenuEvent hands its
    // event to the parent itself.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // SetImageList leaves the ownership with m_images.
    SetImageList(m_images.List());
    AddRoot(_("Remote"));
    LoadAccountsToTree();
    return true;
}

// The manager keeps routing answers to a subscription until it is withdrawn, and a
// worker lives while a user holds it.
void NetTreeControl::ReleaseManager()
{
    if (!m_manager)
        return;
    m_manager->UnregisterForEvents(m_handlerName);
    // GetThread leaves an empty id behind for an account that got no worker; there is nothing to
    // give back for it.
    for (const auto& [accountId, workerId] : m_threadIds)
        if (!workerId.empty())
            m_manager->UnregisterThread(accountId, m_handlerName, workerId);
    m_threadIds.clear();
    // The null pointer makes a second call return at once, so the manager and the destructor can
    // both call this.
    m_manager = nullptr;
}

void NetTreeControl::SetMenuCallback(MenuCallback callback, void* data)
{
    m_menuCallback = callback;
    m_menuCallbackData = data;
}

void NetTreeControl::SetFlags(unsigned int flags)
{
    // Either of two bits turns the mode on: 1 & 6 is 0 and leaves it off, 3 & 6 is 2 and sets it.
    m_hostItemMode = (flags & 6) != 0;
}

// Adds to what is there, so a reload has to empty the tree and add the root first, as
// OnAccountEvent does. Accounts without a name get no item.
void NetTreeControl::LoadAccountsToTree()
{
    std::map<wxString, wxString> names;
    m_accountList->GetAccountNameMap(names);
    std::vector<std::pair<wxString, wxString>> sorted;
    orv::AccountList::GetSortedVector(names, sorted);
    for (const auto& [accountId, name] : sorted) {
        if (!GetRootItem().IsOk() || name.empty())
            continue;
        orv::FileItem account;
        account.accountId = accountId;
        account.type = orv::FileItemTypeAccount;
        const wxTreeItemId item =
            AppendEntry(GetRootItem(), account, name, GetItemImageIndex(account.type, ""));
        // Shows the expand button although there are no children yet; without it the user could
        // not open the account to start its first listing.
        SetItemHasChildren(item);
    }
}

// Asks for the remembered worker first and allows a new one only when none is remembered or the
// remembered one has ended. workerId goes in as the wanted id and is compared with the remembered
// one afterwards: if A was remembered and B comes back, A is unregistered and B is stored.
orv::NetThreadFileBased* NetTreeControl::GetThread(const wxString& accountId)
{
    if (!m_manager)
        return nullptr;
    wxString& remembered = m_threadIds[accountId];
    wxString workerId = remembered;
    orv::NetThread* worker =
        m_manager->GetRegisteredThread(accountId, m_handlerName, workerId, remembered.empty());
    if (!worker && !remembered.empty()) {
        // The remembered worker has ended; the account gets a new one.
        remembered.clear();
        workerId.clear();
        worker = m_manager->GetRegisteredThread(accountId, m_handlerName, workerId, true);
    }
    // After an ended worker remembered is empty, so this step is passed over and the new id is
    // simply stored below.
    if (!remembered.empty() && workerId != remembered)
        m_manager->UnregisterThread(accountId, m_handlerName, remembered);
    auto* fileBased = dynamic_cast<orv::NetThreadFileBased*>(worker);
    if (fileBased)
        remembered = workerId;
    return fileBased;
}

// Entries deeper in the tree carry the same accountId, so only the root's direct children are
// compared.
wxTreeItemId NetTreeControl::GetAccountItem(const wxString& accountId) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk();
         child = GetNextChild(root, cookie)) {
        const NetTreeItemData* data = GetNetItemData(child);
        if (data && data->m_item.accountId == accountId)
            return child;
    }
    return wxTreeItemId();
}

// name counts only for a plain file; the other types have fixed positions in the image list.
int NetTreeControl::GetItemImageIndex(orv::FileItemType type, const wxString& name)
{
    switch (type) {
    case orv::FileItemTypeAccount:
        return 13;
    case orv::FileItemTypeUpDir:
        return 14;
    case orv::FileItemTypeStatus:
        return 15;
    case orv::FileItemTypeDirectory:
        return 0;
    case orv::FileItemTypeLink:
        return 10;
    case orv::FileItemTypeLinkFile:
        return 12;
    case orv::FileItemTypeLinkDirectory:
        return 11;
    case orv::FileItemTypeFile:
        return m_images.ForFileName(name);
    default:
        return 7;
    }
}

// Null for an invalid item and for one without data, such as the root, so callers can use the
// result as their check.
NetTreeItemData* NetTreeControl::GetNetItemData(const wxTreeItemId& item) const
{
    return item.IsOk() ? dynamic_cast<NetTreeItemData*>(GetItemData(item)) : nullptr;
}

// Looked up on each call, so a replaced account list takes effect at once. An unknown account
// counts as 0.
int NetTreeControl::DisplayType(const wxString& accountId) const
{
    const std::unique_ptr<orv::AccountFTP> account = m_accountList->GetAccount(accountId);
    return account ? account->GetTreeDisplayType() : 0;
}

wxTreeItemId NetTreeControl::AppendEntry(const wxTreeItemId& parent, const orv::FileItem& item,
                                         const wxString& label, int image)
{
    // The tree owns the data and deletes it with the item. Serials start at 1 and only count up,
    // which leaves 0 free to mean no item.
    auto* data = new NetTreeItemData(item, DisplayType(item.accountId), m_nextSerial++);
    return AppendItem(parent, label, image, -1, data);
}

// Callers remove the old children first. The status type is one that IsListable rejects, so
// expanding the placeholder queues nothing.
void NetTreeControl::PutUpPlaceholder(const wxTreeItemId& under)
{
    const NetTreeItemData* owner = GetNetItemData(under);
    orv::FileItem waiting;
    waiting.type = orv::FileItemTypeStatus;
    waiting.accountId = owner ? owner->m_item.accountId : wxString();
    AppendEntry(under, waiting, _("Retrieving directory listing..."),
                GetItemImageIndex(waiting.type, ""));
}

// account must be an item with NetTreeItemData, as its data is read without a check. Its children
// go first, a placeholder among them.
void NetTreeControl::PutUpError(const wxTreeItemId& account, bool canceled, wxString reason)
{
    DeleteChildren(account);
    orv::FileItem error;
    error.type = orv::FileItemTypeStatus;
    error.accountId = GetNetItemData(account)->m_item.accountId;
    // The reason the comparison windows give stays for the item's tooltip, on one line.
    reason.Replace("\n", " ");
    error.extraText = reason;
    AppendEntry(account, error, canceled ? _("Canceled") : _("Error connecting"), -1);
}

void NetTreeControl::OnItemGetToolTip(wxTreeEvent& event)
{
    const NetTreeItemData* data = GetNetItemData(event.GetItem());
    // A placeholder has the status type too, but no extraText, and so gets no tooltip here.
    if (data && data->m_item.type == orv::FileItemTypeStatus && !data->m_item.extraText.empty())
        event.SetToolTip(data->m_item.extraText);
}

// The caller queues the listing itself, so the expanding handler must not.
void NetTreeControl::ExpandQuietly(const wxTreeItemId& item)
{
    if (IsExpanded(item))
        return;
    // Expand runs the expanding handler before it returns, so the flag is needed only around this
    // call.
    m_expandingInternally = true;
    Expand(item);
    m_expandingInternally = false;
}

void NetTreeControl::QueueListing(orv::NetThreadFileBased& worker, const wxString& folder,
                                  const wxString& name, bool fromInitialFolder)
{
    // m_handlerName is the name the answer is routed by, and each request gets an id of its own.
    worker.ListStart(folder, name, wxString(), m_handlerName, orv::GenerateUUID(),
                     fromInitialFolder, 0, -1, orv::NET_USER_DATA_DEFAULT);
}

void NetTreeControl::OnItemExpanding(wxTreeEvent& event)
{

    const wxTreeItemId item = event.GetItem();
    const NetTreeItemData* data = GetNetItemData(item);
    // Skipping here lets the item open with the children it already has.
    if (m_expandingInternally || !data || !IsListable(data->m_item.type)) {
        event.Skip();
        return;
    }
    // A copy: the item may be replaced before the listing is queued.
    const orv::FileItem entry = data->m_item;
    orv::NetThreadFileBased* worker = GetThread(entry.accountId);
    if (!worker) {
        event.Skip();
        return;
    }
    const wxTreeItemId account = GetAccountItem(entry.accountId);
    if (account.IsOk()) {
        // Type 1 refills just this item and keeps the other folders. With type 0 the entries sit
        // directly under the account, so a listing replaces the account's children.
        if (DisplayType(entry.accountId) == 1) {
            DeleteChildren(item);
            PutUpPlaceholder(item);
        } else if (item == account) {
            DeleteChildren(account);
            PutUpPlaceholder(account);
        } else {
            // The item is one of the children the listing replaces, and the tree
            // goes on using it once this handler returns: replace them later.
            event.Veto();
            // The entry is captured by value because the item is deleted when the call runs.
            // wxWidgets drops the pending call if the control is destroyed first. Returning here
            // keeps the same folder from being queued twice.
            CallAfter([this, entry] { ListInCurrentFolder(entry); });
            return;
        }
    }
    QueueListing(*worker, entry.remoteFolder, entry.name);
    event.Skip();
}

void NetTreeControl::ListInCurrentFolder(const orv::FileItem& entry)
{

    // Fetched again, since the worker found while expanding may have ended before this deferred
    // call runs.
    orv::NetThreadFileBased* worker = GetThread(entry.accountId);
    if (!worker)
        return;
    const wxTreeItemId account = GetAccountItem(entry.accountId);
    if (account.IsOk()) {
        DeleteChildren(account);
        PutUpPlaceholder(account);
    }
    QueueListing(*worker, entry.remoteFolder, entry.name);
}

void NetTreeControl::OnRemoteListDirectory(const wxTreeItemId& item)
{
    const NetTreeItemData* data = GetNetItemData(item);
    if (!data)
        return;
    // With type 0, clearing the account deletes item itself when it lies below the account, so the
    // listing is queued from this copy.
    const orv::FileItem entry = data->m_item;
    orv::NetThreadFileBased* worker = GetThread(entry.accountId);
    if (!worker)
        return;
    const wxTreeItemId account = GetAccountItem(entry.accountId);
    if (account.IsOk()) {
        ExpandQuietly(account);
        const wxTreeItemId under = DisplayType(entry.accountId) == 1 ? item : account;
        DeleteChildren(under);
        PutUpPlaceholder(under);
    }
    QueueListing(*worker, entry.remoteFolder, entry.name);
}

// Only the item's account matters: its own folder and name are not passed on. The account's whole
// subtree is cleared under either display type.
void NetTreeControl::RefreshItem(const wxTreeItemId& item)
{
    const NetTreeItemData* data = GetNetItemData(item);
    if (!data)
        return;
    const wxString accountId = data->m_item.accountId;
    orv::NetThreadFileBased* worker = GetThread(accountId);
    if (!worker)
        return;
    const wxTreeItemId account = GetAccountItem(accountId);
    if (account.IsOk()) {
        ExpandQuietly(account);
        DeleteChildren(account);
        PutUpPlaceholder(account);
    }
    QueueListing(*worker, wxString(), wxString());
}

void NetTreeControl::DeleteItemWithEvent(const wxTreeItemId& item)
{
    PostDeferred(orv::orvID_TREE_ITEM_DELETED, item);
}

void NetTreeControl::EditItemWithEvent(const wxTreeItemId& item)
{
    PostDeferred(orv::orvID_TREE_ITEM_EDITED, item);
}

// The serial travels instead of the item id, which may name a deleted item by the time the event
// is handled. An item without data sends 0, which FindItemBySerial turns down.
void NetTreeControl::PostDeferred(int id, const wxTreeItemId& item)
{
    const NetTreeItemData* data = GetNetItemData(item);
    orv::QueueCommandEvent(GetEventHandler(), orvEVT_TREE, id,
                           new NetTreeEventData(data ? data->m_serial : 0));
}

void NetTreeControl::OnCustomTreeEvent(orvCommandEvent& event)
{
    // The unique_ptr now owns the payload and frees it on every way out.
    const std::unique_ptr<NetTreeEventData> payload =
        orv::TakeClientObject<NetTreeEventData>(event);
    if (!payload)
        return;
    const wxTreeItemId item = FindItemBySerial(payload->m_serial);
    if (!item.IsOk())
        return;
    if (event.GetId() == orv::orvID_TREE_ITEM_DELETED)
        Delete(item);
    else if (event.GetId() == orv::orvID_TREE_ITEM_EDITED)
        EditLabel(item, wxCLASSINFO(wxTextCtrl));
}

// Walks the whole tree with its own stack instead of recursion. The visiting order does not matter
// because no two items share a serial. The root has no data and cannot match, but its children are
// still searched.
wxTreeItemId NetTreeControl::FindItemBySerial(std::uint64_t serial) const
{
    if (serial == 0 || !GetRootItem().IsOk())
        return wxTreeItemId();
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        const NetTreeItemData* data = GetNetItemData(item);
        if (data && data->m_serial == serial)
            return item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
             child = GetNextChild(item, cookie))
            pending.push_back(child);
    }
    return wxTreeItemId();
}

wxTreeItemId NetTreeControl::FindChildByLabel(const wxTreeItemId& parent,
                                              const wxString& label) const
{
    wxTreeItemIdValue cookie;
    // The comparison is case-sensitive: "Docs" does not match "docs".
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk();
         child = GetNextChild(parent, cookie))
        if (GetItemText(child) == label)
            return child;
    return wxTreeItemId();
}

void NetTreeControl::OnAccountEvent(orvCommandEvent& event)
{
    const std::unique_ptr<orv::AccountEventData> change =
        orv::TakeClientObject<orv::AccountEventData>(event);
    // Other notices end here, with their payload already taken and freed.
    if (!change || change->eventId != orv::orvID_NET_ACCOUNTS_CHANGED)
        return;
    *m_accountList = change->GetAccountList();
    // The new list is in place before the reload reads it. Listed folders go with the old items,
    // while m_threadIds stays, so accounts keep their workers. m_nextSerial goes on counting too:
    // if the last old item had serial 5, the new ones start at 6, and work still waiting for 5
    // finds nothing.
    DeleteAllItems();
    AddRoot(_("Remote"));
    LoadAccountsToTree();
}

void NetTreeControl::OnLoggingEvent(orvCommandEvent& event)
{
    // The returned pointer is dropped at once, which frees the payload; nothing is shown.
    orv::TakeClientObject<orv::LoggingEventData>(event);
}

void NetTreeControl::OnCustomMenuEvent(wxCommandEvent& event)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // Only the menu id and this control as sender are passed on. ProcessEvent runs the parent's
    // handler before this method returns.
    orvCommandEvent chosen(orvEVT_NET_TREE_MENU_EVENT, event.GetId());
    chosen.SetEventObject(this);
    parent->GetEventHandler()->ProcessEvent(chosen);
}

void NetTreeControl::OnPassOn(wxTreeEvent& event)
{
    // Skip lets the search for a handler go on, so the tree's default handling still takes place.
    event.Skip();
}

} // namespace orv
