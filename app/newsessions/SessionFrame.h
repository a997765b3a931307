// The base of the session windows of the text, binary and folder families: a tab of
// the docking parent frame that holds the session's settings record and answers its
// main panel through the Session interface. It declares one operation per command of
// the catalogue; each reports that it is missing for the mode until a mode's window
// overrides it. No event table routes commands here: they are reached by direct calls.
//
// The parent frame serves the window as its SessionHost when it implements that
// interface (histories, remote accounts); otherwise the window goes without them.
#pragma once

#include "newsessions/model/Session.h"

#include <wx/aui/tabmdi.h>

class SessionHost;

class SessionFrame : public wxAuiMDIChildFrame, public Session
{
public:
    SessionFrame();
    SessionFrame(wxAuiMDIParentFrame* parent, const wxString& title);
    SessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos, const wxSize& size, long style);

    // Reloads the host's accounts and histories, then makes the window a page of
    // parent's notebook; false when the toolkit did not make it.
    bool Create(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE);
    void Init() { m_compared = false; }
    void CreateControls() {}
    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    CSessionSettings GetSessionSettings() override { return m_sessionSettings; }
    CSessionSettings* SessionSettings() override { return &m_sessionSettings; }
    void SetSessionSettings(const CSessionSettings& settings) override;
    virtual wxString GetSessionSettingsString(bool forSave);
    virtual void SetSessionSettingsFromString(const wxString& text);
    void UpdateSessionGlobalSettingsFromConfig() override;
    // Disables every command; each mode's window has its own rule.
    virtual void UpdateDefaultCommand(wxUpdateUIEvent& event);

#define ZD_SESSION_COMMAND(name, parameters) virtual void name parameters;
#include "newsessions/SessionFrameCommands.def"
#undef ZD_SESSION_COMMAND
    // The path opened in the editor; empty here.
    virtual wxString EditInPellmark();

    // "Add <name> for this mode", without a parent window.
    void ShowNotImplementedMessage(const wxString& name) const;

    // The holder's services; null when the parent frame offers none.
    SessionHost* Host() const;
    // Those of the session window that holds window, if any.
    static SessionHost* HostOf(wxWindow* window);

protected:
    bool m_compared = false; // nothing sets it yet

private:
    wxDECLARE_ABSTRACT_CLASS(SessionFrame);
};
