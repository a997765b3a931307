/*
 * Shows the saved sessions and groups as a tree and turns clicks, menu commands and label edits
 * into calls on the model. The tree holds no data of its own: a change goes to the model first,
 * then Mirror throws the items away and builds them again from the model's nodes, so item ids do
 * not outlast it while node pointers can. A click stores its item in m_menuItem, and the command
 * that follows acts on that item. The host supplies the open sessions and is told whenever the
 * saved ones change. The property dialogs run modally and hand accepted settings back to the
 * model.
 */
#include "sessions/wx/zdxSessionTreeCtrl.h"

#include "menus/wx/CommandImages.h"
#include "services/PromptService.h"
#include "sessions/NewSessionStrings.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionIdentity.h"
#include "sessions/SessionOptionText.h"
#include "sessions/wx/zdxSessionProperties.h"
#include "sessions/zdxSessionPropertiesTarget.h"

#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

// The node an item shows; the model owns the nodes, the tree only points at them.
class NodeData : public wxTreeItemData
{
public:
    explicit NodeData(zdxSessionNode* node) : node(node) {}
    // Not owned: the tree deletes this NodeData together with its item, and the node stays with
    // the model.
    zdxSessionNode* node;
};

// The root is hidden, so the model's top-level nodes look like roots. Multiple selection is what
// makes the menu for several items reachable.
constexpr long kStyle =
    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_MULTIPLE | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT;

// Image positions 1 to 7 show these commands' pictures.
constexpr int kModeImages[] = {30079, 30080, 30075, 30076, 30077, 30078, 30163};
// PrepareImageList adds this picture last, so it lands at position 8, after the blank at 0 and the
// seven mode pictures.
constexpr int kGroupImage = 30232;

// The sign of an entry's id picks its form: 0 is a separator, a negative id is a submenu filled by
// recursion, a positive id is a command whose event reaches OnMenuCommand. The menu takes
// ownership of the items and submenus made here.
void AppendEntries(wxMenu& menu, const std::vector<zdxSessionMenuEntry>& entries)
{
    for (const zdxSessionMenuEntry& entry : entries) {
        if (entry.id == 0) {
            menu.AppendSeparator();
            continue;
        }
        if (entry.id < 0) {
            auto sub = new wxMenu;
            AppendEntries(*sub, entry.submenu);
            menu.AppendSubMenu(sub, entry.label);
            continue;
        }
        auto item = new wxMenuItem(&menu, entry.id, entry.label);
        // An image of 0 means no picture. The bitmap is set before Append because Windows needs it
        // known when the item is added.
        if (entry.image)
            item->SetBitmap(zdBmpProvider::GetBmp16(entry.image, kIconNormal));
        menu.Append(item);
    }
}

} // namespace

zdxSessionTreeCtrl::zdxSessionTreeCtrl(wxWindow* parent, zdxSessionTreeHost& host)
    : orvThemes::orvTreeCtrl(0, parent, kWindowId, wxDefaultPosition, wxDefaultSize, kStyle),
      m_host(host), m_model(host)
{
    PrepareImageList();
    // The root carries no NodeData, so NodeOf gives null for it.
    AddRoot(_("Root"));
    Bind(wxEVT_RIGHT_DOWN, &zdxSessionTreeCtrl::OnRMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &zdxSessionTreeCtrl::OnLeftDClick, this);
    Bind(wxEVT_MENU, &zdxSessionTreeCtrl::OnMenuCommand, this);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &zdxSessionTreeCtrl::OnTreeLabelEndEdit, this, kWindowId);
}

zdxSessionTreeCtrl::~zdxSessionTreeCtrl()
{
    // Items go before the model's nodes they point at.
    DeleteAllItems();
}

// The order of the Add calls fixes the positions that a node's image refers to, so a new picture
// belongs at the end unless those numbers change too.
void zdxSessionTreeCtrl::PrepareImageList()
{
    m_imageList = std::make_unique<wxImageList>(16, 16, true, 1);
    wxImage blank(16, 16);
    blank.InitAlpha();
    // InitAlpha starts out opaque; filling the alpha with zeros makes position 0 an invisible
    // picture of the right size.
    std::fill(blank.GetAlpha(), blank.GetAlpha() + 16 * 16, 0);
    m_imageList->Add(wxBitmap(blank));
    for (int command : kModeImages)
        m_imageList->Add(zdBmpProvider::GetBmp16(command, kIconNormal));
    m_imageList->Add(zdBmpProvider::GetBmp16(kGroupImage, kIconNormal));
    // SetImageList, unlike AssignImageList, leaves ownership here, so m_imageList has to stay
    // alive as long as the tree draws from it.
    SetImageList(m_imageList.get());
}

