// The saved-session tree as the main window has it: the tree control reaches the
// window's sessions through this (zdxSessionTreeHost), and the Session menu's
// commands reach the tree through it (zdxSessionTree).
#pragma once

#include "mainframe/zdxSessionTree.h"
#include "sessions/zdxSessionTreeHost.h"

class ZandolinXFrame;
class zdxSessionTreeCtrl;

class zdxFrameSessionTree : public zdxSessionTreeHost, public zdxSessionTree
{
public:
    explicit zdxFrameSessionTree(ZandolinXFrame& frame) : m_frame(frame) {}
    void SetControl(zdxSessionTreeCtrl* control) { m_control = control; }

    size_t OpenSessionCount() const override;
    std::vector<wxString> OpenSessionStrings() const override;
    bool OpenSession(const wxString& text, bool run) override;
    void RetitleSession(size_t tab, const wxString& name) override;
    bool HasActiveSession() const override;
    wxString ActiveSessionString() const override;
    wxString ActiveSessionUuid() const override;
    wxString ActiveSessionName() const override;
    void SetActiveSessionUuid(const wxString& uuid) override;
    std::vector<stSessionProp_Instances> OpenSessionRecords() override;
    bool CloseAllSessions() override;
    void SavedSessionsChanged() override;

    void AddNewSession(const wxString& selector) override;
    bool SaveActiveSession(const wxString& sessionString, wxString& newId) override;
    void AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>& sessions) override;
    void OpenSessionPropertiesDialog(zdMDIChildFrame& window, bool active) override;
    void UpdateTreeItemText(const wxString& sessionString) override;

private:
    ZandolinXFrame& m_frame;
    zdxSessionTreeCtrl* m_control = nullptr;
};
