// The saved-session tree without a display: groups, sessions and the placeholder
// "No saved sessions" under a hidden root, the registered lists, placement of new
// groups and saved sessions, the duplicate-UUID check, the limits, images, loading
// through the main window (zdxSessionTreeHost), and the stored list
// (Settings/"Session Property") it is rebuilt from and flattened into. The tree
// control (sessions/wx/) only mirrors it. User-interface thread only.
//
// Names: these members go by two sets of names; this table maps the second set.
//   m_sessionDataList  m_SessionItems        m_groupDataList     m_GroupItems
//   m_placeholderItem  m_NoSessionsItem      m_sessions          m_ListData
//   m_nodeProp         m_NodeProp            m_nodeType          m_NodeType
//   FillUCSessionObject FillZDSessionObject  (done by the host's OpenSession)
#pragma once

#include "sessions/stSessionProp_Instances.h"
#include "sessions/zdxSessionTreeHost.h"

#include <wx/string.h>

#include <memory>
#include <vector>

constexpr int kSessionNodeGroup = 0;
constexpr int kSessionNodeSession = 1;
constexpr int kSessionNodePlaceholder = -1;
// Image list positions: 0 blank, 1 to 6 the modes, 7 synchronisation and
// "Last Sessions", 8 a group.
constexpr int kSessionImageLastSessions = 7;
constexpr int kSessionImageGroup = 8;
constexpr size_t kMaxOpenSessions = 10;
constexpr size_t kMaxGroupSessions = 10;

struct zdxSessionNode
{
    int m_nodeType = kSessionNodePlaceholder;
    wxString label;
    int image = -1;                                  // -1: none
    stSessionProp_Instances m_nodeProp;              // a session's record
    std::vector<stSessionProp_Instances> m_sessions; // a group's stored records
    std::vector<std::unique_ptr<zdxSessionNode>> children;
    zdxSessionNode* parent = nullptr; // the group of a member; null at the top level
};

class zdxSessionTreeModel
{
public:
    explicit zdxSessionTreeModel(zdxSessionTreeHost& host) : m_host(host) {}

    const std::vector<std::unique_ptr<zdxSessionNode>>& TopLevel() const { return m_top; }
    const zdxSessionNode* Placeholder() const { return m_placeholderItem; }
    const std::vector<zdxSessionNode*>& Groups() const { return m_groupDataList; }
    const std::vector<zdxSessionNode*>& RegisteredSessions() const { return m_sessionDataList; }
    // True once the tree was rebuilt from the stored list: only then is it written back.
    bool IsFilled() const { return m_filled; }

    void PopulateTreeFromArrString(const std::vector<wxString>& list);
    std::vector<wxString> GetSessionListStringArray() const;
    wxString GetStringFromNode(const zdxSessionNode& node) const;

    // Each returns the new group (null when none was made).
    zdxSessionNode* AddNewGroup();
    zdxSessionNode* AddActiveSessionToNewGroup(const wxString& settings, wxString* newUuid);
    zdxSessionNode* AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>& sessions);
    zdxSessionNode* AddSessionToNewGroup(const zdxSessionNode& session);
    // False, after a message, when the group is full; false when uuid, name or the
    // string is empty.
    bool AddActiveSessionToExistingGroup(zdxSessionNode& group, stSessionProp_Instances& record,
                                         const wxString& uuid, const wxString& name,
                                         wxString* newUuid);
    void AddAllSessions(zdxSessionNode& group,
                        const std::vector<stSessionProp_Instances>& sessions);
    // A copy with a new UUID appended to group; false, after a message, when full.
    bool CopySessionToGroup(const zdxSessionNode& session, zdxSessionNode& group);
    // The new top-level node; null for an empty string.
    zdxSessionNode* SaveActiveSession(const wxString& settings, wxString* newUuid);

    // False when the label is refused (empty).
    bool RenameNode(zdxSessionNode& node, const wxString& label);
    // A new session the properties dialog accepted: opened in a compare window (run
    // starts it), and a node after the top-level session that joined the tree last.
    zdxSessionNode* AddNewSession(const wxString& settings, bool run);
    // A saved session takes the string the properties dialog accepted, in its group's
    // stored record too; its label is the string's name.
    void UpdateSessionNode(zdxSessionNode& node, const wxString& settings);
    // The main window renamed the session of text.
    void UpdateTreeItemText(const wxString& text);
    zdxSessionNode* GetTreeItemIndex(const wxString& text) const;

    // A group takes its members; members whose group goes too are not removed twice.
    void DeleteItems(const std::vector<zdxSessionNode*>& selection);

    // Opens text in a new tab: false when empty or at the window limit; a UUID an open
    // window holds is renewed in text.
    bool LoadSession(wxString& text, bool run);
    // The node's session; the node then stores the string it opened.
    void LoadSession(zdxSessionNode& session);
    // Stops, after a message, at the window limit: false then.
    bool LoadSessionsFromList(const std::vector<stSessionProp_Instances>& list, bool run);
    void LoadSessionGroup(const zdxSessionNode& group);
    // A run profile: the group (all its sessions) or the first session of that name,
    // ignoring case, started; false when nothing matched or load is false.
    bool LoaddSessionsByName(const wxString& name, bool load);
    void LoadSelectedItems(const std::vector<zdxSessionNode*>& selection);
    // "Last Sessions" rebuilt last from these records (one per open window with a
    // path, in tab order); returns per record the UUID its window takes, or empty.
    std::vector<wxString> StoreLastSessions(std::vector<stSessionProp_Instances> records);

    static int GetImageListIndex(const wxString& settings);
    // A group's position of the member (its index among the group's children).
    static size_t MemberIndex(const zdxSessionNode& member);

private:
    void RemovePlaceholder();
    void AddPlaceholderWhenEmpty();
    zdxSessionNode* NewGroup(const wxString& label, int image);
    zdxSessionNode& AppendMember(zdxSessionNode& group, const stSessionProp_Instances& record,
                                 const wxString& label, int image);
    // The first registered session, then group record, holding uuid.
    bool UuidInTree(const wxString& uuid) const;
    // Asks before loading beside open windows; false: stop.
    bool AskToCloseOpenSessions();
    bool AtWindowLimit(bool tell) const;
    void Unregister(const zdxSessionNode* node);
    void DeleteNode(zdxSessionNode* node);

    zdxSessionTreeHost& m_host;
    std::vector<std::unique_ptr<zdxSessionNode>> m_top;
    zdxSessionNode* m_placeholderItem = nullptr;
    std::vector<zdxSessionNode*> m_groupDataList;   // creation order
    std::vector<zdxSessionNode*> m_sessionDataList; // registration order
    bool m_filled = false;
};
