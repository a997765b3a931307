/*
 * Turns stored session strings into a two-level tree of sessions and groups, edits it, writes it
 * back as strings and opens its sessions through the host. m_top owns the top-level nodes and a
 * group owns its children; m_sessionDataList and m_groupDataList hold raw pointers to them, so a
 * node must leave these lists before it is destroyed. A group keeps its members twice, as children
 * and as records in m_sessions under the same index. The session UUID links a saved node with an
 * open window, so most ways of adding or opening a session renew a UUID that is already taken.
 */
#include "sessions/zdxSessionTreeModel.h"

#include "common/UuidText.h"
#include "services/PromptService.h"
#include "sessions/SessionIdentity.h"
#include "sessions/SessionListElement.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

// Fills only the session string; the other two fields stay empty.
stSessionProp_Instances Record(const wxString& settings)
{
    return {settings, wxString(), wxString()};
}

// Drops the pointer wherever it occurs in the list and leaves the node itself alone; a pointer
// that is not listed changes nothing.
template <class T> void Erase(std::vector<T*>& list, const T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void TellLimit()
{
    ZDxMessageBox(_("You have reached the maximum session count.").wc_str(), zdxBoxStyle::kOkCentre,
                  kToolkitCaption);
}

void TellGroupFull(const zdxSessionNode& group)
{
    const wxString text = _("You have reached the maximum session count in Group - ") + group.label;
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre, kToolkitCaption);
}

// A node that is not a group is never full, whatever its m_sessions holds.
bool IsFull(const zdxSessionNode& group)
{
    return group.m_nodeType == kSessionNodeGroup && group.m_sessions.size() >= kMaxGroupSessions;
}

} // namespace

int zdxSessionTreeModel::GetImageListIndex(const wxString& settings)
{
    // Mode 3 gives image 3, mode 7 shares image 1, and a mode such as 0 or 9 gives 0.
    const int mode = GetSessionType(settings, nullptr);
    if (mode == 7)
        return 1;
    return mode >= 1 && mode <= 6 ? mode : 0;
}

// The member must have a parent, which is read unchecked. Callers use the result for the parent's
// m_sessions too, as both lists share one order; a member that is not found gives children.size(),
// hence their range checks.
size_t zdxSessionTreeModel::MemberIndex(const zdxSessionNode& member)
{
    const auto& siblings = member.parent->children;
    return static_cast<size_t>(std::find_if(siblings.begin(), siblings.end(),
                                            [&](const auto& n) { return n.get() == &member; }) -
                               siblings.begin());
}

void zdxSessionTreeModel::RemovePlaceholder()
{
    if (!m_placeholderItem)
        return;
    const zdxSessionNode* placeholder = m_placeholderItem;
    // Cleared before the node is destroyed, so the field never points at freed memory.
    m_placeholderItem = nullptr;
    m_top.erase(std::find_if(m_top.begin(), m_top.end(),
                             [&](const auto& n) { return n.get() == placeholder; }));
}

void zdxSessionTreeModel::AddPlaceholderWhenEmpty()
{
    // Members read from the stored list are not in m_sessionDataList, but their group is in
    // m_groupDataList, so a tree that holds only groups still counts as filled.
    if (!m_groupDataList.empty() || !m_sessionDataList.empty() || m_placeholderItem)
        return;
    auto node = std::make_unique<zdxSessionNode>();
    node->label = _("No saved sessions");
    m_placeholderItem = node.get();
    m_top.push_back(std::move(node));
}

// Appends to whatever the tree already holds; nothing is cleared first.
void zdxSessionTreeModel::PopulateTreeFromArrString(const std::vector<wxString>& list)
{
    m_filled = true;
    for (const wxString& text : list) {
        const zdSessionListElement element = ReadSessionListElement(text);
        if (!element.group) {
            auto node = std::make_unique<zdxSessionNode>();
            node->m_nodeType = kSessionNodeSession;
            node->label = SessionName(element.session);
            node->image = GetImageListIndex(element.session);
            node->m_nodeProp = Record(element.session);
            // The raw pointer outlives the move below: moving the unique_ptr hands over ownership,
            // while the node keeps its address.
            m_sessionDataList.push_back(node.get());
            m_top.push_back(std::move(node));
            continue;
        }
        auto group = std::make_unique<zdxSessionNode>();
        group->m_nodeType = kSessionNodeGroup;
        group->label = element.label;
        group->image = kSessionImageGroup;
        m_groupDataList.push_back(group.get());
        // These members stay out of m_sessionDataList. UuidInTree and GetTreeItemIndex reach them
        // through their group instead.
        for (const wxString& member : element.members)
            AppendMember(*group, Record(member), SessionName(member), GetImageListIndex(member));
        m_top.push_back(std::move(group));
    }
    if (list.empty())
        AddPlaceholderWhenEmpty();
}