void zdxSessionTreeCtrl::PopulateTreeFromArrString(const std::vector<wxString>& list)
{
    m_model.PopulateTreeFromArrString(list);
    Mirror();
}

std::vector<wxString> zdxSessionTreeCtrl::GetSessionListStringArray() const
{
    return m_model.GetSessionListStringArray();
}

// Adds one item for the node, then its children below it by recursion. The list of expanded nodes
// is searched by address only.
void zdxSessionTreeCtrl::AddItems(const wxTreeItemId& parent, const zdxSessionNode& node,
                                  const std::vector<const zdxSessionNode*>& expanded)
{
    const wxTreeItemId item = AppendItem(parent, node.label, node.image, -1,
                                         new NodeData(const_cast<zdxSessionNode*>(&node)));
    for (const auto& member : node.children)
        AddItems(item, *member, expanded);
    if (node.m_nodeType == kSessionNodeGroup) {
        SetItemHasChildren(item, !node.children.empty());
        // Expanding comes after the children are added, since an item without children has nothing
        // to open.
        if (std::find(expanded.begin(), expanded.end(), &node) != expanded.end())
            Expand(item);
    }
}

// Rebuilds every item from the model while keeping open groups open and m_menuItem on its node.
// Both are remembered as node pointers because the item ids die with the old items. Those nodes
// may already be gone from the model, so the pointers are compared and never followed.
void zdxSessionTreeCtrl::Mirror()
{
    std::vector<const zdxSessionNode*> expanded;
    const zdxSessionNode* menuNode = NodeOf(m_menuItem);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(GetRootItem(), cookie); item.IsOk();
         item = GetNextChild(GetRootItem(), cookie))
        if (IsExpanded(item))
            expanded.push_back(NodeOf(item));
    // Freeze and Thaw hold back repainting, so the user does not see the tree emptied and
    // refilled.
    Freeze();
    DeleteChildren(GetRootItem());
    for (const auto& node : m_model.TopLevel())
        AddItems(GetRootItem(), *node, expanded);
    Thaw();
    // The old id is invalid by now. If the node no longer exists in the tree, m_menuItem becomes
    // an invalid item and later commands find no node.
    m_menuItem = ItemOf(menuNode);
    m_host.SavedSessionsChanged();
}

// Walks the whole tree with a stack of items still to be opened, starting below the hidden root.
// The node is compared by address only; the result is an invalid item when nothing shows it.
wxTreeItemId zdxSessionTreeCtrl::ItemOf(const zdxSessionNode* node) const
{
    // Without this test a null node would match an item that has no NodeData.
    if (!node)
        return wxTreeItemId();
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId at = pending.back();
        pending.pop_back();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = GetFirstChild(at, cookie); item.IsOk();
             item = GetNextChild(at, cookie)) {
            if (NodeOf(item) == node)
                return item;
            pending.push_back(item);
        }
    }
    return wxTreeItemId();
}

zdxSessionNode* zdxSessionTreeCtrl::NodeOf(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    auto data = dynamic_cast<NodeData*>(GetItemData(item));
    return data ? data->node : nullptr;
}

std::vector<zdxSessionNode*> zdxSessionTreeCtrl::SelectedNodes() const
{
    wxArrayTreeItemIds items;
    GetSelections(items);
    std::vector<zdxSessionNode*> nodes;
    for (const wxTreeItemId item : items)
        if (zdxSessionNode* node = NodeOf(item))
            nodes.push_back(node);
    return nodes;
}

