// The tree of remote accounts and their folders. Each account of the manager's list
// is a top-level item; expanding an account or a folder queues a listing on the
// account's worker and the answer's entries become the item's children. The control
// never talks to a server: it queues commands and rebuilds items from the answers the
// manager routes to it under its handler name.
//
// An account's "Display Type" decides the shape: 0 shows the connection's current
// folder under the account item (headed by a ".." item), 1 a tree of every folder
// listed so far.
//
// Items are named by their serial (NetTreeItemData) wherever work happens later, so
// an answer that replaced items in the meantime leaves that work with nothing to do.
// The control withdraws its subscription and gives its workers back when it goes.
// User-interface thread only.
#pragma once

#include "Net/accounts/AccountList.h"
#include "Net/forms/FileItem.h"
#include "Net/manager/NetWindows.h"

#include "Net/wx/ExtensionImages.h"

#include <wx/treectrl.h>

#include <cstdint>
#include <map>
#include <memory>

class orvCommandEvent;

namespace orv {

class NetEventData;
class NetManager;
class NetThreadFileBased;
class NetTreeItemData;

class NetTreeControl : public wxTreeCtrl
{
public:
    using MenuCallback = NetTreeMenuCallback;

    // Window id, style and name the manager creates the tree with.
    static constexpr int kWindowId = 14000;
    static constexpr long kStyle = 0x0A2B;

    // Menu command ids.
    enum
    {
        ID_REMOTE_OPEN = 10001,
        ID_MAKE_DIRECTORY = 10002,
        ID_CREATE_FILE = 10003,
        ID_REMOTE_DELETE = 10004,
        ID_REMOTE_RENAME = 10005,
        ID_REMOTE_PERMISSIONS = 10006,
        ID_REMOTE_CHANGE_DIRECTORY = 10007,
        ID_MODIFY_ACCOUNT = 10008,
        ID_REMOTE_REFRESH = 10009,
        ID_REMOTE_DISCONNECT = 10010,
        ID_CHANGE_DISPLAY_TYPE = 10019,
        ID_GO_HOME = 10020,
        ID_HOST_FIRST = 29000,
        ID_HOST_LAST = 29100
    };

    NetTreeControl();
    NetTreeControl(orv::NetManager* manager, wxWindow* parent, int id = kWindowId,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = kStyle, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = "treeCtrl");
    ~NetTreeControl() override;

    bool Create(orv::NetManager* manager, wxWindow* parent, int id = kWindowId,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = kStyle, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "treeCtrl");

    const wxString& GetHandlerName() const { return m_handlerName; }
    void SetMenuCallback(MenuCallback callback, void* data);
    void SetFlags(unsigned int flags);
    // Withdraws the subscription and gives the workers back; the manager calls it
    // before it goes, and the tree does when it goes first.
    void ReleaseManager();

    void LoadAccountsToTree();
    void Load() { LoadAccountsToTree(); }

    orv::NetThreadFileBased* GetThread(const wxString& accountId);
    wxTreeItemId GetAccountItem(const wxString& accountId) const;
    // A file's picture is its extension's icon.
    int GetItemImageIndex(orv::FileItemType type, const wxString& name);
    NetTreeItemData* GetNetItemData(const wxTreeItemId& item) const;

    void OnRemoteListDirectory(const wxTreeItemId& item);
    void RefreshItem(const wxTreeItemId& item);
    // Delete the item, or start editing its label, on a later pass of the event
    // loop; nothing happens when the item is gone by then.
    void DeleteItemWithEvent(const wxTreeItemId& item);
    void EditItemWithEvent(const wxTreeItemId& item);

    // The item whose data carries the serial, or a null id.
    wxTreeItemId FindItemBySerial(std::uint64_t serial) const;
    // The first direct child of parent labelled exactly label, or a null id.
    wxTreeItemId FindChildByLabel(const wxTreeItemId& parent, const wxString& label) const;

private:
    void Init();
    int DisplayType(const wxString& accountId) const;
    wxTreeItemId AppendEntry(const wxTreeItemId& parent, const orv::FileItem& item,
                             const wxString& label, int image);
    void PutUpPlaceholder(const wxTreeItemId& under);
    void PutUpUnreadLines(const wxTreeItemId& folder, const orv::NetEventData& answer);
    // Labelled "Canceled" or "Error connecting"; reason shows as its tooltip.
    void PutUpError(const wxTreeItemId& account, bool canceled, wxString reason);
    void ExpandQuietly(const wxTreeItemId& item);
    void QueueListing(orv::NetThreadFileBased& worker, const wxString& folder, const wxString& name,
                      bool fromInitialFolder = false);
    void ListInCurrentFolder(const orv::FileItem& item);
    void PostDeferred(int id, const wxTreeItemId& item);
    void FillListing(const orv::NetEventData& answer);
    wxTreeItemId BuildListedPath(const wxTreeItemId& account, const orv::NetEventData& answer);
    void HandToHost(const orv::NetEventData& answer);

    // Tree events.
    void OnItemExpanding(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnItemActivated(wxTreeEvent& event);
    // An error item's whole reason.
    void OnItemGetToolTip(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnPassOn(wxTreeEvent& event);

    // Answers and notices from the manager.
    void OnConnectResponse(orvCommandEvent& event);
    void OnIgnoredResponse(orvCommandEvent& event);
    void OnFileDownloadResponse(orvCommandEvent& event);
    void OnChangedResponse(orvCommandEvent& event);
    void OnLinkOpenResponse(orvCommandEvent& event);
    void OnListResponse(orvCommandEvent& event);
    void OnLoggingEvent(orvCommandEvent& event);
    void OnAccountEvent(orvCommandEvent& event);
    void OnCustomTreeEvent(orvCommandEvent& event);
    void OnCustomMenuEvent(wxCommandEvent& event);

    // Menu commands.
    void OnEmptyCommand(wxCommandEvent& event);
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnRemoteModifyAccount(wxCommandEvent& event);
    void OnRemoteRefresh(wxCommandEvent& event);
    void OnRemoteDisconnect(wxCommandEvent& event);
    void OnChangeDisplayType(wxCommandEvent& event);
    void OnGoHome(wxCommandEvent& event);

    NetTreeItemData* FirstSelectedData() const;
    void AddPlaceholder(bool folder);

    std::unique_ptr<orv::AccountList> m_accountList;
    orv::ExtensionImages m_images;
    orv::NetManager* m_manager = nullptr;
    wxString m_handlerName;
    std::map<wxString, wxString> m_threadIds; // account id -> worker id
    MenuCallback m_menuCallback = nullptr;
    void* m_menuCallbackData = nullptr;
    bool m_hostItemMode = false;
    bool m_expandingInternally = false;
    std::uint64_t m_nextSerial = 1;

    wxDECLARE_DYNAMIC_CLASS(NetTreeControl);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