// A group is written from its m_sessions records, not from its children, so a change to a member's
// string is stored only when the parent's record is changed as well.
wxString zdxSessionTreeModel::GetStringFromNode(const zdxSessionNode& node) const
{
    if (node.m_nodeType == kSessionNodeSession)
        return WriteSessionElement(node.m_nodeProp.settings);
    if (node.m_nodeType != kSessionNodeGroup)
        return wxString();
    std::vector<wxString> members;
    for (const stSessionProp_Instances& record : node.m_sessions)
        members.push_back(record.settings);
    return WriteGroupElement(node.label, members);
}

std::vector<wxString> zdxSessionTreeModel::GetSessionListStringArray() const
{
    std::vector<wxString> list;
    for (const auto& node : m_top) {
        const wxString element = GetStringFromNode(*node);
        // The placeholder yields an empty string and so never reaches the stored list.
        if (!element.empty())
            list.push_back(element);
    }
    return list;
}

// Named by the date and time; placed before "Last Sessions" when that group is last.
zdxSessionNode* zdxSessionTreeModel::NewGroup(const wxString& label, int image)
{
    auto group = std::make_unique<zdxSessionNode>();
    group->m_nodeType = kSessionNodeGroup;
    group->label = label;
    group->image = image;
    zdxSessionNode* made = group.get();
    auto at = m_top.end();
    // StoreLastSessions looks for the old "Last Sessions" group only in the last place, so a new
    // group must not push it from there.
    if (!m_top.empty() && m_top.back()->label == _("Last Sessions"))
        at = m_top.end() - 1;
    m_top.insert(at, std::move(group));
    m_groupDataList.push_back(made);
    return made;
}

// Adds the node and its record together, which keeps children and m_sessions aligned. It neither
// checks the group's limit nor registers the member in m_sessionDataList; both are left to the
// caller. The returned reference stays valid when children grows, since the vector holds pointers.
zdxSessionNode& zdxSessionTreeModel::AppendMember(zdxSessionNode& group,
                                                  const stSessionProp_Instances& record,
                                                  const wxString& label, int image)
{
    auto node = std::make_unique<zdxSessionNode>();
    node->m_nodeType = kSessionNodeSession;
    node->label = label;
    node->image = image;
    node->m_nodeProp = record;
    node->parent = &group;
    group.children.push_back(std::move(node));
    group.m_sessions.push_back(record);
    return *group.children.back();
}

// Two passes are needed: the first covers top-level sessions and registered members, the second
// the group members that only their group's records know.
bool zdxSessionTreeModel::UuidInTree(const wxString& uuid) const
{
    for (const zdxSessionNode* node : m_sessionDataList)
        if (SessionUuid(node->m_nodeProp.settings) == uuid)
            return true;
    for (const zdxSessionNode* group : m_groupDataList)
        for (const stSessionProp_Instances& record : group->m_sessions)
            if (SessionUuid(record.settings) == uuid)
                return true;
    return false;
}

namespace {

wxString NewGroupLabel()
{
    // Two groups made within the same second can get the same label; nodes are told apart by
    // pointer, not by label.
    return wxDateTime::Now().Format("%c");
}

} // namespace

zdxSessionNode* zdxSessionTreeModel::AddNewGroup()
{
    RemovePlaceholder();
    return NewGroup(NewGroupLabel(), kSessionImageGroup);
}

// The open session keeps its UUID when only a group's record held it: the new node
// has the new one.
zdxSessionNode* zdxSessionTreeModel::AddActiveSessionToNewGroup(const wxString& settings,
                                                                wxString* newUuid)
{
    if (settings.empty())
        return nullptr;
    RemovePlaceholder();
    zdxSessionNode* group = NewGroup(NewGroupLabel(), kSessionImageGroup);
    const wxString uuid = SessionUuid(settings);
    wxString stored = settings;
    // Must be worked out before AppendMember. It separates a UUID held by a registered node, which
    // the caller has to replace in the open window, from one found only in a group's records.
    const bool registered = std::any_of(
        m_sessionDataList.begin(), m_sessionDataList.end(),
        [&](const zdxSessionNode* n) { return SessionUuid(n->m_nodeProp.settings) == uuid; });
    if (UuidInTree(uuid)) {
        const wxString renewed = orv::GenerateUUID();
        stored = WithSessionUuid(settings, renewed);
        if (registered && newUuid)
            *newUuid = renewed;
    }
    AppendMember(*group, Record(stored), SessionName(settings), GetImageListIndex(settings));
    return group;
}