// Records the clicked item, adjusts the selection as a right click should, and picks the menu for
// it. An empty result, given for a placeholder, means no menu is shown.
std::vector<zdxSessionMenuEntry> zdxSessionTreeCtrl::PrepareContextMenu(const wxTreeItemId& item)
{
    m_menuItem = item;
    const zdxSessionNode* node = NodeOf(item);
    if (node && node->m_nodeType == kSessionNodePlaceholder)
        return {};
    m_groupMenuTargets.clear();
    wxArrayTreeItemIds selected;
    // The count from before the click decides the menu. With two items selected, a right click on
    // a third adds it and gives the menu for several; with one selected, a click on another
    // replaces it and gives that item's own menu.
    const size_t before = GetSelections(selected);
    if (item.IsOk()) {
        if (before >= 2) {
            SelectItem(item);
        } else {
            UnselectAll();
            SelectItem(item);
        }
    }
    const bool active = m_host.HasActiveSession();
    if (before >= 2)
        return SessionTreeMenu(zdxSessionMenuCase::kSeveral, active, {});
    if (!node)
        return SessionTreeMenu(zdxSessionMenuCase::kEmptySpace, active, {});
    if (node->m_nodeType == kSessionNodeGroup)
        return SessionTreeMenu(zdxSessionMenuCase::kGroup, active, {});
    std::vector<wxString> labels;
    // Targets and labels grow together, so a menu position is also an index into
    // m_groupMenuTargets. With groups A, B and C and a session in B, the targets are A and C, and
    // entry 1 means C.
    for (zdxSessionNode* group : m_model.Groups())
        if (group != node->parent) {
            m_groupMenuTargets.push_back(group);
            labels.push_back(group->label);
        }
    return SessionTreeMenu(node->parent ? zdxSessionMenuCase::kMemberSession
                                        : zdxSessionMenuCase::kTopSession,
                           active, labels);
}

void zdxSessionTreeCtrl::OnRMouseDown(wxMouseEvent& event)
{
    int flags = 0;
    wxTreeItemId item = HitTest(event.GetPosition(), flags);
    // A click beside the label or on the expand button counts as empty space, even though HitTest
    // may return the item of that row.
    if (!(flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMICON)))
        item = wxTreeItemId();
    const std::vector<zdxSessionMenuEntry> entries = PrepareContextMenu(item);
    if (entries.empty())
        return;
    wxMenu menu;
    AppendEntries(menu, entries);
    PopupMenu(&menu, event.GetPosition());
}

// Opens the session of m_menuItem, so callers set that first. Groups and placeholders are ignored,
// and at kMaxOpenSessions open sessions the user gets a message instead.
void zdxSessionTreeCtrl::LoadMenuItem()
{
    zdxSessionNode* node = NodeOf(m_menuItem);
    if (!node || node->m_nodeType != kSessionNodeSession)
        return;
    if (m_host.OpenSessionCount() >= kMaxOpenSessions) {
        ZDxMessageBox(_("You have reached the maximum session count.").wc_str(),
                      zdxBoxStyle::kOkCentre, kToolkitCaption);
        return;
    }
    m_model.LoadSession(*node);
}

void zdxSessionTreeCtrl::OnLeftDClick(wxMouseEvent& event)
{
    // Lets the control do its own double-click work as well, such as opening or closing a group.
    event.Skip();
    int flags = 0;
    m_menuItem = HitTest(event.GetPosition(), flags);
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) == 1 && NodeOf(m_menuItem) &&
        NodeOf(m_menuItem)->m_nodeType == kSessionNodeSession)
        LoadMenuItem();
}

// The new group has no item until Mirror runs, so the label edit can only start after it. A null
// group finds no item and starts no edit.
void zdxSessionTreeCtrl::EditNewGroup(const zdxSessionNode* group)
{
    Mirror();
    if (const wxTreeItemId item = ItemOf(group); item.IsOk())
        EditLabel(item);
}

void zdxSessionTreeCtrl::CopyToGroup(int entry)
{
    const zdxSessionNode* node = NodeOf(m_menuItem);
    if (!node || entry < 0 || static_cast<size_t>(entry) >= m_groupMenuTargets.size())
        return;
    zdxSessionNode* group = m_groupMenuTargets[static_cast<size_t>(entry)];
    // The group may have gone since the menu was built.
    const auto& groups = m_model.Groups();
    // The pointer is only compared with the model's current groups here, and is followed after it
    // has been found among them.
    if (std::find(groups.begin(), groups.end(), group) == groups.end())
        return;
    if (m_model.CopySessionToGroup(*node, *group))
        Mirror();
}

