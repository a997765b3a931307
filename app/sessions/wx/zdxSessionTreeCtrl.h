// The "Session" page of "Places & Sessions": a themed tree that shows the saved-session
// model (sessions/zdxSessionTreeModel.h) and turns clicks, keys, its context menu and
// in-place renaming into the model's operations; the generic tree's own keys move the
// selection. Window id 8000, hidden root "Root".
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvTreeCtrl.h"
#include "sessions/SessionTreeMenu.h"
#include "sessions/zdxSessionTreeModel.h"

#include <memory>
#include <vector>

class wxImageList;
class zdxSessionProperties;
class zdxSessionPropertiesTarget;

class zdxSessionTreeCtrl : public orvThemes::orvTreeCtrl
{
public:
    static constexpr int kWindowId = 8000;

    zdxSessionTreeCtrl(wxWindow* parent, zdxSessionTreeHost& host);
    ~zdxSessionTreeCtrl() override;

    zdxSessionTreeModel& Model() { return m_model; }
    const zdxSessionTreeModel& Model() const { return m_model; }

    void PopulateTreeFromArrString(const std::vector<wxString>& list);
    std::vector<wxString> GetSessionListStringArray() const;

    // The Session menu's commands.
    // False when the string made no node.
    bool SaveActiveSession(const wxString& settings, wxString& newUuid);
    void AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>& sessions);
    void UpdateTreeItemText(const wxString& text);
    // The session properties dialog for a new session of the labelled mode, for the
    // saved session of the context menu, and for an open compare window's session
    // (windowString its string, window the window itself, null when it is gone).
    void AddNewSession(const wxString& kind);
    void InvokePropertiesDlg();
    void OpenSessionPropertiesDialog(const wxString& windowString, int mode, bool open,
                                     zdxSessionPropertiesTarget* window);
    // "Last Sessions" from the windows open at close; the UUID each window takes.
    std::vector<wxString> StoreLastSessions(const std::vector<stSessionProp_Instances>& records);

    // The item showing node, or an unset id.
    wxTreeItemId ItemOf(const zdxSessionNode* node) const;
    zdxSessionNode* NodeOf(const wxTreeItemId& item) const;
    // What a right click on item (unset: empty space) selects and offers; the commands
    // then arrive as menu events. Empty when no menu is shown.
    std::vector<zdxSessionMenuEntry> PrepareContextMenu(const wxTreeItemId& item);

private:
    void PrepareImageList();
    // The whole tree again from the model, groups kept open as they were.
    void Mirror();
    void AddItems(const wxTreeItemId& parent, const zdxSessionNode& node,
                  const std::vector<const zdxSessionNode*>& expanded);
    std::vector<zdxSessionNode*> SelectedNodes() const;
    void EditNewGroup(const zdxSessionNode* group);
    void CopyToGroup(int entry);
    void LoadMenuItem();
    // The group holding node (none: empty) is shown in the dialog; its modal result.
    int ShowPropertiesDialog(zdxSessionProperties& dialog, const zdxSessionNode* node);

    void OnRMouseDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnTreeLabelEndEdit(wxTreeEvent& event);

    zdxSessionTreeHost& m_host;
    zdxSessionTreeModel m_model;
    wxTreeItemId m_menuItem;
    // The groups the last "Add To Group" submenu listed, by entry.
    std::vector<zdxSessionNode*> m_groupMenuTargets;
    std::unique_ptr<wxImageList> m_imageList;
};