zdxSessionNode*
zdxSessionTreeModel::AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>& sessions)
{
    RemovePlaceholder();
    // With nothing to add no group is made, and the placeholder just removed comes back if the
    // tree is otherwise empty.
    if (sessions.empty()) {
        AddPlaceholderWhenEmpty();
        return nullptr;
    }
    zdxSessionNode* group = NewGroup(NewGroupLabel(), kSessionImageGroup);
    // Windows without a session string are skipped, so three records with one empty give a group
    // of two.
    for (const stSessionProp_Instances& record : sessions)
        if (!record.settings.empty())
            AppendMember(*group, Record(record.settings), SessionName(record.settings),
                         GetImageListIndex(record.settings));
    return group;
}

zdxSessionNode* zdxSessionTreeModel::AddSessionToNewGroup(const zdxSessionNode& session)
{
    const stSessionProp_Instances source = session.m_nodeProp;
    RemovePlaceholder();
    zdxSessionNode* group = NewGroup(NewGroupLabel(), kSessionImageGroup);
    stSessionProp_Instances copy = source;
    // The source stays in the tree, so the copy needs a UUID of its own or lookups by UUID could
    // not tell them apart.
    copy.settings = WithSessionUuid(source.settings, orv::GenerateUUID());
    AppendMember(*group, copy, SessionName(copy.settings), GetImageListIndex(copy.settings));
    return group;
}

// Changes the caller's record when the UUID is renewed. The arguments uuid and name may refer to
// record.guid and record.title, as both callers here pass them; that works because only
// record.settings is modified. A full group is reported to the user, while a missing UUID, name or
// string is refused silently.
bool zdxSessionTreeModel::AddActiveSessionToExistingGroup(zdxSessionNode& group,
                                                          stSessionProp_Instances& record,
                                                          const wxString& uuid,
                                                          const wxString& name, wxString* newUuid)
{
    if (IsFull(group)) {
        TellGroupFull(group);
        return false;
    }
    if (uuid.empty() || name.empty() || record.settings.empty())
        return false;
    if (UuidInTree(uuid)) {
        const wxString renewed = orv::GenerateUUID();
        // Replaces the UUID text wherever it stands in the session string; record.guid keeps the
        // old value, so the new one is reported through newUuid.
        record.settings.Replace(uuid, renewed);
        if (newUuid)
            *newUuid = renewed;
    }
    // Unlike members added by AppendMember alone, this one is also registered, so DeleteNode has
    // to take it out of the list again.
    m_sessionDataList.push_back(
        &AppendMember(group, record, name, GetImageListIndex(record.settings)));
    return true;
}

void zdxSessionTreeModel::AddAllSessions(zdxSessionNode& group,
                                         const std::vector<stSessionProp_Instances>& sessions)
{
    RemovePlaceholder();
    if (sessions.empty())
        return;
    if (IsFull(group)) {
        TellGroupFull(group);
        return;
    }
    // Works on a copy of each record, as the call may rewrite it. The first refusal ends the loop,
    // so a group that fills up halfway is reported once and keeps the members added so far.
    for (stSessionProp_Instances record : sessions)
        if (!AddActiveSessionToExistingGroup(group, record, record.guid, record.title, nullptr))
            break;
}

bool zdxSessionTreeModel::CopySessionToGroup(const zdxSessionNode& session, zdxSessionNode& group)
{
    stSessionProp_Instances copy = session.m_nodeProp;
    // The new UUID goes into the copy only; the session copied from is not changed.
    copy.settings = WithSessionUuid(copy.settings, orv::GenerateUUID());
    if (group.m_sessions.size() >= kMaxGroupSessions) {
        TellGroupFull(group);
        return false;
    }
    AppendMember(group, copy, session.label, GetImageListIndex(copy.settings));
    return true;
}