// A case that breaks reaches the shared end, which passes on a new uuid and mirrors the model; a
// case that returns skips both.
void zdxSessionTreeCtrl::OnMenuCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    zdxSessionNode* node = NodeOf(m_menuItem);
    wxString newUuid;
    switch (id) {
    case kMenuAddNewGroup:
        // EditNewGroup has mirrored already; returning avoids a second Mirror, which would delete
        // the item whose label is being edited.
        EditNewGroup(m_model.AddNewGroup());
        return;
    case kMenuAddActiveToNewGroup:
        if (!m_host.HasActiveSession())
            return;
        EditNewGroup(m_model.AddActiveSessionToNewGroup(m_host.ActiveSessionString(), &newUuid));
        break;
    case kMenuAddAllToNewGroup:
        EditNewGroup(m_model.AddAllSessionsToNewGroup(m_host.OpenSessionRecords()));
        return;
    case kMenuNewTextSession:
    case kMenuNewBinaryFastSession:
    case kMenuNewBinarySmartSession:
    case kMenuNewFolderSession:
        AddNewSession(NewSessionKind(id));
        return;
    case kMenuSaveActiveSession:
        if (m_host.HasActiveSession())
            SaveActiveSession(m_host.ActiveSessionString(), newUuid);
        break;
    case kMenuLoadSession:
        LoadMenuItem();
        break;
    case kMenuRenameSession:
    case kMenuRenameGroup:
        // This only opens the edit box; the new name arrives in OnTreeLabelEndEdit.
        if (m_menuItem.IsOk())
            EditLabel(m_menuItem);
        return;
    case kMenuAddToNewGroup:
        if (node && node->m_nodeType == kSessionNodeSession)
            EditNewGroup(m_model.AddSessionToNewGroup(*node));
        return;
    case kMenuSessionProperties:
        InvokePropertiesDlg();
        return;
    case kMenuDeleteSession:
    case kMenuDeleteGroup:
    case kMenuDeleteSelected:
        m_model.DeleteItems(SelectedNodes());
        // The node may just have been deleted, so Mirror must not look for it again.
        m_menuItem = wxTreeItemId();
        break;
    case kMenuLoadGroup:
        if (node)
            m_model.LoadSessionGroup(*node);
        break;
    case kMenuAddActiveSession:
        if (node && node->m_nodeType == kSessionNodeGroup && m_host.HasActiveSession()) {
            stSessionProp_Instances record{m_host.ActiveSessionString(), wxString(), wxString()};
            m_model.AddActiveSessionToExistingGroup(*node, record, m_host.ActiveSessionUuid(),
                                                    m_host.ActiveSessionName(), &newUuid);
        }
        break;
    case kMenuAddAllSessions:
        if (node && node->m_nodeType == kSessionNodeGroup)
            m_model.AddAllSessions(*node, m_host.OpenSessionRecords());
        break;
    case kMenuLoadSelected:
        m_model.LoadSelectedItems(SelectedNodes());
        break;
    default:
        // The ids form a half-open range: kMenuAddToGroupFirst + 2 gives entry 2, and
        // kMenuAddToGroupFirst + kMenuAddToGroupCount is already outside.
        if (id >= kMenuAddToGroupFirst && id < kMenuAddToGroupFirst + kMenuAddToGroupCount)
            CopyToGroup(id - kMenuAddToGroupFirst);
        return;
    }
    // The host gets the uuid before Mirror, so the active session already carries it when
    // SavedSessionsChanged is called.
    if (!newUuid.empty())
        m_host.SetActiveSessionUuid(newUuid);
    Mirror();
}

void zdxSessionTreeCtrl::OnTreeLabelEndEdit(wxTreeEvent& event)
{
    zdxSessionNode* node = NodeOf(event.GetItem());
    // A veto puts the old label back, both for a cancelled edit and for a name the model refuses.
    // There is no Mirror on success, because it would delete the item the control is still
    // editing.
    if (event.IsEditCancelled() || !node || !m_model.RenameNode(*node, event.GetLabel())) {
        event.Veto();
        return;
    }
    m_host.SavedSessionsChanged();
    // The control sets the label it shows itself once the event is done.
}

// Returns whether the model stored the session and lets it fill newUuid. The tree is mirrored in
// either case.
bool zdxSessionTreeCtrl::SaveActiveSession(const wxString& settings, wxString& newUuid)
{
    const bool saved = m_model.SaveActiveSession(settings, &newUuid) != nullptr;
    Mirror();
    return saved;
}

void zdxSessionTreeCtrl::AddAllSessionsToNewGroup(
    const std::vector<stSessionProp_Instances>& sessions)
{
    EditNewGroup(m_model.AddAllSessionsToNewGroup(sessions));
}

void zdxSessionTreeCtrl::UpdateTreeItemText(const wxString& text)
{
    m_model.UpdateTreeItemText(text);
    Mirror();
}

int zdxSessionTreeCtrl::ShowPropertiesDialog(zdxSessionProperties& dialog,
                                             const zdxSessionNode* node)
{
    dialog.SetGroupName(node && node->parent ? node->parent->label : wxString());
    const wxSize best = dialog.GetSize();
    // The size the dialog starts with is also its largest, so the user can only make it smaller. A
    // node without a parent, or no node, gives an empty group name.
    dialog.SetMaxSize(best);
    return dialog.ShowModal();
}

void zdxSessionTreeCtrl::AddNewSession(const wxString& kind)
{
    int mode = -1;
    const wxString text = NewSessionString(kind, mode);
    // A new session is not open and has no node yet, and here alone the user may change the page.
    // NewSessionString fills in mode along with the text.
    zdxSessionProperties dialog(this, text, mode, false, true);
    const int code = ShowPropertiesDialog(dialog, nullptr);
    const stSessionPropertiesResult& result = dialog.Result();
    // Both are required: the dialog closed by OK or OK and Run, and the values were accepted. OK
    // and Run differs only in the flag passed to the model.
    if ((code != kPropertiesOk && code != kPropertiesOkAndRun) || !result.accepted)
        return;
    m_model.AddNewSession(result.sessionString, code == kPropertiesOkAndRun);
    Mirror();
}

void zdxSessionTreeCtrl::InvokePropertiesDlg()
{
    zdxSessionNode* node = NodeOf(m_menuItem);
    if (!node || node->m_nodeType != kSessionNodeSession)
        return;
    wxString text = node->m_nodeProp.settings;
    const wxString uuid = SessionUuid(text);
    bool open = false;
    // An open session with the same uuid is preferred to the stored settings, so the dialog shows
    // what the session uses now. The first match wins.
    for (const wxString& live : m_host.OpenSessionStrings())
        if (!live.empty() && SessionUuid(live) == uuid) {
            text = live;
            open = true;
            break;
        }
    if (text.empty() || !m_host.HasActiveSession())
        return;
    const std::vector<wxString> fields = SplitSessionFields(text);
    // The mode is the third field. A string with fewer than three fields counts as mode 0, and a
    // negative mode shows no dialog.
    const int mode = fields.size() > 2 ? static_cast<int>(ReadDecimal(fields[2])) : 0;
    if (mode < 0)
        return;
    zdxSessionProperties dialog(this, text, mode, open, false);
    ShowPropertiesDialog(dialog, node);
    // Acceptance alone decides here; the closing code is not looked at.
    if (!dialog.Result().accepted)
        return;
    m_model.UpdateSessionNode(*node, dialog.Result().sessionString);
    Mirror();
}

// Edits the session given by windowString, which may or may not have a saved node. With a window,
// the dialog applies the values to it and only OK and Run starts a comparison here. Without one,
// the accepted session is loaded, and run only for OK and Run. A saved session node is then
// updated in both cases.
void zdxSessionTreeCtrl::OpenSessionPropertiesDialog(const wxString& windowString, int mode,
                                                     bool open, zdxSessionPropertiesTarget* window)
{
    if (windowString.empty())
        return;
    zdxSessionNode* node = m_model.GetTreeItemIndex(windowString);
    zdxSessionProperties dialog(this, windowString, mode, open, false, window);
    const int code = ShowPropertiesDialog(dialog, node);
    const stSessionPropertiesResult& result = dialog.Result();
    if (code == kPropertiesCancel || !result.accepted)
        return;
    wxString text = result.sessionString;
    if (!window)
        m_model.LoadSession(text, code == kPropertiesOkAndRun);
    else if (code == kPropertiesOkAndRun)
        window->RunComparison();
    if (node && node->m_nodeType == kSessionNodeSession) {
        m_model.UpdateSessionNode(*node, result.sessionString);
        Mirror();
    }
}

// The model returns the renewed strings, which are kept while the tree is mirrored and then handed
// to the caller.
std::vector<wxString>
zdxSessionTreeCtrl::StoreLastSessions(const std::vector<stSessionProp_Instances>& records)
{
    std::vector<wxString> renewed = m_model.StoreLastSessions(records);
    Mirror();
    return renewed;
}