// After the top-level session registered last, or first; the image is the mode.
zdxSessionNode* zdxSessionTreeModel::SaveActiveSession(const wxString& settings, wxString* newUuid)
{
    RemovePlaceholder();
    if (settings.empty())
        return nullptr;
    // Registered group members are passed over because they have a parent. With top-level nodes A,
    // group G, B registered in the order A, B, the anchor is B and the new session lands after it;
    // with groups only, it becomes the first node.
    const zdxSessionNode* anchor = nullptr;
    for (const zdxSessionNode* node : m_sessionDataList)
        if (node->m_nodeType == kSessionNodeSession && !node->parent)
            anchor = node;
    // This position is valid only while m_top is unchanged, so the placeholder has to be removed
    // before it is taken.
    auto at = m_top.begin();
    if (anchor)
        at = std::find_if(m_top.begin(), m_top.end(),
                          [&](const auto& n) { return n.get() == anchor; }) +
             1;
    const int mode = GetSessionType(settings, nullptr);
    wxString stored = settings;
    const wxString uuid = SessionUuid(settings);
    if (UuidInTree(uuid)) {
        const wxString renewed = orv::GenerateUUID();
        stored = WithSessionUuid(settings, renewed);
        // Tells the caller which UUID the open window must take to stay linked with the node saved
        // here; without a clash newUuid is left untouched.
        if (newUuid)
            *newUuid = renewed;
    }
    auto node = std::make_unique<zdxSessionNode>();
    node->m_nodeType = kSessionNodeSession;
    node->label = SessionName(settings);
    // The mode is the image; outside the modes' images, the blank one.
    node->image = mode >= 1 && mode <= 7 ? mode : 0;
    node->m_nodeProp = Record(stored);
    zdxSessionNode* saved = node.get();
    m_top.insert(at, std::move(node));
    m_sessionDataList.push_back(saved);
    return saved;
}

zdxSessionNode* zdxSessionTreeModel::AddNewSession(const wxString& settings, bool run)
{
    // LoadSession may put a new UUID into its argument, so it gets a copy and the node is saved
    // from the settings as given. Its result is not used: the session is saved even when the
    // window limit kept it from opening.
    wxString opened = settings;
    LoadSession(opened, run);
    return SaveActiveSession(settings, nullptr);
}

void zdxSessionTreeModel::UpdateSessionNode(zdxSessionNode& node, const wxString& settings)
{
    node.m_nodeProp = Record(settings);
    const int mode = GetSessionType(settings, nullptr);
    // A string whose mode lies outside 1 to 7 leaves the node with an empty label.
    node.label = mode >= 1 && mode <= 7 ? SessionName(settings) : wxString();
    if (node.parent) {
        // Group strings are written from the parent's records, so the member's record there must
        // follow or the old settings would be stored.
        const size_t at = MemberIndex(node);
        if (at < node.parent->m_sessions.size())
            node.parent->m_sessions[at] = node.m_nodeProp;
    }
}

// An empty label is refused and changes nothing. For a group only the label changes; for a session
// the name is also written into its string, its parent's record and the open window with the same
// UUID.
bool zdxSessionTreeModel::RenameNode(zdxSessionNode& node, const wxString& label)
{
    if (label.empty())
        return false;
    node.label = label;
    if (node.m_nodeType != kSessionNodeSession)
        return true;
    const wxString uuid = SessionUuid(node.m_nodeProp.settings);
    node.m_nodeProp = Record(WithSessionName(node.m_nodeProp.settings, label));
    const std::vector<wxString> open = m_host.OpenSessionStrings();
    // Windows of pasted text have an empty string and are passed over; the tab number is the index
    // in this list, so skipped entries still count.
    for (size_t tab = 0; tab < open.size(); ++tab)
        if (!open[tab].empty() && SessionUuid(open[tab]) == uuid) {
            m_host.RetitleSession(tab, label);
            break;
        }
    if (node.parent) {
        const size_t at = MemberIndex(node);
        if (at < node.parent->m_sessions.size())
            node.parent->m_sessions[at] = node.m_nodeProp;
    }
    return true;
}

// Matches by UUID alone, so the rest of the text may differ from what is saved. Top-level sessions
// win over group members; null when neither has the UUID.
zdxSessionNode* zdxSessionTreeModel::GetTreeItemIndex(const wxString& text) const
{
    const wxString uuid = SessionUuid(text);
    for (zdxSessionNode* node : m_sessionDataList)
        if (!node->parent && SessionUuid(node->m_nodeProp.settings) == uuid)
            return node;
    for (zdxSessionNode* group : m_groupDataList)
        for (const auto& member : group->children)
            if (SessionUuid(member->m_nodeProp.settings) == uuid)
                return member.get();
    return nullptr;
}

void zdxSessionTreeModel::UpdateTreeItemText(const wxString& text)
{
    zdxSessionNode* node = GetTreeItemIndex(text);
    if (!node)
        return;
    const wxString name = SessionName(text);
    // RenameNode refuses an empty name, so the label is emptied directly and the stored string
    // keeps its old name.
    if (name.empty()) {
        node->label = name;
        return;
    }
    RenameNode(*node, name);
}

// Must run while the node still exists, since its children are read here. Deleting a group
// destroys its members too, so their pointers go as well.
void zdxSessionTreeModel::Unregister(const zdxSessionNode* node)
{
    Erase(m_sessionDataList, node);
    for (const auto& member : node->children)
        Erase(m_sessionDataList, member.get());
    Erase(m_groupDataList, node);
}

// Destroys the node, and for a group its members; pointers to them are invalid afterwards. It does
// not bring the placeholder back, which is left to the caller.
void zdxSessionTreeModel::DeleteNode(zdxSessionNode* node)
{
    Unregister(node);
    auto& siblings = node->parent ? node->parent->children : m_top;
    if (node->parent) {
        // The record goes before the child, because the index is found by searching children; once
        // the node is erased there, its record could no longer be located.
        const size_t at = MemberIndex(*node);
        if (at < node->parent->m_sessions.size())
            node->parent->m_sessions.erase(node->parent->m_sessions.begin() +
                                           static_cast<std::ptrdiff_t>(at));
    }
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [&](const auto& n) { return n.get() == node; }));
}

void zdxSessionTreeModel::DeleteItems(const std::vector<zdxSessionNode*>& selection)
{
    std::vector<zdxSessionNode*> doomed;
    for (zdxSessionNode* node : selection) {
        // A member whose group is also selected is left out, since deleting the group frees it and
        // a second delete would use a dead pointer. A selection of group G, its member M and G
        // again leaves just G to delete.
        const bool groupGoes = node->parent && std::find(selection.begin(), selection.end(),
                                                         node->parent) != selection.end();
        if (node->m_nodeType != kSessionNodePlaceholder && !groupGoes &&
            std::find(doomed.begin(), doomed.end(), node) == doomed.end())
            doomed.push_back(node);
    }
    for (zdxSessionNode* node : doomed)
        DeleteNode(node);
    // Runs after the whole selection is gone, when the lists show whether anything is left.
    AddPlaceholderWhenEmpty();
}

bool zdxSessionTreeModel::AtWindowLimit(bool tell) const
{
    const bool full = m_host.OpenSessionCount() >= kMaxOpenSessions;
    if (full && tell)
        TellLimit();
    return full;
}

// May change text: when an open window already has its UUID, text gets a new one, and the caller
// decides whether to keep it. True means the text was accepted, not that a tab opened, since a
// mode outside 1 to 7 opens nothing.
bool zdxSessionTreeModel::LoadSession(wxString& text, bool run)
{
    if (text.empty() || AtWindowLimit(false))
        return false;
    const wxString uuid = SessionUuid(text);
    for (const wxString& open : m_host.OpenSessionStrings())
        if (!open.empty() && SessionUuid(open) == uuid) {
            // One renewal is enough, so the search stops at the first open window with this UUID.
            text = WithSessionUuid(text, orv::GenerateUUID());
            break;
        }
    const int mode = GetSessionType(text, nullptr);
    if (mode >= 1 && mode <= 7)
        m_host.OpenSession(text, run);
    return true;
}

// A saved session the user opens is compared at once, with its own options, as the
// sessions reopened at start are.
void zdxSessionTreeModel::LoadSession(zdxSessionNode& session)
{
    wxString text = session.m_nodeProp.settings;
    const int mode = GetSessionType(text, nullptr);
    if (mode < 1 || mode > 7)
        return;
    // The node takes the text back with the UUID the window was opened under, so that RenameNode
    // can still find that window.
    if (LoadSession(text, true))
        session.m_nodeProp = Record(text);
}

// True means that opening may go on: no window was open, the user chose to leave the windows open,
// or all of them closed. Cancel, or a window kept open during closing, gives false.
bool zdxSessionTreeModel::AskToCloseOpenSessions()
{
    if (m_host.OpenSessionCount() == 0)
        return true;
    const int answer = ZDxMessageBox(_("Do you wish to close all active sessions?").wc_str(),
                                     zdxBoxStyle::kYesNoCancel | wxICON_QUESTION);
    if (answer == zdxANSWER_CANCEL)
        return false;
    return answer != zdxANSWER_YES || m_host.CloseAllSessions();
}

bool zdxSessionTreeModel::LoadSessionsFromList(const std::vector<stSessionProp_Instances>& list,
                                               bool run)
{
    for (const stSessionProp_Instances& record : list) {
        // Checked before each record, so the user is told once and the remaining records are
        // dropped. LoadSession tests the limit silently.
        if (AtWindowLimit(true))
            return false;
        wxString text = record.settings;
        // An empty record is passed over without ending the loop. A renewed UUID stays in the
        // local copy and does not reach the saved record.
        LoadSession(text, run);
    }
    return true;
}

void zdxSessionTreeModel::LoadSessionGroup(const zdxSessionNode& group)
{
    // The question comes first, even for a node that is not a group. The loop then walks a copy of
    // the records, so changes to the group while the host opens tabs cannot disturb it.
    if (AskToCloseOpenSessions() && group.m_nodeType == kSessionNodeGroup)
        LoadSessionsFromList(std::vector<stSessionProp_Instances>(group.m_sessions), true);
}

// Takes the first match in tree order, ignoring case, and does not ask about open windows. A
// group's label is compared before its members' names, so "build" opens all of a group "Build"
// even if a member has that name too. True reports a match, not that a tab opened.
bool zdxSessionTreeModel::LoaddSessionsByName(const wxString& name, bool load)
{
    if (!load)
        return false;
    const auto named = [&](const wxString& text) {
        return SessionName(text).IsSameAs(name, false);
    };
    for (const auto& node : m_top) {
        if (node->m_nodeType == kSessionNodeGroup) {
            // An empty group cannot match, so a later session or group of the same name is still
            // found.
            if (node->m_sessions.empty())
                continue;
            if (node->label.IsSameAs(name, false)) {
                LoadSessionsFromList(std::vector<stSessionProp_Instances>(node->m_sessions), true);
                return true;
            }
            for (const stSessionProp_Instances& record : node->m_sessions)
                if (named(record.settings)) {
                    wxString text = record.settings;
                    LoadSession(text, true);
                    return true;
                }
        } else if (node->m_nodeType == kSessionNodeSession && !node->m_nodeProp.settings.empty() &&
                   named(node->m_nodeProp.settings)) {
            wxString text = node->m_nodeProp.settings;
            LoadSession(text, true);
            return true;
        }
    }
    return false;
}

// The question about open windows is asked once for the whole selection. Reaching the window limit
// ends the loop, so later items stay unopened and the user gets one message.
void zdxSessionTreeModel::LoadSelectedItems(const std::vector<zdxSessionNode*>& selection)
{
    if (!AskToCloseOpenSessions())
        return;
    for (zdxSessionNode* node : selection) {
        if (node->m_nodeType == kSessionNodeSession) {
            if (AtWindowLimit(true))
                return;
            wxString text = node->m_nodeProp.settings;
            // As with a single opened session, a renewed UUID is kept in the node so that it
            // matches its window.
            if (LoadSession(text, true))
                node->m_nodeProp = Record(text);
        } else if (node->m_nodeType == kSessionNodeGroup) {
            if (!LoadSessionsFromList(std::vector<stSessionProp_Instances>(node->m_sessions), true))
                return;
        }
    }
}

// Takes the records by value because adding them may rewrite their strings. The result has one
// entry per record in the same order: an empty entry means no new UUID was given. If only the
// second of three UUIDs is already in the tree, only the second entry is filled.
std::vector<wxString>
zdxSessionTreeModel::StoreLastSessions(std::vector<stSessionProp_Instances> records)
{
    const wxString label = _("Last Sessions");
    // The old group has to go before the new one is filled: its records would still count in
    // UuidInTree, and sessions stored last time would get new UUIDs for no reason.
    if (!m_top.empty() && m_top.back()->label == label)
        DeleteNode(m_top.back().get());
    RemovePlaceholder();
    auto group = std::make_unique<zdxSessionNode>();
    group->m_nodeType = kSessionNodeGroup;
    group->label = label;
    group->image = kSessionImageLastSessions;
    zdxSessionNode* last = group.get();
    m_top.push_back(std::move(group));
    m_groupDataList.push_back(last);
    std::vector<wxString> renewed(records.size());
    // A refused record does not end this loop; its entry stays empty and the next one is still
    // tried.
    for (size_t i = 0; i < records.size(); ++i)
        AddActiveSessionToExistingGroup(*last, records[i], records[i].guid, records[i].title,
                                        &renewed[i]);
    return renewed;
}
